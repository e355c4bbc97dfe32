// RUN: orvix-verilog %s --lowering-options=locationCommentStyle=none | FileCheck %s --strict-whitespace

// Not passed through the Verilog readers: Verilator 5.006 reads none of the
// sequence operators, nested clocking events or unclocked assertions, and
// Icarus 11 and Yosys 0.23 no concurrent assertions at all
// (utils/check-sv-exclusions.txt). The properties Verilator reads are
// checked in verif-concurrent.mlir.

// Delays, cycle concatenation and repetition. A concatenated input that is
// not delayed gets "##0"; every number is decimal.
// CHECK-LABEL: module Sequences(
// CHECK:       {{^  }}assert property (##[2:5] a);{{$}}
// CHECK-NEXT:  {{^  }}assert property (##[+] a);{{$}}
// CHECK-NEXT:  {{^  }}assert property (##[*] a);{{$}}
// CHECK-NEXT:  {{^  }}assert property (##[12:$] a);{{$}}
// CHECK-NEXT:  {{^  }}assert property (##0 a);{{$}}
// CHECK-NEXT:  {{^  }}assert property (a ##0 b ##10 a);{{$}}
// CHECK-NEXT:  {{^  }}assert property (a[*0]);{{$}}
// CHECK-NEXT:  {{^  }}assert property (a[*]);{{$}}
// CHECK-NEXT:  {{^  }}assert property (a[+]);{{$}}
// CHECK-NEXT:  {{^  }}assert property (a[*3:$]);{{$}}
// CHECK-NEXT:  {{^  }}assert property (a[*2:5]);{{$}}
// CHECK-NEXT:  {{^  }}assert property (a[*1]);{{$}}
// CHECK-NEXT:  {{^  }}assert property (a[->1]);{{$}}
// CHECK-NEXT:  {{^  }}assert property (a[->1:3]);{{$}}
// CHECK-NEXT:  {{^  }}assert property (b[=2]);{{$}}
// CHECK-NEXT:  {{^  }}assert property (b[=0:4]);{{$}}
// CHECK-NEXT:  {{^  }}assert property (@(negedge clk) ##[1:3] a);{{$}}
// CHECK-NEXT:  {{^  }}assert property (1'h1 ##1 1'h0);{{$}}
// CHECK-NEXT:  endmodule
hw.module @Sequences(in %clk : i1, in %a : i1, in %b : i1) {
  %d0 = ltl.delay %a, 2, 3 : i1
  sv.assert_property %d0 : !ltl.sequence
  %d1 = ltl.delay %a, 1 : i1
  sv.assert_property %d1 : !ltl.sequence
  %d2 = ltl.delay %a, 0 : i1
  sv.assert_property %d2 : !ltl.sequence
  %d3 = ltl.delay %a, 12 : i1
  sv.assert_property %d3 : !ltl.sequence
  %d4 = ltl.delay %a, 0, 0 : i1
  sv.assert_property %d4 : !ltl.sequence
  %d10 = ltl.delay %a, 10, 0 : i1
  %cat = ltl.concat %a, %b, %d10 : i1, i1, !ltl.sequence
  sv.assert_property %cat : !ltl.sequence
  %r0 = ltl.repeat %a, 0, 0 : i1
  sv.assert_property %r0 : !ltl.sequence
  %r1 = ltl.repeat %a, 0 : i1
  sv.assert_property %r1 : !ltl.sequence
  %r2 = ltl.repeat %a, 1 : i1
  sv.assert_property %r2 : !ltl.sequence
  %r3 = ltl.repeat %a, 3 : i1
  sv.assert_property %r3 : !ltl.sequence
  %r4 = ltl.repeat %a, 2, 3 : i1
  sv.assert_property %r4 : !ltl.sequence
  %r5 = ltl.repeat %a, 1, 0 : i1
  sv.assert_property %r5 : !ltl.sequence
  %g0 = ltl.goto_repeat %a, 1, 0 : i1
  sv.assert_property %g0 : !ltl.sequence
  %g1 = ltl.goto_repeat %a, 1, 2 : i1
  sv.assert_property %g1 : !ltl.sequence
  %n0 = ltl.non_consecutive_repeat %b, 2, 0 : i1
  sv.assert_property %n0 : !ltl.sequence
  %n1 = ltl.non_consecutive_repeat %b, 0, 4 : i1
  sv.assert_property %n1 : !ltl.sequence
  %cd = ltl.clocked_delay negedge %clk, %a, 1, 2 : i1
  sv.assert_property %cd : !ltl.sequence
  %t = ltl.boolean_constant true
  %f = ltl.boolean_constant false
  %fd = ltl.delay %f, 1, 0 : !ltl.sequence
  %tf = ltl.concat %t, %fd : !ltl.sequence, !ltl.sequence
  sv.assert_property %tf : !ltl.sequence
}

// Parentheses only where SVA precedence needs them; "until" groups from the
// right, so only a nested left operand keeps them.
// CHECK-LABEL: module Precedence(
// CHECK:       {{^  }}assert property (a ##1 b |-> c);{{$}}
// CHECK-NEXT:  {{^  }}assert property ((a |-> b) and c);{{$}}
// CHECK-NEXT:  {{^  }}assert property (a and b or c);{{$}}
// CHECK-NEXT:  {{^  }}assert property ((a or b) and c);{{$}}
// CHECK-NEXT:  {{^  }}assert property (a intersect b and c or a intersect b);{{$}}
// CHECK-NEXT:  {{^  }}assert property ((##1 a)[*2]);{{$}}
// CHECK-NEXT:  {{^  }}assert property (##1 (a or b));{{$}}
// CHECK-NEXT:  {{^  }}assert property ((a ##1 b)[*2]);{{$}}
// CHECK-NEXT:  {{^  }}assert property (not (a and b));{{$}}
// CHECK-NEXT:  {{^  }}assert property (not not a);{{$}}
// CHECK-NEXT:  {{^  }}assert property ((a |-> b) until c);{{$}}
// CHECK-NEXT:  {{^  }}assert property ((a until b) until c);{{$}}
// CHECK-NEXT:  {{^  }}assert property (a until b until c);{{$}}
// CHECK-NEXT:  {{^  }}assert property (a or b until c or a);{{$}}
// CHECK-NEXT:  {{^  }}assert property (s_eventually a |-> b);{{$}}
// CHECK-NEXT:  {{^  }}assert property (b |-> (s_eventually a));{{$}}
// CHECK-NEXT:  {{^  }}assert property (a | b and c & a);{{$}}
// CHECK-NEXT:  {{^  }}assert property ((@(posedge clk) a) and b);{{$}}
// CHECK-NEXT:  {{^  }}assert property (@(posedge clk) @(negedge clk) a);{{$}}
// CHECK-NEXT:  {{^  }}assert property (a |-> (@(posedge clk) b));{{$}}
// CHECK-NEXT:  {{^  }}assert property ((@(posedge clk) ##1 a) ##1 b);{{$}}
// CHECK-NEXT:  endmodule
hw.module @Precedence(in %clk : i1, in %a : i1, in %b : i1, in %c : i1) {
  %db = ltl.delay %b, 1, 0 : i1
  %ab = ltl.concat %a, %db : i1, !ltl.sequence
  %p0 = ltl.implication %ab, %c : !ltl.sequence, i1
  sv.assert_property %p0 : !ltl.property
  %imp = ltl.implication %a, %b : i1, i1
  %p1 = ltl.and %imp, %c : !ltl.property, i1
  sv.assert_property %p1 : !ltl.property
  %and = ltl.and %a, %b : i1, i1
  %p2 = ltl.or %and, %c : !ltl.sequence, i1
  sv.assert_property %p2 : !ltl.sequence
  %or = ltl.or %a, %b : i1, i1
  %p3 = ltl.and %or, %c : !ltl.sequence, i1
  sv.assert_property %p3 : !ltl.sequence
  %isect = ltl.intersect %a, %b : i1, i1
  %isectAnd = ltl.and %isect, %c : !ltl.sequence, i1
  %p4 = ltl.or %isectAnd, %isect : !ltl.sequence, !ltl.sequence
  sv.assert_property %p4 : !ltl.sequence
  %da = ltl.delay %a, 1, 0 : i1
  %p5 = ltl.repeat %da, 2, 0 : !ltl.sequence
  sv.assert_property %p5 : !ltl.sequence
  %p6 = ltl.delay %or, 1, 0 : !ltl.sequence
  sv.assert_property %p6 : !ltl.sequence
  %p7 = ltl.repeat %ab, 2, 0 : !ltl.sequence
  sv.assert_property %p7 : !ltl.sequence
  %p8 = ltl.not %and : !ltl.sequence
  sv.assert_property %p8 : !ltl.property
  %na = ltl.not %a : i1
  %p9 = ltl.not %na : !ltl.property
  sv.assert_property %p9 : !ltl.property
  %p10 = ltl.until %imp, %c : !ltl.property, i1
  sv.assert_property %p10 : !ltl.property
  %ab2 = ltl.until %a, %b : i1, i1
  %p11 = ltl.until %ab2, %c : !ltl.property, i1
  sv.assert_property %p11 : !ltl.property
  %bc = ltl.until %b, %c : i1, i1
  %p11r = ltl.until %a, %bc : i1, !ltl.property
  sv.assert_property %p11r : !ltl.property
  %cora = ltl.or %c, %a : i1, i1
  %p11o = ltl.until %or, %cora : !ltl.sequence, !ltl.sequence
  sv.assert_property %p11o : !ltl.property
  %p12 = ltl.eventually %imp : !ltl.property
  sv.assert_property %p12 : !ltl.property
  %ev = ltl.eventually %a : i1
  %p13 = ltl.implication %b, %ev : i1, !ltl.property
  sv.assert_property %p13 : !ltl.property
  %bor = comb.or %a, %b : i1
  %band = comb.and %c, %a : i1
  %p14 = ltl.and %bor, %band : i1, i1
  sv.assert_property %p14 : !ltl.sequence
  %ca = ltl.clock %a, posedge %clk : i1
  %p15 = ltl.and %ca, %b : !ltl.sequence, i1
  sv.assert_property %p15 : !ltl.sequence
  %cn = ltl.clock %a, negedge %clk : i1
  %p16 = ltl.clock %cn, posedge %clk : !ltl.sequence
  sv.assert_property %p16 : !ltl.sequence
  %cb = ltl.clock %b, posedge %clk : i1
  %p17 = ltl.implication %a, %cb : i1, !ltl.sequence
  sv.assert_property %p17 : !ltl.property
  %cda = ltl.clocked_delay posedge %clk, %a, 1, 0 : i1
  %p18 = ltl.concat %cda, %db : !ltl.sequence, !ltl.sequence
  sv.assert_property %p18 : !ltl.sequence
}

// A non-overlapping implication is an antecedent ending in "##1 true"
// (an hw.constant): the delay is dropped and the operator becomes "|=>".
// Any other ending stays an overlapping implication. An unclocked property
// may still have a disable clause; a sequence used twice prints twice.
// CHECK-LABEL: module Clauses(
// CHECK:       {{^  }}assert property (a ##2 b |=> c);{{$}}
// CHECK-NEXT:  {{^  }}assert property (a |=> c);{{$}}
// CHECK-NEXT:  {{^  }}assert property (##1 1'h1 |-> c);{{$}}
// CHECK-NEXT:  {{^  }}assert property (a ##[1:2] 1'h1 |-> c);{{$}}
// CHECK-NEXT:  {{^  }}assert property (a ##1 1'h1 |-> c);{{$}}
// CHECK-NEXT:  {{^  }}assert property (disable iff (rst) a ##2 b |=> c);{{$}}
// CHECK-NEXT:  {{^  }}L: cover property (@(posedge clk) disable iff (rst) a ##2 b ##1 1'h1);{{$}}
// CHECK-NEXT:  endmodule
hw.module @Clauses(in %clk : i1, in %rst : i1, in %a : i1, in %b : i1, in %c : i1) {
  %true = hw.constant true
  %next = ltl.delay %true, 1, 0 : i1
  %d2b = ltl.delay %b, 2, 0 : i1
  %ante = ltl.concat %a, %d2b, %next : i1, !ltl.sequence, !ltl.sequence
  %p0 = ltl.implication %ante, %c : !ltl.sequence, i1
  sv.assert_property %p0 : !ltl.property
  %ante1 = ltl.concat %a, %next : i1, !ltl.sequence
  %p1 = ltl.implication %ante1, %c : !ltl.sequence, i1
  sv.assert_property %p1 : !ltl.property
  %ante2 = ltl.concat %next : !ltl.sequence
  %p2 = ltl.implication %ante2, %c : !ltl.sequence, i1
  sv.assert_property %p2 : !ltl.property
  %window = ltl.delay %true, 1, 1 : i1
  %ante3 = ltl.concat %a, %window : i1, !ltl.sequence
  %p3 = ltl.implication %ante3, %c : !ltl.sequence, i1
  sv.assert_property %p3 : !ltl.property
  %ltrue = ltl.boolean_constant true
  %lnext = ltl.delay %ltrue, 1, 0 : !ltl.sequence
  %ante4 = ltl.concat %a, %lnext : i1, !ltl.sequence
  %p4 = ltl.implication %ante4, %c : !ltl.sequence, i1
  sv.assert_property %p4 : !ltl.property
  sv.assert_property %p0 disable_iff %rst : !ltl.property
  sv.cover_property %ante on posedge %clk disable_iff %rst label "L" : !ltl.sequence
}

// At module level an i1 property is a concurrent assertion; only inside
// procedural code is it an immediate one.
// CHECK-LABEL: module Boolean(
// CHECK:       {{^  }}assert property (a);{{$}}
// CHECK-NEXT:  {{^  }}assume property (disable iff (a) b);{{$}}
// CHECK-NEXT:  {{^  }}initial begin{{$}}
// CHECK-NEXT:  {{^    }}cover(a);{{$}}
// CHECK-NEXT:  {{^    }}assert property (##1 a);{{$}}
// CHECK-NEXT:  {{^  }}end // initial{{$}}
hw.module @Boolean(in %a : i1, in %b : i1) {
  sv.assert_property %a : i1
  sv.assume_property %b disable_iff %a : i1
  sv.initial {
    sv.cover_property %a : i1
    %d = ltl.delay %a, 1, 0 : i1
    sv.assert_property %d : !ltl.sequence
  }
}

// RUN: orvix-verilog %s --lowering-options=locationCommentStyle=none | FileCheck %s --strict-whitespace
// RUN: orvix-verilog %s --lowering-options=locationCommentStyle=none,lineWidthLimit=40 | FileCheck %s --check-prefix=NARROW --strict-whitespace
// RUN: orvix-verilog %s -o %t.sv && CHECK_SV_SKIP="iverilog yosys" %check-sv %t.sv

// Icarus 11 and Yosys 0.23 do not read concurrent assertions
// (utils/check-sv-exclusions.txt): Verilator checks this file alone. Every
// property here is clocked and uses only the operators Verilator 5.006
// reads; the others are in verif-properties.mlir.

// Concurrent assertions: the edge keyword, the clock, the i1 property, and
// an optional "else $error(...)".
// CHECK-LABEL: module Concurrent(
// CHECK:       {{^  }}assert property (@(posedge clk) a);{{$}}
// CHECK-NEXT:  {{^  }}A1: assume property (@(negedge clk) a & b) else $error("m %d", x);{{$}}
// CHECK-NEXT:  {{^  }}cover property (@(edge clk) b);{{$}}
// CHECK-NEXT:  {{^  }}C1: cover property (@(posedge clk) a);{{$}}
hw.module @Concurrent(in %clk : i1, in %a : i1, in %b : i1, in %x : i8) {
  sv.assert.concurrent posedge %clk, %a
  %and = comb.and %a, %b : i1
  sv.assume.concurrent negedge %clk, %and label "A1" message "m %d"(%x) : i8
  sv.cover.concurrent edge %clk, %b
  sv.cover.concurrent posedge %clk, %a label "C1"
}

// Property assertions: the clock and disable clause of the op, or a clock
// of the property itself; "|=>" comes from an antecedent ending in
// "##1 true". A disable condition that is not a plain signal gets a wire.
// Inside procedural code an i1 property is an immediate
// assertion.
// CHECK-LABEL: module Property(
// CHECK:       {{^  }}assert property (@(posedge clk) a);{{$}}
// CHECK-NEXT:  {{^  }}P1: assert property (@(posedge clk) disable iff (rst) a |-> b);{{$}}
// CHECK-NEXT:  {{^  }}assume property (@(negedge clk) a |=> not b);{{$}}
// CHECK-NEXT:  {{^  }}wire _GEN = rst | b;{{$}}
// CHECK-NEXT:  {{^  }}cover property (@(posedge clk) disable iff (_GEN) not (a |-> b));{{$}}
// CHECK-NEXT:  {{^  }}assert property (@(posedge clk) a |-> b |-> a);{{$}}
// CHECK-NEXT:  {{^  }}always @(posedge clk){{$}}
// CHECK-NEXT:  {{^    }}assert(a & b);{{$}}
// CHECK-NEXT:  endmodule
hw.module @Property(in %clk : i1, in %rst : i1, in %a : i1, in %b : i1) {
  sv.assert_property %a on posedge %clk : i1
  %imp = ltl.implication %a, %b : i1, i1
  sv.assert_property %imp on posedge %clk disable_iff %rst label "P1" : !ltl.property
  %true = hw.constant true
  %next = ltl.delay %true, 1, 0 : i1
  %ante = ltl.concat %a, %next : i1, !ltl.sequence
  %notb = ltl.not %b : i1
  %nonOverlap = ltl.implication %ante, %notb : !ltl.sequence, !ltl.property
  sv.assume_property %nonOverlap on negedge %clk : !ltl.property
  %notImp = ltl.not %imp : !ltl.property
  %either = comb.or %rst, %b : i1
  sv.cover_property %notImp on posedge %clk disable_iff %either : !ltl.property
  %inner = ltl.implication %b, %a : i1, i1
  %nested = ltl.implication %a, %inner : i1, !ltl.property
  %clockedNested = ltl.clock %nested, posedge %clk : !ltl.property
  sv.assert_property %clockedNested : !ltl.property
  sv.always posedge %clk {
    %and = comb.and %a, %b : i1
    sv.assert_property %and : i1
  }
}

// A long property breaks after the clocking event and the disable clause;
// the label stands on a line of its own.
// NARROW-LABEL: module Property(
// NARROW:       {{^  }}P1:{{$}}
// NARROW-NEXT:  {{^    }}assert property (@(posedge clk){{$}}
// NARROW-NEXT:  {{^                       }}disable iff (rst){{$}}
// NARROW-NEXT:  {{^                       }}a |-> b);{{$}}

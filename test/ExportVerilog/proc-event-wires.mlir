// RUN: orvix-verilog %s --lowering-options=locationCommentStyle=none | FileCheck %s --strict-whitespace
// RUN: orvix-verilog %s --lowering-options=locationCommentStyle=none,allowInlineEventExpressions | FileCheck %s --check-prefix=INLINE --strict-whitespace
// Icarus reads no concurrent assertion, Yosys no clocked one
// (utils/check-sv-exclusions.txt).
// RUN: orvix-verilog %s -o %t.sv && CHECK_SV_SKIP="iverilog yosys" %check-sv %t.sv
// RUN: orvix-verilog %s --lowering-options=allowInlineEventExpressions -o %t.inline.sv && CHECK_SV_SKIP="iverilog yosys" %check-sv %t.inline.sv

// An expression used as the event of an always or always_ff block, or as
// the clock of a property, is first given a wire of its own unless the
// option allows inline event expressions; reads of declared signals stay.

// CHECK-LABEL: module Events(
// CHECK:       {{^  }}wire{{ +}}[[AND:_GEN[_0-9]*]] = a & b;{{$}}
// CHECK-NEXT:  {{^  }}wire{{ +}}[[OR:_GEN[_0-9]*]] = a | b;{{$}}
// CHECK-NEXT:  {{^  }}wire{{ +}}[[XOR:_GEN[_0-9]*]] = a ^ b;{{$}}
// CHECK:       {{^  }}always @(posedge [[AND]] or negedge w){{$}}
// CHECK:       {{^  }}always_ff @(posedge [[OR]]){{$}}
// CHECK:       {{^  }}always @(posedge l){{$}}
// CHECK:       {{^  }}assert property (@(posedge [[XOR]]) a |-> b);{{$}}

// INLINE-LABEL: module Events(
// INLINE-NOT:   _GEN
// INLINE:       {{^  }}always @(posedge a & b or negedge w){{$}}
// INLINE:       {{^  }}always_ff @(posedge a | b){{$}}
// INLINE:       {{^  }}always @(posedge l){{$}}
// INLINE:       {{^  }}assert property (@(posedge a ^ b) a |-> b);{{$}}
hw.module @Events(in %a : i1, in %b : i1, in %d : i8, out q : i8, out r : i8, out s : i8) {
  %w = sv.wire : !hw.inout<i1>
  sv.assign %w, %a : i1
  %wv = sv.read_inout %w : !hw.inout<i1>
  %l = sv.logic : !hw.inout<i1>
  sv.assign %l, %b : i1
  %lv = sv.read_inout %l : !hw.inout<i1>
  %and = comb.and %a, %b : i1
  %or = comb.or %a, %b : i1
  %xor = comb.xor %a, %b : i1
  %q = sv.reg : !hw.inout<i8>
  %r = sv.reg : !hw.inout<i8>
  %s = sv.reg : !hw.inout<i8>
  sv.always posedge %and, negedge %wv {
    sv.passign %q, %d : i8
  }
  sv.alwaysff(posedge %or) {
    sv.passign %r, %d : i8
  }
  sv.always posedge %lv {
    sv.passign %s, %d : i8
  }
  %p = ltl.implication %a, %b : i1, i1
  %clocked = ltl.clock %p, posedge %xor : !ltl.property
  sv.assert_property %clocked : !ltl.property
  %qv = sv.read_inout %q : !hw.inout<i8>
  %rv = sv.read_inout %r : !hw.inout<i8>
  %sv = sv.read_inout %s : !hw.inout<i8>
  hw.output %qv, %rv, %sv : i8, i8, i8
}

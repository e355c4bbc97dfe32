// RUN: orvix-verilog %s --lowering-options=locationCommentStyle=none -o %t.sv && FileCheck %s < %t.sv
// Icarus reads no struct literals and Yosys no unions (check-sv-exclusions).
// RUN: CHECK_SV_SKIP="iverilog yosys" CHECK_SV_TOP=Agg %check-sv %t.sv

// Struct and union fields named by the hostile text of names-hostile.mlir,
// and a typedef named like the legal spelling of that text: fields are
// legalized the same in the type and at every use, never take a type's name
// (readers take it for the type), and union padding is named after the
// legal field name. A local name fixed in advance to the type's name is
// renamed too.

// CHECK:      typedef logic [3:0] [[T:end__q_____\$x________assign_o____a_____caf____]];
// CHECK-LABEL: module Agg(
// CHECK:      struct packed {logic [3:0] [[T]]_0; logic [2:0] b; }
// CHECK:      '{[[T]]_0: a, b: (3'h3)};
// CHECK:      union packed { struct packed {logic [1:0] __pre_padding_[[T]]_0; logic [3:0] [[T]]_0; logic [0:0] __post_padding_[[T]]_0;} [[T]]_0;logic [6:0] c_d;}
// CHECK:      wire [3:0] [[T]]_0 =
// CHECK-NEXT: _GEN.[[T]]_0
// CHECK-NEXT: + _GEN_0.[[T]]_0.[[T]]_0;
// CHECK-NEXT: assign o = [[T]]_0;

hw.type_scope @Types {
  hw.typedecl @"end \22q\22 \\ -$x */ *) \0Aassign o = ~a; // caf\C3\A9 \FF" : i4
}
hw.module @Agg(in %a : i4, out o : i4) {
  %c3 = hw.constant 3 : i3
  %s = hw.struct_create (%a, %c3) : !hw.struct<"end \22q\22 \\ -$x */ *) \0Aassign o = ~a; // caf\C3\A9 \FF": i4, b: i3>
  %sa = hw.struct_extract %s["end \22q\22 \\ -$x */ *) \0Aassign o = ~a; // caf\C3\A9 \FF"] : !hw.struct<"end \22q\22 \\ -$x */ *) \0Aassign o = ~a; // caf\C3\A9 \FF": i4, b: i3>
  %u = hw.union_create "end \22q\22 \\ -$x */ *) \0Aassign o = ~a; // caf\C3\A9 \FF", %a : !hw.union<"end \22q\22 \\ -$x */ *) \0Aassign o = ~a; // caf\C3\A9 \FF": i4 offset 2, "c-d": i7>
  %ua = hw.union_extract %u["end \22q\22 \\ -$x */ *) \0Aassign o = ~a; // caf\C3\A9 \FF"] : !hw.union<"end \22q\22 \\ -$x */ *) \0Aassign o = ~a; // caf\C3\A9 \FF": i4 offset 2, "c-d": i7>
  %sum = comb.add %sa, %ua : i4
  %w = sv.wire {hw.verilogName = "end__q_____$x________assign_o____a_____caf____"} : !hw.inout<i4>
  sv.assign %w, %sum : i4
  %r = sv.read_inout %w : !hw.inout<i4>
  hw.output %r : i4
}

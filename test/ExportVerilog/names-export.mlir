// RUN: orvix-verilog %s --lowering-options=locationCommentStyle=none --verify-diagnostics > %t.sv
// RUN: FileCheck %s < %t.sv
// RUN: %check-sv %t.sv

// The exported text uses the legalized names everywhere: module headers,
// parameters, ports, declarations, struct fields and references.

// CHECK-LABEL: module module_0
// CHECK-NEXT:    #(parameter wire_0 = 1,
// CHECK-NEXT:      parameter Rsv = 2) (
// CHECK-NEXT:    input  in,
// CHECK-NEXT:           wire_1,
// CHECK-NEXT:           rsv_0,
// CHECK-NEXT:    output output_0,
// CHECK-NEXT:           out
// CHECK-NEXT:  );
// CHECK-EMPTY:
// CHECK-NEXT:    wire in_0 = wire_1;
// Field names that legalize to the same text stay distinct, and the same
// field gets the same name in every type that mentions it.
// CHECK-NEXT:    struct packed {logic a_b; logic [1:0] a_b_0; logic [2:0] a_b_1; logic reg_0; } reg_0;
// CHECK-NEXT:    struct packed {logic a_b; logic [1:0] a_b_0; logic [2:0] a_b_1; logic reg_0; } reg_1;
// CHECK-NEXT:    assign output_0 = in_0;
// CHECK-NEXT:    assign out = in;
// CHECK-NEXT:  endmodule
hw.module @module<wire: i32 = 1, Rsv: i32 = 2>(in %in : i1, in %wire : i1, in %rsv : i1,
                                              out output : i1, out out : i1) {
  %w = sv.wire name "in" : !hw.inout<i1>
  sv.assign %w, %wire : i1
  %r = sv.read_inout %w : !hw.inout<i1>
  %l0 = sv.logic name "reg" : !hw.inout<!hw.struct<"a-b": i1, a_b: i2, "a.b": i3, reg: i1>>
  %l1 = sv.logic name "reg" : !hw.inout<!hw.struct<"a-b": i1, a_b: i2, "a.b": i3, reg: i1>>
  hw.output %r, %in : i1, i1
}

// Named like the Verilog name of an external module declared after it.
// CHECK-LABEL: module Ext_0(
// CHECK-NEXT:    input  a,
// CHECK-NEXT:    output b
// CHECK-NEXT:  );
hw.module @Ext(in %a : i1, out b : i1) {
  hw.output %a : i1
}
hw.module.extern @ExtSym(in a : i1, out b : i1) attributes {verilogName = "Ext"}

// expected-error @below {{name "begin" is not allowed in Verilog output}}
hw.module.extern @Bad() attributes {verilogName = "begin"}

// An export goes on after the error: this module is still written.
// CHECK-LABEL: module Rsv_0(
// CHECK-NEXT:    input rsv_0
hw.module @Rsv(in %rsv : i1) {
  hw.output
}

sv.reserve_names ["Rsv", "rsv"]

// RUN: orvix-verilog %s --lowering-options=locationCommentStyle=none | FileCheck %s
// RUN: orvix-verilog %s --lowering-options=locationCommentStyle=none,keepDeclarationsBare | FileCheck %s --check-prefix=BARE
// RUN: orvix-verilog %s --lowering-options=locationCommentStyle=none -o %t.sv && %check-sv %t.sv
// RUN: orvix-verilog %s --lowering-options=locationCommentStyle=none,keepDeclarationsBare -o %t.bare.sv && %check-sv %t.bare.sv

// A wire absorbs its only assignment when the source is a port, a constant,
// or the assignment follows the wire directly; the absorbed assignment is
// not printed again.
// CHECK-LABEL: module Fold(
// CHECK:       wire [7:0] next = a ^ b;
// CHECK-NEXT:  wire [7:0] arg = a;
// CHECK-NEXT:  wire [7:0] cst = 8'h5;
// CHECK-NEXT:  wire [7:0] late;
// CHECK-NEXT:  assign late = a & b;
// CHECK-NEXT:  wire [7:0] two;
// CHECK-NEXT:  assign two = a;
// CHECK-NEXT:  assign two = b;
// CHECK-NEXT:  wire [7:0] use_0 = next;
// CHECK-NEXT:  reg  [7:0] r = 8'h0;
// CHECK-NEXT:  endmodule

// Bare declarations: only register initial values stay.
// BARE-LABEL: module Fold(
// BARE-NOT:   {{^ *}}wire {{.*}}=
// BARE:       reg  [7:0] r = 8'h0;
// BARE-NOT:   {{^ *}}wire {{.*}}=
// BARE-DAG:   assign next = a ^ b;
// BARE-DAG:   assign arg = a;
// BARE-DAG:   assign cst = 8'h5;
// BARE-DAG:   assign late = a & b;
// BARE-DAG:   assign use_0 = next;
// BARE:       endmodule
hw.module @Fold(in %a : i8, in %b : i8) {
  %c5 = hw.constant 5 : i8
  %x = comb.xor %a, %b : i8
  %next = sv.wire : !hw.inout<i8>
  sv.assign %next, %x : i8
  %arg = sv.wire : !hw.inout<i8>
  %cst = sv.wire : !hw.inout<i8>
  // Not the next operation, and the source is an operation result.
  %late = sv.wire : !hw.inout<i8>
  %y = comb.and %a, %b : i8
  sv.assign %arg, %a : i8
  sv.assign %cst, %c5 : i8
  sv.assign %late, %y : i8
  // Two assignments.
  %two = sv.wire : !hw.inout<i8>
  sv.assign %two, %a : i8
  sv.assign %two, %b : i8
  // Reads of a folded wire do not stop folding.
  %rn = sv.read_inout %next : !hw.inout<i8>
  %use = sv.wire : !hw.inout<i8>
  sv.assign %use, %rn : i8
  %c0 = hw.constant 0 : i8
  %r = sv.reg init %c0 : !hw.inout<i8>
}

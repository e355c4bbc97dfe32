// RUN: orvix-opt %s | orvix-opt | FileCheck %s
// RUN: orvix-opt %s --mlir-print-op-generic | orvix-opt | FileCheck %s

// Parameters keep their names; fields may be parameters or local values,
// and the same value may back two fields.
// CHECK-LABEL: om.class @Widget(%width: i32, %label: none, %mask: vector<2xi1>) {
// CHECK-NEXT:    %[[DEPTH:.+]] = om.constant 16 : i64
// CHECK-NEXT:    om.class.field "width", %width : i32
// CHECK-NEXT:    om.class.field "depth", %[[DEPTH]] : i64
// CHECK-NEXT:    om.class.field "depth_copy", %[[DEPTH]] : i64
// CHECK-NEXT:    om.class.field "label", %label : none
// CHECK-NEXT:  }
om.class @Widget(%width: i32, %label: none, %mask: vector<2xi1>) {
  %depth = om.constant 16 : i64
  om.class.field "width", %width : i32
  om.class.field "depth", %depth : i64
  om.class.field "depth_copy", %depth : i64
  om.class.field "label", %label : none
}

// CHECK-LABEL: om.class @Names(%_x: i1, %a.b$c: i1) {
om.class @Names(%_x: i1, %a.b$c: i1) {}

// CHECK-LABEL: om.class @Empty() {
// CHECK-NEXT:  }
om.class @Empty() {}

// CHECK-LABEL: om.class @Tagged(%x: i1) attributes {note = "kept"} {
// CHECK-NEXT:    om.class.field "x", %x : i1
// CHECK-NEXT:  }
om.class @Tagged(%x: i1) attributes {note = "kept"} {
  om.class.field "x", %x : i1
}

// Constants of every kind of typed attribute, also at the top level.
// CHECK: om.constant -1 : i8
// CHECK: om.constant 0 : i0
// CHECK: om.constant true
// CHECK: om.constant 2.500000e+00 : f32
// CHECK: om.constant "text"
// CHECK: om.constant "typed" : i32
// CHECK: om.constant dense<[1, 2]> : vector<2xi4>
// CHECK: om.constant 5 : i32 {note}
%0 = om.constant -1 : i8
%1 = om.constant 0 : i0
%2 = om.constant true
%3 = om.constant 2.5 : f32
%4 = om.constant "text"
%5 = om.constant "typed" : i32
%6 = om.constant dense<[1, 2]> : vector<2xi4>
%7 = om.constant 5 : i32 {note}

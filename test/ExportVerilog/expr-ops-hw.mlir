// RUN: orvix-verilog %s --lowering-options=locationCommentStyle=none | FileCheck %s
// Yosys reads neither packed unions nor multi-dimensional packed ports
// (check-sv-exclusions.txt); the other readers check the text.
// RUN: orvix-verilog %s -o %t.sv && CHECK_SV_SKIP="yosys" %check-sv %t.sv

// Union members narrower than the union are padded with zeros around them
// (offset 2 leaves two bits below), read back through their padding struct;
// a zero-bit member builds an all-zero union. Parameter values print as
// expressions, and a bit cast between different dimensions is a comment.
// CHECK-LABEL: module HWOps
// CHECK:       assign o1 = {2'h0, a, 4'h0};
// CHECK-NEXT:  assign o2 = b;
// CHECK-NEXT:  assign o3 = 10'h0;
// CHECK-NEXT:  assign o4 = u.y.y;
// CHECK-NEXT:  assign o5 = u.x;
// CHECK-NEXT:  assign o6 = p;
// CHECK-NEXT:  assign o7 = q + 9'd1;
// CHECK-NEXT:  assign o8 = /*cast(bit[1:0][4:0])*/b;
sv.macro.decl @WIDTH
sv.macro.decl @ADD verilog "ADD_"
hw.module @HWOps<p: i8 = 5, q: i9 = 2>(in %a : i4, in %b : i10, in %u : !hw.union<x: i10, y: i4 offset 2, z: i0>, out o1 : !hw.union<x: i10, y: i4 offset 2, z: i0>, out o2 : !hw.union<x: i10, y: i4 offset 2, z: i0>, out o3 : !hw.union<x: i10, y: i4 offset 2, z: i0>, out o4 : i4, out o5 : i10, out o6 : i8, out o7 : i9, out o8 : !hw.array<2xi5>) {
  %c0 = hw.constant 0 : i0
  %0 = hw.union_create "y", %a : !hw.union<x: i10, y: i4 offset 2, z: i0>
  %1 = hw.union_create "x", %b : !hw.union<x: i10, y: i4 offset 2, z: i0>
  %2 = hw.union_create "z", %c0 : !hw.union<x: i10, y: i4 offset 2, z: i0>
  %3 = hw.union_extract %u["y"] : !hw.union<x: i10, y: i4 offset 2, z: i0>
  %4 = hw.union_extract %u["x"] : !hw.union<x: i10, y: i4 offset 2, z: i0>
  %5 = hw.param.value i8 = #hw.param.decl.ref<"p">
  %6 = hw.param.value i9 = #hw.param.expr.add<#hw.param.decl.ref<"q"> : i9, 1 : i9>
  %7 = hw.bitcast %b : (i10) -> !hw.array<2xi5>
  hw.output %0, %1, %2, %3, %4, %5, %6, %7 : !hw.union<x: i10, y: i4 offset 2, z: i0>, !hw.union<x: i10, y: i4 offset 2, z: i0>, !hw.union<x: i10, y: i4 offset 2, z: i0>, i4, i10, i8, i9, !hw.array<2xi5>
}

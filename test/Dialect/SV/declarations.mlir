// RUN: orvix-opt %s | orvix-opt | FileCheck %s
// RUN: orvix-opt %s --mlir-print-op-generic | orvix-opt | FileCheck %s

// Declarations take their name from the SSA name; a name that the printer
// cannot use as SSA name (a collision, a number) is spelled out.
// CHECK-LABEL: hw.module @Decls
hw.module @Decls(in %a : i8, in %idx : i2, in %base : i3) {
  // CHECK-NEXT: %c0_i8 = hw.constant 0 : i8
  %c0 = hw.constant 0 : i8
  // CHECK-NEXT: %w = sv.wire sym @w : !hw.inout<i8>
  %w = sv.wire sym @w : !hw.inout<i8>
  // CHECK-NEXT: %w_0 = sv.wire name "w" : !hw.inout<i8>
  %w2 = sv.wire name "w" : !hw.inout<i8>
  // CHECK-NEXT: %0 = sv.wire : !hw.inout<i8>
  %1 = sv.wire : !hw.inout<i8>
  // CHECK-NEXT: %r = sv.reg init %c0_i8 sym @r {foo} : !hw.inout<i8>
  %r = sv.reg init %c0 sym @r {foo} : !hw.inout<i8>
  // CHECK-NEXT: %mem = sv.reg : !hw.inout<!hw.uarray<4xi8>>
  %mem = sv.reg : !hw.inout<!hw.uarray<4xi8>>
  // CHECK-NEXT: %l = sv.logic sym <[<@l_1, 1, public>]> : !hw.inout<!hw.array<4xi8>>
  %l = sv.logic sym <[<@l_1, 1, public>]> : !hw.inout<!hw.array<4xi8>>
  // CHECK-NEXT: %s = sv.logic : !hw.inout<!hw.struct<x: i8, y: i1>>
  %s = sv.logic : !hw.inout<!hw.struct<x: i8, y: i1>>
  // CHECK-NEXT: %WIDTH = sv.localparam 8 : i32
  %WIDTH = sv.localparam 8 : i32
  // CHECK-NEXT: %P = sv.localparam #hw.param.decl.ref<"N"> : i32
  %P = sv.localparam #hw.param.decl.ref<"N"> : i32
  // A colliding name is spelled out (and must parse back).
  // CHECK-NEXT: %{{.+}} = sv.localparam name "WIDTH" 9 : i32 {foo}
  %W2 = sv.localparam name "WIDTH" 9 : i32 {foo}

  // CHECK-NEXT: %{{.+}} = sv.read_inout %w : !hw.inout<i8>
  %rd = sv.read_inout %w : !hw.inout<i8>
  // CHECK-NEXT: %{{.+}} = sv.array_index_inout %mem[%idx] : !hw.inout<!hw.uarray<4xi8>>, i2
  %e = sv.array_index_inout %mem[%idx] : !hw.inout<!hw.uarray<4xi8>>, i2
  // CHECK-NEXT: %{{.+}} = sv.array_index_inout %l[%idx] : !hw.inout<!hw.array<4xi8>>, i2
  %e2 = sv.array_index_inout %l[%idx] : !hw.inout<!hw.array<4xi8>>, i2
  // CHECK-NEXT: %{{.+}} = sv.indexed_part_select_inout %w[%base +: 4] : !hw.inout<i8>, i3
  %ps = sv.indexed_part_select_inout %w[%base +: 4] : !hw.inout<i8>, i3
  // CHECK-NEXT: %{{.+}} = sv.indexed_part_select_inout %w[%base -: 2] : !hw.inout<i8>, i3
  %ps2 = sv.indexed_part_select_inout %w[%base -: 2] : !hw.inout<i8>, i3
  // CHECK-NEXT: %{{.+}} = sv.indexed_part_select %a[%base +: 4] : i8, i3
  %ps3 = sv.indexed_part_select %a[%base +: 4] : i8, i3
  // CHECK-NEXT: %{{.+}} = sv.struct_field_inout %s["y"] : !hw.inout<!hw.struct<x: i8, y: i1>>
  %f = sv.struct_field_inout %s["y"] : !hw.inout<!hw.struct<x: i8, y: i1>>
  // CHECK-NEXT: %{{.+}} = sv.xmr isRooted "top", "inst", "sig" : !hw.inout<i8>
  %x = sv.xmr isRooted "top", "inst", "sig" : !hw.inout<i8>
  // CHECK-NEXT: %{{.+}} = sv.xmr "sig" : !hw.inout<i1>
  %x2 = sv.xmr "sig" : !hw.inout<i1>
  // CHECK-NEXT: %{{.+}} = sv.xmr.ref @path ".x" : !hw.inout<i8>
  %xr = sv.xmr.ref @path ".x" : !hw.inout<i8>
  // CHECK-NEXT: %{{.+}} = sv.xmr.ref @path : !hw.inout<i8>
  %xr2 = sv.xmr.ref @path : !hw.inout<i8>
  // CHECK: sv.assign %{{.+}}, %{{.+}} : i4
  sv.assign %ps, %ps3 : i4
  hw.output
}
hw.hierpath @path [@Decls::@w]

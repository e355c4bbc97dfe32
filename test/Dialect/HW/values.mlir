// RUN: orvix-opt %s | orvix-opt | FileCheck %s
// RUN: orvix-opt %s --mlir-print-op-generic | orvix-opt | FileCheck %s

hw.type_scope @Types {
  hw.typedecl @pair, "pair_t" : !hw.struct<a: i8, b: i1>
}

// CHECK-LABEL: hw.module @Constants
hw.module @Constants<W: i32 = 4>(in %x: i8, out o: i8) {
  // CHECK-NEXT: %c5_i8 = hw.constant 5 : i8
  %a = hw.constant 5 : i8
  // i1 constants read as booleans.
  // CHECK-NEXT: %true = hw.constant true
  // CHECK-NEXT: %false = hw.constant false
  %t = hw.constant true
  %f = hw.constant 0 : i1
  // CHECK-NEXT: %c0_i0 = hw.constant 0 : i0
  %z = hw.constant 0 : i0
  // Values print as unsigned bit patterns; negative literals are accepted.
  // CHECK-NEXT: %c255_i8 = hw.constant 255 : i8
  // CHECK-NEXT: %c128_i8 = hw.constant 128 : i8
  // CHECK-NEXT: %c200_i8 = hw.constant 200 : i8
  %m = hw.constant -1 : i8
  %m2 = hw.constant 128 : i8
  %m3 = hw.constant -56 : i8
  // CHECK-NEXT: %c18446744073709551616_i65 = hw.constant 18446744073709551616 : i65
  %wide = hw.constant 18446744073709551616 : i65
  // CHECK-NEXT: %[[P:.+]] = hw.param.value i32 = #hw.param.decl.ref<"W">
  %p = hw.param.value i32 = #hw.param.decl.ref<"W">
  // CHECK-NEXT: hw.param.value i32 = #hw.param.expr.add<#hw.param.decl.ref<"W"> : i32, 1 : i32>
  %pe = hw.param.value i32 = #hw.param.expr.add<#hw.param.decl.ref<"W"> : i32, 1 : i32>
  // CHECK-NEXT: hw.param.value i8 = #hw.param.verbatim<"`X">
  %pv = hw.param.value i8 = #hw.param.verbatim<"`X">
  // CHECK-NEXT: %w = hw.wire %x sym @w : i8
  %w = hw.wire %x sym @w : i8
  // A name that the SSA name cannot carry is written out.
  // CHECK-NEXT: %{{.+}} = hw.wire %x name "a b" : i8
  %n = hw.wire %x name "a b" : i8
  // An SSA number carries no name.
  // CHECK-NEXT: %{{[0-9]+}} = hw.wire %x : i8
  %1 = hw.wire %x : i8
  // CHECK-NEXT: hw.wire %x sym #hw.innerSym<[<@w2, 0, private>]> {sv.attr} : i8
  %w2 = hw.wire %x sym #hw.innerSym<[<@w2, 0, private>]> {sv.attr} : i8
  // CHECK-NEXT: hw.output %c5_i8 : i8
  hw.output %a : i8
}

// CHECK-LABEL: hw.module @Aggregates
hw.module @Aggregates(in %x: i8, in %y: i8, in %i: i2, in %j: i0, in %k: i3,
                      in %p: !hw.typealias<@Types::@pair, !hw.struct<a: i8, b: i1>>,
                      in %e: !hw.enum<Idle, Busy>, in %arr: !hw.array<4xi8>,
                      in %one: !hw.array<1xi8>,
                      in %parr: !hw.array<#hw.param.decl.ref<"N"> : i32 x i8>) {
  // CHECK-NEXT: %[[A:.+]] = hw.array_create %x, %y, %x, %y : i8
  %a = hw.array_create %x, %y, %x, %y : i8
  // CHECK-NEXT: %[[U:.+]] = hw.array_create %x, %x : i8
  %u = hw.array_create %x, %x : i8
  // CHECK-NEXT: hw.array_concat %[[A]], %[[U]] : !hw.array<4xi8>, !hw.array<2xi8>
  %c = hw.array_concat %a, %u : !hw.array<4xi8>, !hw.array<2xi8>
  // CHECK-NEXT: hw.array_slice %arr[%i] : (!hw.array<4xi8>) -> !hw.array<2xi8>
  %s = hw.array_slice %arr[%i] : (!hw.array<4xi8>) -> !hw.array<2xi8>
  // CHECK-NEXT: hw.array_get %arr[%i] : !hw.array<4xi8>
  %g = hw.array_get %arr[%i] : !hw.array<4xi8>
  // A one-element array has a zero-width index.
  // CHECK-NEXT: hw.array_get %one[%j] : !hw.array<1xi8>
  %g1 = hw.array_get %one[%j] : !hw.array<1xi8>
  // The index type of a parametric array is written out.
  // CHECK-NEXT: hw.array_get %parr[%k : i3] : !hw.array<#hw.param.decl.ref<"N"> : i32 x i8>
  %g2 = hw.array_get %parr[%k : i3] : !hw.array<#hw.param.decl.ref<"N"> : i32 x i8>
  // CHECK-NEXT: hw.array_inject %arr[%i], %x : !hw.array<4xi8>
  %n = hw.array_inject %arr[%i], %x : !hw.array<4xi8>
  %t = hw.constant true
  // CHECK: %[[ST:.+]] = hw.struct_create (%x, %true) : !hw.struct<a: i8, b: i1>
  %st = hw.struct_create (%x, %t) : !hw.struct<a: i8, b: i1>
  // CHECK-NEXT: hw.struct_extract %[[ST]]["a"] : !hw.struct<a: i8, b: i1>
  %f = hw.struct_extract %st["a"] : !hw.struct<a: i8, b: i1>
  // Field access looks through type aliases.
  // CHECK-NEXT: hw.struct_extract %p["b"] : !hw.typealias<@Types::@pair, !hw.struct<a: i8, b: i1>>
  %fa = hw.struct_extract %p["b"] : !hw.typealias<@Types::@pair, !hw.struct<a: i8, b: i1>>
  // CHECK-NEXT: hw.struct_inject %[[ST]]["b"], %true : !hw.struct<a: i8, b: i1>
  %si = hw.struct_inject %st["b"], %t : !hw.struct<a: i8, b: i1>
  // CHECK-NEXT: hw.struct_explode %[[ST]] : !hw.struct<a: i8, b: i1>
  %ea, %eb = hw.struct_explode %st : !hw.struct<a: i8, b: i1>
  // CHECK-NEXT: %[[UN:.+]] = hw.union_create "b", %i : !hw.union<a: i8, b: i2 offset 3>
  %un = hw.union_create "b", %i : !hw.union<a: i8, b: i2 offset 3>
  // CHECK-NEXT: hw.union_extract %[[UN]]["a"] : !hw.union<a: i8, b: i2 offset 3>
  %ue = hw.union_extract %un["a"] : !hw.union<a: i8, b: i2 offset 3>
  // CHECK-NEXT: %[[EC:.+]] = hw.enum.constant Busy : !hw.enum<Idle, Busy>
  %ec = hw.enum.constant Busy : !hw.enum<Idle, Busy>
  // CHECK-NEXT: hw.enum.cmp %e, %[[EC]] : !hw.enum<Idle, Busy>, !hw.enum<Idle, Busy>
  %eq = hw.enum.cmp %e, %ec : !hw.enum<Idle, Busy>, !hw.enum<Idle, Busy>
  // CHECK-NEXT: hw.bitcast %[[A]] : (!hw.array<4xi8>) -> i32
  %bc = hw.bitcast %a : (!hw.array<4xi8>) -> i32
  // CHECK-NEXT: hw.bitcast %p : (!hw.typealias<@Types::@pair, !hw.struct<a: i8, b: i1>>) -> !hw.array<9xi1>
  %bc2 = hw.bitcast %p : (!hw.typealias<@Types::@pair, !hw.struct<a: i8, b: i1>>) -> !hw.array<9xi1>
  // CHECK-NEXT: hw.aggregate_constant {{\[}}[1 : i8, 2 : i8], [true, false]] : !hw.struct<x: !hw.array<2xi8>, y: !hw.array<2xi1>>
  %ac = hw.aggregate_constant [[1 : i8, 2 : i8], [true, false]] : !hw.struct<x: !hw.array<2xi8>, y: !hw.array<2xi1>>
  // CHECK-NEXT: hw.aggregate_constant [#hw.enum.field<Idle, !hw.enum<Idle, Busy>>] : !hw.array<1x!hw.enum<Idle, Busy>>
  %ae = hw.aggregate_constant [#hw.enum.field<Idle, !hw.enum<Idle, Busy>>] : !hw.array<1x!hw.enum<Idle, Busy>>
  // CHECK-NEXT: hw.aggregate_constant [3 : i4, 4 : i4] : !hw.uarray<2xi4>
  %au = hw.aggregate_constant [3 : i4, 4 : i4] : !hw.uarray<2xi4>
}

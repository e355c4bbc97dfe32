// RUN: orvix-opt %s | orvix-opt | FileCheck %s
// RUN: orvix-opt %s --mlir-print-op-generic | orvix-opt | FileCheck %s

// Every type of the dialect, in the module header and as values.

hw.type_scope @T {
  hw.typedecl @byte : i8
  hw.typedecl @state, "state_t" : !hw.enum<Idle, Busy>
}
// CHECK-LABEL: hw.type_scope @T {
// CHECK-NEXT:    hw.typedecl @byte : i8
// CHECK-NEXT:    hw.typedecl @state, "state_t" : !hw.enum<Idle, Busy>

// CHECK-LABEL: hw.module @Types
// CHECK-SAME: in %arr: !hw.array<4xi8>
// Nested arrays print as one dimension list, outermost first.
// CHECK-SAME: in %nest: !hw.array<2x3xi1>
// CHECK-SAME: in %nest2: !hw.array<2x3xi1>
// CHECK-SAME: in %empty: !hw.array<0xi8>
// CHECK-SAME: in %uarr: !hw.uarray<3x!hw.array<2xi4>>
// CHECK-SAME: in %io: !hw.inout<!hw.uarray<2xi8>>
// CHECK-SAME: in %st: !hw.struct<a: i8, "b c": i1, z: i0>
// CHECK-SAME: in %nost: !hw.struct<>
// CHECK-SAME: in %un: !hw.union<a: i8, b: i4 offset 2>
// CHECK-SAME: in %en: !hw.enum<A, B, C>
// CHECK-SAME: in %noen: !hw.enum<>
// CHECK-SAME: in %al: !hw.typealias<@T::@byte, i8>
// CHECK-SAME: in %alen: !hw.typealias<@T::@state, !hw.enum<Idle, Busy>>
// CHECK-SAME: in %zero: i0
// A constant width folds to the builtin integer.
// CHECK-SAME: in %eight: i8
// CHECK-SAME: in %pw: !hw.int<#hw.param.decl.ref<"W"> : i32>
// Width expressions are canonical: the constants fold into one, placed last.
// CHECK-SAME: in %pe: !hw.int<#hw.param.expr.add<#hw.param.decl.ref<"W"> : i32, 3 : i32> : i32>
// CHECK-SAME: in %parr: !hw.array<#hw.param.decl.ref<"N"> : i32 x i8>
// CHECK-SAME: in %parr2: !hw.array<2x#hw.param.decl.ref<"N"> : i32 x i8>
hw.module @Types<W: i32 = 4, N: i32 = 2>(
    in %arr: !hw.array<4xi8>, in %nest: !hw.array<2x!hw.array<3xi1>>,
    in %nest2: !hw.array<2x3xi1>, in %empty: !hw.array<0xi8>,
    in %uarr: !hw.uarray<3x!hw.array<2xi4>>, in %io: !hw.inout<!hw.uarray<2xi8>>,
    in %st: !hw.struct<a: i8, "b c": i1, z: i0>, in %nost: !hw.struct<>,
    in %un: !hw.union<a: i8, b: i4 offset 2>, in %en: !hw.enum<A, B, C>,
    in %noen: !hw.enum<>,
    in %al: !hw.typealias<@T::@byte, i8>,
    in %alen: !hw.typealias<@T::@state, !hw.enum<Idle, Busy>>,
    in %zero: i0, in %eight: !hw.int<8>,
    in %pw: !hw.int<#hw.param.decl.ref<"W"> : i32>,
    in %pe: !hw.int<#hw.param.expr.add<1 : i32, #hw.param.decl.ref<"W"> : i32, 2 : i32> : i32>,
    in %parr: !hw.array<#hw.param.decl.ref<"N"> : i32 x i8>,
    in %parr2: !hw.array<2x!hw.array<#hw.param.decl.ref<"N"> : i32 x i8>>) {
}

// A module type spells its ports with their directions.
// CHECK-LABEL: hw.module @ModuleTypeHolder
// CHECK-SAME: attributes {ty = !hw.modty<in a: i8, out "b c": i1, inout d: i4>}
hw.module @ModuleTypeHolder() attributes {ty = !hw.modty<in a : i8, out "b c" : i1, inout d : i4>} {
}

// Attributes of the dialect.
// CHECK-LABEL: hw.module @Attrs
// CHECK-SAME: a = #hw.output_file<"out/a.sv", excludeFromFileList, includeReplicatedOps>
// CHECK-SAME: b = #hw.output_file<"dir/">
// CHECK-SAME: c = #hw.innerSym<@x>
// CHECK-SAME: d = #hw.innerSym<[<@x, 1, private>, <@y, 0, public>]>
// CHECK-SAME: e = #hw.innerSym<[]>
// CHECK-SAME: f = #hw.innerNameRef<@Mod::@x>
// CHECK-SAME: g = #hw.enum.field<B, !hw.enum<A, B>>
// CHECK-SAME: h = #hw.param.decl<W: i32 = 8>
// CHECK-SAME: i = #hw.param.decl<"S x": none = "str">
// CHECK-SAME: j = #hw.param.decl<N: i64>
// CHECK-SAME: k = #hw.param.verbatim<"`WIDTH"> : i32
// Commutative operands are sorted: references, verbatims, expressions.
// CHECK-SAME: l = #hw.param.expr.mul<#hw.param.decl.ref<"A"> : i32, #hw.param.verbatim<"`V"> : i32, #hw.param.expr.add<#hw.param.decl.ref<"B"> : i32, 1 : i32> : i32> : i32
// CHECK-SAME: m = #hw.param.expr.clog2<#hw.param.decl.ref<"A"> : i32> : i32
// CHECK-SAME: n = #hw.param.expr.str.concat<"a", #hw.param.decl.ref<"S">>
// Constant operands fold away.
// CHECK-SAME: o = 12 : i32
// CHECK-SAME: p = #hw.param.expr.divs<#hw.param.decl.ref<"A"> : i32, 2 : i32> : i32
hw.module @Attrs() attributes {
  a = #hw.output_file<"out/./a.sv", excludeFromFileList, includeReplicatedOps>,
  b = #hw.output_file<"dir/">,
  c = #hw.innerSym<@x>,
  d = #hw.innerSym<[<@x, 1, private>, <@y, 0, public>]>,
  e = #hw.innerSym<[]>,
  f = #hw.innerNameRef<@Mod::@x>,
  g = #hw.enum.field<B, !hw.enum<A, B>>,
  h = #hw.param.decl<"W": i32 = 8>,
  i = #hw.param.decl<"S x": none = "str">,
  j = #hw.param.decl<N: i64>,
  k = #hw.param.verbatim<"`WIDTH"> : i32,
  l = #hw.param.expr.mul<#hw.param.expr.add<1 : i32, #hw.param.decl.ref<"B"> : i32> : i32, #hw.param.verbatim<"`V"> : i32, #hw.param.decl.ref<"A"> : i32> : i32,
  m = #hw.param.expr.clog2<#hw.param.decl.ref<"A"> : i32> : i32,
  n = #hw.param.expr.str.concat<"a", #hw.param.decl.ref<"S"> : none> : none,
  o = #hw.param.expr.mul<3 : i32, 4 : i32> : i32,
  p = #hw.param.expr.divs<#hw.param.decl.ref<"A"> : i32, 2 : i32> : i32
} {
}

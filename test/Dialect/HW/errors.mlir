// RUN: orvix-opt %s -split-input-file -verify-diagnostics

// expected-error @+1 {{!hw.array cannot contain '!hw.inout<i8>'}}
hw.module @M(in %a: !hw.array<2x!hw.inout<i8>>) {}

// -----

// expected-error @+1 {{!hw.inout cannot be nested}}
hw.module @M(in %a: !hw.inout<!hw.inout<i8>>) {}

// -----

// expected-error @+1 {{a packed array cannot contain the unpacked array '!hw.uarray<2xi8>'}}
hw.module @M(in %a: !hw.array<2x!hw.uarray<2xi8>>) {}

// -----

// expected-error @+1 {{!hw.struct has two fields named 'a'}}
hw.module @M(in %a: !hw.struct<a: i8, a: i1>) {}

// -----

// expected-error @+1 {{!hw.union has two fields named 'x'}}
hw.module @M(in %a: !hw.union<x: i8, x: i1 offset 1>) {}

// -----

// expected-error @+1 {{!hw.enum has two fields named 'A'}}
hw.module @M(in %a: !hw.enum<A, A>) {}

// -----

// expected-error @+1 {{width of !hw.int must be a typed integer parameter}}
hw.module @M(in %a: !hw.int<"W">) {}

// -----

// expected-error @+1 {{field 'C' is not a member of '!hw.enum<A, B>'}}
hw.module @M() attributes {f = #hw.enum.field<C, !hw.enum<A, B>>} {}

// -----

// expected-error @+1 {{two inner symbols on field 0}}
hw.module @M() attributes {s = #hw.innerSym<[<@a, 0, public>, <@b, 0, public>]>} {}

// -----

// expected-error @+1 {{parameter expression operands must all have the integer type 'i32', got 'i8'}}
hw.module @M() attributes {e = #hw.param.expr.add<1 : i32, 2 : i8> : i32} {}

// -----

// expected-error @+1 {{clog2 takes exactly one operand}}
hw.module @M() attributes {e = #hw.param.expr.clog2<1 : i32, 2 : i32> : i32} {}

// -----

// expected-error @+1 {{unknown parameter expression opcode 'pow'}}
hw.module @M() attributes {e = #hw.param.expr.pow<1 : i32> : i32} {}

// -----

// expected-error @+1 {{expected 'excludeFromFileList' or 'includeReplicatedOps'}}
hw.module @M() attributes {f = #hw.output_file<"a.sv", bogus>} {}

// -----

hw.module @M() {
  // expected-error @+1 {{constant 256 does not fit in 'i8'}}
  %c = hw.constant 256 : i8
}

// -----

hw.module @M() {
  // expected-error @+1 {{constant 1 does not fit in 'i0'}}
  %c = hw.constant 1 : i0
}

// -----

hw.module @M() {
  // expected-error @+1 {{hw.constant needs a signless integer type, got 'si8'}}
  %c = hw.constant 1 : si8
}

// -----

// expected-note @+1 {{module declared here}}
hw.module @M(in %a: i8, out x: i8, out y: i8) {
  // expected-error @+1 {{'hw.output' op has 1 operands but the module has 2 outputs}}
  hw.output %a : i8
}

// -----

// expected-note @+1 {{module declared here}}
hw.module @M(in %a: i8, out x: i4) {
  // expected-error @+1 {{'hw.output' op operand 0 has type 'i8' but output 'x' has type 'i4'}}
  hw.output %a : i8
}

// -----

// expected-error @+1 {{'hw.module' op has two parameters named 'W'}}
hw.module @M<W: i32, W: i32>() {}

// -----

// expected-error @+1 {{attribute type different than expected: expected 'i32', but got 'i8'}}
hw.module @M<W: i32 = #hw.param.verbatim<"x"> : i8>() {}

// -----

// Module ports are never of direction inout: those are inputs of !hw.inout.
// expected-error @+1 {{'hw.module' op port 'io' has direction inout}}
"hw.module"() ({
^bb0(%io: i4):
  hw.output
}) {sym_name = "M", module_type = !hw.modty<inout io : i4>} : () -> ()

// -----

// expected-error @+1 {{'hw.module' op body argument 0 has type 'i4' but input 'a' has type 'i8'}}
"hw.module"() ({
^bb0(%a: i4):
  hw.output
}) {sym_name = "M", module_type = !hw.modty<in a : i8>} : () -> ()

// -----

hw.module @M<W: i32 = 1>() {
  // expected-error @+1 {{'hw.param.value' op parameter 'N' is not declared by the module}}
  %p = hw.param.value i32 = #hw.param.decl.ref<"N">
}

// -----

hw.module @M<W: i32 = 1>() {
  // expected-error @+1 {{'hw.param.value' op parameter 'W' is used with type 'i8' but declared with type 'i32'}}
  %p = hw.param.value i8 = #hw.param.decl.ref<"W">
}

// -----

hw.module @Top() {
  // expected-error @+1 {{'hw.instance' op references the undefined module @Missing}}
  hw.instance "u" @Missing() -> ()
}

// -----

// expected-note @+1 {{symbol defined here}}
hw.generator.schema @S, "x", []
hw.module @Top() {
  // expected-error @+1 {{'hw.instance' op target @S is not a module}}
  hw.instance "u" @S() -> ()
}

// -----

// expected-note @+1 {{module declared here}}
hw.module.extern @Ext(in a: i8, out y: i1)
hw.module @Top(in %x: i8) {
  // expected-error @+1 {{'hw.instance' op has 0 inputs but @Ext has 1}}
  %y = hw.instance "u" @Ext() -> (y: i1)
}

// -----

// expected-note @+1 {{module declared here}}
hw.module.extern @Ext(in a: i8, out y: i1)
hw.module @Top(in %x: i8) {
  // expected-error @+1 {{'hw.instance' op input 0 is named 'b' but the module calls it 'a'}}
  %y = hw.instance "u" @Ext(b: %x: i8) -> (y: i1)
}

// -----

// expected-note @+1 {{module declared here}}
hw.module.extern @Ext(in a: i8, out y: i1)
hw.module @Top(in %x: i8) {
  // expected-error @+1 {{'hw.instance' op output 'y' has type 'i2' but the module expects 'i1'}}
  %y = hw.instance "u" @Ext(a: %x: i8) -> (y: i2)
}

// -----

// Parametric port types are checked with the instance's parameter values.
// expected-note @+1 {{module declared here}}
hw.module.extern @Ext<W: i32 = 8>(in a: !hw.int<#hw.param.decl.ref<"W"> : i32>)
hw.module @Top(in %x: i8) {
  hw.instance "ok" @Ext(a: %x: i8) -> ()
  // expected-error @+1 {{'hw.instance' op input 'a' has type 'i8' but the module expects 'i4'}}
  hw.instance "bad" @Ext<W: i32 = 4>(a: %x: i8) -> ()
}

// -----

// expected-note @+1 {{module declared here}}
hw.module.extern @Ext<W: i32>()
hw.module @Top() {
  // expected-error @+1 {{'hw.instance' op parameter 'N' is not declared by @Ext}}
  hw.instance "u" @Ext<N: i32 = 1>() -> ()
}

// -----

// expected-note @+1 {{module declared here}}
hw.module.extern @Ext<W: i32>()
hw.module @Top() {
  // expected-error @+1 {{'hw.instance' op parameter 'W' has type 'i8' but the module declares it as 'i32'}}
  hw.instance "u" @Ext<W: i8 = 1>() -> ()
}

// -----

hw.module.extern @Ext<W: i32>()
hw.module @Top() {
  // expected-error @+1 {{'hw.instance' op parameter 'W' needs a value}}
  hw.instance "u" @Ext<W: i32>() -> ()
}

// -----

// expected-note @+1 {{prior use here}}
hw.module @M(in %x: i8, in %y: i4) {
  // expected-error @+1 {{use of value '%y' expects different type than prior uses: 'i8' vs 'i4'}}
  %a = hw.array_create %x, %y : i8
}

// -----

hw.module @M(in %a: !hw.array<4xi8>, in %i: i3) {
  // expected-error @+1 {{'hw.array_get' op index must be 'i2' to address '!hw.array<4xi8>', got 'i3'}}
  %g = hw.array_get %a[%i : i3] : !hw.array<4xi8>
}

// -----

hw.module @M(in %a: !hw.array<4xi8>, in %i: i2) {
  // expected-error @+1 {{'hw.array_slice' op slice of 5 elements is larger than the input of 4}}
  %s = hw.array_slice %a[%i] : (!hw.array<4xi8>) -> !hw.array<5xi8>
}

// -----

hw.module @M(in %a: !hw.array<4xi8>, in %b: !hw.array<2xi4>) {
  // expected-error @+1 {{arrays of different element types: 'i8' and 'i4'}}
  %c = hw.array_concat %a, %b : !hw.array<4xi8>, !hw.array<2xi4>
}

// -----

hw.module @M(in %s: !hw.struct<a: i8>) {
  // expected-error @+1 {{no field 'b' in '!hw.struct<a: i8>'}}
  %f = hw.struct_extract %s["b"] : !hw.struct<a: i8>
}

// -----

hw.module @M(in %x: i8) {
  // expected-error @+1 {{struct '!hw.struct<a: i8, b: i1>' has 2 fields but 1 values were given}}
  %s = hw.struct_create (%x) : !hw.struct<a: i8, b: i1>
}

// -----

hw.module @M(in %x: i8) {
  // expected-error @+1 {{'hw.struct_extract' op field index 3 is out of range for '!hw.struct<a: i8>'}}
  %s = "hw.struct_extract"(%s0) {fieldIndex = 3 : i32} : (!hw.struct<a: i8>) -> i8
  %s0 = hw.struct_create (%x) : !hw.struct<a: i8>
}

// -----

hw.module @M(in %x: i8) {
  // expected-error @+1 {{no field 'c' in '!hw.union<a: i8>'}}
  %u = hw.union_create "c", %x : !hw.union<a: i8>
}

// -----

hw.module @M(in %x: i8) {
  // expected-error @+1 {{'hw.bitcast' op input is 8 bits wide but the result is 9 bits wide}}
  %b = hw.bitcast %x : (i8) -> !hw.array<3xi3>
}

// -----

hw.module @M<W: i32 = 2>(in %x: !hw.int<#hw.param.decl.ref<"W"> : i32>) {
  // expected-error @+1 {{'hw.bitcast' op needs types of known bit width}}
  %b = hw.bitcast %x : (!hw.int<#hw.param.decl.ref<"W"> : i32>) -> i2
}

// -----

hw.module @M() {
  // expected-error @+1 {{'hw.aggregate_constant' op expected 2 elements for '!hw.array<2xi8>', got 1}}
  %a = hw.aggregate_constant [1 : i8] : !hw.array<2xi8>
}

// -----

hw.module @M() {
  // expected-error @+1 {{'hw.aggregate_constant' op expected an integer constant of type 'i1', got 1 : i8}}
  %a = hw.aggregate_constant [1 : i8, 1 : i8] : !hw.struct<a: i8, b: i1>
}

// -----

// expected-error @+1 {{'hw.module' op uses the type alias '!hw.typealias<@Nope::@t, i8>' whose declaration @Nope::@t does not exist}}
hw.module @M(in %x: !hw.typealias<@Nope::@t, i8>) {}

// -----

hw.type_scope @T {
  // expected-note @+1 {{declared here}}
  hw.typedecl @t : i4
}
hw.module @M(in %x: i8) {
  // expected-error @+1 {{'hw.wire' op uses the type alias '!hw.typealias<@T::@t, i8>' but the declaration has type 'i4'}}
  %w = "hw.wire"(%y) : (!hw.typealias<@T::@t, i8>) -> !hw.typealias<@T::@t, i8>
  %y = hw.bitcast %x : (i8) -> !hw.typealias<@T::@t, i8>
}

// -----

hw.module @M() {}
// expected-error @+1 {{'hw.hierpath' op references the undefined module @Gone}}
hw.hierpath @p [@M::@x, @Gone::@y]

// -----

// expected-error @+1 {{'hw.hierpath' op path element 0 must be an inner reference @module::@name}}
hw.hierpath @p [@M, @N::@y]

// -----

// expected-error @+1 {{'hw.module.generated' op references the undefined generator schema @Missing}}
hw.module.generated @G, @Missing()

// -----

hw.type_scope @T {
  // expected-error @+1 {{'hw.constant' op is not allowed in an hw.type_scope}}
  %c = hw.constant 1 : i1
}

// -----

hw.module @M(in %x: !hw.inout<i8>) {
  // expected-error @+1 {{'hw.wire' op cannot carry the inout type '!hw.inout<i8>'}}
  %w = hw.wire %x : !hw.inout<i8>
}

// -----

hw.module @M(in %a: !hw.enum<A, B>, in %b: !hw.enum<A, C>) {
  // expected-error @+1 {{'hw.enum.cmp' op requires all operands to have the same type}}
  %c = hw.enum.cmp %a, %b : !hw.enum<A, B>, !hw.enum<A, C>
}

// -----

// expected-note @+1 {{first defined here}}
hw.module @M(in %x: i8 {hw.exportPort = #hw.innerSym<@s>}) {
  // expected-error @+1 {{inner symbol @s is already defined in this module}}
  %w = hw.wire %x sym @s : i8
}

// -----

// expected-error @+1 {{'hw.module.extern' op port 'io' has direction inout; a module writes inout ports as inputs of !hw.inout type}}
"hw.module.extern"() {sym_name = "E", module_type = !hw.modty<inout io : i4>} : () -> ()

// -----

hw.module @M<W: i32 = 2>() {
  // expected-error @+1 {{'hw.constant' op result #0 must be signless integer}}
  %c = "hw.constant"() {value = 1 : i2} : () -> !hw.int<#hw.param.decl.ref<"W"> : i32>
}

// RUN: orvix-opt %s -split-input-file -verify-diagnostics

// Parse errors of the syntax that several ops share: field and element
// accesses (extracts and injects) and port lists (hw modules, sv functions).

hw.module @M(in %x: i8, in %v: i1) {
  // expected-error @+1 {{expected a struct type, got 'i8'}}
  %s = hw.struct_inject %x["a"], %v : i8
}

// -----

hw.module @M(in %s: !hw.struct<a: i8>, in %v: i8) {
  // expected-error @+1 {{no field 'b' in '!hw.struct<a: i8>'}}
  %r = hw.struct_inject %s["b"], %v : !hw.struct<a: i8>
}

// -----

hw.module @M(in %s: !hw.struct<a: i8>, in %v: i1) {
  // The new value is resolved with the type of the field.
  // expected-note @-2 {{prior use here}}
  // expected-error @+1 {{use of value '%v' expects different type than prior uses: 'i8' vs 'i1'}}
  %r = hw.struct_inject %s["a"], %v : !hw.struct<a: i8>
}

// -----

hw.module @M(in %s: !hw.struct<a: i8>) {
  // expected-error @+1 {{expected a union type, got '!hw.struct<a: i8>'}}
  %r = hw.union_extract %s["a"] : !hw.struct<a: i8>
}

// -----

hw.module @M(in %x: i8, in %i: i2, in %v: i8) {
  // expected-error @+1 {{expected an array type, got 'i8'}}
  %r = hw.array_inject %x[%i], %v : i8
}

// -----

hw.module @M<N: i32>(in %a: !hw.array<#hw.param.decl.ref<"N"> : i32 x i8>, in %i: i3, in %v: i8) {
  // expected-error @+1 {{the index type of an array of parametric size must be given as `%i : type`}}
  %r = hw.array_inject %a[%i], %v : !hw.array<#hw.param.decl.ref<"N"> : i32 x i8>
}

// -----

hw.module @M(in %a: !hw.array<4xi8>, in %i: i2, in %v: i4) {
  // The element is resolved with the element type of the array.
  // expected-note @-2 {{prior use here}}
  // expected-error @+1 {{use of value '%v' expects different type than prior uses: 'i8' vs 'i4'}}
  %r = hw.array_inject %a[%i], %v : !hw.array<4xi8>
}

// -----

// expected-error @+1 {{expected 'in', 'out' or 'inout'}}
hw.module @M(input %a : i8) {}

// -----

// expected-error @+1 {{expected 'in', 'out' or 'inout'}}
hw.module.extern @M(in a : i8, output b : i8)

// -----

// expected-error @+1 {{expected 'in', 'out' or 'inout'}}
sv.func private @f(in %a : i8, ref r : i8)

// -----

// expected-error @+1 {{!hw.inout cannot be nested}}
hw.module.extern @M(inout a : !hw.inout<i8>)

// -----

// expected-error @+1 {{!hw.inout cannot be nested}}
sv.func private @f(inout %a : !hw.inout<i8>)

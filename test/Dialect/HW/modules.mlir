// RUN: orvix-opt %s | orvix-opt | FileCheck %s
// RUN: orvix-opt %s --mlir-print-op-generic | orvix-opt | FileCheck %s
// RUN: orvix-opt %s --mlir-print-debuginfo | orvix-opt --mlir-print-debuginfo | FileCheck %s --check-prefix=LOC

// LOC: #[[SUMLOC:loc[0-9]*]] = loc("a.sv":3:4)

// CHECK-LABEL: hw.generator.schema @Schema, "Simple", ["width", "depth"]
hw.generator.schema @Schema, "Simple", ["width", "depth"]

// CHECK-LABEL: hw.module.extern @Ext<W: i32>(in a: !hw.int<#hw.param.decl.ref<"W"> : i32>, out y: i1) attributes {verilogName = "ext_v"}
hw.module.extern @Ext<W: i32>(in a: !hw.int<#hw.param.decl.ref<"W"> : i32>, out y: i1) attributes {verilogName = "ext_v"}

// Port names that are not identifiers are quoted; port attributes follow the
// type.
// CHECK-LABEL: hw.module.generated @Gen, @Schema(in a: i8, out "b x": i1 {hw.verilogName = "bx"}) attributes {depth = 2 : i32, width = 8 : i32}
hw.module.generated @Gen, @Schema(in a: i8, out "b x": i1 {hw.verilogName = "bx"}) attributes {width = 8 : i32, depth = 2 : i32}

// `inout %x : T` is an input of type !hw.inout<T>.
// CHECK-LABEL: hw.module @Adder<W: i32 = 8, S: none = "hi">
// CHECK-SAME: (in %a: i8, in %b: i8 {hw.verilogName = "b_in"}, in %io: !hw.inout<i4>, in "odd name" %odd_name: i1, out sum: i8 {hw.exportPort = #hw.innerSym<@sum>})
// CHECK-SAME: attributes {comment = "adds"
// CHECK-NEXT:   hw.output %a : i8
// LOC-LABEL: hw.module @Adder
// LOC-SAME: in %a: i8 loc("a.sv":1:2)
// LOC-SAME: out sum: i8
// LOC-SAME: result_locs = [#[[SUMLOC]]]
hw.module @Adder<W: i32 = 8, S: none = "hi">(in %a : i8 loc("a.sv":1:2), in %b : i8 {hw.verilogName = "b_in"}, inout %io : i4, in "odd name" %odd : i1, out sum : i8 {hw.exportPort = #hw.innerSym<@sum>} loc("a.sv":3:4)) attributes {comment = "adds"} {
  hw.output %a : i8
}

// A body without outputs prints no terminator.
// CHECK-LABEL: hw.module private @Empty() {
// CHECK-NEXT:  }
hw.module private @Empty() {
}

// CHECK-LABEL: hw.module @Top
hw.module @Top(in %x: i8, in %t: i1, in %pio: !hw.inout<i4>, out s: i8, out y: i1) {
  // CHECK-NEXT: %u0.sum = hw.instance "u0" sym @u0 @Adder<W: i32 = 4>(a: %late: i8, b: %x: i8, io: %pio: !hw.inout<i4>, "odd name": %t: i1) -> (sum: i8)
  %s = hw.instance "u0" sym @u0 @Adder<W: i32 = 4>(a: %late: i8, b: %x: i8, io: %pio: !hw.inout<i4>, "odd name": %t: i1) -> (sum: i8)
  // CHECK-NEXT: %u1.y = hw.instance "u1" sym #hw.innerSym<[<@u1, 0, private>]> @Ext<W: i32 = 1>(a: %t: i1) -> (y: i1) {doNotPrint}
  %y = hw.instance "u1" sym #hw.innerSym<[<@u1, 0, private>]> @Ext<W: i32 = 1>(a: %t: i1) -> (y: i1) {doNotPrint}
  // CHECK-NEXT: hw.instance "u2" @Empty() -> ()
  hw.instance "u2" @Empty() -> ()
  // CHECK-NEXT: %{{.+}} = hw.instance "g" @Gen(a: %x: i8) -> ("b x": i1)
  %g = hw.instance "g" @Gen(a: %x: i8) -> ("b x": i1)
  // The wire is used before it is defined: module bodies are graph regions.
  // CHECK-NEXT: %late = hw.wire %x : i8
  %late = hw.wire %x : i8
  // CHECK: hw.output %u0.sum, %u1.y : i8, i1
  hw.output %s, %y : i8, i1
}

// CHECK-LABEL: hw.hierpath @path [@Top::@u0, @Adder::@sum]
hw.hierpath @path [@Top::@u0, @Adder::@sum]
// CHECK-LABEL: hw.hierpath private @toModule [@Top::@u1, @Ext]
hw.hierpath private @toModule [@Top::@u1, @Ext]

// Type scopes may carry an output file.
// CHECK-LABEL: hw.type_scope @Scope attributes {output_file = #hw.output_file<"types.svh">} {
// CHECK-NEXT:    hw.typedecl @t : !hw.struct<a: i1>
hw.type_scope @Scope attributes {output_file = #hw.output_file<"types.svh">} {
  hw.typedecl @t : !hw.struct<a: i1>
}

// Port names that the SSA names cannot carry (empty, repeated) are written
// before the argument; keywords are fine as output names.
// CHECK-LABEL: hw.module @Names(in "" %arg0: i8, in %a: i8, in "a" %a_0: i8, out in: i8, out "": i1)
hw.module @Names(in "" %x: i8, in %a: i8, in "a" %b: i8, out in: i8, out "": i1) {
  %t = hw.constant true
  hw.output %a, %t : i8, i1
}
// CHECK-LABEL: hw.module.extern @NamesExt(in "": i8, in out: i1)
hw.module.extern @NamesExt(in "": i8, in out: i1)

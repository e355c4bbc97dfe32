// RUN: orvix-opt --test-legalize-names --verify-diagnostics --split-input-file %s | FileCheck %s

// External and generated modules keep their names, so a name that is not a
// legal identifier is an error; the rest of the design is still named. The
// refused name is replaced, so that the failing output never holds it.

// expected-error @below {{name "module" is not allowed in Verilog output}}
hw.module.extern @Keyword() attributes {verilogName = "module"}
// CHECK-LABEL: hw.module.extern @Keyword()
// CHECK-SAME:  attributes {verilogName = "module_0"}
// CHECK-LABEL: hw.module @module()
// CHECK-SAME:  attributes {verilogName = "module_1"}
hw.module @module() {
  hw.output
}

// -----

// expected-error @below {{name "2fast" is not allowed in Verilog output}}
hw.module.extern @Digit() attributes {verilogName = "2fast"}
// expected-error @below {{name "a b" is not allowed in Verilog output}}
hw.module.extern @Space() attributes {verilogName = "a b"}
// CHECK: hw.module.extern @Space() attributes {verilogName = "a_b"}
// CHECK-LABEL: hw.module @"a b"()
// CHECK-SAME:  attributes {verilogName = "a_b_0"}
hw.module @"a b"() {
  hw.output
}

// -----

hw.generator.schema @Schema, "Gen", []
// expected-error @below {{name "wire" is not allowed in Verilog output}}
hw.module.generated @wire, @Schema()
// CHECK-LABEL: hw.module @Next
// CHECK-SAME:  (in %wire: i1 {hw.verilogName = "wire_0"})
hw.module @Next(in %wire : i1) {
  hw.output
}

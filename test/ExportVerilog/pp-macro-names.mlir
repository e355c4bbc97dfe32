// RUN: orvix-verilog %s -o %t.sv && FileCheck %s < %t.sv
// RUN: %check-sv %t.sv

// A macro declared with a Verilog name is defined and used under that name.

// CHECK:      `define ADD_(a, b) (a + b)
// CHECK:      assign y = `ADD_(x, x);

module attributes {orvix.loweringOptions = "locationCommentStyle=none"} {
  sv.macro.decl @ADD(["a", "b"]) verilog "ADD_"
  sv.macro.def @ADD "(a + b)"
  hw.module @M(in %x : i8, out y : i8) {
    %r = sv.macro.ref.expr @ADD(%x, %x) : (i8, i8) -> i8
    hw.output %r : i8
  }
}

// RUN: orvix-opt %s --pass-pipeline='builtin.module(hw.module(prepare-for-emission))' -verify-diagnostics -split-input-file --allow-unregistered-dialect

hw.module @Seq(in %clk: !seq.clock, in %d: i8, out q: i8) {
  // expected-error @below {{dialect "seq" not supported for direct Verilog emission}}
  // expected-note @below {{ExportVerilog cannot emit this operation; it needs to be lowered before running ExportVerilog}}
  %q = seq.compreg %d, %clk : i8
  hw.output %q : i8
}

// -----

sv.macro.decl @A
sv.macro.decl @B
hw.module @NestedIfdef(in %clk: !seq.clock, in %a: i8) {
  sv.ifdef @A {
  } else {
    sv.ifdef @B {
      // expected-error @below {{dialect "seq" not supported for direct Verilog emission}}
      // expected-note @below {{ExportVerilog cannot emit this operation}}
      %0 = seq.compreg %a, %clk : i8
    }
  }
  hw.output
}

// -----

// An unregistered operation is judged by the dialect its name names.
hw.module @Unregistered(in %a: i8) {
  // expected-error @below {{dialect "foo" not supported for direct Verilog emission}}
  // expected-note @below {{needs to be lowered}}
  "foo.bar"(%a) : (i8) -> ()
  hw.output
}

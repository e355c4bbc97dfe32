// RUN: orvix-verilog %s --verify-diagnostics | FileCheck %s
// RUN: not orvix-verilog %s -o /dev/null 2>&1 | FileCheck %s --check-prefix=EXIT

// Errors found while files are assigned do not stop the export: everything
// else is still written, and the tool exits non-zero.

// EXIT: error: file name unspecified

// CHECK-LABEL: module NeedsFragment();
// CHECK:       FILE "dir{{/|\\}}error.out"
// CHECK:       // text
// CHECK:       FILE "one.sv"
// CHECK:       module Shared();
// CHECK:       FILE "two.sv"
// CHECK:       module Shared();

module attributes {orvix.loweringOptions = "locationCommentStyle=none"} {
  // The verbatim text still goes to the file named by its directory.
  // expected-error @+1 {{file name unspecified}}
  sv.verbatim "// text" {output_file = #hw.output_file<"dir/">}
  // expected-error @+1 {{unknown operation (SharedEmitterState::gatherFiles)}}
  %c = hw.constant 1 : i1
  // expected-error @+1 {{modules can be emitted to a single file}}
  hw.module @Shared() { hw.output }
  emit.file "one.sv" { emit.ref @Shared }
  emit.file "two.sv" { emit.ref @Shared }
  // expected-error @+1 {{cannot find referenced fragment @Missing}}
  hw.module @NeedsFragment() attributes {emit.fragments = [@Missing]} { hw.output }
}

// The tool verifies its input once, after parsing; --verify-each also checks
// the IR after every preparation pass and must not change the text.
// RUN: orvix-verilog %s -o %t.default.sv
// RUN: orvix-verilog %s --verify-each -o %t.verified.sv
// RUN: diff %t.default.sv %t.verified.sv
// RUN: FileCheck %s < %t.verified.sv
// RUN: %check-sv %t.verified.sv

// CHECK-LABEL: module Spill(
// CHECK:         wire [7:0] [[T:_.*]] = a + b;
// CHECK:         assign y = [[T]] * [[T]];
hw.module @Spill(in %a : i8, in %b : i8, out y : i8) {
  %0 = comb.add %a, %b : i8
  %1 = comb.mul %0, %0 : i8
  hw.output %1 : i8
}

// The input is still verified: a type mismatch is reported, not exported.
// RUN: not orvix-verilog %S/Inputs/perf-invalid.mlir -o /dev/null 2>&1 | FileCheck %s --check-prefix=BAD
// BAD: perf-invalid.mlir:2:3: error: 'hw.output' op operand 0 has type 'i8' but output 'y' has type 'i4'

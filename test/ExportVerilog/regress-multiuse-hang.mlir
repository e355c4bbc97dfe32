// An expression with two uses never finishes exporting (no output, the
// process spins) instead of being emitted once under a name and read twice.
// The timeout turns the hang into a failure.
// RUN: timeout 20 orvix-verilog %s -o %t.sv
// RUN: FileCheck %s --input-file=%t.sv
// RUN: %check-sv %t.sv

// CHECK-LABEL: module Shared(
// CHECK:       assign o = [[X:[A-Za-z_][A-Za-z0-9_]*]] & [[X]];
hw.module @Shared(in %a : i8, in %b : i8, out o : i8) {
  %0 = comb.xor %a, %b : i8
  %1 = comb.and %0, %0 : i8
  hw.output %1 : i8
}

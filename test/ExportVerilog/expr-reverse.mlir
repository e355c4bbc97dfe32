// RUN: orvix-verilog %s --lowering-options=locationCommentStyle=none | FileCheck %s
// Streaming concatenation is beyond Icarus 11 ("sorry: Streaming
// concatenation not supported") and Yosys 0.23 (syntax error); Verilator
// checks it.
// RUN: orvix-verilog %s -o %t.sv && CHECK_SV_SKIP="iverilog yosys" %check-sv %t.sv

// CHECK-LABEL: module Reverse(
// CHECK:       assign o0 = {<<{a}};
// CHECK-NEXT:  assign o1 = {<<{a + b}} ^ b;
hw.module @Reverse(in %a : i8, in %b : i8, out o0 : i8, out o1 : i8) {
  %0 = comb.reverse %a : i8
  %1 = comb.add %a, %b : i8
  %2 = comb.reverse %1 : i8
  %3 = comb.xor %2, %b : i8
  hw.output %0, %3 : i8, i8
}

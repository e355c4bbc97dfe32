// RUN: orvix-verilog %s --lowering-options=locationCommentStyle=none,expressionSizeLimit=4 | FileCheck %s
// RUN: orvix-verilog %s --lowering-options=locationCommentStyle=none,expressionSizeLimit=4 -o %t.sv && %check-sv %t.sv

// After preparation every operation prints: early users read a declared
// wire, additions of negative constants are subtractions, large
// expressions are broken into wires.
// CHECK-LABEL: module Prepared(
// CHECK-NOT:   <<unsupported
// CHECK-NOT:   cannot emit
// CHECK:       a - 8'h2
// CHECK:       endmodule
hw.module @Prepared(in %a: i8, in %b: i8, in %c: i8, in %d: i8, out x: i8, out y: i8, out z: i8) {
  %u = comb.xor %w, %a : i8
  %v = comb.and %a, %b : i8
  %w = hw.wire %v : i8
  %m2 = hw.constant -2 : i8
  %n = comb.add %a, %m2 : i8
  %big = comb.or %a, %b, %c, %d, %u : i8
  %big2 = comb.xor %big, %n : i8
  hw.output %u, %big2, %n : i8, i8, i8
}

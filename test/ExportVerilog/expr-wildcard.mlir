// RUN: orvix-verilog %s --lowering-options=locationCommentStyle=none | FileCheck %s
// Yosys 0.23 cannot read wildcard equality (syntax error at "?"); Verilator
// and Icarus check it. Verilator needs a constant right-hand side.
// RUN: orvix-verilog %s -o %t.sv && CHECK_SV_SKIP="yosys" %check-sv %t.sv

// CHECK-LABEL: module Wildcard(
// CHECK:       assign o0 = a ==? 8'h3;
// CHECK-NEXT:  assign o1 = a !=? 8'h3;
// CHECK-NEXT:  assign o2 = (a ==? 8'h3) < s;
// CHECK-NEXT:  assign o3 = s == (a !=? 8'h3);
hw.module @Wildcard(in %a : i8, in %s : i1, out o0 : i1, out o1 : i1,
                    out o2 : i1, out o3 : i1) {
  %c3 = hw.constant 3 : i8
  %0 = comb.icmp weq %a, %c3 : i8
  %1 = comb.icmp wne %a, %c3 : i8
  %2 = comb.icmp weq %a, %c3 : i8
  %3 = comb.icmp ult %2, %s : i1
  %4 = comb.icmp wne %a, %c3 : i8
  %5 = comb.icmp eq %s, %4 : i1
  hw.output %0, %1, %3, %5 : i1, i1, i1, i1
}

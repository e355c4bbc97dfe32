// RUN: orvix-verilog %s -o %t.sv && FileCheck %s < %t.sv
// RUN: %check-sv %t.sv
// The Verilog name of an input read straight into an output comes from the
// module's port attributes; reading them once crashed on modules with several
// ports (the attribute list was released before it was read).

// CHECK-LABEL: module Ports(
// CHECK:   assign b = a;
// CHECK:   assign c = reg_0;
// CHECK:   assign d = wire_0;
hw.module @Ports(in %a : i1, in %wire : i1, in %rsv : i1, in %fixed : i1,
                 in %fixkw : i1 {hw.verilogName = "reg_0"},
                 out b : i1, out c : i1, out d : i1) {
  hw.output %a, %fixkw, %wire : i1, i1, i1
}

// RUN: orvix-opt %s | orvix-opt | FileCheck %s
// RUN: orvix-opt %s --mlir-print-op-generic | orvix-opt | FileCheck %s

// CHECK-LABEL: hw.module @Top(in %count: i8, in %flag: i1, in %clk: !seq.clock)
hw.module @Top(in %count : i8, in %flag : i1, in %clk : !seq.clock) {
  // CHECK-NEXT: %[[TOP:.+]] = debug.scope "top", "Top"
  // CHECK-NEXT: %[[ALU:.+]] = debug.scope "alu", "ALU" scope %[[TOP]]
  // CHECK-NEXT: debug.scope "adder", "Adder" scope %[[ALU]] {note}
  %top = debug.scope "top", "Top"
  %alu = debug.scope "alu", "ALU" scope %top
  %adder = debug.scope "adder", "Adder" scope %alu {note}

  // CHECK-NEXT: debug.variable "count", %count : i8
  // CHECK-NEXT: debug.variable "flag", %flag scope %[[ALU]] : i1
  // CHECK-NEXT: debug.variable "clock", %clk scope %[[TOP]] {note} : !seq.clock
  // CHECK-NEXT: debug.variable "scope", %[[ALU]] : !debug.scope
  debug.variable "count", %count : i8
  debug.variable "flag", %flag scope %alu : i1
  debug.variable "clock", %clk scope %top {note} : !seq.clock
  debug.variable "scope", %alu : !debug.scope
  // CHECK-NEXT: }
  hw.output
}

// The module body is a graph region: a scope may be used before it is
// defined.
// CHECK-LABEL: hw.module @Forward(in %x: i1)
// CHECK-NEXT: debug.variable "x", %x scope %[[LATE:.+]] : i1
// CHECK-NEXT: %[[LATE]] = debug.scope "late", "Forward"
hw.module @Forward(in %x : i1) {
  debug.variable "x", %x scope %late : i1
  %late = debug.scope "late", "Forward"
}

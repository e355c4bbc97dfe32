// RUN: orvix-opt %s | orvix-opt | FileCheck %s
// RUN: orvix-opt %s --mlir-print-op-generic | orvix-opt | FileCheck %s

// CHECK: %[[V:.+]]:3 = unrealized_conversion_cast to i8, i1, !seq.clock
%v:3 = builtin.unrealized_conversion_cast to i8, i1, !seq.clock

// CHECK: %[[TOP:.+]] = debug.scope "top", "Top"
// CHECK: %[[ALU:.+]] = debug.scope "alu", "ALU" scope %[[TOP]]
// CHECK: debug.scope "adder", "Adder" scope %[[ALU]] {note}
%top = debug.scope "top", "Top"
%alu = debug.scope "alu", "ALU" scope %top
%adder = debug.scope "adder", "Adder" scope %alu {note}

// CHECK: debug.variable "count", %[[V]]#0 : i8
// CHECK: debug.variable "flag", %[[V]]#1 scope %[[ALU]] : i1
// CHECK: debug.variable "clock", %[[V]]#2 scope %[[TOP]] {note} : !seq.clock
// CHECK: debug.variable "scope", %[[ALU]] : !debug.scope
debug.variable "count", %v#0 : i8
debug.variable "flag", %v#1 scope %alu : i1
debug.variable "clock", %v#2 scope %top {note} : !seq.clock
debug.variable "scope", %alu : !debug.scope

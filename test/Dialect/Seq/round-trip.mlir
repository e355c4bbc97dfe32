// RUN: orvix-opt %s | orvix-opt | FileCheck %s
// RUN: orvix-opt %s --mlir-print-op-generic | orvix-opt | FileCheck %s

// CHECK: %[[IN:.+]]:5 = unrealized_conversion_cast to i8, !seq.clock, i1, i8, i0
%in:5 = builtin.unrealized_conversion_cast to i8, !seq.clock, i1, i8, i0

// CHECK: seq.compreg %[[IN]]#0, %[[IN]]#1 : i8
%plain = seq.compreg %in#0, %in#1 : i8
// CHECK: seq.compreg %[[IN]]#0, %[[IN]]#1 reset %[[IN]]#2, %[[IN]]#3 : i8
%reset = seq.compreg %in#0, %in#1 reset %in#2, %in#3 : i8
// CHECK: seq.compreg %[[IN]]#0, %[[IN]]#1 {name = "count"} : i8
%named = seq.compreg %in#0, %in#1 {name = "count"} : i8
// CHECK: seq.compreg %[[IN]]#4, %[[IN]]#1 reset %[[IN]]#2, %[[IN]]#4 {name = "zero"} : i0
%zero = seq.compreg %in#4, %in#1 reset %in#2, %in#4 {name = "zero"} : i0

// A register may feed itself.
// CHECK: %[[LOOP:.+]] = seq.compreg %[[LOOP]], %[[IN]]#1 : i8
%loop = seq.compreg %loop, %in#1 : i8

// CHECK: %[[CLK:.+]] = seq.to_clock %[[IN]]#2
// CHECK: seq.from_clock %[[CLK]]
%clk = seq.to_clock %in#2
%bit = seq.from_clock %clk

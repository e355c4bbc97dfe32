// RUN: orvix-opt %s | orvix-opt | FileCheck %s
// RUN: orvix-opt %s --mlir-print-op-generic | orvix-opt | FileCheck %s

// CHECK-LABEL: hw.module @Registers(in %d: i8, in %clk: !seq.clock, in %rst: i1, in %init: i8, in %z: i0, in %b: i1, out q: i8)
hw.module @Registers(in %d : i8, in %clk : !seq.clock, in %rst : i1,
                     in %init : i8, in %z : i0, in %b : i1, out q : i8) {
  // CHECK-NEXT: seq.compreg %d, %clk : i8
  %plain = seq.compreg %d, %clk : i8
  // CHECK-NEXT: seq.compreg %d, %clk reset %rst, %init : i8
  %reset = seq.compreg %d, %clk reset %rst, %init : i8
  // CHECK-NEXT: seq.compreg %d, %clk {name = "count"} : i8
  %named = seq.compreg %d, %clk {name = "count"} : i8
  // CHECK-NEXT: seq.compreg %z, %clk reset %rst, %z {name = "zero"} : i0
  %zero = seq.compreg %z, %clk reset %rst, %z {name = "zero"} : i0
  // Registers of non-integer types, and a register feeding itself.
  // CHECK-NEXT: seq.compreg %{{.+}}, %clk : !seq.clock
  // CHECK-NEXT: %[[LOOP:.+]] = seq.compreg %[[LOOP]], %clk : i8
  %clkreg = seq.compreg %gen, %clk : !seq.clock
  %loop = seq.compreg %loop, %clk : i8
  // CHECK-NEXT: %[[GEN:.+]] = seq.to_clock %b
  // CHECK-NEXT: seq.from_clock %clk
  %gen = seq.to_clock %b
  %bit = seq.from_clock %clk
  // CHECK-NEXT: hw.output %[[LOOP]] : i8
  hw.output %loop : i8
}

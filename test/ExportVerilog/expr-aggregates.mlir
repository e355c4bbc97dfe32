// RUN: orvix-verilog %s --lowering-options=locationCommentStyle=none | FileCheck %s
// Assignment patterns are beyond two of the readers: Icarus 11 rejects
// patterns with member names ("syntax error in continuous assignment") and
// Yosys 0.23 rejects "'{" altogether (unexpected OP_CAST); Verilator checks
// the text.
// RUN: orvix-verilog %s -o %t.sv && CHECK_SV_SKIP="iverilog yosys" %check-sv %t.sv

// Aggregate constants on the right of an assignment are assignment
// patterns, nested to any depth; zero-bit fields are left out.
// CHECK-LABEL: module Aggregates(
// CHECK:       assign s = '{a: 8'h1, b: 4'h2};
// CHECK-NEXT:  assign z = '{a: 8'h1, c: 4'h3};
// CHECK-NEXT:  assign arr = '{8'h3, 8'h2, 8'h1};
// CHECK-NEXT:  assign nest = '{'{a: 8'h1, b: 4'h2}, '{a: 8'h3, b: 4'h4}};
// CHECK-NEXT:  assign grid = '{'{4'hF, 4'h0}, '{4'h1, 4'h2}};
hw.module @Aggregates(out s : !hw.struct<a: i8, b: i4>,
                      out z : !hw.struct<a: i8, e: i0, c: i4>,
                      out arr : !hw.array<3xi8>,
                      out nest : !hw.array<2x!hw.struct<a: i8, b: i4>>,
                      out grid : !hw.array<2x!hw.array<2xi4>>) {
  %0 = hw.aggregate_constant [1 : i8, 2 : i4] : !hw.struct<a: i8, b: i4>
  %1 = hw.aggregate_constant [1 : i8, 0 : i0, 3 : i4]
    : !hw.struct<a: i8, e: i0, c: i4>
  %2 = hw.aggregate_constant [3 : i8, 2 : i8, 1 : i8] : !hw.array<3xi8>
  %3 = hw.aggregate_constant [[1 : i8, 2 : i4], [3 : i8, 4 : i4]]
    : !hw.array<2x!hw.struct<a: i8, b: i4>>
  %4 = hw.aggregate_constant [[-1 : i4, 0 : i4], [1 : i4, 2 : i4]]
    : !hw.array<2x!hw.array<2xi4>>
  hw.output %0, %1, %2, %3, %4 : !hw.struct<a: i8, b: i4>,
    !hw.struct<a: i8, e: i0, c: i4>, !hw.array<3xi8>,
    !hw.array<2x!hw.struct<a: i8, b: i4>>, !hw.array<2x!hw.array<2xi4>>
}

// Struct literals built from values: a pattern in an assignment.
// CHECK-LABEL: module StructLiterals(
// CHECK:       assign o0 = '{a: x, b: y};
// CHECK-NEXT:  assign o1 = '{a: (x + x), b: y};
// CHECK-NEXT:  assign o2 = '{a: v.a, b: y};
hw.module @StructLiterals(in %x : i8, in %y : i4,
                          in %v : !hw.struct<a: i8, b: i4>,
                          out o0 : !hw.struct<a: i8, b: i4>,
                          out o1 : !hw.struct<a: i8, b: i4>,
                          out o2 : !hw.struct<a: i8, b: i4>) {
  %0 = hw.struct_create (%x, %y) : !hw.struct<a: i8, b: i4>
  %sum = comb.add %x, %x : i8
  %1 = hw.struct_create (%sum, %y) : !hw.struct<a: i8, b: i4>
  %2 = hw.struct_inject %v["b"], %y : !hw.struct<a: i8, b: i4>
  hw.output %0, %1, %2 : !hw.struct<a: i8, b: i4>, !hw.struct<a: i8, b: i4>,
    !hw.struct<a: i8, b: i4>
}

// RUN: orvix-verilog %s --lowering-options=locationCommentStyle=none | FileCheck %s --strict-whitespace
// Yosys reads no multi-dimensional packed wire (utils/check-sv-exclusions.txt).
// RUN: orvix-verilog %s -o %t.sv && CHECK_SV_SKIP="yosys" %check-sv %t.sv

// Verilog selects bits and elements only of names: an expression that is
// extracted from or indexed gets a wire (a variable in procedural code) of
// its own, also when the expression is a concatenation.

// CHECK-LABEL: module Extracts(
// CHECK:       {{^  }}wire [7:0]{{ +}}[[SUM:_GEN[_0-9]*]] = a + b;{{$}}
// CHECK-NEXT:  {{^  }}wire [7:0]{{ +}}[[MUX:_GEN[_0-9]*]] = c ? a : b;{{$}}
// CHECK-NEXT:  {{^  }}wire [15:0]{{ +}}[[CAT:_GEN[_0-9]*]] = {a, b};{{$}}
// CHECK-NEXT:  {{^  }}wire [1:0][7:0] [[ARR:_GEN[_0-9]*]] = {{[{][{]}}a}, {b}};{{$}}
// CHECK-NEXT:  {{^  }}wire [7:0]{{ +}}[[XOR:_GEN[_0-9]*]] = a ^ b;{{$}}
// CHECK-NEXT:  {{^  }}assign o1 = [[SUM]][3:0];{{$}}
// CHECK-NEXT:  {{^  }}assign o2 = [[MUX]][7:4];{{$}}
// CHECK-NEXT:  {{^  }}assign o3 = [[CAT]][9:6];{{$}}
// CHECK-NEXT:  {{^  }}assign o4 = [[ARR]][i];{{$}}
// CHECK-NEXT:  {{^  }}assign o5 = [[XOR]][4:3];{{$}}
hw.module @Extracts(in %a : i8, in %b : i8, in %c : i1, in %i : i1, out o1 : i4, out o2 : i4, out o3 : i4, out o4 : i8, out o5 : i2) {
  %sum = comb.add %a, %b : i8
  %e1 = comb.extract %sum from 0 : (i8) -> i4
  %m = comb.mux %c, %a, %b : i8
  %e2 = comb.extract %m from 4 : (i8) -> i4
  %cat = comb.concat %a, %b : i8, i8
  %e3 = comb.extract %cat from 6 : (i16) -> i4
  %arr = hw.array_create %a, %b : i8
  %g = hw.array_get %arr[%i] : !hw.array<2xi8>
  %x = comb.xor %a, %b : i8
  %e5 = comb.extract %x from 3 : (i8) -> i2
  hw.output %e1, %e2, %e3, %g, %e5 : i4, i4, i4, i8, i2
}

// CHECK-LABEL: function automatic logic [3:0] f(
// CHECK:       {{^  }}logic [7:0] [[SUM:_GEN[_0-9]*]] = a + b;{{$}}
// CHECK-NEXT:  {{^  }}f = [[SUM]][5:2];{{$}}
sv.func @f(in %a : i8, in %b : i8, out r : i4 {sv.func.explicitly_returned}) {
  %sum = comb.add %a, %b : i8
  %e = comb.extract %sum from 2 : (i8) -> i4
  sv.return %e : i4
}

// RUN: orvix-verilog %s --lowering-options=locationCommentStyle=none | FileCheck %s
// RUN: orvix-verilog %s -o %t.sv && %check-sv %t.sv

// Sized hexadecimal literals; signed where the user needs a signed value,
// negated when that reads better.
// CHECK-LABEL: module Scalars(
// CHECK:       assign o0 = 8'hFF;
// CHECK-NEXT:  assign o1 = 8'h0;
// CHECK-NEXT:  assign o2 = $signed(a) < -8'sh1;
// CHECK-NEXT:  assign o3 = $signed(a) < 8'sh80;
// CHECK-NEXT:  assign o4 = $signed(a) < -8'sh7F;
// CHECK-NEXT:  assign o5 = $signed(s) < 1'sh1;
// CHECK-NEXT:  assign o6 = 70'h3FFFFFFFFFFFFFFFFF;
// CHECK-NEXT:  assign o7 = $signed(w) > -70'sh1;
// CHECK-NEXT:  assign o8 = w + 70'h100000000000000005;
// CHECK-NEXT:  assign o9 = $signed(w) < 70'sh200000000000000000;
// CHECK-NEXT:  assign o10 = $signed(w) < -70'sh1FFFFFFFFFFFFFFFFF;
// CHECK-NEXT:  assign o11 = 1'h1;
// CHECK-NEXT:  assign o12 = $unsigned($signed($signed(a) / -8'sh2));
hw.module @Scalars(in %a : i8, in %s : i1, in %w : i70,
                   out o0 : i8, out o1 : i8, out o2 : i1, out o3 : i1,
                   out o4 : i1, out o5 : i1, out o6 : i70, out o7 : i1,
                   out o8 : i70, out o9 : i1, out o10 : i1, out o11 : i1,
                   out o12 : i8) {
  %c255 = hw.constant 255 : i8
  %c0 = hw.constant 0 : i8
  %m1 = hw.constant -1 : i8
  %0 = comb.icmp slt %a, %m1 : i8
  %c128 = hw.constant 128 : i8
  %1 = comb.icmp slt %a, %c128 : i8
  %c129 = hw.constant 129 : i8
  %2 = comb.icmp slt %a, %c129 : i8
  %true = hw.constant true
  %3 = comb.icmp slt %s, %true : i1
  %ones70 = hw.constant -1 : i70
  %m1w = hw.constant -1 : i70
  %4 = comb.icmp sgt %w, %m1w : i70
  %big = hw.constant 295147905179352825861 : i70
  %5 = comb.add %w, %big : i70
  %min70 = hw.constant 590295810358705651712 : i70
  %6 = comb.icmp slt %w, %min70 : i70
  %nearmin = hw.constant 590295810358705651713 : i70
  %7 = comb.icmp slt %w, %nearmin : i70
  %true2 = hw.constant true
  %m2 = hw.constant -2 : i8
  %8 = comb.divs %a, %m2 : i8
  hw.output %c255, %c0, %0, %1, %2, %3, %ones70, %4, %5, %6, %7, %true2, %8
    : i8, i8, i1, i1, i1, i1, i70, i1, i70, i1, i1, i1, i8
}

// Around the width of a machine word: all 64 bits set, the most negative
// value (not negated), one above it (negated), and one bit past the word.
// CHECK-LABEL: module WordEdges(
// CHECK:       assign o0 = 64'hFFFFFFFFFFFFFFFF;
// CHECK-NEXT:  assign o1 = $signed(x) < -64'sh1;
// CHECK-NEXT:  assign o2 = $signed(x) < 64'sh8000000000000000;
// CHECK-NEXT:  assign o3 = $signed(x) < -64'sh7FFFFFFFFFFFFFFF;
// CHECK-NEXT:  assign o4 = x + 64'h123456789ABCDEF0;
// CHECK-NEXT:  assign o5 = 65'h10000000000000000;
// CHECK-NEXT:  assign o6 = $signed(y) < -63'sh3039;
hw.module @WordEdges(in %x : i64, in %y : i63, out o0 : i64, out o1 : i1,
                     out o2 : i1, out o3 : i1, out o4 : i64, out o5 : i65,
                     out o6 : i1) {
  %ones = hw.constant -1 : i64
  %m1 = hw.constant -1 : i64
  %0 = comb.icmp slt %x, %m1 : i64
  %min = hw.constant -9223372036854775808 : i64
  %1 = comb.icmp slt %x, %min : i64
  %nearmin = hw.constant -9223372036854775807 : i64
  %2 = comb.icmp slt %x, %nearmin : i64
  %c = hw.constant 1311768467463790320 : i64
  %3 = comb.add %x, %c : i64
  %past = hw.constant 18446744073709551616 : i65
  %n63 = hw.constant -12345 : i63
  %4 = comb.icmp slt %y, %n63 : i63
  hw.output %ones, %0, %1, %2, %3, %past, %4
    : i64, i1, i1, i1, i64, i65, i1
}

// RUN: orvix-verilog %s --lowering-options=locationCommentStyle=none | FileCheck %s
// RUN: orvix-verilog %s -o %t.sv && %check-sv %t.sv
// RUN: orvix-verilog %s --lowering-options=locationCommentStyle=none,castArithmeticToResultWidth | FileCheck %s --check-prefix=CAST

// Parentheses only where the grouping of the IR differs from Verilog's.
// CHECK-LABEL: module Grouping(
// CHECK:       assign o0 = a + b + c;
// CHECK-NEXT:  assign o1 = a + b + c;
// CHECK-NEXT:  assign o2 = a - (b - c);
// CHECK-NEXT:  assign o3 = a - b - c;
// CHECK-NEXT:  assign o4 = a * (b + c);
// CHECK-NEXT:  assign o5 = a * b + c;
// CHECK-NEXT:  assign o6 = a & (b | c);
// CHECK-NEXT:  assign o7 = a | b & c;
// CHECK-NEXT:  assign o8 = a ^ b & c;
// CHECK-NEXT:  assign o9 = (a << b) + c;
// CHECK-NEXT:  assign o10 = a << b + c;
// CHECK-NEXT:  assign o11 = a * b * c;
// CHECK-NEXT:  assign o12 = (a | b) ^ c;
// CAST-LABEL: module Grouping(
// CAST:       assign o0 = 8'(8'(a + b) + c);
// CAST:       assign o4 = 8'(a * (8'(b + c)));
// CAST:       assign o9 = 8'((a << b) + c);
hw.module @Grouping(in %a : i8, in %b : i8, in %c : i8,
                    out o0 : i8, out o1 : i8, out o2 : i8, out o3 : i8,
                    out o4 : i8, out o5 : i8, out o6 : i8, out o7 : i8,
                    out o8 : i8, out o9 : i8, out o10 : i8, out o11 : i8,
                    out o12 : i8) {
  %0 = comb.add %a, %b : i8
  %1 = comb.add %0, %c : i8
  %2 = comb.add %b, %c : i8
  %3 = comb.add %a, %2 : i8
  %4 = comb.sub %b, %c : i8
  %5 = comb.sub %a, %4 : i8
  %6 = comb.sub %a, %b : i8
  %7 = comb.sub %6, %c : i8
  %8 = comb.add %b, %c : i8
  %9 = comb.mul %a, %8 : i8
  %10 = comb.mul %a, %b : i8
  %11 = comb.add %10, %c : i8
  %12 = comb.or %b, %c : i8
  %13 = comb.and %a, %12 : i8
  %14 = comb.and %b, %c : i8
  %15 = comb.or %a, %14 : i8
  %16 = comb.and %b, %c : i8
  %17 = comb.xor %a, %16 : i8
  %18 = comb.shl %a, %b : i8
  %19 = comb.add %18, %c : i8
  %20 = comb.add %b, %c : i8
  %21 = comb.shl %a, %20 : i8
  %22 = comb.mul %b, %c : i8
  %23 = comb.mul %a, %22 : i8
  %24 = comb.or %a, %b : i8
  %25 = comb.xor %24, %c : i8
  hw.output %1, %3, %5, %7, %9, %11, %13, %15, %17, %19, %21, %23, %25
    : i8, i8, i8, i8, i8, i8, i8, i8, i8, i8, i8, i8, i8
}

// A right operand at its parent's level keeps its parentheses unless both
// are the same associative operator, in expressions and in parameter values
// alike: «a * b / c» would mean «(a * b) / c». A left operand never needs
// them. Numbers in a parameter value keep its width (o15), or «P * 2» would
// be computed at 32 bits; a signed operator is self-determined (o16), or
// the unsigned Q would make the shift logical.
// CHECK-LABEL: module RightOperands
// CHECK:       localparam [7:0] L0 = P * $signed($signed(Q) / $signed(R));
// CHECK-NEXT:  localparam [7:0] L1 = P << $signed($signed(Q) >>> $signed(R));
// CHECK:       assign o0 = a * (b / c);
// CHECK-NEXT:  assign o1 = a * (b % c);
// CHECK-NEXT:  assign o2 = a * $signed($signed(b) / $signed(c));
// CHECK-NEXT:  assign o3 = a * b * c;
// CHECK-NEXT:  assign o4 = a + (b - c);
// CHECK-NEXT:  assign o5 = a / b * c;
// CHECK-NEXT:  assign o6 = a / (b * c);
// CHECK-NEXT:  assign o7 = a << (b << c);
// CHECK-NEXT:  assign o8 = a & b & c;
// CHECK-NEXT:  assign o9 = P * ($unsigned(Q) / $unsigned(R));
// CHECK-NEXT:  assign o10 = P << (Q << R);
// CHECK-NEXT:  assign o11 = Q >> (P >> R);
// CHECK-NEXT:  assign o12 = P * Q * R;
// CHECK-NEXT:  assign o13 = P << Q << R;
// CHECK-NEXT:  assign o14 = R + (P << Q);
// CHECK-NEXT:  assign o15 = P * 8'd2 >> 8'd1;
// CHECK-NEXT:  assign o16 = Q | $signed($signed(P) >>> $signed(R));
hw.module @RightOperands<P: i8 = 3, Q: i8 = 7, R: i8 = 2>(
    in %a : i8, in %b : i8, in %c : i8,
    out o0 : i8, out o1 : i8, out o2 : i8, out o3 : i8, out o4 : i8,
    out o5 : i8, out o6 : i8, out o7 : i8, out o8 : i8, out o9 : i8,
    out o10 : i8, out o11 : i8, out o12 : i8, out o13 : i8, out o14 : i8,
    out o15 : i8, out o16 : i8) {
  %L0 = sv.localparam name "L0" #hw.param.expr.mul<#hw.param.decl.ref<"P"> : i8, #hw.param.expr.divs<#hw.param.decl.ref<"Q"> : i8, #hw.param.decl.ref<"R"> : i8> : i8> : i8
  %L1 = sv.localparam name "L1" #hw.param.expr.shl<#hw.param.decl.ref<"P"> : i8, #hw.param.expr.shrs<#hw.param.decl.ref<"Q"> : i8, #hw.param.decl.ref<"R"> : i8> : i8> : i8
  %0 = comb.divu %b, %c : i8
  %1 = comb.mul %a, %0 : i8
  %2 = comb.modu %b, %c : i8
  %3 = comb.mul %a, %2 : i8
  %4 = comb.divs %b, %c : i8
  %5 = comb.mul %a, %4 : i8
  %6 = comb.mul %b, %c : i8
  %7 = comb.mul %a, %6 : i8
  %8 = comb.sub %b, %c : i8
  %9 = comb.add %a, %8 : i8
  %10 = comb.divu %a, %b : i8
  %11 = comb.mul %10, %c : i8
  %12 = comb.mul %b, %c : i8
  %13 = comb.divu %a, %12 : i8
  %14 = comb.shl %b, %c : i8
  %15 = comb.shl %a, %14 : i8
  %16 = comb.and %b, %c : i8
  %17 = comb.and %a, %16 : i8
  %18 = hw.param.value i8 = #hw.param.expr.mul<#hw.param.decl.ref<"P"> : i8, #hw.param.expr.divu<#hw.param.decl.ref<"Q"> : i8, #hw.param.decl.ref<"R"> : i8> : i8>
  %19 = hw.param.value i8 = #hw.param.expr.shl<#hw.param.decl.ref<"P"> : i8, #hw.param.expr.shl<#hw.param.decl.ref<"Q"> : i8, #hw.param.decl.ref<"R"> : i8> : i8>
  %20 = hw.param.value i8 = #hw.param.expr.shru<#hw.param.decl.ref<"Q"> : i8, #hw.param.expr.shru<#hw.param.decl.ref<"P"> : i8, #hw.param.decl.ref<"R"> : i8> : i8>
  %21 = hw.param.value i8 = #hw.param.expr.mul<#hw.param.decl.ref<"P"> : i8, #hw.param.expr.mul<#hw.param.decl.ref<"Q"> : i8, #hw.param.decl.ref<"R"> : i8> : i8>
  %22 = hw.param.value i8 = #hw.param.expr.shl<#hw.param.expr.shl<#hw.param.decl.ref<"P"> : i8, #hw.param.decl.ref<"Q"> : i8> : i8, #hw.param.decl.ref<"R"> : i8>
  %23 = hw.param.value i8 = #hw.param.expr.add<#hw.param.expr.shl<#hw.param.decl.ref<"P"> : i8, #hw.param.decl.ref<"Q"> : i8> : i8, #hw.param.decl.ref<"R"> : i8>
  %24 = hw.param.value i8 = #hw.param.expr.shru<#hw.param.expr.mul<#hw.param.decl.ref<"P"> : i8, 2 : i8> : i8, 1 : i8>
  %25 = hw.param.value i8 = #hw.param.expr.or<#hw.param.expr.shrs<#hw.param.decl.ref<"P"> : i8, #hw.param.decl.ref<"R"> : i8> : i8, #hw.param.decl.ref<"Q"> : i8>
  hw.output %1, %3, %5, %7, %9, %11, %13, %15, %17, %18, %19, %20, %21, %22, %23, %24, %25
    : i8, i8, i8, i8, i8, i8, i8, i8, i8, i8, i8, i8, i8, i8, i8, i8, i8
}

// Every operator whose Verilog meaning depends on signedness gets operands
// of the right sign, and a signed result is made unsigned on assignment.
// CHECK-LABEL: module Signs(
// CHECK:       assign o0 = $signed(a) < $signed(b);
// CHECK-NEXT:  assign o1 = $unsigned($signed($signed(a) / $signed(b))) < c;
// CHECK-NEXT:  assign o2 = $unsigned($signed($signed(a) >>> b));
// CHECK-NEXT:  assign o3 = a / b;
// CHECK-NEXT:  assign o4 = $unsigned($signed($signed(a) % $signed(b)));
// CHECK-NEXT:  assign o5 = a % b;
// CHECK-NEXT:  assign o6 = $unsigned($signed($signed($signed(a) / $signed(b)) / $signed(c)));
// CHECK-NEXT:  assign o7 = $signed(s ? $signed($signed(a) / $signed(b)) : c) < $signed(b);
// CHECK-NEXT:  assign o8 = a << x;
// CHECK-NEXT:  assign o9 = $signed(a) < -8'sh1;
// CHECK-NEXT:  assign o10 = $signed(a) >= 8'sh7F;
// CHECK-NEXT:  assign o11 = $signed(a) > 8'sh80;
// CHECK-NEXT:  assign o12 = a < 8'hFF;
// CHECK-NEXT:  assign o13 = $unsigned($signed($signed({4'h0, x}) >>> x));
// CHECK-NEXT:  assign o14 = $signed(a + b) <= $signed(c);
hw.module @Signs(in %a : i8, in %b : i8, in %c : i8, in %s : i1, in %x : i4,
                 out o0 : i1, out o1 : i1, out o2 : i8, out o3 : i8,
                 out o4 : i8, out o5 : i8, out o6 : i8, out o7 : i1,
                 out o8 : i8, out o9 : i1, out o10 : i1, out o11 : i1,
                 out o12 : i1, out o13 : i8, out o14 : i1) {
  %0 = comb.icmp slt %a, %b : i8
  %1 = comb.divs %a, %b : i8
  %2 = comb.icmp ult %1, %c : i8
  %3 = comb.shrs %a, %b : i8
  %4 = comb.divu %a, %b : i8
  %5 = comb.mods %a, %b : i8
  %6 = comb.modu %a, %b : i8
  %7 = comb.divs %a, %b : i8
  %8 = comb.divs %7, %c : i8
  %9 = comb.divs %a, %b : i8
  %10 = comb.mux %s, %9, %c : i8
  %11 = comb.icmp slt %10, %b : i8
  // A zero-extended shift amount prints as the value alone...
  %z4 = hw.constant 0 : i4
  %12 = comb.concat %z4, %x : i4, i4
  %13 = comb.shl %a, %12 : i8
  %m1 = hw.constant -1 : i8
  %14 = comb.icmp slt %a, %m1 : i8
  %c127 = hw.constant 127 : i8
  %15 = comb.icmp sge %a, %c127 : i8
  // ...the smallest signed value is never negated...
  %c128 = hw.constant 128 : i8
  %16 = comb.icmp sgt %a, %c128 : i8
  %17 = comb.icmp ult %a, %m1 : i8
  // ...and only a shift amount is self-determined.
  %z4b = hw.constant 0 : i4
  %18 = comb.concat %z4b, %x : i4, i4
  %x8 = comb.concat %z4b, %x : i4, i4
  %19 = comb.shrs %18, %x8 : i8
  %20 = comb.add %a, %b : i8
  %21 = comb.icmp sle %20, %c : i8
  hw.output %0, %2, %3, %4, %5, %6, %8, %11, %13, %14, %15, %16, %17, %19, %21
    : i1, i1, i8, i8, i8, i8, i8, i1, i8, i1, i1, i1, i1, i8, i1
}

// Reductions are parenthesised inside other operators; "~" is an xor with
// all ones.
// CHECK-LABEL: module Reductions(
// CHECK:       assign o0 = (&a) & s;
// CHECK-NEXT:  assign o1 = |a;
// CHECK-NEXT:  assign o2 = ^a ^ s;
// CHECK-NEXT:  assign o3 = ~a;
// CHECK-NEXT:  assign o4 = ~(a + b);
// CHECK-NEXT:  assign o5 = ~(&a);
// CHECK-NEXT:  assign o6 = s | (|a);
// CHECK-NEXT:  assign o7 = &a;
hw.module @Reductions(in %a : i8, in %b : i8, in %s : i1,
                      out o0 : i1, out o1 : i1, out o2 : i1, out o3 : i8,
                      out o4 : i8, out o5 : i1, out o6 : i1, out o7 : i1) {
  %ones = hw.constant -1 : i8
  %zero = hw.constant 0 : i8
  %true = hw.constant true
  %0 = comb.icmp eq %a, %ones : i8
  %1 = comb.and %0, %s : i1
  %2 = comb.icmp ne %a, %zero : i8
  %3 = comb.parity %a : i8
  %4 = comb.xor %3, %s : i1
  %5 = comb.xor %a, %ones : i8
  %6 = comb.add %a, %b : i8
  %7 = comb.xor %6, %ones : i8
  %8 = comb.icmp eq %a, %ones : i8
  %9 = comb.xor %8, %true : i1
  %10 = comb.icmp ne %a, %zero : i8
  %11 = comb.or %s, %10 : i1
  %12 = comb.icmp eq %a, %ones : i8
  hw.output %1, %2, %4, %5, %7, %9, %11, %12 : i1, i1, i1, i8, i8, i1, i1, i1
}

// Equality binds more loosely than the relational operators.
// CHECK-LABEL: module Comparisons(
// CHECK:       assign o0 = (a == b) < s;
// CHECK-NEXT:  assign o1 = a < b == b < c;
// CHECK-NEXT:  assign o2 = a == b != (b == c);
// CHECK-NEXT:  assign o3 = a == b & s;
// CHECK-NEXT:  assign o4 = a === b;
// CHECK-NEXT:  assign o5 = a !== b;
// CHECK-NEXT:  assign o6 = a ^ b;
// CHECK-NEXT:  assign o7 = a == b ^ s;
// CHECK-NEXT:  assign o8 = s < (a != b);
// CHECK-NEXT:  assign o9 = a > b;
// CHECK-NEXT:  assign o10 = a <= b;
// CHECK-NEXT:  assign o11 = $signed(a) >= $signed(b);
hw.module @Comparisons(in %a : i8, in %b : i8, in %c : i8, in %s : i1,
                       out o0 : i1, out o1 : i1, out o2 : i1, out o3 : i1,
                       out o4 : i1, out o5 : i1, out o6 : i8, out o7 : i1,
                       out o8 : i1, out o9 : i1, out o10 : i1, out o11 : i1) {
  %0 = comb.icmp eq %a, %b : i8
  %1 = comb.icmp ult %0, %s : i1
  %2 = comb.icmp ult %a, %b : i8
  %3 = comb.icmp ult %b, %c : i8
  %4 = comb.icmp eq %2, %3 : i1
  %5 = comb.icmp eq %a, %b : i8
  %6 = comb.icmp eq %b, %c : i8
  %7 = comb.icmp ne %5, %6 : i1
  %8 = comb.icmp eq %a, %b : i8
  %9 = comb.and %8, %s : i1
  %10 = comb.icmp ceq %a, %b : i8
  %11 = comb.icmp cne %a, %b : i8
  // Wildcard equality is in expr-wildcard.mlir, beyond one of the readers.
  %12 = comb.xor %a, %b : i8
  %eq = comb.icmp eq %a, %b : i8
  %13 = comb.xor %eq, %s : i1
  %14 = comb.icmp ne %a, %b : i8
  %15 = comb.icmp ult %s, %14 : i1
  %16 = comb.icmp ugt %a, %b : i8
  %17 = comb.icmp ule %a, %b : i8
  %18 = comb.icmp sge %a, %b : i8
  hw.output %1, %4, %7, %9, %10, %11, %12, %13, %15, %16, %17, %18
    : i1, i1, i1, i1, i1, i1, i8, i1, i1, i1, i1, i1
}

// CHECK-LABEL: module Muxes(
// CHECK:       assign o0 = s ? a : t ? b : c;
// CHECK-NEXT:  assign o1 = s ? (t ? a : b) : c;
// CHECK-NEXT:  assign o2 = (s ? t : u) ? a : b;
// CHECK-NEXT:  assign o3 = (s ? a : b) + c;
// CHECK-NEXT:  assign o4 = s ? a + b : c;
hw.module @Muxes(in %a : i8, in %b : i8, in %c : i8, in %s : i1, in %t : i1,
                 in %u : i1, out o0 : i8, out o1 : i8, out o2 : i8,
                 out o3 : i8, out o4 : i8) {
  %0 = comb.mux %t, %b, %c : i8
  %1 = comb.mux %s, %a, %0 : i8
  %2 = comb.mux %t, %a, %b : i8
  %3 = comb.mux %s, %2, %c : i8
  %4 = comb.mux %s, %t, %u : i1
  %5 = comb.mux %4, %a, %b : i8
  %6 = comb.mux %s, %a, %b : i8
  %7 = comb.add %6, %c : i8
  %8 = comb.add %a, %b : i8
  %9 = comb.mux %s, %8, %c : i8
  hw.output %1, %3, %5, %7, %9 : i8, i8, i8, i8, i8
}

// CHECK-LABEL: module BitStructure(
// CHECK:       assign o0 = {4{a, b}};
// CHECK-NEXT:  assign o1 = {3{a}};
// CHECK-NEXT:  assign o2 = {2{{[{][{]}}a, b} ^ {b, a}}};
// CHECK-NEXT:  assign o3 = {b, a} ^ {a, b};
// CHECK-NEXT:  assign o4 = w[0];
// CHECK-NEXT:  assign o5 = w[6:3];
// CHECK-NEXT:  assign o6 = w;
// CHECK-NEXT:  assign o7 = {4'h0, w[7:4]};
// CHECK-NEXT:  assign o8 = w[7];
hw.module @BitStructure(in %a : i2, in %b : i2, in %w : i8,
                        out o0 : i16, out o1 : i6, out o2 : i8, out o3 : i4,
                        out o4 : i1, out o5 : i4, out o6 : i8, out o7 : i8,
                        out o8 : i1) {
  %0 = comb.concat %a, %b : i2, i2
  %1 = comb.replicate %0 : (i4) -> i16
  %2 = comb.replicate %a : (i2) -> i6
  // Only a concatenation lends its operands to the replication.
  %3 = comb.concat %a, %b : i2, i2
  %c3b = comb.concat %b, %a : i2, i2
  %c3x = comb.xor %3, %c3b : i4
  %4 = comb.replicate %c3x : (i4) -> i8
  %5 = comb.concat %b, %a : i2, i2
  %c5b = comb.concat %a, %b : i2, i2
  %6 = comb.xor %5, %c5b : i4
  %7 = comb.extract %w from 0 : (i8) -> i1
  %8 = comb.extract %w from 3 : (i8) -> i4
  %9 = comb.extract %w from 0 : (i8) -> i8
  %10 = comb.extract %w from 4 : (i8) -> i4
  %z = hw.constant 0 : i4
  %11 = comb.concat %z, %10 : i4, i4
  %12 = comb.extract %w from 7 : (i8) -> i1
  hw.output %1, %2, %4, %6, %7, %8, %9, %11, %12
    : i16, i6, i8, i4, i1, i4, i8, i8, i1
}

// RUN: orvix-verilog %s --lowering-options=locationCommentStyle=none | FileCheck %s
// The texts below are not all valid Verilog, so no reader checks the output.

// A verbatim text stands as an operand without parentheses when it is, once
// trimmed, a single placeholder (with or without a format), a possibly
// hierarchical name, a macro without arguments, or an unsized, based or fill
// number. Near misses are parenthesised: a trailing dot, a base without
// digits, a fill other than 0/1/x/z, a name part starting with a digit, macro
// arguments, a stray brace, a space inside a number.
// CHECK-LABEL: module VerbatimPrimaries(
// CHECK:       assign o0 =  top.u_1.sig$x  + b;
// CHECK-NEXT:  assign o1 = `WIDTH + b;
// CHECK-NEXT:  assign o2 = $root + b;
// CHECK-NEXT:  assign o3 = 1_000 + b;
// CHECK-NEXT:  assign o4 = 8'sh_F? + b;
// CHECK-NEXT:  assign o5 = 'z + b;
// CHECK-NEXT:  assign o6 = 'hx + b;
// CHECK-NEXT:  assign o7 = b + b;
// CHECK-NEXT:  assign o8 = (top.) + b;
// CHECK-NEXT:  assign o9 = (8'd) + b;
// CHECK-NEXT:  assign o10 = ('2) + b;
// CHECK-NEXT:  assign o11 = (a.1b) + b;
// CHECK-NEXT:  assign o12 = (`F(1)) + b;
// CHECK-NEXT:  assign o13 = (b}) + b;
// CHECK-NEXT:  assign o14 = _a_ + b;
// CHECK-NEXT:  assign o15 = (8 'd1) + b;
hw.module @VerbatimPrimaries(in %b : i8,
    out o0 : i8, out o1 : i8, out o2 : i8, out o3 : i8, out o4 : i8, out o5 : i8, out o6 : i8, out o7 : i8,
    out o8 : i8, out o9 : i8, out o10 : i8, out o11 : i8, out o12 : i8, out o13 : i8, out o14 : i8, out o15 : i8) {
  %v0 = sv.verbatim.expr " top.u_1.sig$x " : () -> i8
  %v1 = sv.verbatim.expr "`WIDTH" : () -> i8
  %v2 = sv.verbatim.expr "$root" : () -> i8
  %v3 = sv.verbatim.expr "1_000" : () -> i8
  %v4 = sv.verbatim.expr "8'sh_F?" : () -> i8
  %v5 = sv.verbatim.expr "'z" : () -> i8
  %v6 = sv.verbatim.expr "'hx" : () -> i8
  %v7 = sv.verbatim.expr "{{0:w}}" (%b) : (i8) -> i8
  %v8 = sv.verbatim.expr "top." : () -> i8
  %v9 = sv.verbatim.expr "8'd" : () -> i8
  %v10 = sv.verbatim.expr "'2" : () -> i8
  %v11 = sv.verbatim.expr "a.1b" : () -> i8
  %v12 = sv.verbatim.expr "`F(1)" : () -> i8
  %v13 = sv.verbatim.expr "{{0}}}" (%b) : (i8) -> i8
  %v14 = sv.verbatim.expr "_a_" : () -> i8
  %v15 = sv.verbatim.expr "8 'd1" : () -> i8
  %0 = comb.add %v0, %b : i8
  %1 = comb.add %v1, %b : i8
  %2 = comb.add %v2, %b : i8
  %3 = comb.add %v3, %b : i8
  %4 = comb.add %v4, %b : i8
  %5 = comb.add %v5, %b : i8
  %6 = comb.add %v6, %b : i8
  %7 = comb.add %v7, %b : i8
  %8 = comb.add %v8, %b : i8
  %9 = comb.add %v9, %b : i8
  %10 = comb.add %v10, %b : i8
  %11 = comb.add %v11, %b : i8
  %12 = comb.add %v12, %b : i8
  %13 = comb.add %v13, %b : i8
  %14 = comb.add %v14, %b : i8
  %15 = comb.add %v15, %b : i8
  hw.output %0, %1, %2, %3, %4, %5, %6, %7, %8, %9, %10, %11, %12, %13, %14, %15
      : i8, i8, i8, i8, i8, i8, i8, i8, i8, i8, i8, i8, i8, i8, i8, i8
}

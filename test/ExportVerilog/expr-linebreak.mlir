// RUN: orvix-verilog %s --lowering-options=locationCommentStyle=none,lineWidthLimit=40 | FileCheck %s --match-full-lines --strict-whitespace
// RUN: orvix-verilog %s --lowering-options=lineWidthLimit=40 -o %t.sv && %check-sv %t.sv

// CHECK-LABEL:module Breaks(
// CHECK:  assign sum =
// CHECK-NEXT:    alpha_value + beta_value
// CHECK-NEXT:    + gamma_value + delta_value;
// CHECK-NEXT:  assign cat =
// CHECK-NEXT:    {alpha_value,
// CHECK-NEXT:     beta_value,
// CHECK-NEXT:     gamma_value,
// CHECK-NEXT:     delta_value};
// CHECK-NEXT:  assign pick =
// CHECK-NEXT:    select_one
// CHECK-NEXT:      ? alpha_value
// CHECK-NEXT:      : gamma_value ^ delta_value;
// CHECK-NEXT:  assign rep =
// CHECK-NEXT:    {2{alpha_value,
// CHECK-NEXT:       beta_value,
// CHECK-NEXT:       gamma_value}};
// CHECK-NEXT:  assign cmp =
// CHECK-NEXT:    alpha_value < beta_value
// CHECK-NEXT:    & select_two;
// CHECK-NEXT:endmodule

hw.module @Breaks(in %alpha_value : i16, in %beta_value : i16,
                  in %gamma_value : i16, in %delta_value : i16,
                  in %select_one : i1, in %select_two : i1,
                  out sum : i16, out cat : i64, out pick : i16,
                  out rep : i96, out cmp : i1) {
  // A long binary chain breaks before its operators.
  %0 = comb.add %alpha_value, %beta_value : i16
  %1 = comb.add %0, %gamma_value : i16
  %2 = comb.add %1, %delta_value : i16
  // A list that does not fit breaks after every comma.
  %3 = comb.concat %alpha_value, %beta_value, %gamma_value, %delta_value
    : i16, i16, i16, i16
  // A conditional that does not fit puts each arm on a line of its own.
  %4 = comb.xor %gamma_value, %delta_value : i16
  %5 = comb.mux %select_one, %alpha_value, %4 : i16
  %6 = comb.concat %alpha_value, %beta_value, %gamma_value
    : i16, i16, i16
  %7 = comb.replicate %6 : (i48) -> i96
  // A comparison never breaks before its operator.
  %8 = comb.icmp ult %alpha_value, %beta_value : i16
  %9 = comb.and %8, %select_two : i1
  hw.output %2, %3, %5, %7, %9 : i16, i64, i16, i96, i1
}

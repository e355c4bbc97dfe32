// RUN: rm -rf %t && orvix-opt %s --test-apply-lowering-options='options=locationCommentStyle=none' --export-split-verilog='dir-name=%t/pass' -o /dev/null
// RUN: FileCheck %s < %t/pass/M.sv
// RUN: orvix-opt %s --test-apply-lowering-options='options=locationCommentStyle=none' --export-verilog -o /dev/null > %t/single.sv
// RUN: FileCheck %s < %t/single.sv
// RUN: %check-sv %t/pass/M.sv

// The split export prepares the design exactly as the single stream does:
// functions are prepared like modules (variadic operators split, extracts of
// inline expressions spilled) and anonymous enums get typedefs.

// CHECK:      typedef enum bit [0:0] {enum0_X, enum0_Y} enum0;
// CHECK:      function automatic logic [7:0] f(
// CHECK:        f = (x & x) + x + a;
// CHECK-NEXT: endfunction
sv.func @f(in %a : i8, in %x : i8, out r : i8 {sv.func.explicitly_returned}) {
  %s = comb.and %x, %x : i8
  %t = comb.add %s, %x, %a : i8
  sv.return %t : i8
}
// CHECK:      function automatic logic [3:0] g(
// CHECK:        logic [7:0] [[MUX:.+]] = c ? a : 8'h3;
// CHECK-NEXT:   g = [[MUX]][4:1];
// CHECK-NEXT: endfunction
sv.func @g(in %a : i8, in %c : i1, out r : i4 {sv.func.explicitly_returned}) {
  %k = hw.constant 3 : i8
  %m = comb.mux %c, %a, %k : i8
  %e = comb.extract %m from 1 : (i8) -> i4
  sv.return %e : i4
}

// CHECK-LABEL: module M(
// CHECK-NEXT:    input  enum0 s,
// CHECK-NEXT:    output enum0 o
hw.module @M(in %s : !hw.enum<X, Y>, out o : !hw.enum<X, Y>) {
  hw.output %s : !hw.enum<X, Y>
}

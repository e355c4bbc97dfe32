// RUN: orvix-verilog %s | FileCheck %s
// RUN: orvix-verilog %s --mlir-disable-threading | FileCheck %s

// The export finds, in the same walk that finds the modules, which of them
// have zero-width logic to prune; each kind of place must be found.

// Only a port: the assignment of a zero-width port is erased.
// CHECK-LABEL: module Port(
// CHECK-NOT:     Zero width: wire
// CHECK:         assign o = a;
// CHECK-NEXT:  endmodule
hw.module @Port(in %z: i0, in %a: i1, out o: i1) {
  %w = sv.wire : !hw.inout<i0>
  sv.assign %w, %z : i0
  hw.output %a : i1
}

// Only results nested in a procedural region.
// CHECK-LABEL: module Nested(
// CHECK:         always @(posedge clk) begin
// CHECK-NEXT:    end
// CHECK-NEXT:    assign o = a;
hw.module @Nested(in %clk: i1, in %a: i8, out o: i8) {
  sv.always posedge %clk {
    %r = sv.reg : !hw.inout<i0>
    %0 = comb.extract %a from 0 : (i8) -> i0
    sv.passign %r, %0 : i0
  }
  hw.output %a : i8
}

// Zero-width logic next to an anonymous enum: the enum rewrite runs first.
// CHECK-LABEL: module WithEnum(
// CHECK:         assign o = {a};
// CHECK-NEXT:    assign e = enum0_A;
hw.module @WithEnum(in %a: i8, out o: i8, out e: !hw.enum<A, B>) {
  %0 = comb.extract %a from 0 : (i8) -> i0
  %1 = comb.concat %a, %0 : i8, i0
  %c = hw.enum.constant A : !hw.enum<A, B>
  hw.output %1, %c : i8, !hw.enum<A, B>
}

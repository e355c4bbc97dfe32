// Real parameter values print as the shortest text that reads back as the
// same double, with a fraction or an exponent as Verilog requires; the
// bench compares the bits each simulator reads with the IR's. NaN and the
// infinities have no Verilog literal and are errors.
//
// RUN: split-file %s %t
// RUN: orvix-verilog %t/reals.mlir --lowering-options=locationCommentStyle=none | FileCheck %s --strict-whitespace
// RUN: orvix-verilog %t/reals.mlir -o %t/reals.sv && CHECK_SV_TOP=Top %check-sv %t/reals.sv
// RUN: iverilog -g2012 -s Bench -o %t/sim.vvp %t/reals.sv %t/bench.sv && vvp -n %t/sim.vvp | FileCheck %s --check-prefix=SIM
// RUN: cd %t && verilator --binary --top-module Bench %t/reals.sv %t/bench.sv -o sim >/dev/null && obj_dir/sim | FileCheck %s --check-prefix=SIM
// RUN: orvix-verilog %t/nonfinite.mlir --verify-diagnostics > /dev/null
// RUN: not orvix-verilog %t/nonfinite.mlir 2>/dev/null

// SIM-NOT: mismatch
// SIM:     12 reals checked

//--- reals.mlir
// CHECK-LABEL: module Reals
// CHECK:       {{^}}  #(parameter A = 1234567.891,{{$}}
// CHECK-NEXT:  {{^}}    parameter B = 1.0,{{$}}
// CHECK-NEXT:  {{^}}    parameter C = -0.5,{{$}}
// CHECK-NEXT:  {{^}}    parameter D = 1e+300,{{$}}
// CHECK-NEXT:  {{^}}    parameter E = 5e-324,{{$}}
// CHECK-NEXT:  {{^}}    parameter F = 0.1,{{$}}
// CHECK-NEXT:  {{^}}    parameter G = 0.30000000000000004,{{$}}
// CHECK-NEXT:  {{^}}    parameter H = 123456789012345680.0,{{$}}
// CHECK-NEXT:  {{^}}    parameter I = 2.5e-08,{{$}}
// CHECK-NEXT:  {{^}}    parameter J = -0.0,{{$}}
// CHECK-NEXT:  {{^}}    parameter K = 0.0) ({{$}}
// CHECK-LABEL: module Top(
// CHECK:       {{^}}  Reals #({{$}}
// CHECK-NEXT:  {{^}}    .A(3.141592653589793),{{$}}
// CHECK-NEXT:  {{^}}    .K(-1.7976931348623157e+308){{$}}
hw.module @Reals<A: f64 = 1234567.891, B: f64 = 1.0, C: f64 = -0.5,
                 D: f64 = 1.0e300, E: f64 = 4.9406564584124654e-324, F: f64 = 0.1,
                 G: f64 = 0.30000000000000004, H: f64 = 123456789012345680.0,
                 I: f64 = 2.5e-8, J: f64 = -0.0, K: f64 = 0.0>(out o : i1) {
  %t = hw.constant true
  hw.output %t : i1
}
hw.module @Top(out o : i1) {
  %o = hw.instance "r" @Reals<A: f64 = 3.141592653589793, B: f64 = 1.0, C: f64 = -0.5,
                 D: f64 = 1.0e300, E: f64 = 4.9406564584124654e-324, F: f64 = 0.1,
                 G: f64 = 0.30000000000000004, H: f64 = 123456789012345680.0,
                 I: f64 = 2.5e-8, J: f64 = -0.0, K: f64 = -1.7976931348623157e308>() -> (o: i1)
  hw.output %o : i1
}

//--- bench.sv
module Bench;
  Reals dflt(.o());
  Top top(.o());
  integer checked = 0;
  task check(input real value, input [63:0] bits);
    checked = checked + 1;
    if ($realtobits(value) !== bits)
      $display("mismatch %0d: %h, expected %h", checked, $realtobits(value), bits);
  endtask
  initial begin
    check(dflt.A, 64'h4132d687e4189375);
    check(dflt.B, 64'h3ff0000000000000);
    check(dflt.C, 64'hbfe0000000000000);
    check(dflt.D, 64'h7e37e43c8800759c);
    check(dflt.E, 64'h0000000000000001);
    check(dflt.F, 64'h3fb999999999999a);
    check(dflt.G, 64'h3fd3333333333334);
    check(dflt.H, 64'h437b69b4ba630f35);
    check(dflt.I, 64'h3e5ad7f29abcaf48);
`ifdef __ICARUS__
    // Icarus 11 reads -0.0 as +0.0 (utils/check-sv-exclusions.txt).
    check(dflt.J + 0.0, 64'h0000000000000000);
`else
    check(dflt.J, 64'h8000000000000000);
`endif
    check(top.r.A, 64'h400921fb54442d18);
    check(top.r.K, 64'hffefffffffffffff);
    $display("%0d reals checked", checked);
    $finish;
  end
endmodule

//--- nonfinite.mlir
// expected-error @+3 {{parameter 'N' has invalid value = 0x7FF8000000000000 : f64: NaN and infinities have no Verilog literal}}
// expected-error @+2 {{parameter 'I' has invalid value = 0x7FF0000000000000 : f64: NaN and infinities have no Verilog literal}}
// expected-error @+1 {{parameter 'J' has invalid value = 0xFFF0000000000000 : f64: NaN and infinities have no Verilog literal}}
hw.module @NonFinite<N: f64 = 0x7FF8000000000000, I: f64 = 0x7FF0000000000000, J: f64 = 0xFFF0000000000000>(out o : i1) {
  %t = hw.constant true
  hw.output %t : i1
}

// RUN: orvix-verilog %s -o %t.sv && FileCheck %s < %t.sv
// RUN: orvix-verilog %s --lowering-options=keepDeclarationsBare,locationCommentStyle=none | FileCheck %s --check-prefix=BARE
// RUN: env CHECK_SV_SKIP="iverilog yosys" %check-sv %t.sv

// Variables in procedural code: a variable assigned once takes its value as
// an initializer, one assigned twice does not; keepDeclarationsBare keeps
// every declaration bare. Icarus and Yosys do not read automatic variables
// in procedural blocks (utils/check-sv-exclusions.txt).

// CHECK:      always_comb begin
// CHECK-NEXT:   automatic logic [7:0] t = a + b;
// CHECK-NEXT:   automatic logic [7:0] u;
// CHECK-NEXT:   u = t;
// CHECK-NEXT:   u = a;
// CHECK-NEXT:   out = u;
// CHECK-NEXT: end // always_comb

// BARE:      always_comb begin
// BARE-NEXT:   automatic logic [7:0] t;
// BARE-NEXT:   automatic logic [7:0] u;
// BARE-NEXT:   t = a + b;

module attributes {orvix.loweringOptions = "locationCommentStyle=none"} {
  hw.module @ProcDecls(in %a : i8, in %b : i8, out y : i8) {
    %out = sv.reg : !hw.inout<i8>
    sv.alwayscomb {
      %t = sv.logic : !hw.inout<i8>
      %s = comb.add %a, %b : i8
      sv.bpassign %t, %s : i8
      %u = sv.logic : !hw.inout<i8>
      %tv = sv.read_inout %t : !hw.inout<i8>
      sv.bpassign %u, %tv : i8
      sv.bpassign %u, %a : i8
      %uv = sv.read_inout %u : !hw.inout<i8>
      sv.bpassign %out, %uv : i8
    }
    %o = sv.read_inout %out : !hw.inout<i8>
    hw.output %o : i8
  }
}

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

// An initializer stands above the statements of its block, so it may not
// read a variable that a blocking assignment there changes first: «l = r»
// stays below «r = a», whether the read is the whole source or part of it.
// A variable only assigned with "<=" may be read.
// CHECK-LABEL: module ReadAfterWrite(
// CHECK:      always @(posedge clk) begin
// CHECK-NEXT:   automatic logic [3:0] l;
// CHECK-NEXT:   automatic logic [3:0] m;
// CHECK-NEXT:   automatic logic [3:0] n = q + a;
// CHECK-NEXT:   r = a;
// CHECK-NEXT:   l = r;
// CHECK-NEXT:   m = r + a;
// CHECK-NEXT:   q <= l ^ m ^ n;
// CHECK-NEXT: end // always @(posedge)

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
  hw.module @ReadAfterWrite(in %clk : i1, in %a : i4, out o : i4) {
    %q = sv.reg : !hw.inout<i4>
    %r = sv.logic : !hw.inout<i4>
    sv.always posedge %clk {
      sv.bpassign %r, %a : i4
      %rv = sv.read_inout %r : !hw.inout<i4>
      %l = sv.logic : !hw.inout<i4>
      sv.bpassign %l, %rv : i4
      %rv2 = sv.read_inout %r : !hw.inout<i4>
      %sum = comb.add %rv2, %a : i4
      %m = sv.logic : !hw.inout<i4>
      sv.bpassign %m, %sum : i4
      %qv = sv.read_inout %q : !hw.inout<i4>
      %qsum = comb.add %qv, %a : i4
      %n = sv.logic : !hw.inout<i4>
      sv.bpassign %n, %qsum : i4
      %lv = sv.read_inout %l : !hw.inout<i4>
      %mv = sv.read_inout %m : !hw.inout<i4>
      %nv = sv.read_inout %n : !hw.inout<i4>
      %x = comb.xor %lv, %mv, %nv : i4
      sv.passign %q, %x : i4
    }
    %qo = sv.read_inout %q : !hw.inout<i4>
    hw.output %qo : i4
  }
}

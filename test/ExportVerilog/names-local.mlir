// RUN: orvix-opt --test-legalize-names %s | FileCheck %s
// RUN: orvix-opt --test-apply-lowering-options='options=labelUnlabeledAssertions' --test-legalize-names %s | FileCheck %s --check-prefix=LABEL
// Names already legalized are kept as they are by a second run.
// RUN: orvix-opt --test-legalize-names %s -o %t.once.mlir 2>/dev/null
// RUN: orvix-opt --test-legalize-names --test-legalize-names %s -o %t.twice.mlir 2>/dev/null
// RUN: diff %t.once.mlir %t.twice.mlir

// Module-local names: ports first, then every name fixed in advance, then
// declarations, instances, loop variables and labels in post-order.

hw.module.extern @Child(in a : i1, out b : i1)
sv.reserve_names ["rsv"]
sv.interface @Bus {
  sv.interface.signal @data : i8
}

// Ports keep their names against wires; wires avoid parameters and reserved
// names but may share a module's name; keyword ports move.
// CHECK-LABEL: hw.module @Ports<P: i32 = 1, wire: i32 = 2>
// CHECK-SAME:    (in %a: i1, in %wire: i1 {hw.verilogName = "wire_1"}, in %rsv: i1 {hw.verilogName = "rsv_0"},
// CHECK-SAME:    in %fixed: i1 {hw.verilogName = "free"}, in %fixkw: i1 {hw.verilogName = "reg_0"},
// CHECK-SAME:    out b: i1, out output: i1 {hw.verilogName = "output_0"})
hw.module @Ports<P: i32 = 1, wire: i32 = 2>(
    in %a : i1, in %wire : i1, in %rsv : i1,
    in %fixed : i1 {hw.verilogName = "free"}, in %fixkw : i1 {hw.verilogName = "reg"},
    out b : i1, out output : i1) {
  // CHECK: sv.wire {{.*}}{hw.verilogName = "a_0"}
  %w0 = sv.wire name "a" : !hw.inout<i1>
  // CHECK: sv.wire {{.*}}{hw.verilogName = "b_0"}
  %w1 = sv.wire name "b" : !hw.inout<i1>
  // CHECK: sv.wire {{.*}}{hw.verilogName = "P_0"}
  %w2 = sv.wire name "P" : !hw.inout<i1>
  // CHECK: sv.wire {{.*}}{hw.verilogName = "rsv_1"}
  %w3 = sv.wire name "rsv" : !hw.inout<i1>
  // CHECK: sv.wire {{.*}}{hw.verilogName = "Child"}
  %w4 = sv.wire name "Child" : !hw.inout<i1>
  // CHECK: sv.wire {{.*}}{hw.verilogName = "free_0"}
  %w5 = sv.wire name "free" : !hw.inout<i1>
  hw.output %a, %a : i1, i1
}

// Legal, unique ports: the port attributes are left exactly as they were.
// CHECK-LABEL: hw.module @Untouched
// CHECK-SAME:    (in %a: i1 {sv.attributes = [#sv.attribute<"keep">]}, in %b: i1 {hw.verilogName = "b"}, out c: i1)
hw.module @Untouched(in %a : i1 {sv.attributes = [#sv.attribute<"keep">]},
                     in %b : i1 {hw.verilogName = "b"}, out c : i1) {
  hw.output %a : i1
}

// A name fixed in advance wins over an earlier declaration; of two equal
// names the first in post-order wins, and nested operations come before the
// operation that holds them.
// CHECK-LABEL: hw.module @Body
hw.module @Body(in %clk : i1, in %x : i8) {
  // CHECK: sv.wire {{.*}}{hw.verilogName = "r_0"}
  %w = sv.wire name "r" : !hw.inout<i1>
  // CHECK: sv.logic {{.*}}{hw.verilogName = "n"}
  %n1 = sv.logic name "n" : !hw.inout<i1>
  // CHECK: sv.logic {{.*}}{hw.verilogName = "n_0"}
  %n2 = sv.logic name "n" : !hw.inout<i1>
  // CHECK: hw.wire %x {hw.verilogName = "logic_0"}
  %hw = hw.wire %x name "logic" : i8
  // CHECK: sv.localparam{{.*}}{hw.verilogName = "n_1"}
  %lp = sv.localparam name "n" 8 : i32
  // CHECK: hw.instance "n" @Child{{.*}}{hw.verilogName = "n_2"}
  %c = hw.instance "n" @Child(a: %clk : i1) -> (b: i1)
  // CHECK: sv.interface.instance {{.*}}{hw.verilogName = "n_3"}
  %bus = sv.interface.instance name "n" : !sv.interface<@Bus>
  // CHECK: sv.generate "g" {
  // CHECK-NEXT: sv.wire {hw.verilogName = "g"}
  // CHECK: } {hw.verilogName = "g_0"}
  sv.generate "g" {
    %g = sv.wire name "g" : !hw.inout<i1>
  }
  // CHECK: sv.generate.for "genvar" = {{.*}} {
  // CHECK-NEXT: sv.generate.for "genvar" = {{.*}} {
  // CHECK-NEXT: } {hw.verilogName = "genvar_0"}
  // CHECK-NEXT: } {hw.verilogName = "genvar_1"}
  sv.generate.for "genvar" = 0 : i8 to 4 : i8 step 1 : i8 {
    sv.generate.for "genvar" = 0 : i8 to 4 : i8 step 1 : i8 {
    }
  }
  sv.initial {
    %lb = hw.constant 0 : i8
    %ub = hw.constant 4 : i8
    %st = hw.constant 1 : i8
    // CHECK:      sv.for %i =
    // CHECK-NEXT: } {hw.verilogName = "i"}
    sv.for %i = %lb to %ub step %st : i8 {
    }
    // CHECK-NEXT: sv.for %i =
    // CHECK-NEXT: } {hw.verilogName = "i_0"}
    sv.for %i = %lb to %ub step %st : i8 {
    }
  }
  // CHECK: sv.reg {{.*}}{hw.verilogName = "r"}
  %r = sv.reg name "q" {hw.verilogName = "r"} : !hw.inout<i1>
  hw.output
}

// Labels: given labels are legalized like any name; unlabeled assertions
// are named after their kind (a keyword, hence the suffix) only when asked
// to.
// CHECK-LABEL: hw.module @Labels
// LABEL-LABEL: hw.module @Labels
hw.module @Labels(in %c : i1, in %clk : i1) {
  sv.initial {
    // CHECK:      sv.assert %c, immediate label "L" {hw.verilogName = "L"}
    // CHECK-NEXT: sv.assert %c, immediate label "L" {hw.verilogName = "L_0"}
    // CHECK-NEXT: sv.assert %c, immediate{{$}}
    // CHECK-NEXT: sv.assert %c, immediate{{$}}
    // CHECK-NEXT: sv.assume %c, immediate{{$}}
    // CHECK-NEXT: sv.cover %c, immediate{{$}}
    // LABEL:      sv.assert %c, immediate label "L" {hw.verilogName = "L"}
    // LABEL-NEXT: sv.assert %c, immediate label "L" {hw.verilogName = "L_0"}
    // LABEL-NEXT: sv.assert %c, immediate {hw.verilogName = "assert_0"}
    // LABEL-NEXT: sv.assert %c, immediate {hw.verilogName = "assert_1"}
    // LABEL-NEXT: sv.assume %c, immediate {hw.verilogName = "assume_0"}
    // LABEL-NEXT: sv.cover %c, immediate {hw.verilogName = "cover_0"}
    sv.assert %c, immediate label "L"
    sv.assert %c, immediate label "L"
    sv.assert %c, immediate
    sv.assert %c, immediate
    sv.assume %c, immediate
    sv.cover %c, immediate
  }
  // CHECK:      sv.assert.concurrent posedge %clk, %c label "module" {hw.verilogName = "module_0"}
  // CHECK-NEXT: sv.cover.concurrent posedge %clk, %c{{$}}
  // CHECK-NEXT: verif.assert %c label "L" {hw.verilogName = "L_1"}
  // CHECK-NEXT: verif.cover %c : i1{{$}}
  // LABEL:      sv.cover.concurrent posedge %clk, %c {hw.verilogName = "cover_1"}
  // LABEL:      verif.cover %c {hw.verilogName = "cover_2"}
  sv.assert.concurrent posedge %clk, %c label "module"
  sv.cover.concurrent posedge %clk, %c
  verif.assert %c label "L" : i1
  verif.cover %c : i1
  hw.output
}

// The explicitly returned output is named after the function.
// CHECK-LABEL: sv.func @f(in %a : i8, in %reg : i8 {hw.verilogName = "reg_0"},
// CHECK-SAME:    out result : i8 {hw.verilogName = "f", sv.func.explicitly_returned})
sv.func @f(in %a : i8, in %reg : i8, out result : i8 {sv.func.explicitly_returned}) {
  sv.return %a : i8
}
// CHECK-LABEL: sv.func private @g(in a : i8, out result : i8 {hw.verilogName = "g_v", sv.func.explicitly_returned})
// CHECK-SAME:    attributes {verilogName = "g_v"}
sv.func private @g(in a : i8, out result : i8 {sv.func.explicitly_returned}) attributes {verilogName = "g_v"}

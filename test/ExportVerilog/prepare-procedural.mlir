// RUN: orvix-opt %s --pass-pipeline='builtin.module(hw.module(prepare-for-emission))' | FileCheck %s
// RUN: orvix-opt %s --pass-pipeline='builtin.module(test-apply-lowering-options{options=hoistOutOfProceduralCode},hw.module(prepare-for-emission))' | FileCheck %s --check-prefix=HOIST

sv.macro.decl @SYNTH

// Without hoisting, a non-inline expression gets a procedural temporary and
// every sv.logic gathers at the top of the always body, also out of a
// procedural ifdef. With hoisting, the pure expression and the declarations
// move in front of the always block (a module-level wire for the shared
// value); the side-effecting $random stays and hands its value over through
// a module-level register.
// CHECK-LABEL: hw.module @Procedural
// CHECK:         sv.always posedge %clk {
// CHECK-NEXT:      %m = sv.logic : !hw.inout<i8>
// CHECK-NEXT:      [[TMP:%.+]] = sv.logic : !hw.inout<i8>
// CHECK-NEXT:      [[TMP2:%.+]] = sv.logic : !hw.inout<i32>
// CHECK-NEXT:      %l = sv.logic : !hw.inout<i8>
// CHECK-NEXT:      [[X:%.+]] = comb.and %a, %b : i8
// CHECK-NEXT:      sv.bpassign [[TMP]], [[X]] : i8
// CHECK-NEXT:      [[R1:%.+]] = sv.read_inout [[TMP]]
// CHECK-NEXT:      [[R2:%.+]] = sv.read_inout [[TMP]]
// CHECK-NEXT:      [[Y:%.+]] = comb.add [[R2]], [[R1]] : i8
// CHECK-NEXT:      sv.bpassign %r, [[Y]] : i8
// CHECK-NEXT:      [[RND:%.+]] = sv.verbatim.expr.se "$random"
// CHECK-NEXT:      sv.bpassign [[TMP2]], [[RND]] : i32
// CHECK:           sv.ifdef.procedural @SYNTH {
// CHECK-NEXT:        sv.bpassign %m, %a : i8
// CHECK-NEXT:      }

// HOIST-LABEL: hw.module @Procedural
// HOIST:         %m = sv.logic : !hw.inout<i8>
// HOIST-NEXT:    [[X:%.+]] = comb.and %a, %b : i8
// HOIST-NEXT:    [[W:%.+]] = sv.wire : !hw.inout<i8>
// HOIST-NEXT:    sv.assign [[W]], [[X]] : i8
// HOIST:         [[Y:%.+]] = comb.add {{%.+}}, {{%.+}} : i8
// HOIST-NEXT:    [[REG:%.+]] = sv.reg : !hw.inout<i32>
// HOIST-NEXT:    [[RR1:%.+]] = sv.read_inout [[REG]]
// HOIST-NEXT:    [[RR2:%.+]] = sv.read_inout [[REG]]
// HOIST-NEXT:    [[SUM:%.+]] = comb.add [[RR1]], [[RR2]] : i32
// HOIST-NEXT:    %l = sv.logic : !hw.inout<i8>
// HOIST-NEXT:    sv.always posedge %clk {
// HOIST-NEXT:      sv.bpassign %r, [[Y]] : i8
// HOIST-NEXT:      [[RND:%.+]] = sv.verbatim.expr.se "$random"
// HOIST-NEXT:      sv.bpassign [[REG]], [[RND]] : i32
// HOIST-NEXT:      sv.bpassign %t, [[SUM]] : i32
// HOIST-NEXT:      sv.bpassign %l, %a : i8
hw.module @Procedural(in %clk: i1, in %a: i8, in %b: i8) {
  %r = sv.reg : !hw.inout<i8>
  %t = sv.reg : !hw.inout<i32>
  sv.always posedge %clk {
    %x = comb.and %a, %b : i8
    %y = comb.add %x, %x : i8
    sv.bpassign %r, %y : i8
    %rnd = sv.verbatim.expr.se "$random" : () -> i32
    %sum = comb.add %rnd, %rnd : i32
    sv.bpassign %t, %sum : i32
    %l = sv.logic : !hw.inout<i8>
    sv.bpassign %l, %a : i8
    sv.ifdef.procedural @SYNTH {
      %m = sv.logic : !hw.inout<i8>
      sv.bpassign %m, %a : i8
    }
  }
  hw.output
}

// A loop variable blocks hoisting: the expression over it stays in the loop.
// HOIST-LABEL: hw.module @StuckInLoop
// HOIST:         sv.for %i = %c0_i4 to %c7_i4 step %c1_i4 : i4 {
// HOIST-NEXT:      [[E:%.+]] = comb.xor %i, %a : i4
// HOIST-NEXT:      sv.bpassign %r, [[E]]
hw.module @StuckInLoop(in %a: i4) {
  %r = sv.reg : !hw.inout<i4>
  %lo = hw.constant 0 : i4
  %hi = hw.constant 7 : i4
  %st = hw.constant 1 : i4
  sv.initial {
    sv.for %i = %lo to %hi step %st : i4 {
      %e = comb.xor %i, %a : i4
      sv.bpassign %r, %e : i4
    }
  }
  hw.output
}

// Debug operations move to the end of their block, before the terminator.
// CHECK-LABEL: hw.module @Debug
// CHECK-NEXT:    [[U:%.+]] = comb.xor %a, %a : i8
// CHECK-NEXT:    debug.variable "a", %a : i8
// CHECK-NEXT:    hw.output [[U]]
hw.module @Debug(in %a: i8, out x: i8) {
  debug.variable "a", %a : i8
  %u = comb.xor %a, %a : i8
  hw.output %u : i8
}

// Declarations, their reads and constants used before their definition move
// to the top of the block; an expression gets a temporary declared there.
// CHECK-LABEL: hw.module @UseBeforeDef
// CHECK-NEXT:    [[TMP:%.+]] = sv.wire : !hw.inout<i8>
// CHECK-NEXT:    %w = sv.wire : !hw.inout<i8>
// CHECK-NEXT:    [[K:%.+]] = hw.constant 3 : i8
// CHECK-NEXT:    [[RD:%.+]] = sv.read_inout %w
// CHECK-NEXT:    [[RT:%.+]] = sv.read_inout [[TMP]]
// CHECK-NEXT:    [[U:%.+]] = comb.concat [[RD]], [[K]], [[RT]] : i8, i8, i8
// CHECK:         [[V:%.+]] = comb.and %a, %a : i8
// CHECK-NEXT:    sv.assign [[TMP]], [[V]] : i8
hw.module @UseBeforeDef(in %a: i8, out x: i24) {
  %u = comb.concat %rd, %k, %v : i8, i8, i8
  %rd = sv.read_inout %w : !hw.inout<i8>
  %k = hw.constant 3 : i8
  %w = sv.wire : !hw.inout<i8>
  sv.assign %w, %a : i8
  %v = comb.and %a, %a : i8
  hw.output %u : i24
}

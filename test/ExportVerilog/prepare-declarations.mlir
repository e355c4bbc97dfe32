// RUN: orvix-opt %s --pass-pipeline='builtin.module(hw.module(prepare-for-emission))' | FileCheck %s
// RUN: orvix-opt %s --pass-pipeline='builtin.module(test-apply-lowering-options{options=keepDeclarationsBare,fixUpEmptyModules},hw.module(prepare-for-emission))' | FileCheck %s --check-prefix=BARE

// With keepDeclarationsBare every movable declaration goes to the top in its
// order (in a graph region a constant initial value may stay below); a
// register with a non-constant initial value stays.
// CHECK-LABEL: hw.module @Decls
// CHECK-NEXT:    [[X:%.+]] = comb.xor %a, %b
// CHECK-NEXT:    %w1 = sv.wire
// BARE-LABEL: hw.module @Decls
// BARE-NEXT:    %w1 = sv.wire
// BARE-NEXT:    %r = sv.reg init %c1_i8
// BARE-NEXT:    %w2 = sv.wire
// BARE-NEXT:    comb.xor %a, %b
// BARE:         %q = sv.reg init %a
hw.module @Decls(in %a: i8, in %b: i8) {
  %x = comb.xor %a, %b : i8
  %w1 = sv.wire : !hw.inout<i8>
  sv.assign %w1, %x : i8
  %q = sv.reg init %a : !hw.inout<i8>
  %k = hw.constant 1 : i8
  %r = sv.reg init %k : !hw.inout<i8>
  %w2 = sv.wire : !hw.inout<i8>
  sv.assign %w2, %a : i8
  hw.output
}

// An empty module gets a commented one-bit wire only with the option (the
// bare declaration then moves to the top); a module with an output port is
// left alone.
// CHECK-LABEL: hw.module @Empty
// CHECK-NEXT:  }
// BARE-LABEL: hw.module @Empty
// BARE-NEXT:    [[W:%.+]] = sv.wire {sv.attributes = [#sv.attribute<"This wire is added to avoid emitting empty modules. See `fixUpEmptyModules` lowering option in ORVIX.", emitAsComment>]} : !hw.inout<i1>
// BARE-NEXT:    %true = hw.constant true
// BARE-NEXT:    sv.assign [[W]], %true : i1
// BARE-NEXT:  }
hw.module @Empty() {
  hw.output
}

// Pruning runs first: a body holding only zero-width logic is not empty.
// BARE-LABEL: hw.module @PrunedEmpty
// BARE-NEXT:    hw.constant 0 : i0
// BARE-NEXT:  }
hw.module @PrunedEmpty(in %z: i0) {
  %w = sv.wire : !hw.inout<i0>
  sv.assign %w, %z : i0
  hw.output
}

// BARE-LABEL: hw.module @WithOutput
// BARE-NEXT:    hw.output %a : i1
hw.module @WithOutput(in %a: i1, out x: i1) {
  hw.output %a : i1
}

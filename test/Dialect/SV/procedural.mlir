// RUN: orvix-opt %s | orvix-opt | FileCheck %s
// RUN: orvix-opt %s --mlir-print-op-generic | orvix-opt | FileCheck %s

// CHECK-LABEL: hw.module @Procs
hw.module @Procs(in %clk : i1, in %rst : i1, in %en : i1, in %a : i8,
                 in %sel : i2, in %v : i2, in %e : !hw.enum<Idle, Busy>) {
  %c0 = hw.constant 0 : i8
  %c1 = hw.constant 1 : i8
  %c4 = hw.constant 4 : i8
  %r = sv.reg : !hw.inout<i8>
  %w = sv.wire : !hw.inout<i8>
  %w2 = sv.wire : !hw.inout<i8>
  // CHECK: sv.assign %w, %a : i8
  sv.assign %w, %a : i8
  // CHECK: sv.alias %w, %w2 : !hw.inout<i8>, !hw.inout<i8>
  sv.alias %w, %w2 : !hw.inout<i8>, !hw.inout<i8>

  // CHECK: sv.always posedge %clk, negedge %rst, edge %en {
  // CHECK-NEXT: sv.passign %r, %a : i8
  sv.always posedge %clk, negedge %rst, edge %en {
    sv.passign %r, %a : i8
  }
  // CHECK: sv.always {
  // CHECK-NEXT: }
  sv.always {
  }
  // CHECK: sv.alwayscomb {
  // CHECK-NEXT: sv.bpassign %r, %a : i8
  sv.alwayscomb {
    sv.bpassign %r, %a : i8
  }
  // CHECK: sv.alwaysff(posedge %clk) {
  // CHECK-NEXT: sv.passign %r, %a : i8
  // CHECK-NEXT: }
  sv.alwaysff(posedge %clk) {
    sv.passign %r, %a : i8
  }
  // CHECK: sv.alwaysff(posedge %clk) {
  // CHECK: } (syncreset : posedge %rst) {
  // CHECK-NEXT: sv.passign %r, %c0_i8 : i8
  sv.alwaysff(posedge %clk) {
    sv.passign %r, %a : i8
  } (syncreset : posedge %rst) {
    sv.passign %r, %c0 : i8
  }
  // CHECK: } (asyncreset : negedge %rst) {
  sv.alwaysff(posedge %clk) {
    sv.passign %r, %a : i8
  } (asyncreset : negedge %rst) {
    sv.passign %r, %c0 : i8
  }
  // CHECK: sv.initial {
  sv.initial {
    // CHECK-NEXT: sv.if %en {
    // CHECK-NEXT:   sv.force %w, %a : i8
    // CHECK-NEXT: } else {
    // CHECK-NEXT:   sv.release %w : !hw.inout<i8>
    // CHECK-NEXT: }
    sv.if %en {
      sv.force %w, %a : i8
    } else {
      sv.release %w : !hw.inout<i8>
    }
    // An if without else has no else region; an empty else keeps one.
    // CHECK-NEXT: sv.if %en {
    // CHECK-NEXT: }
    // CHECK-NEXT: sv.if %en {
    // CHECK-NEXT: } else {
    // CHECK-NEXT: }
    sv.if %en {
    }
    sv.if %en {
    } else {
    }
    // CHECK-NEXT: sv.case casez %sel : i2
    // CHECK-NEXT: case b0z: {
    // CHECK:      case b1x: {
    // CHECK:      case %v: {
    // CHECK:      case default: {
    sv.case casez %sel : i2
    case b0z: {
      sv.bpassign %r, %c0 : i8
    }
    case b1x: {
    }
    case %v: {
    }
    case default: {
    }
    // CHECK: sv.case unique %sel {foo} : i2
    // CHECK-NEXT: case b01: {
    sv.case unique %sel {foo} : i2
    case b01: {
    }
    // CHECK: sv.case priority casex %e : !hw.enum<Idle, Busy>
    // CHECK-NEXT: case enum <Busy, !hw.enum<Idle, Busy>>: {
    sv.case priority casex %e : !hw.enum<Idle, Busy>
    case enum <Busy, !hw.enum<Idle, Busy>>: {
    }
    // CHECK: sv.for %i = %c0_i8 to %c4_i8 step %c1_i8 : i8 {
    // CHECK-NEXT: sv.bpassign %r, %i : i8
    sv.for %i = %c0 to %c4 step %c1 : i8 {
      sv.bpassign %r, %i : i8
    }
    // A loop variable whose printed SSA name differs keeps its name.
    // CHECK: sv.for %{{.+}} = %c0_i8 to %c4_i8 step %c1_i8 : i8 name "3k" {
    sv.for %j = %c0 to %c4 step %c1 : i8 name "3k" {
    }
  }
  // CHECK: sv.ordered {
  // CHECK-NEXT: sv.assign %w2, %a : i8
  sv.ordered {
    sv.assign %w2, %a : i8
  }
}

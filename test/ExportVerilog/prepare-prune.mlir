// RUN: orvix-opt %s --pass-pipeline='builtin.module(hw.module(prepare-for-emission))' | FileCheck %s

// An assignment of zero-width values is erased and the wire becomes a
// zero-width constant that nothing uses.
// CHECK-LABEL: hw.module @Assign
// CHECK-NEXT:    hw.constant 0 : i0
// CHECK-NEXT:  }
hw.module @Assign(in %z: i0) {
  %w = sv.wire : !hw.inout<i0>
  sv.assign %w, %z : i0
  hw.output
}

// Comparisons of zero-width values are what two equal values give; a parity
// of nothing is 0.
// CHECK-LABEL: hw.module @Compare
// CHECK-NEXT:    [[EQ:%.+]] = hw.constant true
// CHECK-NEXT:    [[NE:%.+]] = hw.constant false
// CHECK-NEXT:    [[ULT:%.+]] = hw.constant false
// CHECK-NEXT:    [[UGE:%.+]] = hw.constant true
// CHECK-NEXT:    [[CEQ:%.+]] = hw.constant true
// CHECK-NEXT:    [[WNE:%.+]] = hw.constant false
// CHECK-NEXT:    [[PAR:%.+]] = hw.constant false
// CHECK-NEXT:    hw.output [[EQ]], [[NE]], [[ULT]], [[UGE]], [[CEQ]], [[WNE]], [[PAR]]
hw.module @Compare(in %z: i0, in %y: i0, out eq: i1, out ne: i1, out ult: i1, out uge: i1, out ceq: i1, out wne: i1, out par: i1) {
  %0 = comb.icmp eq %z, %y : i0
  %1 = comb.icmp ne %z, %y : i0
  %2 = comb.icmp ult %z, %y : i0
  %3 = comb.icmp uge %z, %y : i0
  %4 = comb.icmp ceq %z, %y : i0
  %5 = comb.icmp wne %z, %y : i0
  %6 = comb.parity %z : i0
  hw.output %0, %1, %2, %3, %4, %5, %6 : i1, i1, i1, i1, i1, i1, i1
}

// A concatenation drops its zero-width parts; one that is all zero-width is
// a zero-width constant, and so is every listed operator of zero width.
// CHECK-LABEL: hw.module @Concat
// CHECK-NEXT:    [[C:%.+]] = comb.concat %a : i8
// CHECK-NOT:     comb.
// CHECK-NOT:     sv.
// CHECK:         hw.output [[C]] : i8
hw.module @Concat(in %a: i8, in %z: i0, out x: i8) {
  %0 = comb.concat %a, %z : i8, i0
  %1 = comb.concat %z, %z : i0, i0
  %2 = comb.add %z, %z : i0
  %3 = comb.xor %2, %1 : i0
  %4 = comb.mux %zc, %3, %z : i0
  %zc = hw.constant true
  %r = sv.reg : !hw.inout<i0>
  %5 = sv.read_inout %r : !hw.inout<i0>
  %6 = comb.shl %5, %4 : i0
  %7 = comb.extract %a from 0 : (i8) -> i0
  %8 = comb.replicate %7 : (i0) -> i0
  hw.output %0 : i8
}

// Logic without zero-width values, and operators outside the list, are
// untouched.
// CHECK-LABEL: hw.module @Untouched
// CHECK-NEXT:    %w = sv.wire : !hw.inout<i8>
// CHECK-NEXT:    sv.assign %w, %a : i8
// CHECK-NEXT:    [[S:%.+]] = comb.add %a, %a : i8
// CHECK-NEXT:    hw.output [[S]], %z : i8, i0
hw.module @Untouched(in %a: i8, in %z: i0, out x: i8, out y: i0) {
  %w = sv.wire : !hw.inout<i8>
  sv.assign %w, %a : i8
  %s = comb.add %a, %a : i8
  hw.output %s, %z : i8, i0
}

// Zero-width values that only appear below the body are found there: a port
// (of a zero-width aggregate type) assigned in a procedural block, and a
// wire declared in an ifdef.
sv.macro.decl @FOO
// CHECK-LABEL: hw.module @NestedPort
// CHECK-NEXT:    %r = sv.reg : !hw.inout<i8>
// CHECK-NEXT:    hw.constant 0 : i0
// CHECK-NEXT:    sv.always posedge %clk {
// CHECK-NEXT:      sv.passign %r, %a : i8
// CHECK-NEXT:    }
// CHECK-NEXT:  }
hw.module @NestedPort(in %clk: i1, in %a: i8, in %z: !hw.array<0xi8>) {
  %r = sv.reg : !hw.inout<i8>
  %q = sv.reg : !hw.inout<!hw.array<0xi8>>
  sv.always posedge %clk {
    sv.passign %r, %a : i8
    sv.passign %q, %z : !hw.array<0xi8>
  }
  hw.output
}
// CHECK-LABEL: hw.module @NestedResult
// CHECK-NEXT:    sv.ifdef @FOO {
// CHECK-NEXT:      hw.constant 0 : i0
// CHECK-NEXT:      hw.constant 0 : i0
// CHECK-NEXT:    }
// CHECK-NEXT:  }
hw.module @NestedResult(in %a: i8) {
  sv.ifdef @FOO {
    %w = sv.wire : !hw.inout<i0>
    %c = hw.constant 0 : i0
    sv.assign %w, %c : i0
  }
  hw.output
}

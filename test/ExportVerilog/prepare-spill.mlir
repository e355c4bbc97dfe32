// RUN: orvix-opt %s --pass-pipeline='builtin.module(test-apply-lowering-options{options=expressionSizeLimit=3},hw.module(prepare-for-emission))' | FileCheck %s --check-prefix=SIZE
// RUN: orvix-opt %s --pass-pipeline='builtin.module(test-apply-lowering-options{options=spillNamedExpressions,tempHintSpillSize=3},hw.module(prepare-for-emission))' | FileCheck %s --check-prefix=NAMED
// RUN: orvix-opt %s --pass-pipeline='builtin.module(hw.module(prepare-for-emission))' | FileCheck %s --check-prefix=DEFAULT

// Three leaves stay at limit 3, four spill; the reads of a wire count one
// leaf each, so the sum over a shared (hence wired) value stays small.
// SIZE-LABEL: hw.module @Size
// SIZE-NEXT:    [[S3:%.+]] = comb.and %b, %c : i8
// SIZE-NEXT:    [[T3:%.+]] = comb.and %a, [[S3]] : i8
// SIZE-NEXT:    [[X4:%.+]] = comb.xor [[T3]], %d : i8
// SIZE-NEXT:    [[W:%.+]] = sv.wire
// SIZE-NEXT:    sv.assign [[W]], [[X4]]
// SIZE-NEXT:    [[R:%.+]] = sv.read_inout [[W]]
// SIZE-NEXT:    [[O:%.+]] = comb.or [[R]], %a : i8
// SIZE-NEXT:    [[P2:%.+]] = comb.and %a, %b : i8
// SIZE-NEXT:    [[W2:%.+]] = sv.wire
// SIZE-NEXT:    sv.assign [[W2]], [[P2]]
// SIZE-NEXT:    sv.read_inout [[W2]]
// SIZE-NEXT:    sv.read_inout [[W2]]
// SIZE-NEXT:    [[SH:%.+]] = comb.add
// SIZE-NEXT:    [[Y:%.+]] = comb.xor [[SH]], %c : i8
// SIZE-NEXT:    hw.output [[O]], [[Y]]
// DEFAULT-LABEL: hw.module @Size
// DEFAULT:       [[X:%.+]] = comb.xor {{%.+}}, %d : i8
// DEFAULT-NEXT:  comb.or [[X]], %a : i8
hw.module @Size(in %a: i8, in %b: i8, in %c: i8, in %d: i8, out x: i8, out y: i8) {
  %s = comb.and %a, %b, %c : i8
  %x = comb.xor %s, %d : i8
  %o = comb.or %x, %a : i8
  %p = comb.and %a, %b : i8
  %sh = comb.add %p, %p : i8
  %y = comb.xor %sh, %c : i8
  hw.output %o, %y : i8, i8
}

// A value whose one use is an assignment, or a bitcast feeding an output, is
// never spilled, however large.
// SIZE-LABEL: hw.module @NeverSpilled
// SIZE-NOT:     sv.wire
// SIZE:         %w = sv.wire
// SIZE-NOT:     sv.wire
// SIZE:         hw.output
hw.module @NeverSpilled(in %a: i8, in %b: i8, in %c: i8, in %d: i8, in %e: i1, out x: i8) {
  %s = comb.xor %a, %b : i8
  %t = comb.xor %c, %d : i8
  %m = comb.mux %e, %s, %t : i8
  %w = sv.wire : !hw.inout<i8>
  sv.assign %w, %m : i8
  %v = comb.and %a, %b : i8
  %v1 = comb.and %c, %d : i8
  %v2 = comb.and %v, %v1 : i8
  %bc = hw.bitcast %v2 : (i8) -> i8
  hw.output %bc : i8
}

// A user hint always spills; a generated one ("_") only from
// tempHintSpillSize leaves on; without spillNamedExpressions neither does.
// NAMED-LABEL: hw.module @Named
// NAMED:         %user = sv.wire
// NAMED-NOT:     %_small = sv.wire
// NAMED:         %_big = sv.wire
// DEFAULT-LABEL: hw.module @Named
// DEFAULT-NOT:   sv.wire
// DEFAULT:       hw.output
hw.module @Named(in %a: i8, in %b: i8, in %c: i8, out x: i8, out y: i8, out z: i8) {
  %n = comb.xor %a, %b {sv.namehint = "user"} : i8
  %n2 = comb.and %n, %c : i8
  %s = comb.xor %a, %b {sv.namehint = "_small"} : i8
  %s2 = comb.and %s, %c : i8
  %g = comb.xor %a, %b {sv.namehint = "_bigx"} : i8
  %g1 = comb.xor %g, %c {sv.namehint = "_big"} : i8
  %g2 = comb.and %g1, %c : i8
  hw.output %n2, %s2, %g2 : i8, i8, i8
}

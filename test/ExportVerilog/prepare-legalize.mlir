// RUN: orvix-opt %s --pass-pipeline='builtin.module(hw.module(prepare-for-emission))' | FileCheck %s
// RUN: orvix-opt %s --pass-pipeline='builtin.module(test-apply-lowering-options{options=wireInstanceInputs},hw.module(prepare-for-emission))' | FileCheck %s --check-prefix=INPUTS

hw.module @Child(in %a: i8, out o: i8, out p: i0, out q: i4) {
  %z = hw.constant 0 : i0
  %q = hw.constant 1 : i4
  hw.output %a, %z, %q : i8, i0, i4
}

// The declaration goes before the earliest user, the assignment after the
// definition of the input; other attributes travel along.
// CHECK-LABEL: hw.module @WireEarlyUser
// CHECK-NEXT:    %w = sv.wire {sv.namehint = "keepme"} : !hw.inout<i8>
// CHECK-NEXT:    [[R:%.+]] = sv.read_inout %w
// CHECK-NEXT:    [[U:%.+]] = comb.xor [[R]], %a
// CHECK-NEXT:    [[V:%.+]] = comb.and %a, %a
// CHECK-NEXT:    sv.assign %w, [[V]] : i8
// CHECK-NEXT:    hw.output [[U]]
hw.module @WireEarlyUser(in %a: i8, out x: i8) {
  %u = comb.xor %w, %a : i8
  %v = comb.and %a, %a : i8
  %w = hw.wire %v {sv.namehint = "keepme"} : i8
  hw.output %u : i8
}

// A wire whose input is a port is declared and assigned at its place; the
// expression also feeding the output reads the wire instead.
// CHECK-LABEL: hw.module @WireOfExpression
// CHECK-NEXT:    [[X:%.+]] = comb.xor %a, %b
// CHECK-NEXT:    %w = sv.wire
// CHECK-NEXT:    sv.assign %w, [[X]]
// CHECK-NEXT:    [[R1:%.+]] = sv.read_inout %w
// CHECK-NEXT:    [[R2:%.+]] = sv.read_inout %w
// CHECK-NEXT:    hw.output [[R1]], [[R2]]
hw.module @WireOfExpression(in %a: i8, in %b: i8, out x: i8, out y: i8) {
  %w = hw.wire %s : i8
  %s = comb.xor %a, %b : i8
  hw.output %w, %s : i8, i8
}

// Output used once by hw.output: no wire. Used twice: a wire named after the
// instance and port, read at each use. Unused: nothing, unless zero-width.
// CHECK-LABEL: hw.module @Instances
// CHECK-NEXT:    %_twice_o = sv.wire : !hw.inout<i8>
// CHECK-NEXT:    %_twice_p = sv.wire : !hw.inout<i0>
// CHECK-NEXT:    %_once_p = sv.wire : !hw.inout<i0>
// CHECK-NEXT:    %once.o, %once.p, %once.q = hw.instance "once"
// CHECK-NEXT:    sv.assign %_once_p, %once.p : i0
// CHECK-NEXT:    %twice.o, %twice.p, %twice.q = hw.instance "twice"
// CHECK-NEXT:    sv.assign %_twice_p, %twice.p : i0
// CHECK-NEXT:    sv.assign %_twice_o, %twice.o : i8
// CHECK-NEXT:    [[A:%.+]] = sv.read_inout %_twice_o
// CHECK-NEXT:    [[B:%.+]] = sv.read_inout %_twice_o
// CHECK-NEXT:    [[S:%.+]] = comb.add [[B]], [[A]]
// CHECK-NEXT:    hw.output %once.o, [[S]]
hw.module @Instances(in %a: i8, out x: i8, out y: i8) {
  %o1, %p1, %q1 = hw.instance "once" @Child(a: %a: i8) -> (o: i8, p: i0, q: i4)
  %o2, %p2, %q2 = hw.instance "twice" @Child(a: %a: i8) -> (o: i8, p: i0, q: i4)
  %s = comb.add %o2, %o2 : i8
  hw.output %o1, %s : i8, i8
}

// A single assignment of an output moves right after the instance. With
// wireInstanceInputs, an expression input gets a wire; a port or a read of a
// declaration does not.
// CHECK-LABEL: hw.module @InstanceInputs
// CHECK:         %inst.o, %inst.p, %inst.q = hw.instance "inst" @Child(a: [[IN:%.+]]: i8)
// CHECK-NEXT:    sv.assign %_inst_p, %inst.p
// CHECK-NEXT:    sv.assign %out, %inst.o
// INPUTS-LABEL: hw.module @InstanceInputs
// INPUTS:         %_inst_a = sv.wire : !hw.inout<i8>
// INPUTS:         [[RD:%.+]] = sv.read_inout %_inst_a
// INPUTS-NEXT:    sv.assign %_inst_a, {{%.+}} : i8
// INPUTS-NEXT:    hw.instance "inst" @Child(a: [[RD]]: i8)
// INPUTS:         hw.instance "direct" @Child(a: %a: i8)
// INPUTS-NOT:     _direct_a
// INPUTS:         hw.instance "viaread" @Child(a: {{%.+}}: i8)
// INPUTS-NOT:     _viaread_a
hw.module @InstanceInputs(in %a: i8, in %b: i8) {
  %out = sv.wire : !hw.inout<i8>
  sv.assign %out, %o : i8
  %x = comb.xor %a, %b : i8
  %o, %p, %q = hw.instance "inst" @Child(a: %x: i8) -> (o: i8, p: i0, q: i4)
  %o2, %p2, %q2 = hw.instance "direct" @Child(a: %a: i8) -> (o: i8, p: i0, q: i4)
  %rd = sv.read_inout %out : !hw.inout<i8>
  %o3, %p3, %q3 = hw.instance "viaread" @Child(a: %rd: i8) -> (o: i8, p: i0, q: i4)
  hw.output
}

sv.func private @f(in %x: i8, out y: i8)

// A call result feeding one assignment keeps it (moved after the call); an
// unused result still gets "_<callee>_<index>".
// CHECK-LABEL: hw.module @Calls
// CHECK-NEXT:    %_f_0 = sv.wire : !hw.inout<i8>
// CHECK-NEXT:    %out = sv.wire : !hw.inout<i8>
// CHECK-NEXT:    [[C1:%.+]] = sv.func.call @f(%a)
// CHECK-NEXT:    sv.assign %out, [[C1]]
// CHECK-NEXT:    [[C2:%.+]] = sv.func.call @f(%a)
// CHECK-NEXT:    sv.assign %_f_0, [[C2]]
hw.module @Calls(in %a: i8) {
  %out = sv.wire : !hw.inout<i8>
  %c1 = sv.func.call @f(%a) : (i8) -> i8
  %c2 = sv.func.call @f(%a) : (i8) -> i8
  sv.assign %out, %c1 : i8
  hw.output
}

// x + 0xFE becomes x - 2 (two-state flag kept, old constant gone); x + 1 and
// x + 0x7F stay.
// CHECK-LABEL: hw.module @NegativeAdd
// CHECK-NOT:     hw.constant -2
// CHECK:         [[TWO:%.+]] = hw.constant 2 : i8
// CHECK-NEXT:    comb.sub bin %a, [[TWO]] : i8
// CHECK-NEXT:    comb.add %a, %c1_i8 : i8
// CHECK-NEXT:    comb.add %a, %c127_i8 : i8
// CHECK-NEXT:    [[M1:%.+]] = hw.constant true
// CHECK-NEXT:    comb.sub %b, [[M1]] : i1
hw.module @NegativeAdd(in %a: i8, in %b: i1, out x: i8, out y: i8, out z: i8, out w: i1) {
  %m2 = hw.constant -2 : i8
  %one = hw.constant 1 : i8
  %max = hw.constant 127 : i8
  %bit = hw.constant 1 : i1
  %0 = comb.add bin %a, %m2 : i8
  %1 = comb.add %a, %one : i8
  %2 = comb.add %a, %max : i8
  %3 = comb.add %b, %bit : i1
  hw.output %0, %1, %2, %3 : i8, i8, i8, i1
}

// Five operands: ((a & b) & (c & (d & e))); the hint and the two-state flag go
// to the root, the flag to every node. Two operands or an attribute of the
// op's own (other than twoState) leave the op alone; one operand is the value
// itself.
// CHECK-LABEL: hw.module @Variadic
// CHECK-NEXT:    [[AB:%.+]] = comb.and bin %a, %b : i1
// CHECK-NEXT:    [[DE:%.+]] = comb.and bin %d, %e : i1
// CHECK-NEXT:    [[CDE:%.+]] = comb.and bin %c, [[DE]] : i1
// CHECK-NEXT:    [[ROOT:%.+]] = comb.and bin [[AB]], [[CDE]] {sv.namehint = "five"} : i1
// CHECK-NEXT:    [[OR2:%.+]] = comb.or %a, %b : i1
// CHECK-NEXT:    [[OR3:%.+]] = comb.or %a, %b, %c {other} : i1
// CHECK-NEXT:    [[BC:%.+]] = comb.xor %b, %c : i1
// CHECK-NEXT:    [[X3:%.+]] = comb.xor %a, [[BC]] : i1
// CHECK-NEXT:    hw.output [[ROOT]], [[OR2]], [[OR3]], [[X3]], %a
hw.module @Variadic(in %a: i1, in %b: i1, in %c: i1, in %d: i1, in %e: i1, out x: i1, out y: i1, out z: i1, out w: i1, out v: i1) {
  %0 = comb.and bin %a, %b, %c, %d, %e {sv.namehint = "five"} : i1
  %1 = comb.or %a, %b : i1
  %2 = comb.or %a, %b, %c {other} : i1
  %3 = comb.xor %a, %b, %c : i1
  %4 = comb.mul %a : i1
  hw.output %0, %1, %2, %3, %4 : i1, i1, i1, i1, i1
}

// RUN: orvix-opt %s | orvix-opt | FileCheck %s

// Checks inside a module, over its ports and over combinational logic: a
// request is granted in the next cycle (`req |=> gnt`, the antecedent ends
// in `##1 true`), and grants never overlap a reset.

// CHECK-LABEL: hw.module @Arbiter
hw.module @Arbiter(in %clk : i1, in %rst : i1, in %req : i1, in %gnt : i1) {
  // CHECK: %[[TRUE:.+]] = hw.constant true
  // CHECK: %[[NEXT:.+]] = ltl.delay %[[TRUE]], 1, 0 : i1
  // CHECK: %[[ANTE:.+]] = ltl.concat %req, %[[NEXT]] : i1, !ltl.sequence
  // CHECK: %[[IMPL:.+]] = ltl.implication %[[ANTE]], %gnt : !ltl.sequence, i1
  // CHECK: %[[CLOCKED:.+]] = ltl.clock %[[IMPL]], posedge %clk : !ltl.property
  // CHECK: %[[EN:.+]] = comb.xor %rst, %[[TRUE]] : i1
  // CHECK: verif.assert %[[CLOCKED]] if %[[EN]] label "grant_follows" : !ltl.property
  %true = hw.constant true
  %next = ltl.delay %true, 1, 0 : i1
  %ante = ltl.concat %req, %next : i1, !ltl.sequence
  %impl = ltl.implication %ante, %gnt : !ltl.sequence, i1
  %clocked = ltl.clock %impl, posedge %clk : !ltl.property
  %en = comb.xor %rst, %true : i1
  verif.assert %clocked if %en label "grant_follows" : !ltl.property

  // CHECK: %[[BOTH:.+]] = comb.and %rst, %gnt : i1
  // CHECK: %[[NOT:.+]] = ltl.not %[[BOTH]] : i1
  // CHECK: verif.assume %[[NOT]] : !ltl.property
  %both = comb.and %rst, %gnt : i1
  %never = ltl.not %both : i1
  verif.assume %never : !ltl.property

  // CHECK: %[[SEEN:.+]] = ltl.goto_repeat %gnt, 2, 0 : i1
  // CHECK: verif.cover %[[SEEN]] : !ltl.sequence
  %seen = ltl.goto_repeat %gnt, 2, 0 : i1
  verif.cover %seen : !ltl.sequence
  hw.output
}

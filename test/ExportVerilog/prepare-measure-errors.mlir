// RUN: orvix-opt %s --pass-pipeline='builtin.module(hw.module(prepare-for-emission))' -verify-diagnostics -split-input-file
// RUN: not orvix-verilog %s 2>&1 | FileCheck %s --check-prefix=TOOL

// The size measure knows comb, hw and sv value operations only. Operands of
// any type reach it through text and system-call expressions, so a sequence
// can sit inside a measured tree; the module's preparation then fails with
// the error on the unknown operation, and nothing is printed.
// TOOL: error: 'ltl.boolean_constant' op unknown SV node
// TOOL-NOT: endmodule

hw.module @VerbatimOfSequence(in %a: i1, out o: i1) {
  // expected-error @below {{'ltl.boolean_constant' op unknown SV node}}
  %t = ltl.boolean_constant true
  %v = sv.verbatim.expr "{{0}}"(%t) : (!ltl.sequence) -> i1
  %x = comb.and %v, %a : i1
  %y = comb.xor %x, %a : i1
  hw.output %y : i1
}

// -----

// Reached two levels down, from two expressions, inside an ifdef body: one
// error, reported once.
sv.macro.decl @SYNTHESIS
hw.module @DeepInIfdef(in %a: i1, in %b: i1) {
  %w = sv.wire : !hw.inout<i1>
  %u = sv.wire : !hw.inout<i1>
  sv.ifdef @SYNTHESIS {
    // expected-error @below {{'ltl.and' op unknown SV node}}
    %s = ltl.and %a, %b : i1, i1
    %f = sv.system "rose"(%s) : (!ltl.sequence) -> i1
    %x = comb.xor %f, %a : i1
    %y = comb.and %x, %b : i1
    %z = comb.or %x, %a : i1
    %m = comb.mux %a, %y, %z : i1
    sv.assign %w, %m : i1
    %n = comb.xor %y, %z : i1
    sv.assign %u, %n : i1
  }
  hw.output
}

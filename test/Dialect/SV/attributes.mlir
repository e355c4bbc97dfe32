// RUN: orvix-opt %s | orvix-opt | FileCheck %s
// RUN: orvix-opt %s --mlir-print-op-generic | orvix-opt | FileCheck %s

// SV attributes ride on any operation in "sv.attributes".
// CHECK-LABEL: hw.module @Attrs
// CHECK-SAME: !sv.interface<@I>
// CHECK-SAME: !sv.modport<@I::@mp>
// CHECK-SAME: !sv.open_uarray<!hw.array<2xi4>>
hw.module @Attrs(in %i : !sv.interface<@I>, in %m : !sv.modport<@I::@mp>,
                 in %o : !sv.open_uarray<!hw.array<2xi4>>) {
  // CHECK: sv.wire {sv.attributes = [#sv.attribute<"keep">, #sv.attribute<"mark" = "\22true\22">, #sv.attribute<"note", emitAsComment>, #sv.attribute<"both" = "1", emitAsComment>]} : !hw.inout<i1>
  %w = sv.wire {sv.attributes = [#sv.attribute<"keep">,
                                 #sv.attribute<"mark" = "\"true\"">,
                                 #sv.attribute<"note", emitAsComment>,
                                 #sv.attribute<"both" = "1", emitAsComment>]} : !hw.inout<i1>
  // The remaining attributes appear as plain values.
  // CHECK: sv.verbatim "x" {a = #sv.macro.ident<@FOO>, b = #sv.mod_port<output @sig>, c = #sv.modport_direction<inout>, d = #sv.case_expr_pattern}
  sv.verbatim "x" {a = #sv.macro.ident<@FOO>, b = #sv.mod_port<output @sig>,
                   c = #sv.modport_direction<inout>, d = #sv.case_expr_pattern}
}

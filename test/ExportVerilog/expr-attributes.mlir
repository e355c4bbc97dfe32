// RUN: orvix-verilog %s --verify-diagnostics --lowering-options=locationCommentStyle=none | FileCheck %s

// A conditional prints its attributes after "?"; an array read after "]".
// CHECK-LABEL: module Printed(
// CHECK:       assign o0 = s ? (* keep *) a : b;
// CHECK-NEXT:  assign o1 = arr[i] (* mark = 1 *) /* note */;
hw.module @Printed(in %s : i1, in %a : i8, in %b : i8,
                   in %arr : !hw.array<4xi8>, in %i : i2,
                   out o0 : i8, out o1 : i8) {
  %0 = comb.mux %s, %a, %b {sv.attributes = [#sv.attribute<"keep">]} : i8
  %1 = hw.array_get %arr[%i] {sv.attributes = [#sv.attribute<"mark" = "1">,
      #sv.attribute<"note", emitAsComment>]} : !hw.array<4xi8>
  hw.output %0, %1 : i8, i8
}

// Other operators cannot carry attributes in expressions; the expression is
// still printed.
// CHECK-LABEL: module Refused(
// CHECK:       assign o0 = a + b;
// CHECK-NEXT:  assign o1 = ~a;
// CHECK-NEXT:  assign o2 = a[3:0];
hw.module @Refused(in %a : i8, in %b : i8, out o0 : i8, out o1 : i8,
                   out o2 : i4) {
  // expected-error @+1 {{SV attributes emission is unimplemented for the op}}
  %0 = comb.add %a, %b {sv.attributes = [#sv.attribute<"keep">]} : i8
  %ones = hw.constant -1 : i8
  // expected-error @+1 {{SV attributes emission is unimplemented for the op}}
  %1 = comb.xor %a, %ones {sv.attributes = [#sv.attribute<"keep">]} : i8
  // expected-error @+1 {{SV attributes emission is unimplemented for the op}}
  %2 = comb.extract %a from 0 {sv.attributes = [#sv.attribute<"keep">]}
    : (i8) -> i4
  hw.output %0, %1, %2 : i8, i8, i4
}

// RUN: orvix-verilog %s --verify-diagnostics --lowering-options=locationCommentStyle=none | FileCheck %s

// Not passed through the Verilog readers: Icarus 11 and Yosys 0.23 reject
// attribute instances on continuous assignments, and no reader here takes
// alias statements.

// An assignment prints its attributes; an alias cannot, reports it and is
// printed without them. Operations without a Verilog form leave a marker line
// and the export fails.
// CHECK-LABEL: module Unsupported(
// CHECK:       {{^  }}wire [7:0] w;
// CHECK-NEXT:  {{^  }}wire [7:0] v;
// CHECK-NEXT:  {{^  }}(* keep *){{$}}
// CHECK-NEXT:  {{^  }}assign v = a;
// CHECK-NEXT:  {{^  }}alias w = v;
// CHECK-NEXT:  {{^  }}unknown MLIR operation verif.assert{{$}}
// CHECK-NEXT:  {{^  }}wire x;
// CHECK-NEXT:  endmodule
hw.module @Unsupported(in %a : i8, in %en : i1) {
  %w = sv.wire : !hw.inout<i8>
  %v = sv.wire : !hw.inout<i8>
  sv.assign %v, %a {sv.attributes = [#sv.attribute<"keep">]} : i8
  // expected-error @+1 {{SV attributes emission is unimplemented for the op}}
  sv.alias %w, %v {sv.attributes = [#sv.attribute<"keep">]} : !hw.inout<i8>, !hw.inout<i8>
  // expected-error @+1 {{'verif.assert' op emission to Verilog not supported}}
  verif.assert %en : i1
  %x = sv.wire : !hw.inout<i1>
}

// RUN: orvix-verilog %s --lowering-options=locationCommentStyle=none | FileCheck %s
// RUN: orvix-verilog %s --lowering-options=locationCommentStyle=none -o %t.sv && %check-sv %t.sv

// Attributes stand on their own line above the declaration; neighbours with
// the same comment flag share one pair of brackets.
// CHECK-LABEL: module DeclAttrs(
// CHECK:       {{^  }}(* keep, mark = 1 *) /* note, why = "x" */ (* last *){{$}}
// CHECK-NEXT:  {{^  }}wire [7:0] w = a;
// CHECK-NEXT:  {{^  }}/* only */{{$}}
// CHECK-NEXT:  {{^  }}reg  [7:0] r;
// CHECK-NEXT:  endmodule
hw.module @DeclAttrs(in %a : i8) {
  %w = sv.wire {sv.attributes = [#sv.attribute<"keep">, #sv.attribute<"mark" = "1">, #sv.attribute<"note", emitAsComment>, #sv.attribute<"why" = "\"x\"", emitAsComment>, #sv.attribute<"last">]} : !hw.inout<i8>
  sv.assign %w, %a : i8
  %r = sv.reg {sv.attributes = [#sv.attribute<"only", emitAsComment>]} : !hw.inout<i8>
}

// RUN: orvix-verilog %s --lowering-options=locationCommentStyle=none,lineWidthLimit=40 | FileCheck %s --strict-whitespace
// RUN: orvix-verilog %s | FileCheck %s --check-prefix=LOC
// RUN: orvix-verilog %s -o %t.sv && %check-sv %t.sv

// One assignment per output port; the inout port gets none; a zero-width
// output is a comment line.
// CHECK-LABEL: module Outputs(
// CHECK:       {{^}});
// CHECK-EMPTY:
// CHECK-NEXT:  {{^  }}assign o = a ^ b;
// CHECK-NEXT:  {{^  }}// Zero width: assign z = /*Zero width*/;
// CHECK-NEXT:  {{^  }}assign p = a;
// CHECK-NEXT:  endmodule

// The location comment lists the statement and what it inlined.
// LOC-LABEL: module Outputs(
// LOC:       assign o = a ^ b;	// @[{{.*}}stmt-outputs.mlir:[[@LINE+6]]:8, :[[@LINE+8]]:3]
// LOC-NEXT:  // Zero width: assign z = /*Zero width*/;	// @[{{.*}}stmt-outputs.mlir:[[@LINE+7]]:3]
hw.module @Outputs(in %a : i8, in %b : i8, inout %io : i8,
                   out o : i8, out z : i0, out p : i8) {
  // The inout port takes no output operand; the operands are paired with
  // the output ports in order.
  %x = comb.xor %a, %b : i8
  %c0 = hw.constant 0 : i0
  hw.output %x, %c0, %a : i8, i0, i8
}

// A long assignment breaks after "=" and continues two columns deeper.
// CHECK-LABEL: module Layout(
// CHECK:       {{^  }}assign destination_wire ={{$}}
// CHECK-NEXT:  {{^    }}(first_long_input
// CHECK:       {{^    }}& third_long_input;
// CHECK-NEXT:  {{^  }}assign out_port_long_name ={{$}}
// CHECK-NEXT:  {{^    }}first_long_input;
// CHECK-NEXT:  endmodule
hw.module @Layout(in %first_long_input : i8, in %second_long_input : i8,
                  in %third_long_input : i8, out out_port_long_name : i8) {
  %t = comb.xor %first_long_input, %second_long_input : i8
  %u = comb.and %t, %third_long_input : i8
  %destination_wire = sv.wire : !hw.inout<i8>
  %other = sv.wire : !hw.inout<i8>
  sv.assign %other, %first_long_input : i8
  sv.assign %destination_wire, %u : i8
  hw.output %first_long_input : i8
}

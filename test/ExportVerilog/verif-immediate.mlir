// RUN: orvix-verilog %s --lowering-options=locationCommentStyle=none | FileCheck %s --strict-whitespace
// RUN: orvix-verilog %s --lowering-options=locationCommentStyle=none,lineWidthLimit=36 | FileCheck %s --check-prefix=NARROW --strict-whitespace
// RUN: orvix-verilog %s --lowering-options=locationCommentStyle=none,labelUnlabeledAssertions | FileCheck %s --check-prefix=LABELS
// RUN: orvix-verilog %s | FileCheck %s --check-prefix=LOC
// RUN: orvix-verilog %s -o %t.sv && CHECK_SV_SKIP="iverilog yosys" %check-sv %t.sv

// Icarus 11 rejects statement labels and deferred assertions, Yosys 0.23
// the "else" action and "#0" (utils/check-sv-exclusions.txt): Verilator
// checks this file alone.

// The three kinds with each deferral: no space between the keyword and "("
// without one. A message always fails with $error, its operands follow the
// quoted, escaped text; an operand printed inline joins the location set.
// CHECK-LABEL: module Immediate(
// CHECK:       {{^  }}always @(posedge clk) begin{{$}}
// CHECK-NEXT:  {{^    }}assert(a);{{$}}
// CHECK-NEXT:  {{^    }}assume #0 (a);{{$}}
// CHECK-NEXT:  {{^    }}cover final (a);{{$}}
// CHECK-NEXT:  {{^    }}assume final (b);{{$}}
// CHECK-NEXT:  {{^    }}cover #0 (b);{{$}}
// CHECK-NEXT:  {{^    }}L1: assume #0 (a) else $error("bad %d", x);{{$}}
// CHECK-NEXT:  {{^    }}assert(a & b) else $error("a \"and\" b\n");{{$}}
// CHECK-NEXT:  {{^    }}assert(b) else $error("two %d %d", x, x + 8'h1);{{$}}
// CHECK-NEXT:  {{^  }}end // always @(posedge){{$}}
// LOC:   assert(a & b) else {{.*}}// @[{{.*}}verif-immediate.mlir:[[#]]:{{[0-9]+}}, :[[#]]:{{[0-9]+}}]{{$}}
// Generated labels are legalized: the keywords take a suffix.
// LABELS-LABEL: module Immediate(
// LABELS:       assert_0: assert(a);
// LABELS-NEXT:  assume_0: assume #0 (a);
// LABELS-NEXT:  cover_0: cover final (a);
// LABELS-NEXT:  assume_1: assume final (b);
// LABELS-NEXT:  cover_1: cover #0 (b);
// LABELS-NEXT:  L1: assume #0 (a)
// LABELS-NEXT:  assert_1: assert(a & b)
hw.module @Immediate(in %clk : i1, in %a : i1, in %b : i1, in %x : i8) {
  %one = hw.constant 1 : i8
  sv.always posedge %clk {
    sv.assert %a, immediate
    sv.assume %a, observed
    sv.cover %a, final
    sv.assume %b, final
    sv.cover %b, observed
    sv.assume %a, observed label "L1" message "bad %d"(%x) : i8
    %and = comb.and %a, %b : i1
    sv.assert %and, immediate message "a \"and\" b\0A"
    %sum = comb.add %x, %one : i8
    sv.assert %b, immediate message "two %d %d"(%x, %sum) : i8, i8
  }
}

// A line too long breaks after the label's ":" and before "else", keeps
// "else $error(" together, and continues the operands under the message.
// CHECK-LABEL: module Narrow(
// CHECK:       {{^    }}a_rather_long_label: assert(long_signal_name) else $error("m %d", counter_value);{{$}}
// NARROW-LABEL: module Narrow(
// NARROW:       {{^  }}initial{{$}}
// NARROW-NEXT:  {{^    }}a_rather_long_label:{{$}}
// NARROW-NEXT:  {{^      }}assert(long_signal_name){{$}}
// NARROW-NEXT:  {{^      }}else $error("m %d",{{$}}
// NARROW-NEXT:  {{^                  }}counter_value);{{$}}
// NARROW-NEXT:  endmodule
hw.module @Narrow(in %long_signal_name : i1, in %counter_value : i8) {
  sv.initial {
    sv.assert %long_signal_name, immediate label "a_rather_long_label" message "m %d"(%counter_value) : i8
  }
}

// RUN: orvix-verilog %s --lowering-options=locationCommentStyle=none | FileCheck %s --strict-whitespace
// Verilator 5.006 stops with an internal error on any concurrent assertion
// inside procedural code, Icarus 11 and Yosys 0.23 read no concurrent
// assertion (utils/check-sv-exclusions.txt); Verilator's parser and
// elaboration check the text without its later passes.
// RUN: orvix-verilog %s -o %t.sv && verilator --xml-only --Mdir %t.obj %t.sv

// A property assertion in procedural code is immediate only when it has
// neither a clock nor a disable condition: both exist only in the concurrent
// form, which procedural code may hold (also under an if, which enables it).
// CHECK-LABEL: module Proc(
// CHECK:       {{^  }}always @(posedge clk) begin{{$}}
// CHECK-NEXT:  {{^    }}assert property (@(posedge clk) a);{{$}}
// CHECK-NEXT:  {{^    }}L: assume property (@(negedge clk) disable iff (rst) b);{{$}}
// CHECK-NEXT:  {{^    }}cover property (disable iff (rst) a);{{$}}
// CHECK-NEXT:  {{^    }}assert(b);{{$}}
// CHECK-NEXT:  {{^    }}if (b){{$}}
// CHECK-NEXT:  {{^      }}assert property (@(posedge clk) a |-> b);{{$}}
// CHECK-NEXT:  {{^  }}end // always @(posedge){{$}}
// CHECK-NEXT:  {{^  }}initial{{$}}
// CHECK-NEXT:  {{^    }}assert property (@(posedge clk) disable iff (rst) a);{{$}}
hw.module @Proc(in %clk : i1, in %rst : i1, in %a : i1, in %b : i1) {
  sv.always posedge %clk {
    sv.assert_property %a on posedge %clk : i1
    sv.assume_property %b on negedge %clk disable_iff %rst label "L" : i1
    sv.cover_property %a disable_iff %rst : i1
    sv.assert_property %b : i1
    sv.if %b {
      %imp = ltl.implication %a, %b : i1, i1
      sv.assert_property %imp on posedge %clk : !ltl.property
    }
  }
  sv.initial {
    sv.assert_property %a on posedge %clk disable_iff %rst : i1
  }
}

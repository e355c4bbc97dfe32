// RUN: orvix-verilog %s --lowering-options=locationCommentStyle=none | FileCheck %s --strict-whitespace
// RUN: orvix-verilog %s --lowering-options=locationCommentStyle=none,useAlwaysAtStar,forceBeginEnd | FileCheck %s --check-prefix=OPTS --strict-whitespace
// RUN: orvix-verilog %s -o %t.sv && %check-sv %t.sv

// Event lists: none, one (no box), several joined by "or"; the closing
// comment repeats the edges only. A single statement needs no begin/end, an
// empty body gets both.
// CHECK-LABEL: module Always(
// CHECK:       {{^  }}always @*{{$}}
// CHECK-NEXT:  {{^    }}a = d;{{$}}
// CHECK-NEXT:  {{^  }}always @(posedge clk){{$}}
// CHECK-NEXT:  {{^    }}b <= d;{{$}}
// CHECK-NEXT:  {{^  }}always @(posedge clk or negedge rst or posedge en) begin{{$}}
// CHECK-NEXT:  {{^    }}c <= d;{{$}}
// CHECK-NEXT:  {{^    }}c <= 1'h0;{{$}}
// CHECK-NEXT:  {{^  }}end // always @(posedge, negedge, posedge){{$}}
// CHECK-NEXT:  {{^  }}(* keep *){{$}}
// CHECK-NEXT:  {{^  }}always @(negedge clk) begin{{$}}
// CHECK-NEXT:  {{^  }}end // always @(negedge){{$}}
// CHECK-NEXT:  endmodule
// With forceBeginEnd even one statement is wrapped.
// OPTS-LABEL: module Always(
// OPTS:       {{^  }}always @* begin{{$}}
// OPTS-NEXT:  {{^    }}a = d;{{$}}
// OPTS-NEXT:  {{^  }}end // always @*{{$}}
hw.module @Always(in %clk : i1, in %rst : i1, in %en : i1, in %d : i1) {
  %false = hw.constant false
  %a = sv.reg : !hw.inout<i1>
  %b = sv.reg : !hw.inout<i1>
  %c = sv.reg : !hw.inout<i1>
  sv.always {
    sv.bpassign %a, %d : i1
  }
  sv.always posedge %clk {
    sv.passign %b, %d : i1
  }
  sv.always posedge %clk, negedge %rst, posedge %en {
    sv.passign %c, %d : i1
    sv.passign %c, %false : i1
  }
  sv.always negedge %clk {
  } {sv.attributes = [#sv.attribute<"keep">]}
}

// A body of expressions only counts as empty.
// CHECK-LABEL: module Comb(
// CHECK:       {{^  }}always_comb{{$}}
// CHECK-NEXT:  {{^    }}x = a & b;{{$}}
// CHECK-NEXT:  {{^  }}initial begin{{$}}
// CHECK-NEXT:  {{^  }}end // initial{{$}}
// CHECK-NEXT:  {{^  }}initial begin{{$}}
// CHECK-NEXT:  {{^    }}y = 1'h0;{{$}}
// CHECK-NEXT:  {{^    }}y = a;{{$}}
// CHECK-NEXT:  {{^  }}end // initial{{$}}
// OPTS-LABEL: module Comb(
// OPTS:       {{^  }}always @(*) begin{{$}}
// OPTS-NEXT:  {{^    }}x = a & b;{{$}}
// OPTS-NEXT:  {{^  }}end // always @(*){{$}}
hw.module @Comb(in %a : i1, in %b : i1) {
  %false = hw.constant false
  %x = sv.reg : !hw.inout<i1>
  %y = sv.reg : !hw.inout<i1>
  sv.alwayscomb {
    %and = comb.and %a, %b : i1
    sv.bpassign %x, %and : i1
  }
  sv.initial {
    %unused = comb.xor %a, %b : i1
  }
  sv.initial {
    sv.bpassign %y, %false : i1
    sv.bpassign %y, %a : i1
  }
}

// Reset styles: none; synchronous (reset only inside the block, never
// negated); asynchronous on either edge (negated for a falling edge).
// CHECK-LABEL: module Flops(
// CHECK:       {{^  }}always_ff @(posedge clk){{$}}
// CHECK-NEXT:  {{^    }}q0 <= d;{{$}}
// CHECK-NEXT:  {{^  }}always_ff @(posedge clk) begin{{$}}
// CHECK-NEXT:  {{^    }}if (rst){{$}}
// CHECK-NEXT:  {{^      }}q1 <= 8'h0;{{$}}
// CHECK-NEXT:  {{^    }}else{{$}}
// CHECK-NEXT:  {{^      }}q1 <= d;{{$}}
// CHECK-NEXT:  {{^  }}end // always_ff @(posedge){{$}}
// CHECK-NEXT:  {{^  }}always_ff @(negedge clk or posedge rst) begin{{$}}
// CHECK-NEXT:  {{^    }}if (rst){{$}}
// CHECK-NEXT:  {{^      }}q2 <= 8'h0;{{$}}
// CHECK-NEXT:  {{^    }}else begin{{$}}
// CHECK-NEXT:  {{^      }}q2 <= d;{{$}}
// CHECK-NEXT:  {{^      }}q2 <= ~d;{{$}}
// CHECK-NEXT:  {{^    }}end{{$}}
// CHECK-NEXT:  {{^  }}end // always_ff @(negedge or posedge){{$}}
// CHECK-NEXT:  {{^  }}always_ff @(posedge clk or negedge rst_n) begin{{$}}
// CHECK-NEXT:  {{^    }}if (!rst_n){{$}}
// CHECK-NEXT:  {{^      }}q3 <= 8'h0;{{$}}
// CHECK-NEXT:  {{^    }}else{{$}}
// CHECK-NEXT:  {{^      }}q3 <= d;{{$}}
// CHECK-NEXT:  {{^  }}end // always_ff @(posedge or negedge){{$}}
// OPTS-LABEL: module Flops(
// OPTS:       {{^  }}always_ff @(posedge clk) begin{{$}}
// OPTS-NEXT:  {{^    }}q0 <= d;{{$}}
// OPTS-NEXT:  {{^  }}end // always_ff @(posedge){{$}}
// OPTS-NEXT:  {{^  }}always_ff @(posedge clk) begin{{$}}
// OPTS-NEXT:  {{^    }}if (rst) begin{{$}}
// OPTS-NEXT:  {{^      }}q1 <= 8'h0;{{$}}
// OPTS-NEXT:  {{^    }}end{{$}}
// OPTS-NEXT:  {{^    }}else begin{{$}}
hw.module @Flops(in %clk : i1, in %rst : i1, in %rst_n : i1, in %d : i8) {
  %c0 = hw.constant 0 : i8
  %q0 = sv.reg : !hw.inout<i8>
  %q1 = sv.reg : !hw.inout<i8>
  %q2 = sv.reg : !hw.inout<i8>
  %q3 = sv.reg : !hw.inout<i8>
  sv.alwaysff(posedge %clk) {
    sv.passign %q0, %d : i8
  }
  sv.alwaysff(posedge %clk) {
    sv.passign %q1, %d : i8
  } (syncreset : posedge %rst) {
    sv.passign %q1, %c0 : i8
  }
  sv.alwaysff(negedge %clk) {
    sv.passign %q2, %d : i8
    %not = comb.xor %d, %c1 : i8
    sv.passign %q2, %not : i8
  } (asyncreset : posedge %rst) {
    sv.passign %q2, %c0 : i8
  }
  %c1 = hw.constant -1 : i8
  sv.alwaysff(posedge %clk) {
    sv.passign %q3, %d : i8
  } (asyncreset : negedge %rst_n) {
    sv.passign %q3, %c0 : i8
  }
}

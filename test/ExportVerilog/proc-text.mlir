// RUN: orvix-verilog %s | FileCheck %s --strict-whitespace

// Not passed through the Verilog readers: Icarus 11 and Yosys 0.23 reject the
// "edge" event, Verilator warns on every casex, and Yosys 0.23 crashes on a
// loop over a one-bit variable (utils/check-sv-exclusions.txt).

// Location comments: a header without begin carries its own, "begin" carries
// it otherwise; every if of a chain comments its own header; a case comments
// its header and its "endcase" (with the operations of expression
// patterns); case items never comment their pattern line; a loop header has
// none, and its "end" comments the bounds but not the loop itself.
// CHECK-LABEL: module Text(
// CHECK:       {{^  }}always @(edge clk or posedge en) begin	// @[loc.mlir:12:1]{{$}}
// CHECK-NEXT:  {{^  }}end // always @(edge, posedge){{$}}
// CHECK-NEXT:  {{^  }}always_comb begin	// @[loc.mlir:1:1]{{$}}
// CHECK-NEXT:  {{^    }}if (en)	// @[loc.mlir:2:1]{{$}}
// CHECK-NEXT:  {{^      }}y = 2'h0;	// @[loc.mlir:3:1]{{$}}
// CHECK-NEXT:  {{^    }}else if (clk)	// @[loc.mlir:4:1]{{$}}
// CHECK-NEXT:  {{^      }}y = 2'h1;	// @[loc.mlir:5:1]{{$}}
// CHECK-NEXT:  {{^    }}casex (s)	// @[loc.mlir:6:1]{{$}}
// CHECK-NEXT:  {{^      }}2'bx1:{{$}}
// CHECK-NEXT:  {{^        }}y = 2'h2;	// @[loc.mlir:7:1]{{$}}
// CHECK-NEXT:  {{^      }}~s:{{$}}
// CHECK-NEXT:  {{^        }}y = 2'h3;	// @[loc.mlir:8:1]{{$}}
// CHECK-NEXT:  {{^    }}endcase	// @[loc.mlir:6:1, :9:1]{{$}}
// CHECK-NEXT:  {{^    }}for (logic  j = 1'h0; j < 1'h1; j += 1'h1) begin{{$}}
// CHECK-NEXT:  {{^      }}y = 2'h0;	// @[loc.mlir:3:1]{{$}}
// CHECK-NEXT:  {{^    }}end	// @[loc.mlir:10:1]{{$}}
// CHECK-NEXT:  {{^  }}end // always_comb{{$}}
hw.module @Text(in %clk : i1, in %en : i1, in %s : i2) {
  %c0 = hw.constant 0 : i2 loc("loc.mlir":3:1)
  %c1 = hw.constant 1 : i2 loc("loc.mlir":5:1)
  %c2 = hw.constant 2 : i2 loc("loc.mlir":7:1)
  %c3 = hw.constant 3 : i2 loc("loc.mlir":8:1)
  %ones = hw.constant -1 : i2 loc("loc.mlir":9:1)
  %f = hw.constant false loc("loc.mlir":10:1)
  %t = hw.constant true loc("loc.mlir":10:1)
  %y = sv.reg : !hw.inout<i2> loc("loc.mlir":11:1)
  sv.always edge %clk, posedge %en {
  } loc("loc.mlir":12:1)
  sv.alwayscomb {
    sv.if %en {
      sv.bpassign %y, %c0 : i2 loc("loc.mlir":3:1)
    } else {
      sv.if %clk {
        sv.bpassign %y, %c1 : i2 loc("loc.mlir":5:1)
      } loc("loc.mlir":4:1)
    } loc("loc.mlir":2:1)
    %ns = comb.xor %s, %ones : i2 loc("loc.mlir":9:1)
    sv.case casex %s : i2
    case bx1: {
      sv.bpassign %y, %c2 : i2 loc("loc.mlir":7:1)
    }
    case %ns: {
      sv.bpassign %y, %c3 : i2 loc("loc.mlir":8:1)
    } loc("loc.mlir":6:1)
    sv.for %j = %f to %t step %t : i1 {
      sv.bpassign %y, %c0 : i2 loc("loc.mlir":3:1)
    } loc("loc.mlir":13:1)
  } loc("loc.mlir":1:1)
}

// RUN: orvix-verilog %s --lowering-options=locationCommentStyle=none | FileCheck %s --strict-whitespace
// RUN: orvix-verilog %s --lowering-options=locationCommentStyle=none,lineWidthLimit=40 | FileCheck %s --check-prefix=NARROW --strict-whitespace
// Icarus rejects end labels of a standalone generate block and "+=" in a
// generate loop (utils/check-sv-exclusions.txt).
// RUN: orvix-verilog %s -o %t.sv && CHECK_SV_SKIP="iverilog" %check-sv %t.sv

// Generate regions are framed by their name; generate loops take parameter
// bounds, print the genvar under its legalized name (names are handed out
// inner loops first), and close with the
// block name as a comment only when there is one. Every body gets its own
// declaration columns.

// CHECK-LABEL: module GenLoops
// CHECK:       {{^  }}generate{{$}}
// CHECK-NEXT:  {{^  }}begin: region{{$}}
// CHECK-NEXT:  {{^    }}wire [7:0] w = a;{{$}}
// CHECK-NEXT:  {{^    }}wire       narrow;{{$}}
// CHECK-NEXT:  {{^  }}end: region{{$}}
// CHECK-NEXT:  {{^  }}endgenerate{{$}}
// CHECK-NEXT:  {{^  }}generate{{$}}
// CHECK-NEXT:  {{^  }}begin: region_0{{$}}
// CHECK-NEXT:  {{^  }}end: region_0{{$}}
// CHECK-NEXT:  {{^  }}endgenerate{{$}}
// CHECK-NEXT:  {{^  }}for (genvar i_0 = 0; i_0 < N; i_0 += 1) begin : lanes{{$}}
// CHECK-NEXT:  {{^    }}wire [3:0] lane;{{$}}
// CHECK-NEXT:  {{^    }}for (genvar i = $unsigned(N) / $unsigned(2); i < N * 2 + 1; i += 2) begin{{$}}
// CHECK-NEXT:  {{^      }}wire x;{{$}}
// CHECK-NEXT:  {{^    }}end{{$}}
// CHECK-NEXT:  {{^  }}end // lanes{{$}}
// CHECK-NEXT:  {{^  }}assign o = a;{{$}}

// A header too long for the line breaks at every clause (one consistent
// box); the increment never breaks around "+=".
// NARROW:      {{^  }}for (genvar i_0 = 0;{{$}}
// NARROW-NEXT: {{^       }}i_0 < N;{{$}}
// NARROW-NEXT: {{^       }}i_0 += 1) begin : lanes{{$}}
// NARROW-NEXT: {{^    }}wire [3:0] lane;{{$}}
// NARROW-NEXT: {{^    }}for (genvar i ={{$}}
// NARROW-NEXT: {{^           }}$unsigned(N) / $unsigned(2);{{$}}
// NARROW-NEXT: {{^         }}i < N * 2 + 1;{{$}}
// NARROW-NEXT: {{^         }}i += 2) begin{{$}}
hw.module @GenLoops<N: i32 = 4>(in %a : i8, out o : i8) {
  sv.generate "region" {
    %w = sv.wire : !hw.inout<i8>
    sv.assign %w, %a : i8
    %narrow = sv.wire : !hw.inout<i1>
  }
  sv.generate "region" {
  }
  sv.generate.for "i" = 0 : i32 to #hw.param.decl.ref<"N"> : i32 step 1 : i32 block "lanes" {
    %lane = sv.wire : !hw.inout<i4>
    sv.generate.for "i" = #hw.param.expr.divu<#hw.param.decl.ref<"N"> : i32, 2 : i32> : i32 to #hw.param.expr.add<#hw.param.expr.mul<#hw.param.decl.ref<"N"> : i32, 2 : i32> : i32, 1 : i32> : i32 step 2 : i32 {
      %x = sv.wire : !hw.inout<i1>
    }
  }
  hw.output %a : i8
}

// RUN: orvix-verilog %s --lowering-options=locationCommentStyle=none | FileCheck %s --strict-whitespace
// RUN: orvix-verilog %s -o %t.sv && %check-sv %t.sv
// RUN: orvix-verilog %s | FileCheck %s --check-prefix=LOC

// A generate case prints its condition and values as parameter expressions.
// Cases that share a name get distinct labels, a pattern without a value is
// the default, and each case body aligns its declarations on its own
// columns, not on those of the module or of another case.

// CHECK-LABEL: module GenCase
// CHECK:       {{^  }}wire [31:0] outer;{{$}}
// CHECK-NEXT:  {{^  }}case (MODE + 2'd1){{$}}
// CHECK-NEXT:  {{^    }}1: begin: same{{$}}
// CHECK-NEXT:  {{^      }}wire w;{{$}}
// CHECK-NEXT:  {{^    }}end: same{{$}}
// CHECK-NEXT:  {{^    }}2: begin: same_0{{$}}
// CHECK-NEXT:  {{^      }}wire [15:0] wide;{{$}}
// CHECK-NEXT:  {{^      }}wire        w_0;{{$}}
// CHECK-NEXT:  {{^    }}end: same_0{{$}}
// CHECK-NEXT:  {{^    }}3: begin: begin_0{{$}}
// CHECK-NEXT:  {{^    }}end: begin_0{{$}}
// CHECK-NEXT:  {{^    }}default: begin: other{{$}}
// CHECK-NEXT:  {{^      }}reg r;{{$}}
// CHECK-NEXT:  {{^    }}end: other{{$}}
// CHECK-NEXT:  {{^  }}endcase{{$}}
// CHECK-NEXT:  {{^  }}assign o = a;{{$}}

// Only the declarations inside carry location comments.
// LOC:      {{^  }}case (MODE + 2'd1){{$}}
// LOC-NEXT: {{^    }}1: begin: same{{$}}
// LOC-NEXT: {{^      }}wire w;	// @[
// LOC:      {{^  }}endcase{{$}}
hw.module @GenCase<MODE: i2 = 0>(in %a : i1, out o : i1) {
  %outer = sv.wire : !hw.inout<i32>
  sv.generate.case #hw.param.expr.add<#hw.param.decl.ref<"MODE"> : i2, 1 : i2> : i2 [
    case 1 : i2 "same" {
      %w = sv.wire name "w" : !hw.inout<i1>
    }
    case 2 : i2 "same" {
      %wide = sv.wire : !hw.inout<i16>
      %w = sv.wire name "w" : !hw.inout<i1>
    }
    case 3 : i2 "begin" {
    }
    default "other" {
      %r = sv.reg : !hw.inout<i1>
    }
  ]
  hw.output %a : i1
}

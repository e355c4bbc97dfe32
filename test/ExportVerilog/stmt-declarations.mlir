// RUN: orvix-verilog %s --lowering-options=locationCommentStyle=none | FileCheck %s --strict-whitespace
// RUN: orvix-verilog %s --lowering-options=locationCommentStyle=none -o %t.sv && %check-sv %t.sv

// Keyword column: the widest keyword plus one; type column: the widest type
// of at most 32 characters plus one.
// CHECK-LABEL: module Columns();
// CHECK-NEXT:  {{^  }}wire  [31:0] a;
// CHECK-NEXT:  {{^  }}logic        b;
// CHECK-NEXT:  {{^  }}reg   [7:0]  c = 8'h0;
// CHECK-NEXT:  endmodule
hw.module @Columns() {
  %c0 = hw.constant 0 : i8
  %a = sv.wire : !hw.inout<i32>
  %b = sv.logic : !hw.inout<i1>
  %c = sv.reg init %c0 : !hw.inout<i8>
}

// Struct variables have no keyword. A one-bit localparam keeps its [0:0]
// although it was measured without one. The zero-width declaration is a
// comment and still counts for the type column.
// CHECK-LABEL: module Keywords();
// CHECK-NEXT:  {{^  }}localparam [31:0]                    P = 8;
// CHECK-NEXT:  {{^  }}localparam [0:0]                     Q = 1;
// CHECK-NEXT:  {{^  }}struct packed {logic a; }            s;
// CHECK-NEXT:  {{^  }}struct packed {logic a; }            ls;
// CHECK-NEXT:  {{^  }}reg        [7:0]                     m[0:3];
// CHECK-NEXT:  {{^  }}reg                                  bit_0;
// CHECK-NEXT:  {{^  }}// Zero width: logic /*Zero Width*/                       z;
// CHECK-NEXT:  endmodule
hw.module @Keywords() {
  %P = sv.localparam 8 : i32
  %Q = sv.localparam 1 : i1
  %s = sv.reg : !hw.inout<!hw.struct<a: i1>>
  %ls = sv.logic : !hw.inout<!hw.struct<a: i1>>
  %m = sv.reg : !hw.inout<!hw.uarray<4xi8>>
  %bit = sv.reg : !hw.inout<i1>
  %z = sv.logic : !hw.inout<i0>
}

// A type of more than 32 characters does not widen the column and is
// followed by one space.
// CHECK-LABEL: module LongType();
// CHECK-NEXT:  {{^  }}struct packed {logic [7:0] alpha; logic beta; } big;
// CHECK-NEXT:  {{^  }}wire [15:0] w;
// CHECK-NEXT:  {{^  }}reg  [1:0]  r;
// CHECK-NEXT:  endmodule
hw.module @LongType() {
  %big = sv.logic : !hw.inout<!hw.struct<alpha: i8, beta: i1>>
  %w = sv.wire : !hw.inout<i16>
  %r = sv.reg : !hw.inout<i2>
}

// Both columns empty: single spaces.
// CHECK-LABEL: module NoColumns();
// CHECK-NEXT:  {{^  }}struct packed {logic [7:0] alpha; logic beta; } big;
// CHECK-NEXT:  endmodule
hw.module @NoColumns() {
  %big = sv.reg : !hw.inout<!hw.struct<alpha: i8, beta: i1>>
}

// RUN: orvix-verilog %s --lowering-options=locationCommentStyle=none | FileCheck %s --strict-whitespace

// The type column is as wide as the widest integer type printed, at every
// number of digits of the upper bound; one bit prints no range and zero
// bits print a comment, and both count for the column as printed.

// CHECK-LABEL: module W2();
// CHECK-NEXT:  {{^  }}wire [1:0] a;
// CHECK-NEXT:  {{^  }}wire       b;
hw.module @W2() {
  %a = sv.wire : !hw.inout<i2>
  %b = sv.wire : !hw.inout<i1>
}

// CHECK-LABEL: module W10();
// CHECK-NEXT:  {{^  }}wire [9:0] a;
// CHECK-NEXT:  {{^  }}wire       b;
hw.module @W10() {
  %a = sv.wire : !hw.inout<i10>
  %b = sv.wire : !hw.inout<i1>
}

// CHECK-LABEL: module W11();
// CHECK-NEXT:  {{^  }}wire [10:0] a;
// CHECK-NEXT:  {{^  }}wire        b;
hw.module @W11() {
  %a = sv.wire : !hw.inout<i11>
  %b = sv.wire : !hw.inout<i1>
}

// CHECK-LABEL: module W101();
// CHECK-NEXT:  {{^  }}wire [100:0] a;
// CHECK-NEXT:  {{^  }}wire         b;
hw.module @W101() {
  %a = sv.wire : !hw.inout<i101>
  %b = sv.wire : !hw.inout<i1>
}

// CHECK-LABEL: module W100001();
// CHECK-NEXT:  {{^  }}wire [100000:0] a;
// CHECK-NEXT:  {{^  }}wire            b;
hw.module @W100001() {
  %a = sv.wire : !hw.inout<i100001>
  %b = sv.wire : !hw.inout<i1>
}

// CHECK-LABEL: module W1();
// CHECK-NEXT:  {{^  }}wire a;
// CHECK-NEXT:  {{^  }}reg  b;
hw.module @W1() {
  %a = sv.wire : !hw.inout<i1>
  %b = sv.reg : !hw.inout<i1>
}

// CHECK-LABEL: module W0();
// CHECK-NEXT:  {{^  }}logic [1:0]          a;
// CHECK-NEXT:  {{^  }}// Zero width: logic /*Zero Width*/       b;
hw.module @W0() {
  %a = sv.logic : !hw.inout<i2>
  %b = sv.logic : !hw.inout<i0>
}

// Signed integers print the same range.
// CHECK-LABEL: module Signed();
// CHECK-NEXT:  {{^  }}wire [15:0] a;
// CHECK-NEXT:  {{^  }}wire        b;
hw.module @Signed() {
  %a = sv.wire : !hw.inout<si16>
  %b = sv.wire : !hw.inout<i1>
}

// RUN: orvix-verilog %s --verify-diagnostics --lowering-options=locationCommentStyle=none | FileCheck %s --strict-whitespace

// Binds checked as text only. A bound module whose ports are all zero-width:
// every connection is a commented line, and ");" stands on a line of its own
// so that the comments do not swallow it. A bind cannot print SV attributes:
// they are reported and the bind is printed without them.

hw.module @Zero(in %a : i0, out b : i0) {
  hw.output %a : i0
}
hw.module @Top(in %p : i0) {
  %b = hw.instance "zero" sym @zero @Zero(a: %p : i0) -> (b: i0) {doNotPrint}
}
hw.module @NoPorts() {
}
hw.module @Top2() {
  hw.instance "np" sym @np @NoPorts() -> () {doNotPrint}
}

// CHECK:      {{^}}bind Top Zero zero ({{$}}
// CHECK-NEXT: {{^  }}//.a (p){{$}}
// CHECK-NEXT: {{^  }}//.b (_zero_b){{$}}
// CHECK-NEXT: {{^}});{{$}}
// CHECK-NEXT: {{^}}bind Top2 NoPorts np ();{{$}}
sv.bind @Top::@zero
// expected-error @+1 {{SV attributes emission is unimplemented for the op}}
sv.bind @Top2::@np {sv.attributes = [#sv.attribute<"keep">]}

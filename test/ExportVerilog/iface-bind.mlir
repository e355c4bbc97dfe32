// RUN: orvix-verilog %s --lowering-options=locationCommentStyle=none | FileCheck %s --strict-whitespace
// Icarus does not read bind statements (utils/check-sv-exclusions.txt).
// RUN: orvix-verilog %s -o %t.sv && CHECK_SV_SKIP="iverilog" CHECK_SV_TOP=Top %check-sv %t.sv

// A bind names the parent, the bound module and the instance, and connects
// every port by name, aligned on the longest port name. An output that
// feeds the parent's output connects that port, one that feeds a wire
// connects the wire, an unused one says so. Zero-width ports are commented
// out and take a comma only when a real connection follows.

hw.module @Child(in %clock : i1, in %z : i0, in %data : i8, out y : i8, out unused : i1, out w : i1, out nothing : i0) {
  %c0 = hw.constant 0 : i0
  %f = hw.constant false
  hw.output %data, %f, %clock, %c0 : i8, i1, i1, i0
}

// The instance prints nothing in place.
// CHECK-LABEL: module Top(
// CHECK-NOT:   Child
// CHECK:       endmodule
hw.module @Top(in %clk : i1, in %v : i8, out o : i8, out q : i1) {
  %z = hw.constant 0 : i0
  %x = comb.xor %v, %v : i8
  %y, %u, %w, %n = hw.instance "child" sym @child @Child(clock: %clk : i1, z: %z : i0, data: %x : i8) -> (y: i8, unused: i1, w: i1, nothing: i0) {doNotPrint}
  %wire = sv.wire : !hw.inout<i1>
  sv.assign %wire, %w : i1
  %r = sv.read_inout %wire : !hw.inout<i1>
  hw.output %y, %r : i8, i1
}

// CHECK:      // ----- 8< ----- FILE "bindfile.sv" ----- 8< -----
// CHECK:      {{^}}bind Top Child child ({{$}}
// CHECK-NEXT: {{^  }}.clock   (clk),{{$}}
// CHECK-NEXT: {{^  }}//.z       (/* Zero width */),{{$}}
// CHECK-NEXT: {{^  }}.data    (v ^ v),{{$}}
// CHECK-NEXT: {{^  }}.y       (o),{{$}}
// CHECK-NEXT: {{^  }}.unused  (/* unused */),{{$}}
// CHECK-NEXT: {{^  }}.w       (wire_0){{$}}
// CHECK-NEXT: {{^  }}//.nothing (_child_nothing){{$}}
// CHECK-NEXT: {{^}});{{$}}
sv.bind @Top::@child

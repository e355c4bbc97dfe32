// RUN: orvix-verilog %s --lowering-options=locationCommentStyle=none | FileCheck %s --strict-whitespace
// RUN: orvix-verilog %s -o %t.sv && CHECK_SV_TOP=Top %check-sv %t.sv

hw.module @Leaf<WIDTH: i32 = 8, DEPTH: i32 = 2, NAME: none = "x">(
    in %a : i8, in %long_name : i1, in %z : i0, out sum : i8, out c : i1,
    out zo : i0) {
  %c0 = hw.constant 0 : i0
  hw.output %a, %long_name, %c0 : i8, i1, i0
}
hw.module @Empty() {
  hw.output
}
hw.module @Tail(in %a : i1, in %z0 : i0, in %z1 : i0) {
  hw.output
}

// Connections align one column after the longest port name. Only parameters
// that differ from the target's defaults print. An unused output prints a
// marker, one that only feeds the module's output names that port, and one
// read elsewhere connects the wire its assignment drives. A zero-width
// port is a comment line; trailing zero-width ports leave no comma behind.
// CHECK-LABEL: module Top(
// CHECK:       {{^  }}Leaf #({{$}}
// CHECK-NEXT:  {{^    }}.WIDTH(16),{{$}}
// CHECK-NEXT:  {{^    }}.NAME("y"){{$}}
// CHECK-NEXT:  {{^  }}) u0 ({{$}}
// CHECK-NEXT:  {{^    }}.a         (x),{{$}}
// CHECK-NEXT:  {{^    }}.long_name (en),{{$}}
// CHECK-NEXT:  {{^  }}//.z         (/* Zero width */),{{$}}
// CHECK-NEXT:  {{^    }}.sum       (o),{{$}}
// CHECK-NEXT:  {{^    }}.c         (/* unused */){{$}}
// CHECK-NEXT:  {{^  }}//.zo        ({{[_a-z0-9]+}}){{$}}
// CHECK-NEXT:  {{^  }});{{$}}
// CHECK-NEXT:  {{^  }}Leaf u1 ({{$}}
// CHECK-NEXT:  {{^    }}.a         (x),{{$}}
// CHECK-NEXT:  {{^    }}.long_name (en),{{$}}
// CHECK-NEXT:  {{^  }}//.z         (/* Zero width */),{{$}}
// CHECK-NEXT:  {{^    }}.sum       (w),{{$}}
// CHECK-NEXT:  {{^    }}.c         (/* unused */){{$}}
// CHECK-NEXT:  {{^  }}//.zo        ({{[_a-z0-9]+}}){{$}}
// CHECK-NEXT:  {{^  }});{{$}}
// CHECK-NEXT:  {{^  }}Empty e ();{{$}}
// CHECK-NEXT:  {{^  }}Tail t ({{$}}
// CHECK-NEXT:  {{^    }}.a  (en){{$}}
// CHECK-NEXT:  {{^  }}//.z0 (/* Zero width */){{$}}
// CHECK-NEXT:  {{^  }}//.z1 (/* Zero width */){{$}}
// CHECK-NEXT:  {{^  }});{{$}}
// CHECK:       endmodule
hw.module @Top(in %x : i8, in %en : i1, out o : i8, out p : i8) {
  %z = hw.constant 0 : i0
  %s, %c, %zo = hw.instance "u0" @Leaf<WIDTH: i32 = 16, DEPTH: i32 = 2, NAME: none = "y">(a: %x: i8, long_name: %en: i1, z: %z: i0) -> (sum: i8, c: i1, zo: i0)
  %s1, %c1, %zo1 = hw.instance "u1" @Leaf<WIDTH: i32 = 8, DEPTH: i32 = 2, NAME: none = "x">(a: %x: i8, long_name: %en: i1, z: %z: i0) -> (sum: i8, c: i1, zo: i0)
  hw.instance "e" @Empty() -> ()
  hw.instance "t" @Tail(a: %en: i1, z0: %z: i0, z1: %z: i0) -> ()
  %w = sv.wire : !hw.inout<i8>
  sv.assign %w, %s1 : i8
  %wv = sv.read_inout %w : !hw.inout<i8>
  %sum = comb.add %wv, %x : i8
  hw.output %s, %sum : i8, i8
}

// RUN: orvix-verilog %s 2>/dev/null | FileCheck %s --strict-whitespace
// RUN: orvix-verilog %s --verify-diagnostics --lowering-options=commentElsewhereBoundInstances | FileCheck %s --check-prefix=COMMENT --strict-whitespace
// RUN: orvix-verilog %s -o %t.sv 2>/dev/null && CHECK_SV_TOP=Top %check-sv %t.sv
// RUN: orvix-verilog %s --lowering-options=commentElsewhereBoundInstances -o %t.comment.sv 2>/dev/null && CHECK_SV_TOP=Top %check-sv %t.comment.sv

// CHECK-LABEL: interface Bus;
// CHECK-NEXT:  {{^  }}logic [7:0] data;{{$}}
// CHECK-NEXT:  endinterface
sv.interface @Bus {
  sv.interface.signal @data : i8
}
hw.module @Child(in %a : i1, out y : i1) {
  hw.output %a : i1
}
hw.module @Wide(in %a : i1, in %z : i0, out y : i1) {
  hw.output %a : i1
}

// Each port line ends with the location comment of what it printed; the
// header carries the instance's own. Instances bound elsewhere print nothing,
// or a commented-out copy when asked (attributes are then dropped with a
// warning).
// CHECK-LABEL: module Top(
// CHECK:       {{^  }}Bus bus();	// @[top.mlir:1:1]{{$}}
// CHECK-NEXT:  {{^  }}(* keep *){{$}}
// CHECK-NEXT:  {{^  }}Child c0 (	// @[top.mlir:2:1]{{$}}
// CHECK-NEXT:  {{^    }}.a (x ^ x),	// @[top.mlir:3:1]{{$}}
// CHECK-NEXT:  {{^    }}.y (o){{$}}
// CHECK-NEXT:  {{^  }});	// @[top.mlir:2:1]{{$}}
// CHECK-NEXT:  endmodule
// COMMENT-LABEL: module Top(
// COMMENT:       {{^  }}Bus bus();	// @[top.mlir:1:1]{{$}}
// COMMENT-NEXT:  {{^  }}// This interface is elsewhere emitted as a bind statement.{{$}}
// COMMENT-NEXT:  {{^  }}// Bus bound();	// @[top.mlir:4:1]{{$}}
// COMMENT-NEXT:  {{^  }}(* keep *){{$}}
// COMMENT-NEXT:  {{^  }}Child c0 (	// @[top.mlir:2:1]{{$}}
// COMMENT:       {{^  }}/* This instance is elsewhere emitted as a bind statement.{{$}}
// COMMENT-NEXT:  {{^    }}Child c1 (	// @[{{.+}}inst-bound.mlir:[[C1:[0-9]+:[0-9]+]]]{{$}}
// COMMENT-NEXT:  {{^      }}.a (x),{{$}}
// COMMENT-NEXT:  {{^      }}.y (/* unused *\/){{$}}
// COMMENT-NEXT:  {{^    }});	// @[{{.+}}inst-bound.mlir:[[C1]]]{{$}}
// COMMENT-NEXT:  {{^  }}*/{{$}}
// The comment stays one comment whatever the connections print: their own
// comments and verbatim text cannot end it.
// COMMENT-NEXT:  {{^  }}/* This instance is elsewhere emitted as a bind statement.{{$}}
// COMMENT-NEXT:  {{^    }}Wide c2 ({{$}}
// COMMENT-NEXT:  {{^      }}.a (/* tag *\/ x),{{$}}
// COMMENT-NEXT:  {{^    }}//.z (/* Zero width *\/),{{$}}
// COMMENT-NEXT:  {{^      }}.y (/* unused *\/){{$}}
// COMMENT-NEXT:  {{^    }});{{$}}
// COMMENT-NEXT:  {{^  }}*/{{$}}
// COMMENT-NEXT:  endmodule
hw.module @Top(in %x : i1, out o : i1) {
  %bus = sv.interface.instance sym @bus : !sv.interface<@Bus> loc("top.mlir":1:1)
  %bound = sv.interface.instance sym @bound {doNotPrint} : !sv.interface<@Bus> loc("top.mlir":4:1)
  %v = comb.xor %x, %x : i1 loc("top.mlir":3:1)
  %y = hw.instance "c0" @Child(a: %v: i1) -> (y: i1) {sv.attributes = [#sv.attribute<"keep">]} loc("top.mlir":2:1)
  // expected-warning @+1 {{is emitted as a bind statement but has SV attributes. The attributes will not be emitted.}}
  %unused = hw.instance "c1" sym @c1 @Child(a: %x: i1) -> (y: i1) {doNotPrint, sv.attributes = [#sv.attribute<"keep">]}
  %tagged = sv.verbatim.expr "/* tag */ {{0}}"(%x) : (i1) -> i1 loc(unknown)
  %z = hw.constant 0 : i0 loc(unknown)
  %unused2 = hw.instance "c2" sym @c2 @Wide(a: %tagged: i1, z: %z: i0) -> (y: i1) {doNotPrint} loc(unknown)
  hw.output %y : i1
}

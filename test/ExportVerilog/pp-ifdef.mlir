// RUN: orvix-verilog %s --lowering-options=locationCommentStyle=none | FileCheck %s --strict-whitespace
// RUN: orvix-verilog %s --lowering-options=locationCommentStyle=none -o %t.sv && %check-sv %t.sv

sv.macro.decl @USE_GATES
sv.macro.decl @FAST verilog "FAST_SIM"
sv.macro.decl @PICK(["a", "b"])
sv.macro.decl @WIDTH
sv.macro.decl @SHOW(["x"])

// CHECK-LABEL: `define PICK(a, b) ((a) ^ (b))
// CHECK-NEXT:  `define WIDTH{{$}}
// CHECK-NEXT:  `define SHOW(x) x = 1'b0;
// CHECK-NEXT:  `ifdef USE_GATES{{$}}
// CHECK-NEXT:  {{^  }}`ifndef FAST_SIM{{$}}
// CHECK-NEXT:  {{^    }}`_ERROR{{$}}
// CHECK-NEXT:  {{^    }}`_ERROR_stop{{$}}
// CHECK-NEXT:  {{^  }}`endif // not def FAST_SIM{{$}}
// CHECK-NEXT:  `endif // USE_GATES{{$}}
sv.macro.def @PICK "((a) ^ (b))"
sv.macro.def @WIDTH ""
sv.macro.def @SHOW "x = 1'b0;"
sv.ifdef @USE_GATES {
  sv.ifdef @FAST {
  } else {
    sv.macro.error
    sv.macro.error "stop"
  }
}

// An empty then branch turns into `ifndef (no `else line); an empty else
// block after a real then branch keeps its `else line; nested directives
// indent. A module-level ifdef measures its own declaration columns.
// CHECK-LABEL: module Top(
// CHECK:       {{^  }}`ifdef USE_GATES{{$}}
// CHECK-NEXT:  {{^    }}wire w = a;{{$}}
// CHECK-NEXT:  {{^    }}`ifndef FAST_SIM{{$}}
// CHECK-NEXT:  {{^      }}assign ow = b;{{$}}
// CHECK-NEXT:  {{^    }}`endif // not def FAST_SIM{{$}}
// CHECK-NEXT:  {{^  }}`else  // USE_GATES{{$}}
// CHECK-NEXT:  {{^    }}assign ow = a;{{$}}
// CHECK-NEXT:  {{^  }}`endif // USE_GATES{{$}}
// CHECK-NEXT:  {{^  }}`ifdef FAST_SIM{{$}}
// CHECK-NEXT:  {{^    }}reg [7:0] r;{{$}}
// CHECK-NEXT:  {{^  }}`else  // FAST_SIM{{$}}
// CHECK-NEXT:  {{^  }}`endif // FAST_SIM{{$}}
// CHECK-NEXT:  {{^  }}`ifndef USE_GATES{{$}}
// CHECK-NEXT:  {{^  }}`endif // not def USE_GATES{{$}}
// CHECK-NEXT:  {{^  }}reg  x;{{$}}
// CHECK-NEXT:  {{^  }}always_comb begin{{$}}
// CHECK:       {{^    }}`ifdef USE_GATES{{$}}
// CHECK-NEXT:  {{^      }}x = 1'h0;{{$}}
// CHECK-NEXT:  {{^      }}x = 1'h1;{{$}}
// CHECK-NEXT:  {{^    }}`endif // USE_GATES{{$}}
// CHECK-NEXT:  {{^  }}end // always_comb{{$}}
hw.module @Top(in %a : i1, in %b : i1, out o : i1) {
  %false = hw.constant false
  %true = hw.constant true
  %ow = sv.wire : !hw.inout<i1>
  sv.ifdef @USE_GATES {
    %w = sv.wire : !hw.inout<i1>
    sv.assign %w, %a : i1
    sv.ifdef @FAST {
    } else {
      sv.assign %ow, %b : i1
    }
  } else {
    sv.assign %ow, %a : i1
  }
  sv.ifdef @FAST {
    %r = sv.reg : !hw.inout<i8>
  } else {
  }
  sv.ifdef @USE_GATES {
  }
  %x = sv.reg : !hw.inout<i1>
  sv.alwayscomb {
    sv.bpassign %x, %a : i1
    sv.ifdef.procedural @USE_GATES {
      sv.bpassign %x, %false : i1
      sv.bpassign %x, %true : i1
    }
  }
  %ov = sv.read_inout %ow : !hw.inout<i1>
  hw.output %ov : i1
}

// Statement macros print their operands and no semicolon.
// CHECK-LABEL: module Refs(
// CHECK:       {{^  }}initial begin{{$}}
// CHECK-NEXT:  {{^    }}`SHOW(r){{$}}
// CHECK-NEXT:  {{^    }}`WIDTH{{$}}
// CHECK-NEXT:  {{^  }}end // initial{{$}}
// CHECK-NEXT:  endmodule
hw.module @Refs(in %a : i1) {
  %r = sv.reg : !hw.inout<i1>
  sv.initial {
    sv.macro.ref @SHOW(%r) : !hw.inout<i1>
    sv.macro.ref @WIDTH()
  }
}

// RUN: orvix-verilog %s --lowering-options=locationCommentStyle=none | FileCheck %s --strict-whitespace
// RUN: orvix-verilog %s -o %t.sv && %check-sv %t.sv

// Else-if chains: an else block whose only statement is an attribute-free
// if continues the chain (expressions beside it do not count); an if with
// attributes, or two statements, nest under "else". An empty else block
// still prints "else begin" / "end".
// CHECK-LABEL: module Ifs(
// CHECK:       {{^  }}always_comb begin{{$}}
// CHECK-NEXT:  {{^    }}x = 2'h0;{{$}}
// CHECK-NEXT:  {{^    }}if (a){{$}}
// CHECK-NEXT:  {{^      }}x = 2'h0;{{$}}
// CHECK-NEXT:  {{^    }}else if (a ^ b){{$}}
// CHECK-NEXT:  {{^      }}x = 2'h1;{{$}}
// CHECK-NEXT:  {{^    }}else if (c) begin{{$}}
// CHECK-NEXT:  {{^      }}x = 2'h2;{{$}}
// CHECK-NEXT:  {{^      }}x = 2'h3;{{$}}
// CHECK-NEXT:  {{^    }}end{{$}}
// CHECK-NEXT:  {{^    }}else begin{{$}}
// CHECK-NEXT:  {{^      }}(* full *){{$}}
// CHECK-NEXT:  {{^      }}if (b){{$}}
// CHECK-NEXT:  {{^        }}x = 2'h0;{{$}}
// CHECK-NEXT:  {{^    }}end{{$}}
// CHECK-NEXT:  {{^    }}if (c) begin{{$}}
// CHECK-NEXT:  {{^      }}if (a){{$}}
// CHECK-NEXT:  {{^        }}x = 2'h1;{{$}}
// CHECK-NEXT:  {{^    }}end{{$}}
// CHECK-NEXT:  {{^    }}else begin{{$}}
// CHECK-NEXT:  {{^      }}if (a){{$}}
// CHECK-NEXT:  {{^        }}x = 2'h2;{{$}}
// CHECK-NEXT:  {{^      }}if (b){{$}}
// CHECK-NEXT:  {{^        }}x = 2'h3;{{$}}
// CHECK-NEXT:  {{^    }}end{{$}}
// CHECK-NEXT:  {{^    }}if (b) begin{{$}}
// CHECK-NEXT:  {{^    }}end{{$}}
// CHECK-NEXT:  {{^    }}else begin{{$}}
// CHECK-NEXT:  {{^    }}end{{$}}
// CHECK-NEXT:  {{^  }}end // always_comb{{$}}
hw.module @Ifs(in %a : i1, in %b : i1, in %c : i1) {
  %c0 = hw.constant 0 : i2
  %c1 = hw.constant 1 : i2
  %c2 = hw.constant 2 : i2
  %c3 = hw.constant 3 : i2
  %x = sv.reg : !hw.inout<i2>
  sv.alwayscomb {
    sv.bpassign %x, %c0 : i2
    sv.if %a {
      sv.bpassign %x, %c0 : i2
    } else {
      %ab = comb.xor %a, %b : i1
      sv.if %ab {
        sv.bpassign %x, %c1 : i2
      } else {
        sv.if %c {
          sv.bpassign %x, %c2 : i2
          sv.bpassign %x, %c3 : i2
        } else {
          sv.if %b {
            sv.bpassign %x, %c0 : i2
          } {sv.attributes = [#sv.attribute<"full">]}
        }
      }
    }
    sv.if %c {
      sv.if %a {
        sv.bpassign %x, %c1 : i2
      }
    } else {
      sv.if %a {
        sv.bpassign %x, %c2 : i2
      }
      sv.if %b {
        sv.bpassign %x, %c3 : i2
      }
    }
    sv.if %b {
    } else {
    }
  }
}

// Case styles, qualifiers and every pattern kind. Bit patterns print their
// width and one letter per bit from the top; expression patterns take the
// case values in order; enum patterns print the legalized field name (the
// anonymous enum became a typedef whose constants carry its name).
// CHECK-LABEL: module Cases(
// CHECK:       {{^  }}always_comb begin{{$}}
// CHECK-NEXT:  {{^    }}y = 4'h0;{{$}}
// CHECK-NEXT:  {{^    }}casez (s){{$}}
// CHECK-NEXT:  {{^      }}4'b01zz:{{$}}
// CHECK-NEXT:  {{^        }}y = 4'h1;{{$}}
// CHECK-NEXT:  {{^      }}4'b1z01:{{$}}
// CHECK-NEXT:  {{^        }}y = 4'h2;{{$}}
// CHECK-NEXT:  {{^      }}default: begin{{$}}
// CHECK-NEXT:  {{^      }}end{{$}}
// CHECK-NEXT:  {{^    }}endcase{{$}}
// CHECK-NEXT:  {{^    }}unique casez (s){{$}}
// CHECK-NEXT:  {{^      }}4'b1z1z: begin{{$}}
// CHECK-NEXT:  {{^        }}y = 4'h1;{{$}}
// CHECK-NEXT:  {{^        }}y = s;{{$}}
// CHECK-NEXT:  {{^      }}end{{$}}
// CHECK-NEXT:  {{^      }}default:{{$}}
// CHECK-NEXT:  {{^        }}y = 4'h2;{{$}}
// CHECK-NEXT:  {{^    }}endcase{{$}}
// CHECK-NEXT:  {{^    }}priority case (s){{$}}
// CHECK-NEXT:  {{^      }}v:{{$}}
// CHECK-NEXT:  {{^        }}y = 4'h1;{{$}}
// CHECK-NEXT:  {{^      }}s ^ v:{{$}}
// CHECK-NEXT:  {{^        }}y = 4'h2;{{$}}
// CHECK-NEXT:  {{^    }}endcase{{$}}
// CHECK-NEXT:  {{^    }}unique0 case (e){{$}}
// CHECK-NEXT:  {{^      }}enum0_B:{{$}}
// CHECK-NEXT:  {{^        }}y = 4'h1;{{$}}
// CHECK-NEXT:  {{^      }}enum0_A:{{$}}
// CHECK-NEXT:  {{^        }}y = 4'h2;{{$}}
// CHECK-NEXT:  {{^    }}endcase{{$}}
// CHECK-NEXT:  {{^    }}case (s){{$}}
// CHECK-NEXT:  {{^      }}default: ;{{$}}
// CHECK-NEXT:  {{^    }}endcase{{$}}
// CHECK-NEXT:  {{^    }}unique0 casez (v){{$}}
// CHECK-NEXT:  {{^      }}default: ;{{$}}
// CHECK-NEXT:  {{^    }}endcase{{$}}
// CHECK-NEXT:  {{^  }}end // always_comb{{$}}
hw.module @Cases(in %s : i4, in %v : i4, in %e : !hw.enum<A, B>) {
  %c0 = hw.constant 0 : i4
  %c1 = hw.constant 1 : i4
  %c2 = hw.constant 2 : i4
  %y = sv.reg : !hw.inout<i4>
  sv.alwayscomb {
    sv.bpassign %y, %c0 : i4
    sv.case casez %s : i4
    case b01zz: {
      sv.bpassign %y, %c1 : i4
    }
    case b1z01: {
      sv.bpassign %y, %c2 : i4
    }
    case default: {
    }
    sv.case unique casez %s : i4
    case b1z1z: {
      sv.bpassign %y, %c1 : i4
      sv.bpassign %y, %s : i4
    }
    case default: {
      sv.bpassign %y, %c2 : i4
    }
    %sv = comb.xor %s, %v : i4
    sv.case priority %s : i4
    case %v: {
      sv.bpassign %y, %c1 : i4
    }
    case %sv: {
      sv.bpassign %y, %c2 : i4
    }
    sv.case unique0 %e : !hw.enum<A, B>
    case enum <B, !hw.enum<A, B>>: {
      sv.bpassign %y, %c1 : i4
    }
    case enum <A, !hw.enum<A, B>>: {
      sv.bpassign %y, %c2 : i4
    }
    // A case without items has no legal text; an empty default does the
    // same nothing.
    sv.case %s : i4
    sv.case unique0 casez %v : i4
  }
}

// A case over a zero-width value: the value has no text and its only value
// matches every zero-width pattern, so one-bit zeros stand for both and
// every item but the default still matches.
// CHECK-LABEL: module ZeroWidthCase(
// CHECK:       {{^    }}case (/*Zero width*/ 1'b0){{$}}
// CHECK-NEXT:  {{^      }}/*Zero width*/ 1'b0:{{$}}
// CHECK-NEXT:  {{^        }}y = 4'h1;{{$}}
// CHECK-NEXT:  {{^      }}default:{{$}}
// CHECK-NEXT:  {{^        }}y = 4'h2;{{$}}
// CHECK-NEXT:  {{^    }}endcase{{$}}
// CHECK-NEXT:  {{^    }}unique case (/*Zero width*/ 1'b0){{$}}
// CHECK-NEXT:  {{^      }}/*Zero width*/ 1'b0:{{$}}
// CHECK-NEXT:  {{^        }}y = 4'h1;{{$}}
// CHECK-NEXT:  {{^      }}default:{{$}}
// CHECK-NEXT:  {{^        }}y = 4'h2;{{$}}
// CHECK-NEXT:  {{^    }}endcase{{$}}
hw.module @ZeroWidthCase(in %z : i0, in %w : i0) {
  %c1 = hw.constant 1 : i4
  %c2 = hw.constant 2 : i4
  %y = sv.reg : !hw.inout<i4>
  sv.alwayscomb {
    sv.case %z : i0
    case b: {
      sv.bpassign %y, %c1 : i4
    }
    case default: {
      sv.bpassign %y, %c2 : i4
    }
    sv.case unique %z : i0
    case %w: {
      sv.bpassign %y, %c1 : i4
    }
    case default: {
      sv.bpassign %y, %c2 : i4
    }
  }
}

// The loop variable is declared in the header with its dimensions; the body
// always has begin/end. Ordered
// groups print their statements as part of the enclosing block.
// CHECK-LABEL: module Loops(
// CHECK:       {{^  }}initial begin{{$}}
// CHECK-NEXT:  {{^    }}for (logic [3:0] i = 4'h0; i < 4'h8; i += 4'h1) begin{{$}}
// CHECK-NEXT:  {{^      }}m = i;{{$}}
// CHECK-NEXT:  {{^      }}m = i + 4'h1;{{$}}
// CHECK-NEXT:  {{^    }}end{{$}}
// CHECK-NEXT:  {{^  }}end // initial{{$}}
// CHECK-NEXT:  {{^  }}assign w = m;{{$}}
// CHECK-NEXT:  {{^  }}assign w = 4'h0;{{$}}
// CHECK-NEXT:  endmodule
hw.module @Loops() {
  %c0 = hw.constant 0 : i4
  %c1 = hw.constant 1 : i4
  %c8 = hw.constant 8 : i4
  %m = sv.reg : !hw.inout<i4>
  %w = sv.wire : !hw.inout<i4>
  sv.initial {
    sv.for %i = %c0 to %c8 step %c1 : i4 {
      sv.bpassign %m, %i : i4
      %next = comb.add %i, %c1 : i4
      sv.bpassign %m, %next : i4
    }
  }
  %mv = sv.read_inout %m : !hw.inout<i4>
  sv.ordered {
    sv.assign %w, %mv : i4
    sv.assign %w, %c0 : i4
  }
}

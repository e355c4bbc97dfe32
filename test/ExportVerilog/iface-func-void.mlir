// RUN: orvix-verilog %s --lowering-options=locationCommentStyle=none | FileCheck %s --strict-whitespace
// RUN: orvix-verilog %s | FileCheck %s --check-prefix=LOC
// Icarus rejects function output arguments and DPI imports; Yosys rejects
// void functions and DPI imports (utils/check-sv-exclusions.txt).
// RUN: orvix-verilog %s -o %t.sv && CHECK_SV_SKIP="iverilog yosys" CHECK_SV_TOP=User %check-sv %t.sv

// Functions without a returned value are "void"; output ports are output
// arguments, which a call fills with the variables that receive them. A
// declaration without body prints nothing, but its DPI import prints the
// whole signature with two-state types, after the linkage name if any.

// CHECK-LABEL: function automatic void split(
// CHECK-NEXT:  {{^  }}input  [7:0] v,{{$}}
// CHECK-NEXT:  {{^  }}output [3:0] hi,{{$}}
// CHECK-NEXT:  {{^               }}lo{{$}}
// CHECK-NEXT:  );
// CHECK-EMPTY:
// CHECK-NEXT:  {{^  }}hi = v[7:4];{{$}}
// CHECK-NEXT:  {{^  }}lo = v[3:0];{{$}}
// CHECK-NEXT:  endfunction
// CHECK-NEXT:  function automatic logic [3:0] low_and_high(
// CHECK-NEXT:  {{^  }}input  [7:0] v,{{$}}
// CHECK-NEXT:  {{^  }}output [3:0] hi{{$}}
// CHECK-NEXT:  );
// CHECK-EMPTY:
// CHECK-NEXT:  {{^  }}low_and_high = v[3:0];{{$}}
// CHECK-NEXT:  {{^  }}hi = v[7:4];{{$}}
// CHECK-NEXT:  endfunction
// CHECK-NEXT:  function automatic void nothing();{{$}}
// CHECK-NEXT:  endfunction
// CHECK-NOT:   c_model
// CHECK:       import "DPI-C" context c_model_fn = function int c_model(
// CHECK-NEXT:  {{^  }}input  byte a,{{$}}
// CHECK-NEXT:  {{^  }}input  bit  b,{{$}}
// CHECK-NEXT:  {{^  }}output byte c{{$}}
// CHECK-NEXT:  );
// CHECK-EMPTY:
// CHECK-EMPTY:
// CHECK-NEXT:  import "DPI-C" context function void tick();{{$}}
// CHECK-EMPTY:
// CHECK-NEXT:  module User(
sv.func @split(in %v : i8, out hi : i4, out lo : i4) {
  %h = comb.extract %v from 4 : (i8) -> i4
  %l = comb.extract %v from 0 : (i8) -> i4
  sv.return %h, %l : i4, i4
}
sv.func @low_and_high(in %v : i8, out lo : i4 {sv.func.explicitly_returned}, out hi : i4) {
  %h = comb.extract %v from 4 : (i8) -> i4
  %l = comb.extract %v from 0 : (i8) -> i4
  sv.return %l, %h : i4, i4
}
sv.func @nothing() {
  sv.return
}
sv.func private @c_model(in %a : i8, in %b : i1, out c : i8, out r : i32 {sv.func.explicitly_returned}) loc("model.mlir":1:1)
sv.func.dpi.import linkage "c_model_fn" @c_model
sv.func private @tick()
sv.func.dpi.import @tick

// CHECK:       {{^  }}always_comb begin{{$}}
// CHECK-NEXT:  {{^    }}split(x, h, l);{{$}}
// CHECK-NEXT:  {{^    }}l2 = low_and_high(x, h2);{{$}}
// CHECK-NEXT:  {{^    }}nothing();{{$}}
// CHECK-NEXT:  {{^    }}r = c_model(x, 1'h1, c);{{$}}
// CHECK-NEXT:  {{^    }}tick();{{$}}
// CHECK-NEXT:  {{^  }}end // always_comb{{$}}

// A call carries the location comment of the call and of the operations
// printed into it; an import shows the imported function's location.
// LOC:      {{^}}import "DPI-C" context c_model_fn = function int c_model(	// @[model.mlir:1:1]{{$}}
// LOC:      {{^    }}r = c_model(x, 1'h1, c);	// @[user.mlir:2:2, :3:3]{{$}}
hw.module @User(in %x : i8, out o : i4, out p : i32) {
  %h = sv.logic : !hw.inout<i4>
  %l = sv.logic : !hw.inout<i4>
  %h2 = sv.logic : !hw.inout<i4>
  %l2 = sv.logic : !hw.inout<i4>
  %r = sv.logic : !hw.inout<i32>
  %c = sv.logic : !hw.inout<i8>
  sv.alwayscomb {
    %true = hw.constant true loc("user.mlir":2:2)
    %hv, %lv = sv.func.call.procedural @split(%x) : (i8) -> (i4, i4)
    sv.bpassign %h, %hv : i4
    sv.bpassign %l, %lv : i4
    %lo2, %hi2 = sv.func.call.procedural @low_and_high(%x) : (i8) -> (i4, i4)
    sv.bpassign %l2, %lo2 : i4
    sv.bpassign %h2, %hi2 : i4
    sv.func.call.procedural @nothing() : () -> ()
    %cv, %rv = sv.func.call.procedural @c_model(%x, %true) : (i8, i1) -> (i8, i32) loc("user.mlir":3:3)
    sv.bpassign %c, %cv : i8
    sv.bpassign %r, %rv : i32
    sv.func.call.procedural @tick() : () -> ()
  }
  %a = sv.read_inout %h : !hw.inout<i4>
  %b = sv.read_inout %l : !hw.inout<i4>
  %o = comb.xor %a, %b : i4
  %rr = sv.read_inout %r : !hw.inout<i32>
  hw.output %o, %rr : i4, i32
}

// RUN: orvix-verilog %s --lowering-options=locationCommentStyle=none | FileCheck %s --strict-whitespace
// RUN: orvix-verilog %s -o %t.sv && CHECK_SV_TOP=User %check-sv %t.sv
// RUN: CHECK_SV_TOP=ZeroArgs %check-sv %t.sv

// Functions with an explicitly returned value: the value's type is the
// return type, the returned port is assigned under the function's name, and
// variables of the body are plain "logic". A continuous call with a returned
// value is an "assign" to the wire that receives it; a procedural call
// assigns without the keyword.

// CHECK-LABEL: function automatic logic [7:0] add(
// CHECK-NEXT:  {{^  }}input [7:0] a,{{$}}
// CHECK-NEXT:  {{^              }}b{{$}}
// CHECK-NEXT:  );
// CHECK-EMPTY:
// CHECK-NEXT:  {{^  }}logic [7:0] t;{{$}}
// CHECK-NEXT:  {{^  }}t = a + b;{{$}}
// CHECK-NEXT:  {{^  }}t = t ^ a;{{$}}
// CHECK-NEXT:  {{^  }}add = t;{{$}}
// CHECK-NEXT:  endfunction
// CHECK-NEXT:  function automatic logic parity(
// CHECK-NEXT:  {{^  }}input [7:0] x{{$}}
// CHECK-NEXT:  );
// CHECK-EMPTY:
// CHECK-NEXT:  {{^  }}parity = ^x;{{$}}
// CHECK-NEXT:  endfunction
sv.func @add(in %a : i8, in %b : i8, out sum : i8 {sv.func.explicitly_returned}) {
  %t = sv.logic : !hw.inout<i8>
  %s = comb.add %a, %b : i8
  sv.bpassign %t, %s : i8
  %t1 = sv.read_inout %t : !hw.inout<i8>
  %m = comb.xor %t1, %a : i8
  sv.bpassign %t, %m : i8
  %r = sv.read_inout %t : !hw.inout<i8>
  sv.return %r : i8
}
sv.func @parity(in %x : i8, out p : i1 {sv.func.explicitly_returned}) {
  %p = comb.parity %x : i8
  sv.return %p : i1
}

// CHECK-LABEL: module User(
// CHECK:       {{^  }}wire  [7:0] sum;{{$}}
// CHECK-NEXT:  {{^  }}assign sum = add(x, y);{{$}}
// CHECK-NEXT:  {{^  }}logic       p;{{$}}
// CHECK-NEXT:  {{^  }}always_comb begin{{$}}
// CHECK-NEXT:  {{^    }}p = parity(sum);{{$}}
// CHECK-NEXT:  {{^  }}end // always_comb{{$}}
// CHECK-NEXT:  {{^  }}assign o = sum;{{$}}
// CHECK-NEXT:  {{^  }}assign q = p;{{$}}
hw.module @User(in %x : i8, in %y : i8, out o : i8, out q : i1) {
  %sum = sv.wire : !hw.inout<i8>
  %s = sv.func.call @add(%x, %y) : (i8, i8) -> i8
  sv.assign %sum, %s : i8
  %sv = sv.read_inout %sum : !hw.inout<i8>
  %p = sv.logic : !hw.inout<i1>
  sv.alwayscomb {
    %r = sv.func.call.procedural @parity(%sv) : (i8) -> i1
    sv.bpassign %p, %r : i1
  }
  %pv = sv.read_inout %p : !hw.inout<i1>
  hw.output %sv, %pv : i8, i1
}

// A zero-width argument is commented out of the signature, and a call
// passes nothing for it.
// CHECK-LABEL: function automatic logic [7:0] pick(
// CHECK-NEXT:  {{^  }}// input /*Zero Width*/ z,{{$}}
// CHECK-NEXT:  {{^     }}input [7:0]          x{{$}}
// CHECK-LABEL: module ZeroArgs(
// CHECK:       {{^  }}assign r = pick(x);{{$}}
sv.func @pick(in %z : i0, in %x : i8, out r : i8 {sv.func.explicitly_returned}) {
  sv.return %x : i8
}
hw.module @ZeroArgs(in %x : i8, in %z : i0, out o : i8) {
  %r = sv.wire : !hw.inout<i8>
  %c = sv.func.call @pick(%z, %x) : (i0, i8) -> i8
  sv.assign %r, %c : i8
  %rv = sv.read_inout %r : !hw.inout<i8>
  hw.output %rv : i8
}

// RUN: orvix-verilog %s --lowering-options=locationCommentStyle=none | FileCheck %s --strict-whitespace
// RUN: orvix-verilog %s | FileCheck %s --check-prefix=LOC
// Yosys rejects "inout" in a modport (utils/check-sv-exclusions.txt).
// RUN: orvix-verilog %s -o %t.sv && CHECK_SV_SKIP="yosys" %check-sv %t.sv

// Interfaces: comment and attributes above, one signal per line with its
// packed and unpacked type (zero-width signals commented out), modports
// naming signals by their Verilog names, and one blank line after
// "endinterface". Members are named per interface, so two interfaces may
// share a signal name while a keyword is renamed in both declaration and
// uses.

// CHECK-LABEL: // A bus
// CHECK-NEXT:  // with two lines
// CHECK-NEXT:  (* keep_hierarchy *)
// CHECK-NEXT:  interface Bus;
// CHECK-NEXT:  {{^  }}logic [7:0] data;{{$}}
// CHECK-NEXT:  {{^  }}(* mark *){{$}}
// CHECK-NEXT:  {{^  }}logic valid;{{$}}
// CHECK-NEXT:  {{^  }}logic [1:0] lanes[0:3];{{$}}
// CHECK-NEXT:  {{^  }}// logic /*Zero Width*/ empty;{{$}}
// CHECK-NEXT:  {{^  }}logic [3:0] reg_0;{{$}}
// CHECK-NEXT:  {{^  }}modport sink(input data, output valid, input reg_0);{{$}}
// CHECK-NEXT:  {{^  }}modport source(output data, inout valid);{{$}}
// CHECK-NEXT:  {{^  }}modport narrow(input data);{{$}}
// CHECK-NEXT:  {{^  }}// Zero width: modport hollow(output empty);{{$}}
// CHECK-NEXT:  endinterface
// CHECK-EMPTY:
// CHECK-NEXT:  interface wire_0;
// CHECK-NEXT:  {{^  }}logic [7:0] data;{{$}}
// CHECK-NEXT:  {{^  }}logic reg_0;{{$}}
// CHECK-NEXT:  endinterface
// CHECK-EMPTY:
// CHECK-NEXT:  module Top(
// CHECK:       {{^  }}Bus bus();{{$}}
// CHECK-NEXT:  {{^  }}wire_0 other();{{$}}
// CHECK-NEXT:  {{^  }}assign bus.data = v;{{$}}
// CHECK-NEXT:  {{^  }}assign bus.reg_0 = v[3:0];{{$}}
// CHECK-NEXT:  {{^  }}assign other.reg_0 = v[7];{{$}}
// CHECK-NEXT:  {{^  }}// Zero width: assign bus.empty = z;{{$}}
// CHECK-NEXT:  {{^  }}// Zero width: assign bus.empty = /*Zero width*/;{{$}}
// CHECK-NEXT:  endmodule

// Interface members and signal assignments carry no location comments.
// LOC:      {{^}}interface Bus;{{$}}
// LOC-NEXT: {{^  }}logic [7:0] data;{{$}}
// LOC:      {{^  }}assign bus.data = v;{{$}}
sv.interface @Bus {
  sv.interface.signal @data : i8
  sv.interface.signal @valid {sv.attributes = [#sv.attribute<"mark">]} : i1
  sv.interface.signal @lanes : !hw.uarray<4xi2>
  sv.interface.signal @empty : i0
  sv.interface.signal @reg : i4
  sv.interface.modport @sink (input @data, output @valid, input @reg)
  sv.interface.modport @source (output @data, inout @valid)
  // A zero-width signal is left out of a modport; a modport of zero-width
  // signals alone would have an empty list and is commented out.
  sv.interface.modport @narrow (output @empty, input @data)
  sv.interface.modport @hollow (output @empty)
} {comment = "A bus\nwith two lines", sv.attributes = [#sv.attribute<"keep_hierarchy">]}

sv.interface @wire {
  sv.interface.signal @data : i8
  sv.interface.signal @reg : i1
}

hw.module @Top(in %v : i8, in %z : i0) {
  %bus = sv.interface.instance sym @bus : !sv.interface<@Bus>
  %other = sv.interface.instance name "other" : !sv.interface<@wire>
  sv.interface.signal.assign %bus(@data) = %v : !sv.interface<@Bus>, i8
  %low = comb.extract %v from 0 : (i8) -> i4
  sv.interface.signal.assign %bus(@reg) = %low : !sv.interface<@Bus>, i4
  %top = comb.extract %v from 7 : (i8) -> i1
  sv.interface.signal.assign %other(@reg) = %top : !sv.interface<@wire>, i1
  // A zero-width signal is commented out, and so is what drives it.
  sv.interface.signal.assign %bus(@empty) = %z : !sv.interface<@Bus>, i0
  %c0 = hw.constant 0 : i0
  sv.interface.signal.assign %bus(@empty) = %c0 : !sv.interface<@Bus>, i0
}

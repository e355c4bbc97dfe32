// RUN: orvix-verilog %s --lowering-options=locationCommentStyle=none | FileCheck %s --strict-whitespace
// Icarus reads no port of interface or modport type (utils/check-sv-exclusions.txt).
// RUN: orvix-verilog %s -o %t.sv && CHECK_SV_SKIP="iverilog" CHECK_SV_TOP=Top %check-sv %t.sv

// Interface members live in their interface's scope: members named like a
// macro, an external module or a module shadow none of them. Reads of a
// signal and modports of an instance print, under the members' legal names, as "instance.member".

// CHECK-LABEL: interface Bus;
// CHECK:       module Top(
// CHECK:       {{^  }}Bus bus();{{$}}
// CHECK-NEXT:  {{^  }}`ifdef WIDTH_MACRO{{$}}
// CHECK-NEXT:  {{^    }}// ExtVerilog{{$}}
// CHECK-NEXT:  {{^  }}`endif // WIDTH_MACRO{{$}}
// CHECK-NEXT:  {{^  }}Leaf l ({{$}}
// CHECK:       {{^  }}Consumer c ({{$}}
// CHECK-NEXT:  {{^    }}.p (bus.sink){{$}}
// CHECK-NEXT:  {{^  }});{{$}}
// CHECK-NEXT:  {{^  }}assign v = bus.valid & bus.reg_0;{{$}}
// CHECK:       FILE "leaf.sv"
// CHECK:       module Leaf(
sv.interface @Bus {
  sv.interface.signal @W : i8
  sv.interface.signal @Leaf : i1
  sv.interface.signal @Ext : i1
  sv.interface.signal @valid : i1
  sv.interface.signal @reg : i1
  sv.interface.modport @sink (input @W, output @valid)
}
sv.macro.decl @W verilog "WIDTH_MACRO"
hw.module.extern @Ext() attributes {verilogName = "ExtVerilog"}
hw.module @Leaf(in %a : i1) {
  hw.output
}
hw.module @Consumer(in %p : !sv.modport<@Bus::@sink>) {
  hw.output
}
hw.module @Top(in %a : i1, out v : i1) {
  %bus = sv.interface.instance sym @bus : !sv.interface<@Bus>
  sv.ifdef @W {
    sv.verbatim "// {{0}}" symbols [@Ext]
  }
  hw.instance "l" @Leaf(a: %a : i1) -> ()
  %mp = sv.modport.get %bus @sink : !sv.interface<@Bus> -> !sv.modport<@Bus::@sink>
  hw.instance "c" @Consumer(p: %mp : !sv.modport<@Bus::@sink>) -> ()
  %v = sv.interface.signal.read %bus(@valid) : !sv.interface<@Bus> -> i1
  %r = sv.interface.signal.read %bus(@reg) : !sv.interface<@Bus> -> i1
  %vr = comb.and %v, %r : i1
  hw.output %vr : i1
}
emit.file "leaf.sv" {
  emit.ref @Leaf
}

// RUN: orvix-opt --test-legalize-names --verify-diagnostics %s | FileCheck %s

// Global names: modules, external modules, interfaces and their members,
// parameters, names reserved by the design and enum prefixes.

// A legal, free module name gets no "verilogName".
// CHECK-LABEL: hw.module @Legal
// CHECK-NOT:   verilogName
// CHECK-SAME:  {
hw.module @Legal(in %a : i1) {
  hw.output
}

// A keyword gets another name; the symbol name stays.
// CHECK-LABEL: hw.module @module()
// CHECK-SAME:  attributes {verilogName = "module_0"}
hw.module @module() {
  hw.output
}

// Named like the Verilog name of an external module declared later: the
// external module keeps its name, this one moves.
// CHECK-LABEL: hw.module @Ext()
// CHECK-SAME:  attributes {verilogName = "Ext_0"}
hw.module @Ext() {
  hw.output
}

// Named like a later generated module.
// CHECK-LABEL: hw.module @ExtV()
// CHECK-SAME:  attributes {verilogName = "ExtV_0"}
hw.module @ExtV() {
  hw.output
}

// Named like a reserved name.
// CHECK-LABEL: hw.module @RSV()
// CHECK-SAME:  attributes {verilogName = "RSV_0"}
hw.module @RSV() {
  hw.output
}

// The suffix of the keyword module is taken too: the counter moves on.
// CHECK-LABEL: hw.module @module_0()
// CHECK-SAME:  attributes {verilogName = "module_0_0"}
hw.module @module_0() {
  hw.output
}

// Parameters have their own scope: one named like a module stays, a
// keyword and the name it would move to get distinct names, kept out of the
// IR.
// CHECK-LABEL: hw.module @Params<Legal: i32 = 1, wire: i32 = 2, wire_0: i32 = 3, RSV: i32 = 4>()
// CHECK-NOT:   verilogName
// CHECK-SAME:  {
// expected-remark @below {{parameter "wire" is named "wire_0"}}
// expected-remark @below {{parameter "wire_0" is named "wire_0_0"}}
hw.module @Params<Legal: i32 = 1, wire: i32 = 2, wire_0: i32 = 3, RSV: i32 = 4>() {
  hw.output
}

// CHECK-LABEL: hw.module.extern @ExtSym0()
// CHECK-SAME:  attributes {verilogName = "Ext"}
hw.module.extern @ExtSym0() attributes {verilogName = "Ext"}
hw.generator.schema @Schema, "Gen", []
// CHECK-LABEL: hw.module.generated @ExtSym1, @Schema()
// CHECK-SAME:  attributes {verilogName = "ExtV"}
hw.module.generated @ExtSym1, @Schema() attributes {verilogName = "ExtV"}

// Interface names share the global scope; members have one scope per
// interface, so two interfaces may use the same member names.
// CHECK-LABEL: sv.interface @interface {
// CHECK-NEXT:    sv.interface.signal @wire {hw.verilogName = "wire_0"} : i1
// CHECK-NEXT:    sv.interface.signal @wire_0 {hw.verilogName = "wire_0_0"} : i1
// CHECK-NEXT:    sv.interface.signal @Legal : i1{{$}}
// CHECK-NEXT:    sv.interface.modport @input (input @wire) {hw.verilogName = "input_0"}
// CHECK-NEXT:  } {hw.verilogName = "interface_0"}
sv.interface @interface {
  sv.interface.signal @wire : i1
  sv.interface.signal @wire_0 : i1
  sv.interface.signal @Legal : i1
  sv.interface.modport @input (input @wire)
}
// CHECK-LABEL: sv.interface @IfcRsv {
// CHECK-NEXT:    sv.interface.signal @wire {hw.verilogName = "wire_0"} : i1
// CHECK-NEXT:    sv.interface.signal @wire_0 {hw.verilogName = "wire_0_0"} : i1
// CHECK-NEXT:  } {hw.verilogName = "IfcRsv_0"}
sv.interface @IfcRsv {
  sv.interface.signal @wire : i1
  sv.interface.signal @wire_0 : i1
}

// Enum constants of a typedef'd enum are prefixed with its preferred name;
// those of an enum used directly are not.
hw.type_scope @Types {
  hw.typedecl @state, "state_t" : !hw.enum<Idle, Busy>
  hw.typedecl @plain : !hw.enum<Off, On>
  hw.typedecl @byte : i8
}
hw.module @Enums() {
  // expected-remark @below {{enum constant "state_t_Busy"}}
  %a = hw.enum.constant Busy : !hw.typealias<@Types::@state, !hw.enum<Idle, Busy>>
  // expected-remark @below {{enum constant "plain_On"}}
  %b = hw.enum.constant On : !hw.typealias<@Types::@plain, !hw.enum<Off, On>>
  // expected-remark @below {{enum constant "Busy"}}
  %c = hw.enum.constant Busy : !hw.enum<Idle, Busy>
  hw.output
}

// Placed last on purpose: reservations act whatever their position.
sv.reserve_names ["RSV", "IfcRsv"]

// RUN: orvix-opt %s --legalize-anon-enums | FileCheck %s
// RUN: orvix-verilog %s --lowering-options=locationCommentStyle=none -o %t.sv
// RUN: FileCheck %s --check-prefix=SV < %t.sv
// RUN: %check-sv %t.sv

// The scope of the enum typedefs is renamed when its name is taken, by a
// type scope or by a module; the design's own symbols keep their names.

// CHECK-LABEL: hw.type_scope @Enums_1 {
// CHECK-NEXT:    hw.typedecl @enum0 : !hw.enum<X, Y>
// CHECK:       hw.type_scope @Enums {
// CHECK-NEXT:    hw.typedecl @mine : i4
// CHECK:       hw.module @Enums_0(in %a: i1)
// CHECK:       hw.module @M(in %s: !hw.typealias<@Enums_1::@enum0, !hw.enum<X, Y>>, in %t: !hw.typealias<@Enums::@mine, i4>
// CHECK:         hw.instance "u" @Enums_0(a: %{{.+}}: i1) -> ()

// SV:          typedef enum bit [0:0] {enum0_X, enum0_Y} enum0;
// SV:          typedef logic [3:0] mine;
// SV-LABEL:    module M(
// SV-NEXT:       input  enum0 s,
// SV-NEXT:       input  mine  t,
// SV:            Enums_0 u (
// SV-NEXT:         .a ({{.+}}[0])
hw.type_scope @Enums {
  hw.typedecl @mine : i4
}
hw.module @Enums_0(in %a : i1) {
  hw.output
}
hw.module @M(in %s : !hw.enum<X, Y>, in %t : !hw.typealias<@Enums::@mine, i4>, out o : !hw.enum<X, Y>, out p : !hw.typealias<@Enums::@mine, i4>) {
  %t0 = hw.bitcast %t : (!hw.typealias<@Enums::@mine, i4>) -> i4
  %b = comb.extract %t0 from 0 : (i4) -> i1
  hw.instance "u" @Enums_0(a: %b : i1) -> ()
  hw.output %s, %t : !hw.enum<X, Y>, !hw.typealias<@Enums::@mine, i4>
}

// RUN: orvix-verilog %s --lowering-options=locationCommentStyle=none | FileCheck %s

// Every type form in a port list, after the type scopes they name.

// CHECK-LABEL: `ifndef _TYPESCOPE_T
// CHECK-NEXT:  `define _TYPESCOPE_T
// CHECK-NEXT:    typedef logic [7:0] u8;
// CHECK-NEXT:    typedef enum bit [0:0] {state_t_Idle, state_t_Busy} state_t;
// CHECK-NEXT:  `endif // _TYPESCOPE_T
// CHECK-NEXT:  interface Bus;
// CHECK-NEXT:    logic [7:0] data;
// CHECK-NEXT:    modport sink(input data);
// CHECK-NEXT:  endinterface
// CHECK-LABEL: module Types
// CHECK-NEXT:    #(parameter             W = 4,
// CHECK-NEXT:      parameter /*integer*/ N) (
// CHECK-NEXT:    input{{ +}}i1,
// CHECK-NEXT:    input [7:0]{{ +}}i8,
// CHECK-NEXT:    input [3:0][7:0]{{ +}}arr,
// CHECK-NEXT:    input [1:0][2:0]{{ +}}arr2,
// CHECK-NEXT:    input [7:0]{{ +}}u[0:2],
// CHECK-NEXT:    input [3:0]{{ +}}uu[0:1][0:2],
// CHECK-NEXT:    input struct packed {logic [7:0] a; logic b; /*z: Zero Width;*/ } s,
// CHECK-NEXT: // input /*Zero Width*/{{ +}}zs,
// CHECK-NEXT:    input union packed {logic [7:0] x; struct packed {logic [3:0] y; logic [3:0] __post_padding_y;} y; struct packed {logic [2:0] __pre_padding_w; logic [1:0] w; logic [2:0] __post_padding_w;} w;} un,
// CHECK-NEXT:    input enum0{{ +}}en,
// CHECK-NEXT:    input u8{{ +}}al,
// CHECK-NEXT:    input state_t{{ +}}alen,
// CHECK-NEXT:    input [W - 1:0]{{ +}}pw,
// CHECK-NEXT:    input [N - 1:0][7:0]{{ +}}parr,
// CHECK-NEXT:    Bus.sink{{ +}}mp,
// CHECK-NEXT: // input /*Zero Width*/{{ +}}z,
// CHECK-NEXT:    inout [3:0]{{ +}}io
// CHECK-NEXT:  );
// CHECK-EMPTY:
// CHECK-NEXT:  endmodule

hw.type_scope @T {
  hw.typedecl @u8 : i8
  hw.typedecl @state, "state_t" : !hw.enum<Idle, Busy>
}
sv.interface @Bus {
  sv.interface.signal @data : i8
  sv.interface.modport @sink (input @data)
}
hw.module @Types<W: i32 = 4, N: i32>(
    in %i1 : i1, in %i8 : i8, in %arr : !hw.array<4xi8>,
    in %arr2 : !hw.array<2x!hw.array<3xi1>>,
    in %u : !hw.uarray<3xi8>, in %uu : !hw.uarray<2x!hw.uarray<3xi4>>,
    in %s : !hw.struct<a: i8, b: i1, z: i0>, in %zs : !hw.struct<z: i0>,
    in %un : !hw.union<x: i8, y: i4, w: i2 offset 3>,
    in %en : !hw.enum<A, B, C>, in %al : !hw.typealias<@T::@u8, i8>,
    in %alen : !hw.typealias<@T::@state, !hw.enum<Idle, Busy>>,
    in %pw : !hw.int<#hw.param.decl.ref<"W"> : i32>,
    in %parr : !hw.array<#hw.param.decl.ref<"N"> : i32 x i8>,
    in %mp : !sv.modport<@Bus::@sink>,
    in %z : i0, in %io : !hw.inout<i4>) {
  hw.output
}

// Declarations of variables of named and aggregate types, and arrays of
// anonymous enums. "logic" or "reg" may only stand in front of a bit range:
// a variable of a typedef, enum, union or struct type is declared by its
// type alone. An enum body takes no packed dimensions in any reader, so an
// array of an anonymous enum is spelled through a typedef of the enum.
//
// RUN: split-file %s %t
// RUN: orvix-verilog %t/named.mlir --lowering-options=locationCommentStyle=none | FileCheck %s --check-prefix=NAMED --strict-whitespace
// RUN: orvix-verilog %t/named.mlir -o %t/named.sv && %check-sv %t/named.sv
// RUN: orvix-verilog %t/aggregate.mlir --lowering-options=locationCommentStyle=none | FileCheck %s --check-prefix=AGG --strict-whitespace
// Icarus and Yosys read neither automatic variables nor packed unions, Icarus
// no port of a packed array of an enum, and Yosys no packed dimension after
// a type name in a typedef (utils/check-sv-exclusions.txt).
// RUN: orvix-verilog %t/aggregate.mlir -o %t/aggregate.sv && CHECK_SV_SKIP="iverilog yosys" %check-sv %t/aggregate.sv
// The split export legalizes the enums as the single stream does.
// RUN: orvix-verilog %t/aggregate.mlir --split-dir=%t/split --lowering-options=locationCommentStyle=none
// RUN: FileCheck %s --check-prefix=AGG --strict-whitespace < %t/split/Aggregate.sv

//--- named.mlir
// NAMED-LABEL: module Named(
// NAMED:       {{^  }}byte_t l;{{$}}
// NAMED-NEXT:  {{^  }}e_t    ea;{{$}}
// NAMED-NEXT:  {{^  }}enum0  e;{{$}}
// NAMED-NEXT:  {{^  }}always @(posedge clk) begin{{$}}
hw.type_scope @T {
  hw.typedecl @byte_t : i8
  hw.typedecl @e_t : !hw.enum<A, B, C>
}
hw.module @Named(in %a : i8, in %clk : i1, out o : i8, out p : i1) {
  %l = sv.logic : !hw.inout<!hw.typealias<@T::@byte_t, i8>>
  %ea = sv.logic : !hw.inout<!hw.typealias<@T::@e_t, !hw.enum<A, B, C>>>
  %e = sv.logic : !hw.inout<!hw.enum<P, Q>>
  sv.always posedge %clk {
    %c = hw.bitcast %a : (i8) -> !hw.typealias<@T::@byte_t, i8>
    sv.passign %l, %c : !hw.typealias<@T::@byte_t, i8>
    %b = hw.enum.constant B : !hw.typealias<@T::@e_t, !hw.enum<A, B, C>>
    sv.passign %ea, %b : !hw.typealias<@T::@e_t, !hw.enum<A, B, C>>
    %q = hw.enum.constant Q : !hw.enum<P, Q>
    sv.passign %e, %q : !hw.enum<P, Q>
  }
  %v = sv.read_inout %l : !hw.inout<!hw.typealias<@T::@byte_t, i8>>
  %o = hw.bitcast %v : (!hw.typealias<@T::@byte_t, i8>) -> i8
  %ev = sv.read_inout %e : !hw.inout<!hw.enum<P, Q>>
  %ea2 = sv.read_inout %ea : !hw.inout<!hw.typealias<@T::@e_t, !hw.enum<A, B, C>>>
  %qc = hw.enum.constant Q : !hw.enum<P, Q>
  %p1 = hw.enum.cmp %ev, %qc : !hw.enum<P, Q>, !hw.enum<P, Q>
  %bc = hw.enum.constant B : !hw.typealias<@T::@e_t, !hw.enum<A, B, C>>
  %p2 = hw.enum.cmp %ea2, %bc : !hw.typealias<@T::@e_t, !hw.enum<A, B, C>>, !hw.typealias<@T::@e_t, !hw.enum<A, B, C>>
  %p = comb.and %p1, %p2 : i1
  hw.output %o, %p : i8, i1
}

//--- aggregate.mlir
// The typedefs of arrays name their enum elements through the generated
// typedefs, which declare every constant once.
// AGG:         {{^  }}typedef enum bit [0:0] {enum0_A, enum0_B} enum0;{{$}}
// AGG-NEXT:    {{^  }}typedef enum bit [1:0] {enum1_C, enum1_D, enum1_E} enum1;{{$}}
// AGG:         {{^  }}typedef enum0[1:0] pair_t;{{$}}
// AGG-NEXT:    {{^  }}typedef enum1[2:0][1:0] grid_t;{{$}}
// AGG-NEXT:    {{^  }}typedef struct packed {enum0 f; logic g; } s_t;{{$}}
// AGG-LABEL:   module Aggregate(
// AGG:         {{^  }}input  enum0[1:0] a,{{$}}
// Aliases of types that hold an anonymous enum give way to the legalized
// type itself.
// AGG:         {{^  }}union packed {logic [1:0] x;struct packed {enum0 f; logic g; } y;} u;{{$}}
// AGG-NEXT:    {{^  }}enum0[1:0] r;{{$}}
// AGG-NEXT:    {{^  }}always @(posedge clk) begin{{$}}
// AGG-NEXT:    {{^    }}automatic enum0[1:0] lt = a;{{$}}
hw.type_scope @T {
  hw.typedecl @pair_t : !hw.array<2x!hw.enum<A, B>>
  hw.typedecl @grid_t : !hw.array<3x!hw.array<2x!hw.enum<C, D, E>>>
  hw.typedecl @s_t : !hw.struct<f: !hw.enum<A, B>, g: i1>
}
hw.module @Aggregate(in %a : !hw.array<2x!hw.enum<A, B>>, in %clk : i1, in %sel : i1,
                     out o : !hw.array<2x!hw.enum<A, B>>, out p : i2) {
  %u = sv.logic : !hw.inout<!hw.union<x: i2, y: !hw.typealias<@T::@s_t, !hw.struct<f: !hw.enum<A, B>, g: i1>>>>
  %r = sv.reg : !hw.inout<!hw.typealias<@T::@pair_t, !hw.array<2x!hw.enum<A, B>>>>
  sv.always posedge %clk {
    %lt = sv.logic : !hw.inout<!hw.typealias<@T::@pair_t, !hw.array<2x!hw.enum<A, B>>>>
    %c = hw.bitcast %a : (!hw.array<2x!hw.enum<A, B>>) -> !hw.typealias<@T::@pair_t, !hw.array<2x!hw.enum<A, B>>>
    sv.bpassign %lt, %c : !hw.typealias<@T::@pair_t, !hw.array<2x!hw.enum<A, B>>>
    %v = sv.read_inout %lt : !hw.inout<!hw.typealias<@T::@pair_t, !hw.array<2x!hw.enum<A, B>>>>
    sv.passign %r, %v : !hw.typealias<@T::@pair_t, !hw.array<2x!hw.enum<A, B>>>
    %two = hw.constant 2 : i2
    %uv = hw.union_create "x", %two : !hw.union<x: i2, y: !hw.typealias<@T::@s_t, !hw.struct<f: !hw.enum<A, B>, g: i1>>>
    sv.passign %u, %uv : !hw.union<x: i2, y: !hw.typealias<@T::@s_t, !hw.struct<f: !hw.enum<A, B>, g: i1>>>
  }
  %rv = sv.read_inout %r : !hw.inout<!hw.typealias<@T::@pair_t, !hw.array<2x!hw.enum<A, B>>>>
  %o = hw.bitcast %rv : (!hw.typealias<@T::@pair_t, !hw.array<2x!hw.enum<A, B>>>) -> !hw.array<2x!hw.enum<A, B>>
  %uv2 = sv.read_inout %u : !hw.inout<!hw.union<x: i2, y: !hw.typealias<@T::@s_t, !hw.struct<f: !hw.enum<A, B>, g: i1>>>>
  %p = hw.union_extract %uv2["x"] : !hw.union<x: i2, y: !hw.typealias<@T::@s_t, !hw.struct<f: !hw.enum<A, B>, g: i1>>>
  hw.output %o, %p : !hw.array<2x!hw.enum<A, B>>, i2
}

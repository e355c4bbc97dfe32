// RUN: orvix-verilog %s | FileCheck %s --strict-whitespace
// RUN: orvix-verilog %s -o %t.sv && %check-sv %t.sv

// A type scope is an include guard around its typedefs, with no location
// comments of its own; a typedef spells out the aliased type and its
// unpacked dimensions, and a zero-width one is a comment. Includes print
// their style's delimiters (guarded: the files do not exist).
// CHECK:       {{^}}`ifndef _TYPESCOPE_Types{{$}}
// CHECK-NEXT:  {{^}}`define _TYPESCOPE_Types{{$}}
// CHECK-NEXT:  {{^  }}typedef logic [7:0] byte_t;	// @[types.mlir:1:1]{{$}}
// CHECK-NEXT:  {{^  }}typedef struct packed {byte_t a; logic b; } pair_t;	// @[types.mlir:2:1]{{$}}
// CHECK-NEXT:  {{^  }}typedef logic [3:0] table_t[0:1];	// @[types.mlir:3:1]{{$}}
// CHECK-NEXT:  {{^  }}// typedef logic /*Zero Width*/ nothing_t;	// @[types.mlir:4:1]{{$}}
// CHECK-NEXT:  {{^}}`endif // _TYPESCOPE_Types{{$}}
// CHECK-NEXT:  {{^}}`ifdef NEVER_DEFINED	// @[{{.+}}]{{$}}
// CHECK-NEXT:  {{^  }}`include "never.svh"	// @[inc.mlir:1:1]{{$}}
// CHECK-NEXT:  {{^  }}`include <never.svh>	// @[inc.mlir:2:1]{{$}}
// CHECK-NEXT:  {{^}}`endif // NEVER_DEFINED{{$}}
// CHECK-NEXT:  {{^}}`define TOP_NAME Top{{$}}
hw.type_scope @Types {
  hw.typedecl @byte_t : i8 loc("types.mlir":1:1)
  hw.typedecl @pair_t : !hw.struct<a: !hw.typealias<@Types::@byte_t, i8>, b: i1> loc("types.mlir":2:1)
  hw.typedecl @table_t : !hw.uarray<2xi4> loc("types.mlir":3:1)
  hw.typedecl @nothing_t : i0 loc("types.mlir":4:1)
}
sv.macro.decl @NEVER_DEFINED
sv.macro.decl @TOP_NAME
sv.ifdef @NEVER_DEFINED {
  sv.include local "never.svh" loc("inc.mlir":1:1)
  sv.include system "never.svh" loc("inc.mlir":2:1)
}
sv.macro.def @TOP_NAME "{{0}}" symbols [@Top]

// CHECK-LABEL: module Top(
hw.module @Top(in %p : !hw.typealias<@Types::@pair_t, !hw.struct<a: !hw.typealias<@Types::@byte_t, i8>, b: i1>>, out o : i1) {
  %b = hw.struct_extract %p["b"] : !hw.typealias<@Types::@pair_t, !hw.struct<a: !hw.typealias<@Types::@byte_t, i8>, b: i1>>
  hw.output %b : i1
}

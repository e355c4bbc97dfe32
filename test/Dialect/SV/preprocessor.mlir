// RUN: orvix-opt %s | orvix-opt | FileCheck %s
// RUN: orvix-opt %s --mlir-print-op-generic | orvix-opt | FileCheck %s

// CHECK: sv.macro.decl @SYNTHESIS
// CHECK-NEXT: sv.macro.decl @ASSERT_EQ(["a", "b"]) verilog "ASSERT_EQ_"
// CHECK-NEXT: sv.macro.decl @NOARGS([])
sv.macro.decl @SYNTHESIS
sv.macro.decl @ASSERT_EQ(["a", "b"]) verilog "ASSERT_EQ_"
sv.macro.decl @NOARGS([])

// CHECK: sv.macro.def @SYNTHESIS ""
// CHECK-NEXT: sv.macro.def @ASSERT_EQ "assert(a == b) // {{[{][{]}}0{{[}][}]}}" symbols [@Top]
sv.macro.def @SYNTHESIS ""
sv.macro.def @ASSERT_EQ "assert(a == b) // {{0}}" symbols [@Top]

// CHECK: sv.include local "defs.svh"
// CHECK-NEXT: sv.include system "stdlib.svh"
sv.include local "defs.svh"
sv.include system "stdlib.svh"

// CHECK: sv.macro.error
// CHECK-NEXT: sv.macro.error "BadConfig"
sv.macro.error
sv.macro.error "BadConfig"

// CHECK: sv.reserve_names ["begin_", "my_name"]
sv.reserve_names ["begin_", "my_name"]

// CHECK: sv.verbatim.source @Text "module X; endmodule" {output_file = #hw.output_file<"x.sv">}
sv.verbatim.source @Text "module X; endmodule" {output_file = #hw.output_file<"x.sv">}

// The then region always has a block; without else there is no else block.
// CHECK: sv.ifdef @SYNTHESIS {
// CHECK-NEXT: sv.verbatim "// synthesis"
// CHECK-NEXT: } else {
// CHECK-NEXT: sv.verbatim "// simulation"
// CHECK-NEXT: }
// CHECK-NEXT: sv.ifdef @SYNTHESIS {
// CHECK-NEXT: }
sv.ifdef @SYNTHESIS {
  sv.verbatim "// synthesis"
} else {
  sv.verbatim "// simulation"
}
sv.ifdef @SYNTHESIS {
}

// CHECK-LABEL: hw.module @Top
hw.module @Top(in %clk : i1, in %a : i8) {
  %w = sv.wire sym @w : !hw.inout<i8>
  // CHECK: sv.verbatim "assign {{[{][{]}}0{{[}][}]}} = {{[{][{]}}1{{[}][}]}};"(%w, %a) : !hw.inout<i8>, i8 symbols [#hw.innerNameRef<@Top::@w>]
  sv.verbatim "assign {{0}} = {{1}};"(%w, %a) : !hw.inout<i8>, i8 symbols [#hw.innerNameRef<@Top::@w>]
  // CHECK: sv.macro.ref @ASSERT_EQ(%a, %a) : i8, i8
  sv.macro.ref @ASSERT_EQ(%a, %a) : i8, i8
  // CHECK: sv.macro.ref @SYNTHESIS()
  sv.macro.ref @SYNTHESIS()
  sv.initial {
    // CHECK: sv.ifdef.procedural @SYNTHESIS {
    // CHECK-NEXT: } else {
    // CHECK-NEXT: sv.bpassign
    sv.ifdef.procedural @SYNTHESIS {
    } else {
      sv.bpassign %w, %a : i8
    }
  }
}

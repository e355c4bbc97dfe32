// Recorded output locations reach the IR only once every file is printed. A
// replicated operation is printed into every file, with its source location
// alone, whichever file comes first and however many threads run; its
// location then gains one layer per file, in file order.
// RUN: rm -rf %t.on %t.off
// RUN: orvix-opt %s --test-apply-lowering-options='options=trackOutputLocations,locationCommentStyle=bare' --export-split-verilog='dir-name=%t.on' --mlir-print-debuginfo --mlir-print-local-scope | FileCheck %s --check-prefix=IR -DDIR=%t.on
// RUN: orvix-opt %s --mlir-disable-threading --test-apply-lowering-options='options=trackOutputLocations,locationCommentStyle=bare' --export-split-verilog='dir-name=%t.off' --mlir-print-debuginfo --mlir-print-local-scope | FileCheck %s --check-prefix=IR -DDIR=%t.off
// RUN: diff %t.on/A.sv %t.off/A.sv && diff %t.on/B.sv %t.off/B.sv && diff %t.on/C.sv %t.off/C.sv
// RUN: FileCheck %s --check-prefix=FILE < %t.on/A.sv
// RUN: FileCheck %s --check-prefix=FILE < %t.on/B.sv
// RUN: FileCheck %s --check-prefix=FILE < %t.on/C.sv
// The single stream prints the replicated block in both of its sections.
// RUN: orvix-verilog %s --lowering-options=trackOutputLocations,locationCommentStyle=bare | FileCheck %s --check-prefix=STREAM

// FILE:     {{^}}`ifdef G	// repif:1:1{{$}}
// FILE:     {{^}}  `define N 2{{$}}
// FILE-NOT: .sv:

// IR: sv.ifdef @G {
// IR-NEXT: sv.macro.def @N "2" loc(fused["def":1:1, fused<"verilogLocations">[fused<"Range">["[[DIR]]{{/|\\}}A.sv":3:2, {{[^]]*}}]], fused<"verilogLocations">[fused<"Range">["[[DIR]]{{/|\\}}B.sv":3:2, {{[^]]*}}]], fused<"verilogLocations">[fused<"Range">["[[DIR]]{{/|\\}}C.sv":3:2, {{[^]]*}}]]])

// STREAM-COUNT-2: {{^}}`ifdef G	// repif:1:1{{$}}
// STREAM-NOT:     .sv:

sv.macro.decl @G
sv.macro.decl @N
sv.ifdef @G {
  sv.macro.def @N "2" loc("def":1:1)
} loc("repif":1:1)
hw.module @A(in %a : i1, out y : i1) {
  hw.output %a : i1
} loc("a":1:1)
hw.module @B(in %a : i1, out y : i1) {
  hw.output %a : i1
} loc("b":1:1)
hw.module @C(in %a : i1, out y : i1) attributes {output_file = #hw.output_file<"C.sv", includeReplicatedOps>} {
  hw.output %a : i1
} loc("c":1:1)

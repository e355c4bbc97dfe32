// RUN: rm -rf %t && split-file --leading-lines %s %t
// Each file-assignment error alone fails the export, through the pass in
// one stream and in a directory, and through the tool.
// RUN: not orvix-opt %t/shared.mlir --export-verilog -o /dev/null 2>&1 | FileCheck %s --check-prefix=SHARED
// RUN: not orvix-opt %t/shared.mlir --export-split-verilog='dir-name=%t/shared' -o /dev/null 2>&1 | FileCheck %s --check-prefix=SHARED
// RUN: not orvix-verilog %t/shared.mlir -o /dev/null 2>&1 | FileCheck %s --check-prefix=SHARED
// RUN: not orvix-opt %t/source.mlir --export-verilog -o /dev/null > %t/source.sv 2> %t/source.err
// RUN: FileCheck %s --check-prefix=SOURCE < %t/source.sv
// RUN: FileCheck %s --check-prefix=SOURCE-ERR < %t/source.err
// RUN: not orvix-opt %t/source.mlir --export-split-verilog='dir-name=%t/src' -o /dev/null 2>&1 | FileCheck %s --check-prefix=SOURCE-ERR
// A failed split export writes nothing into the directory.
// RUN: not test -e %t/src/error.out
// RUN: not test -e %t/src/filelist.f
// RUN: not orvix-verilog %t/filelist.mlir --split-dir %t/fl 2>&1 | FileCheck %s --check-prefix=FILELIST

//--- shared.mlir
// SHARED: shared.mlir:[[@LINE+1]]:1: error: modules can be emitted to a single file
hw.module @Shared() { hw.output }
emit.file "one.sv" { emit.ref @Shared }
emit.file "two.sv" { emit.ref @Shared }

//--- source.mlir
// Verbatim sources are named only by their own "output_file": without a
// file name there (none, or a directory) the text goes to "error.out".
// SOURCE-ERR: source.mlir:[[@LINE+1]]:1: error: file name unspecified
sv.verbatim.source @S "module S; endmodule"
// SOURCE-ERR: source.mlir:[[@LINE+1]]:1: error: file name unspecified
sv.verbatim.source @T "module T; endmodule" {output_file = #hw.output_file<"dir/">}
// SOURCE:      FILE "error.out"
// SOURCE-NEXT: {{^$}}
// SOURCE-NEXT: module S; endmodule
// SOURCE:      FILE "dir{{/|\\}}error.out"
// SOURCE-NEXT: {{^$}}
// SOURCE-NEXT: module T; endmodule

//--- filelist.mlir
// An output file may not take the name of the file list, however spelled.
// FILELIST: filelist.mlir:[[@LINE+1]]:1: error: output file "filelist.f" is the name of the file list
hw.module @A() attributes {output_file = #hw.output_file<"sub/../filelist.f">} { hw.output }

// RUN: orvix-verilog %s | FileCheck %s
// RUN: rm -rf %t && orvix-verilog %s --split-dir %t && FileCheck %s --check-prefix=LIST < %t/filelist.f
// RUN: %check-sv %t/caf*/m*.sv

// File names that can be printed as they are: non-ASCII, '$' and '-' are
// kept in the separator line and in the file list (names that cannot are
// refused in names-hostile-errors.mlir).

// CHECK: // ----- 8< ----- FILE "café/m$x-1.sv" ----- 8< -----
// CHECK: module M(
// LIST: {{^}}café/m$x-1.sv{{$}}

hw.module @M(in %a : i1, out o : i1) attributes {output_file = #hw.output_file<"caf\C3\A9/m$x-1.sv">} {
  hw.output %a : i1
}

// RUN: rm -rf %t && mkdir -p %t && sed -e 's|@DIR@|%t/out|' %s > %t/in.mlir
// RUN: orvix-verilog %t/in.mlir --lowering-options=locationCommentStyle=none --split-dir %t/out
// RUN: FileCheck %s < %t/out/Same.sv
// RUN: FileCheck %s --check-prefix=LIST < %t/out/filelist.f
// A relative directory names the same files as its absolute spelling.
// RUN: cd %t && orvix-verilog in.mlir --lowering-options=locationCommentStyle=none --split-dir ./x/../out
// RUN: FileCheck %s < %t/out/Same.sv
// RUN: FileCheck %s --check-prefix=LIST < %t/out/filelist.f
// RUN: rm -rf %t/out && orvix-opt %t/in.mlir --export-split-verilog='dir-name=%t/out' -o /dev/null
// RUN: FileCheck %s < %t/out/Same.sv

// Output file names are normalized: every spelling of one path ("."
// and ".." components, a path that leaves the output directory and comes
// back, an absolute path inside the output directory) is
// one file, holding its modules in design order.

// CHECK:      module A();
// CHECK:      module B();
// CHECK:      module C();
// CHECK:      module D();
// CHECK:      module E();
// CHECK-NOT:  {{^}}module
// LIST:       {{^}}Same.sv{{$}}
// LIST-NEXT:  {{^}}Other.sv{{$}}
// LIST-NOT:   {{.}}
hw.module @A() attributes {output_file = #hw.output_file<"a/../Same.sv">} { hw.output }
hw.module @B() attributes {output_file = #hw.output_file<"Same.sv">} { hw.output }
hw.module @O() attributes {output_file = #hw.output_file<"./Other.sv">} { hw.output }
hw.module @C() attributes {output_file = #hw.output_file<"@DIR@/Same.sv">} { hw.output }
hw.module @D() attributes {output_file = #hw.output_file<"./sub/../Same.sv">} { hw.output }
hw.module @E() attributes {output_file = #hw.output_file<"../out/Same.sv">} { hw.output }

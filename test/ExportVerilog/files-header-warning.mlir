// RUN: orvix-verilog %s --verify-diagnostics | FileCheck %s

// The single stream has no header file: the option only warns, and the
// replicated operations stay in the stream.

// CHECK: // replicated
// CHECK: module A();
// CHECK-NOT: include

// expected-warning @+1 {{`emitReplicatedOpsToHeader` option is enabled but an header is created only at SplitExportVerilog}}
module attributes {orvix.loweringOptions = "locationCommentStyle=none,emitReplicatedOpsToHeader"} {
  sv.verbatim "// replicated"
  hw.module @A() {
  }
}

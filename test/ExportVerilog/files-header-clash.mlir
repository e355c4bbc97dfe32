// RUN: rm -rf %t && orvix-verilog %s --split-dir %t --verify-diagnostics
// RUN: not test -e %t/filelist.f

// The header of replicated operations may not also be an output file; the
// export writes nothing at all then.

// expected-error @+1 {{tried to emit a heder to orvix_header.svh, but the file is used as an output too.}}
module attributes {orvix.loweringOptions = "emitReplicatedOpsToHeader"} {
  hw.module @A() attributes {output_file = #hw.output_file<"orvix_header.svh">} {
    hw.output
  }
  hw.module @B() {
    hw.output
  }
}

// RUN: not orvix-verilog %s --lowering-options=locationCommentStyle=none > %t.par.sv 2> %t.par.err
// RUN: not orvix-verilog %s --lowering-options=locationCommentStyle=none --mlir-disable-threading > %t.seq.sv 2> %t.seq.err
// RUN: cmp %t.par.sv %t.seq.sv
// RUN: cmp %t.par.err %t.seq.err
// RUN: FileCheck %s < %t.par.sv
// RUN: FileCheck %s --check-prefix=ERR < %t.par.err
// RUN: rm -rf %t.dir && not orvix-verilog %s --split-dir %t.dir 2> %t.split.err
// RUN: FileCheck %s --check-prefix=ERR < %t.split.err

// Errors do not end the output, whichever path prints an operation: with
// threading on, the bind (printed in place while the other operations are
// stitched from private buffers) fails, and what follows is still written.
// The errors come in output order, as with threading off.

// CHECK-LABEL: module First(
// CHECK:       module Top(
// CHECK:       FILE "bindfile.sv"
// CHECK:       bind Top Child c (
// CHECK:       FILE "z.sv"
// CHECK:       module Later(
// CHECK:       endmodule

// ERR:     files-threads-errors.mlir:[[@LINE+8]]:8: error: SV attributes emission is unimplemented for the op
// ERR:     files-threads-errors.mlir:[[@LINE+14]]:1: error: SV attributes emission is unimplemented for the op
// ERR:     files-threads-errors.mlir:[[@LINE+15]]:8: error: SV attributes emission is unimplemented for the op
// ERR-NOT: error:
hw.module @Child(in %a : i1, out y : i1) {
  hw.output %a : i1
}
hw.module @First(in %a : i1, in %b : i1, out y : i1) {
  %s = comb.sub %a, %b {sv.attributes = [#sv.attribute<"k">]} : i1
  hw.output %s : i1
}
hw.module @Top(in %a : i1, out y : i1) {
  %y = hw.instance "c" sym @c @Child(a: %a : i1) -> (y: i1) {doNotPrint}
  hw.output %y : i1
}
sv.bind @Top::@c {sv.attributes = [#sv.attribute<"k">]}
hw.module @Later(in %a : i1, in %b : i1, out y : i1) attributes {output_file = #hw.output_file<"z.sv">} {
  %s = comb.sub %a, %b {sv.attributes = [#sv.attribute<"k">]} : i1
  hw.output %s : i1
}

// A body too large to be walked by block order is fixed up by the same
// rules as a small one: with 70,000 unused operations added, the text is the
// same.
// RUN: orvix-verilog %s --lowering-options=locationCommentStyle=none -o %t.small.sv
// RUN: python3 -c "import sys; src = open(sys.argv[1]).read(); pad = ''.join('  %%pad' + str(i) + ' = comb.xor %%a, %%b : i8\n' for i in range(70000)); open(sys.argv[2], 'w').write(src.replace('  // PAD\n', pad))" %s %t.large.mlir
// RUN: orvix-verilog %t.large.mlir --lowering-options=locationCommentStyle=none -o %t.large.sv
// RUN: orvix-verilog %t.large.mlir --mlir-disable-threading --lowering-options=locationCommentStyle=none -o %t.large-serial.sv
// RUN: diff %t.small.sv %t.large.sv
// RUN: diff %t.small.sv %t.large-serial.sv
// RUN: FileCheck %s < %t.large.sv

// CHECK:      wire [7:0] _GEN;
// CHECK-NEXT: assign _GEN = a * b;
// CHECK-NEXT: wire [7:0] w;
// CHECK-NEXT: assign y = _GEN + a ^ b;
// CHECK-NEXT: assign z = w;
// CHECK-NEXT: assign x = a & b;

hw.module @Big(in %a : i8, in %b : i8, out y : i8, out z : i8, out x : i8) {
  %0 = comb.add %late, %a : i8
  %1 = comb.xor %0, %b : i8
  // PAD
  %late = comb.mul %a, %b : i8
  %w = sv.wire : !hw.inout<i8>
  %r = sv.read_inout %w : !hw.inout<i8>
  %and = comb.and %a, %b : i8
  hw.output %1, %r, %and : i8, i8, i8
}

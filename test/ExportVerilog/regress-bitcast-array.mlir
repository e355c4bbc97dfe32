// XFAIL: *
// A bitcast between a packed array and an integer fails to export with
// "'hw.bitcast' op cannot emit this expression to Verilog"; it is a plain
// reinterpretation of the same bits (element 3 in the high bits).
// RUN: orvix-verilog %s -o %t.sv
// RUN: FileCheck %s --input-file=%t.sv
// RUN: %check-sv %t.sv

// CHECK-LABEL: module ArrayToInt(
// CHECK:       assign o = a;
hw.module @ArrayToInt(in %a : !hw.array<4xi11>, out o : i44) {
  %0 = hw.bitcast %a : (!hw.array<4xi11>) -> i44
  hw.output %0 : i44
}

// CHECK-LABEL: module IntToArray(
// CHECK:       assign o = x;
hw.module @IntToArray(in %x : i44, out o : !hw.array<4xi11>) {
  %0 = hw.bitcast %x : (i44) -> !hw.array<4xi11>
  hw.output %0 : !hw.array<4xi11>
}

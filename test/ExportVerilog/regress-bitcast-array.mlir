// A bitcast between a packed array and an integer once failed to export with
// "'hw.bitcast' op cannot emit this expression to Verilog"; it is a plain
// reinterpretation of the same bits (element 3 in the high bits), printed as
// the operand behind a comment naming the new dimensions.
// RUN: orvix-verilog %s -o %t.sv
// RUN: FileCheck %s --input-file=%t.sv
// Yosys does not read multi-dimensional packed ports (check-sv-exclusions.txt).
// RUN: CHECK_SV_SKIP="yosys" %check-sv %t.sv

// CHECK-LABEL: module ArrayToInt(
// CHECK:       assign o = /*cast(bit[43:0])*/a;
hw.module @ArrayToInt(in %a : !hw.array<4xi11>, out o : i44) {
  %0 = hw.bitcast %a : (!hw.array<4xi11>) -> i44
  hw.output %0 : i44
}

// CHECK-LABEL: module IntToArray(
// CHECK:       assign o = /*cast(bit[3:0][10:0])*/x;
hw.module @IntToArray(in %x : i44, out o : !hw.array<4xi11>) {
  %0 = hw.bitcast %x : (i44) -> !hw.array<4xi11>
  hw.output %0 : !hw.array<4xi11>
}

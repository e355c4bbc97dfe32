// RUN: orvix-opt %s --pass-pipeline='builtin.module(test-apply-lowering-options{options=expressionSizeLimit=3},hw.module(prepare-for-emission))' | FileCheck %s --check-prefix=LIMIT3
// RUN: orvix-opt %s --pass-pipeline='builtin.module(test-apply-lowering-options{options=expressionSizeLimit=4},hw.module(prepare-for-emission))' | FileCheck %s --check-prefix=LIMIT4
// RUN: orvix-verilog %s --lowering-options=locationCommentStyle=none,expressionSizeLimit=3 | FileCheck %s --check-prefix=VLOG
// RUN: orvix-verilog %s --lowering-options=expressionSizeLimit=3 -o %t.sv && CHECK_SV_SKIP="yosys" %check-sv %t.sv
// yosys: multi-dimensional packed ports (the array port); see
// utils/check-sv-exclusions.txt.

// A value shared by several operands is printed once per reference, so it
// counts once per reference: x + x over a two-leaf array element counts 4,
// a four-fold concatenation of a one-leaf extract counts 4. Both exceed
// limit 3 and get wires; the three-reference forms (count 3) do not. At
// limit 4 nothing spills. The extract and the array element stay inline
// although shared: they are cheap to repeat.
// LIMIT3-LABEL: hw.module @SharedLeaves
// LIMIT3-NEXT:    [[G:%.+]] = hw.array_get %arr[%i]
// LIMIT3-NEXT:    [[TWICE:%.+]] = comb.add [[G]], [[G]] : i8
// LIMIT3-NEXT:    [[WT:%.+]] = sv.wire : !hw.inout<i8>
// LIMIT3-NEXT:    sv.assign [[WT]], [[TWICE]]
// LIMIT3-NEXT:    [[ONCE:%.+]] = comb.add [[G]], %b : i8
// LIMIT3-NEXT:    [[RT:%.+]] = sv.read_inout [[WT]]
// LIMIT3-NEXT:    [[X:%.+]] = comb.xor [[RT]], [[ONCE]] : i8
// LIMIT3-NEXT:    [[E:%.+]] = comb.extract %a from 0
// LIMIT3-NEXT:    [[C4:%.+]] = comb.concat [[E]], [[E]], [[E]], [[E]]
// LIMIT3-NEXT:    [[W4:%.+]] = sv.wire : !hw.inout<i16>
// LIMIT3-NEXT:    sv.assign [[W4]], [[C4]]
// LIMIT3-NEXT:    [[C3:%.+]] = comb.concat [[E]], [[E]], [[E]] : i4, i4, i4
// LIMIT3-NEXT:    [[R4:%.+]] = sv.read_inout [[W4]]
// LIMIT3-NEXT:    [[Y:%.+]] = comb.concat [[R4]], [[C3]]
// LIMIT3-NEXT:    hw.output [[X]], [[Y]]
// LIMIT4-LABEL: hw.module @SharedLeaves
// LIMIT4-NOT:     sv.wire
// LIMIT4:         hw.output
// VLOG-LABEL: module SharedLeaves(
// VLOG:         wire [7:0]  [[T:.+]] = arr[i] + arr[i];
// VLOG-NEXT:    wire [15:0] [[F:.+]] = {a[3:0], a[3:0], a[3:0], a[3:0]};
// VLOG-NEXT:    assign o = [[T]] ^ arr[i] + b;
// VLOG-NEXT:    assign p = {[[F]], {a[3:0], a[3:0], a[3:0]}};
hw.module @SharedLeaves(in %arr: !hw.array<4xi8>, in %i: i2, in %a: i8, in %b: i8,
                        out o: i8, out p: i28) {
  %g = hw.array_get %arr[%i] : !hw.array<4xi8>
  %twice = comb.add %g, %g : i8
  %once = comb.add %g, %b : i8
  %x = comb.xor %twice, %once : i8
  %e = comb.extract %a from 0 : (i8) -> i4
  %c4 = comb.concat %e, %e, %e, %e : i4, i4, i4, i4
  %c3 = comb.concat %e, %e, %e : i4, i4, i4
  %y = comb.concat %c4, %c3 : i16, i12
  hw.output %x, %y : i8, i28
}

// RUN: %python %orvix_src_root/utils/gen-names-design.py modules 96 80 > %t.mlir
// RUN: orvix-opt --test-legalize-names --mlir-disable-threading %t.mlir -o %t.serial.mlir
// RUN: orvix-opt --test-legalize-names %t.mlir -o %t.parallel.mlir
// RUN: diff %t.serial.mlir %t.parallel.mlir
// RUN: FileCheck %s --check-prefix=MANY < %t.parallel.mlir
// RUN: %python %orvix_src_root/utils/gen-names-design.py modules 1 14 | orvix-opt --test-legalize-names | FileCheck %s

// Module-local names do not depend on the thread count: many modules whose
// local names clash (with each other, ports, keywords, reserved names and
// names fixed in advance) get the same IR with and without threads.

// MANY-LABEL: hw.module @m0(
// MANY-LABEL: hw.module @m95(

// One module of the same shape, checked name by name: ports first,
// the fixed name x_1 before everything else, nested wires before the
// generate block that holds them, and counters that skip taken suffixes.
// CHECK-LABEL: hw.module @m0(in %x: i1, in %wire: i1 {hw.verilogName = "wire_0"}, out y: i1)
// CHECK-NEXT:    sv.wire {{.*}}{hw.verilogName = "x_0"}
// CHECK-NEXT:    sv.wire {{.*}}{hw.verilogName = "y_0"}
// CHECK-NEXT:    sv.logic {{.*}}{hw.verilogName = "wire_1"}
// CHECK-NEXT:    sv.generate "reg" {
// CHECK-NEXT:      sv.wire {{.*}}{hw.verilogName = "reg_0"}
// CHECK-NEXT:    } {hw.verilogName = "reg_1"}
// CHECK-NEXT:    sv.wire {{.*}}{hw.verilogName = "x_0_0"}
// CHECK-NEXT:    sv.reg {{.*}}{hw.verilogName = "x_1"}
// CHECK-NEXT:    sv.wire {{.*}}{hw.verilogName = "y_0_0"}
// CHECK-NEXT:    sv.logic {{.*}}{hw.verilogName = "a_b"}
// CHECK-NEXT:    sv.wire {{.*}}{hw.verilogName = "_9z"}
// CHECK-NEXT:    sv.wire {{.*}}{hw.verilogName = "rsv_0"}
// CHECK-NEXT:    sv.generate "wire_0" {
// CHECK-NEXT:      sv.wire {{.*}}{hw.verilogName = "wire_0_0"}
// CHECK-NEXT:    } {hw.verilogName = "wire_0_1"}
// CHECK-NEXT:    sv.wire {{.*}}{hw.verilogName = "logic_0"}
// CHECK-NEXT:    sv.logic {{.*}}{hw.verilogName = "x_2"}
// CHECK-NEXT:    sv.wire {{.*}}{hw.verilogName = "y_1"}
// CHECK-NEXT:    hw.output

// RUN: orvix-opt %s | orvix-opt | FileCheck %s
// RUN: orvix-opt %s --mlir-print-op-generic | orvix-opt | FileCheck %s

// The port lists of hw modules and sv functions are read by one parser; only
// the spelling of port names differs.

// CHECK-LABEL: hw.module @Mod(in %a: i8, in "x y" %{{.+}}: i1, in %c: !hw.inout<i4>, out o: i8)
hw.module @Mod(in %a : i8, in "x y" %b : i1, inout %c : i4, out o : i8) {
  hw.output %a : i8
}

// CHECK-LABEL: hw.module.extern @Ext(in a: i8, in c: !hw.inout<i4>, out "o p": i8)
hw.module.extern @Ext(in a : i8, inout c : i4, out "o p" : i8)

// CHECK-LABEL: sv.func private @f(in %a : i8, in %{{.+}} "b b" : i1, inout %c : i4, out r : i8)
sv.func private @f(in %a : i8, in %b "b b" : i1, inout %c : i4, out r : i8) {
  sv.return %a : i8
}

// RUN: orvix-opt %s | orvix-opt | FileCheck %s
// RUN: orvix-opt %s --mlir-print-op-generic | orvix-opt | FileCheck %s

sv.macro.decl @FOO
sv.macro.decl @MAX(["a", "b"])

// CHECK-LABEL: hw.module @Exprs
hw.module @Exprs(in %a : i8, in %b : i8, in %arr : !hw.uarray<2xi8>) {
  // CHECK-NEXT: %{{.+}} = sv.constantX : i8
  %x = sv.constantX : i8
  // CHECK-NEXT: %{{.+}} = sv.constantZ : !hw.array<2xi4>
  %z = sv.constantZ : !hw.array<2xi4>
  // CHECK-NEXT: %{{.+}} = sv.constantStr "hi\0A" : i24
  %s = sv.constantStr "hi\n" : i24
  // CHECK-NEXT: %{{.+}} = sv.macro.ref.expr @FOO() : () -> i8
  %m = sv.macro.ref.expr @FOO() : () -> i8
  // CHECK-NEXT: %{{.+}} = sv.macro.ref.expr.se @MAX(%a, %b) : (i8, i8) -> i8
  %m2 = sv.macro.ref.expr.se @MAX(%a, %b) : (i8, i8) -> i8
  // CHECK-NEXT: %{{.+}} = sv.verbatim.expr "{{[{][{]}}0{{[}][}]}} + 1"(%a) : (i8) -> i8
  %v = sv.verbatim.expr "{{0}} + 1"(%a) : (i8) -> i8
  // CHECK-NEXT: %{{.+}} = sv.verbatim.expr.se "$random" : () -> i32
  %v2 = sv.verbatim.expr.se "$random" : () -> i32
  // CHECK-NEXT: %{{.+}} = sv.verbatim.expr "{{[{][{]}}0{{[}][}]}}" symbols [@Exprs, #hw.innerNameRef<@Exprs::@w>] : () -> i1
  %v3 = sv.verbatim.expr "{{0}}" symbols [@Exprs, #hw.innerNameRef<@Exprs::@w>] : () -> i1
  // CHECK-NEXT: %{{.+}} = sv.unpacked_array_create %a, %b : !hw.uarray<2xi8>
  %u = sv.unpacked_array_create %a, %b : !hw.uarray<2xi8>
  // CHECK-NEXT: %{{.+}} = sv.unpacked_open_array_cast %arr : (!hw.uarray<2xi8>) -> !sv.open_uarray<i8>
  %o = sv.unpacked_open_array_cast %arr : (!hw.uarray<2xi8>) -> !sv.open_uarray<i8>
  // CHECK-NEXT: %[[F:.+]] = sv.sformatf "x=%d y=%d"(%a, %b) : i8, i8 -> i64
  %f = sv.sformatf "x=%d y=%d"(%a, %b) : i8, i8 -> i64
  // CHECK-NEXT: %{{.+}} = sv.sformatf "plain" -> i40
  %f2 = sv.sformatf "plain" -> i40
  // CHECK-NEXT: %{{.+}} = sv.string.concat(%[[F]], %[[F]]) : i64
  %c = sv.string.concat (%f, %f) : i64
  // CHECK-NEXT: %{{.+}} = sv.system "clog2"(%a) : (i8) -> i32
  %sys = sv.system "clog2"(%a) : (i8) -> i32
  // CHECK-NEXT: %{{.+}} = sv.system "random"() : () -> i32
  %sys2 = sv.system "random"() : () -> i32
  // CHECK-NEXT: %{{.+}} = sv.system.sampled %a : i8
  %smp = sv.system.sampled %a : i8
  // CHECK-NEXT: %{{.+}} = sv.system.time : i64
  %t = sv.system.time : i64
  // CHECK-NEXT: %{{.+}} = sv.system.stime : i32
  %st = sv.system.stime : i32
  %w = sv.wire sym @w : !hw.inout<i1>
}

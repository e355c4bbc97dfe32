// RUN: orvix-opt %s | orvix-opt | FileCheck %s
// RUN: orvix-opt %s --mlir-print-op-generic | orvix-opt | FileCheck %s

// CHECK: sv.func @add(in %a : i8, in %b : i8, out carry : i1, out sum : i8 {sv.func.explicitly_returned}) {
// CHECK-NEXT: %[[S:.+]] = comb.add %a, %b : i8
// CHECK-NEXT: %[[C:.+]] = hw.constant false
// CHECK-NEXT: sv.return %[[C]], %[[S]] : i1, i8
// CHECK-NEXT: }
sv.func @add(in %a : i8, in %b : i8, out carry : i1,
             out sum : i8 {sv.func.explicitly_returned}) {
  %s = comb.add %a, %b : i8
  %c = hw.constant 0 : i1
  sv.return %c, %s : i1, i8
}

// CHECK: sv.func private @ext(in x : i32, out y : i32) attributes {verilogName = "ext_v"}
// CHECK-NEXT: sv.func.dpi.import linkage "c_ext" @ext
// CHECK-NEXT: sv.func.dpi.import @ext
sv.func private @ext(in x : i32, out y : i32) attributes {verilogName = "ext_v"}
sv.func.dpi.import linkage "c_ext" @ext
sv.func.dpi.import @ext

// CHECK: sv.verbatim.module @Blackbox(in a : i1, out b : i1) source @Text
sv.verbatim.source @Text "module Blackbox(input a, output b); endmodule"
sv.verbatim.module @Blackbox(in a : i1, out b : i1) source @Text

// CHECK-LABEL: hw.module @User
hw.module @User(in %x : i8, in %y : i32) {
  // CHECK: %{{.+}}:2 = sv.func.call @add(%x, %x) : (i8, i8) -> (i1, i8)
  %c, %s = sv.func.call @add(%x, %x) : (i8, i8) -> (i1, i8)
  sv.initial {
    // CHECK: %{{.+}} = sv.func.call.procedural @ext(%y) : (i32) -> i32
    %r = sv.func.call.procedural @ext(%y) : (i32) -> i32
  }
}

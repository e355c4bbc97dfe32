// RUN: orvix-opt %s | orvix-opt | FileCheck %s
// RUN: orvix-opt %s --mlir-print-op-generic | orvix-opt | FileCheck %s

// CHECK-LABEL: hw.module @Gen
hw.module @Gen<MODE: i2, N: i32>(in %a : i1) {
  // CHECK: sv.generate "blk" {
  // CHECK-NEXT: sv.wire
  sv.generate "blk" {
    %w = sv.wire : !hw.inout<i1>
  }
  // CHECK: sv.generate.case #hw.param.decl.ref<"MODE"> : i2 [
  // CHECK-NEXT: case 0 : i2 "zero" {
  // CHECK:      case 1 : i2 "zero" {
  // CHECK:      default "other" {
  // CHECK:      ]
  sv.generate.case #hw.param.decl.ref<"MODE"> : i2 [
    case 0 : i2 "zero" {
      %w = sv.wire : !hw.inout<i1>
    }
    case 1 : i2 "zero" {
    }
    default "other" {
    }
  ]
  // CHECK: sv.generate.for "i" = 0 : i32 to #hw.param.decl.ref<"N"> : i32 step 1 : i32 block "lanes" {
  sv.generate.for "i" = 0 : i32 to #hw.param.decl.ref<"N"> : i32 step 1 : i32 block "lanes" {
    %w = sv.wire : !hw.inout<i1>
  }
  // CHECK: sv.generate.for "j" = 0 : i8 to 4 : i8 step 2 : i8 {
  sv.generate.for "j" = 0 : i8 to 4 : i8 step 2 : i8 {
  }
}

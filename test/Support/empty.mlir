// RUN: orvix-opt %s | FileCheck %s
// RUN: orvix-opt %s | orvix-opt | FileCheck %s

// CHECK: module {
// CHECK-NEXT: }
module {
}

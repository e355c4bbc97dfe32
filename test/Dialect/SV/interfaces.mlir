// RUN: orvix-opt %s | orvix-opt | FileCheck %s
// RUN: orvix-opt %s --mlir-print-op-generic | orvix-opt | FileCheck %s

// CHECK: sv.interface @Bus {
// CHECK-NEXT: sv.interface.signal @data : i8
// CHECK-NEXT: sv.interface.signal @valid : i1
// CHECK-NEXT: sv.interface.modport @sink (input @data, output @valid)
// CHECK-NEXT: sv.interface.modport @source (output @data, inout @valid)
// CHECK-NEXT: } {comment = "a bus"}
sv.interface @Bus {
  sv.interface.signal @data : i8
  sv.interface.signal @valid : i1
  sv.interface.modport @sink (input @data, output @valid)
  sv.interface.modport @source (output @data, inout @valid)
} {comment = "a bus"}

hw.module.extern @Child(in a : i1)

// CHECK-LABEL: hw.module @Top
hw.module @Top(in %v : i8) {
  // CHECK: %bus = sv.interface.instance sym @bus : !sv.interface<@Bus>
  %bus = sv.interface.instance sym @bus : !sv.interface<@Bus>
  // CHECK-NEXT: %bound = sv.interface.instance sym @bound {doNotPrint} : !sv.interface<@Bus>
  %bound = sv.interface.instance sym @bound {doNotPrint} : !sv.interface<@Bus>
  // CHECK-NEXT: %{{.+}} = sv.modport.get %bus @sink : !sv.interface<@Bus> -> !sv.modport<@Bus::@sink>
  %mp = sv.modport.get %bus @sink : !sv.interface<@Bus> -> !sv.modport<@Bus::@sink>
  // CHECK-NEXT: sv.interface.signal.assign %bus(@data) = %v : !sv.interface<@Bus>, i8
  sv.interface.signal.assign %bus(@data) = %v : !sv.interface<@Bus>, i8
  // CHECK-NEXT: %{{.+}} = sv.interface.signal.read %bus(@valid) : !sv.interface<@Bus> -> i1
  %valid = sv.interface.signal.read %bus(@valid) : !sv.interface<@Bus> -> i1
  hw.instance "child" sym @child @Child(a: %valid : i1) -> () {doNotPrint}
}

// CHECK: sv.bind @Top::@child
// CHECK-NEXT: sv.bind.interface @Top::@bound
sv.bind @Top::@child
sv.bind.interface @Top::@bound

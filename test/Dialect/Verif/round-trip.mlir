// RUN: orvix-opt %s | orvix-opt | FileCheck %s
// RUN: orvix-opt %s --mlir-print-op-generic | orvix-opt | FileCheck %s

// CHECK: %[[IN:.+]]:5 = unrealized_conversion_cast to i1, i1, !ltl.sequence, !ltl.property, i8
%in:5 = builtin.unrealized_conversion_cast to i1, i1, !ltl.sequence, !ltl.property, i8

// Every check takes a boolean, a sequence or a property, with or without
// an enable and a label.
// CHECK: verif.assert %[[IN]]#0 : i1
// CHECK: verif.assert %[[IN]]#3 if %[[IN]]#1 label "a1" : !ltl.property
// CHECK: verif.assume %[[IN]]#2 if %[[IN]]#1 : !ltl.sequence
// CHECK: verif.assume %[[IN]]#3 label "env" : !ltl.property
// CHECK: verif.cover %[[IN]]#2 label "seen" : !ltl.sequence
// CHECK: verif.cover %[[IN]]#0 if %[[IN]]#1 {hw.verilogName = "c0"} : i1
verif.assert %in#0 : i1
verif.assert %in#3 if %in#1 label "a1" : !ltl.property
verif.assume %in#2 if %in#1 : !ltl.sequence
verif.assume %in#3 label "env" : !ltl.property
verif.cover %in#2 label "seen" : !ltl.sequence
verif.cover %in#0 if %in#1 {hw.verilogName = "c0"} : i1

// Results forward the inputs of the same index and take their types, so
// the uses below only parse if the inference is right.
// CHECK: %[[C:.+]]:3 = verif.contract %[[IN]]#4, %[[IN]]#0, %[[IN]]#3 : i8, i1, !ltl.property
// CHECK: %{{.+}} = unrealized_conversion_cast %[[C]]#0, %[[C]]#1, %[[C]]#2 : i8, i1, !ltl.property to i8
%c:3 = verif.contract %in#4, %in#0, %in#3 : i8, i1, !ltl.property
%use = builtin.unrealized_conversion_cast %c#0, %c#1, %c#2 : i8, i1, !ltl.property to i8

// A contract body states requirements and may use the contract's own
// results.
// CHECK:      %[[D:.+]] = verif.contract %[[IN]]#0 : i1 {
// CHECK-NEXT:   verif.require %[[IN]]#0 if %[[IN]]#1 : i1
// CHECK-NEXT:   verif.ensure %[[D]] label "keeps" : i1
// CHECK-NEXT: }
%d = verif.contract %in#0 : i1 {
  verif.require %in#0 if %in#1 : i1
  verif.ensure %d label "keeps" : i1
}

// A contract with neither inputs nor body.
// CHECK: verif.contract{{$}}
verif.contract

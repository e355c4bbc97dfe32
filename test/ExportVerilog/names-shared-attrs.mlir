// RUN: orvix-opt --test-legalize-names --mlir-disable-threading %s | FileCheck %s
// RUN: orvix-opt --test-legalize-names %s | FileCheck %s

// Modules named one after the other on a thread share the attributes that
// store their names. Each module still takes its own names; other
// discardable attributes stay next to the name, and a name kept as given
// stays the attribute it came from.

// CHECK-LABEL: hw.module @First
// CHECK-NEXT:    sv.wire {hw.verilogName = "_GEN"}
// CHECK-NEXT:    sv.wire {hw.verilogName = "_GEN_0"}
// CHECK-NEXT:    sv.wire {hw.verilogName = "a", sv.namehint = "a"}
// CHECK-NEXT:    sv.wire {hw.verilogName = "_GEN_1", sv.attributes = [#sv.attribute<"keep">]}
hw.module @First() {
  %0 = sv.wire : !hw.inout<i1>
  %1 = sv.wire : !hw.inout<i1>
  %2 = sv.wire {sv.namehint = "a"} : !hw.inout<i1>
  %3 = sv.wire {sv.attributes = [#sv.attribute<"keep">]} : !hw.inout<i1>
}

// The port takes "_GEN" here: the same operations get other names.
// CHECK-LABEL: hw.module @Second
// CHECK-NEXT:    sv.wire {hw.verilogName = "_GEN_0", sv.attributes = [#sv.attribute<"keep">]}
// CHECK-NEXT:    sv.wire {hw.verilogName = "_GEN_1"}
// CHECK-NEXT:    sv.wire {hw.verilogName = "a_0", sv.namehint = "a"}
// CHECK-NEXT:    sv.wire {hw.verilogName = "_GEN_2"}
hw.module @Second(in %_GEN : i1, in %a : i1) {
  %0 = sv.wire {sv.attributes = [#sv.attribute<"keep">]} : !hw.inout<i1>
  %1 = sv.wire : !hw.inout<i1>
  %2 = sv.wire {sv.namehint = "a"} : !hw.inout<i1>
  %3 = sv.wire : !hw.inout<i1>
}

// A given name that earlier modules generated is kept as it is.
// CHECK-LABEL: hw.module @Given
// CHECK-NEXT:    %_GEN_0 = sv.wire {hw.verilogName = "_GEN_0"}
// CHECK-NEXT:    sv.wire {hw.verilogName = "_GEN"}
hw.module @Given() {
  %0 = sv.wire name "_GEN_0" : !hw.inout<i1>
  %1 = sv.wire : !hw.inout<i1>
}

// Anonymous enums get one typedef each, numbered in the order a walk of the
// whole design meets them, whatever the threading; modules without enums,
// also between modules with enums, are left as they are.
// RUN: orvix-opt %s --legalize-anon-enums | FileCheck %s
// RUN: orvix-opt %s --legalize-anon-enums --mlir-disable-threading | FileCheck %s

// CHECK-LABEL: hw.type_scope @Enums {
// CHECK-NEXT:    hw.typedecl @enum0 : !hw.enum<X, Y>
// CHECK-NEXT:    hw.typedecl @enum1 : !hw.enum<A, B, C>
// CHECK-NEXT:    hw.typedecl @enum2 : !hw.enum<P, Q>
// CHECK-NEXT:  }

// CHECK-LABEL: hw.module @Plain(in %a: i8, out y: i8)
hw.module @Plain(in %a : i8, out y : i8) {
  hw.output %a : i8
}

// Body operations come before the module's own type in the walk.
// CHECK-LABEL: hw.module @InBody(out y: i1)
// CHECK-NEXT:    hw.enum.constant Y : !hw.typealias<@Enums::@enum0, !hw.enum<X, Y>>
// CHECK-NEXT:    hw.enum.constant X : !hw.typealias<@Enums::@enum0, !hw.enum<X, Y>>
// CHECK-NEXT:    hw.enum.cmp %0, %1 : !hw.typealias<@Enums::@enum0, !hw.enum<X, Y>>, !hw.typealias<@Enums::@enum0, !hw.enum<X, Y>>
hw.module @InBody(out y : i1) {
  %c0 = hw.enum.constant Y : !hw.enum<X, Y>
  %c1 = hw.enum.constant X : !hw.enum<X, Y>
  %eq = hw.enum.cmp %c0, %c1 : !hw.enum<X, Y>, !hw.enum<X, Y>
  hw.output %eq : i1
}

// CHECK-LABEL: hw.module @Plain2(in %a: i8, out y: i8)
hw.module @Plain2(in %a : i8, out y : i8) {
  hw.output %a : i8
}

// Port types, also nested in a struct, reuse the typedef of an equal enum.
// CHECK-LABEL: hw.module @Ports(in %e: !hw.typealias<@Enums::@enum1, !hw.enum<A, B, C>>, in %s: !hw.struct<f: !hw.typealias<@Enums::@enum0, !hw.enum<X, Y>>, g: i2>, out y: !hw.typealias<@Enums::@enum1, !hw.enum<A, B, C>>)
hw.module @Ports(in %e : !hw.enum<A, B, C>, in %s : !hw.struct<f: !hw.enum<X, Y>, g: i2>, out y : !hw.enum<A, B, C>) {
  hw.output %e : !hw.enum<A, B, C>
}

// An enum only inside a nested region still counts.
// CHECK-LABEL: hw.module @Nested()
// CHECK:         hw.enum.constant Q : !hw.typealias<@Enums::@enum2, !hw.enum<P, Q>>
hw.module @Nested() {
  sv.initial {
    %q = hw.enum.constant Q : !hw.enum<P, Q>
  }
}

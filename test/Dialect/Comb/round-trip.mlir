// RUN: orvix-opt %s | orvix-opt | FileCheck %s
// RUN: orvix-opt %s --mlir-print-op-generic | orvix-opt | FileCheck %s

// CHECK-LABEL: hw.module @Arithmetic
hw.module @Arithmetic(in %a : i8, in %b : i8, in %c : i8, out o : i8) {
  // CHECK-NEXT: %0 = comb.add %a, %b, %c : i8
  // CHECK-NEXT: %1 = comb.add %a : i8
  // CHECK-NEXT: %2 = comb.mul %a, %b : i8
  // CHECK-NEXT: %3 = comb.sub %a, %b : i8
  // CHECK-NEXT: %4 = comb.divu %a, %b : i8
  // CHECK-NEXT: %5 = comb.divs %a, %b : i8
  // CHECK-NEXT: %6 = comb.modu %a, %b : i8
  // CHECK-NEXT: %7 = comb.mods %a, %b : i8
  // CHECK-NEXT: %8 = comb.shl %a, %b : i8
  // CHECK-NEXT: %9 = comb.shru %a, %b : i8
  // CHECK-NEXT: %10 = comb.shrs %a, %b : i8
  %0 = comb.add %a, %b, %c : i8
  %1 = comb.add %a : i8
  %2 = comb.mul %a, %b : i8
  %3 = comb.sub %a, %b : i8
  %4 = comb.divu %a, %b : i8
  %5 = comb.divs %a, %b : i8
  %6 = comb.modu %a, %b : i8
  %7 = comb.mods %a, %b : i8
  %8 = comb.shl %a, %b : i8
  %9 = comb.shru %a, %b : i8
  %10 = comb.shrs %a, %b : i8
  hw.output %10 : i8
}

// CHECK-LABEL: hw.module @Logic
hw.module @Logic(in %a : i4, in %b : i4, in %c : i4, out o : i4) {
  // CHECK-NEXT: %0 = comb.and %a, %b, %c : i4
  // CHECK-NEXT: %1 = comb.or %a, %b : i4
  // CHECK-NEXT: %2 = comb.xor %a, %b, %c, %a : i4
  %0 = comb.and %a, %b, %c : i4
  %1 = comb.or %a, %b : i4
  %2 = comb.xor %a, %b, %c, %a : i4
  hw.output %2 : i4
}

// Every predicate, by keyword.
// CHECK-LABEL: hw.module @Compare
hw.module @Compare(in %a : i8, in %b : i8, out o : i1) {
  // CHECK-NEXT: comb.icmp eq %a, %b : i8
  // CHECK-NEXT: comb.icmp ne %a, %b : i8
  // CHECK-NEXT: comb.icmp slt %a, %b : i8
  // CHECK-NEXT: comb.icmp sle %a, %b : i8
  // CHECK-NEXT: comb.icmp sgt %a, %b : i8
  // CHECK-NEXT: comb.icmp sge %a, %b : i8
  // CHECK-NEXT: comb.icmp ult %a, %b : i8
  // CHECK-NEXT: comb.icmp ule %a, %b : i8
  // CHECK-NEXT: comb.icmp ugt %a, %b : i8
  // CHECK-NEXT: comb.icmp uge %a, %b : i8
  // CHECK-NEXT: comb.icmp ceq %a, %b : i8
  // CHECK-NEXT: comb.icmp cne %a, %b : i8
  // CHECK-NEXT: comb.icmp weq %a, %b : i8
  // CHECK-NEXT: %[[LAST:.+]] = comb.icmp wne %a, %b : i8
  // CHECK-NEXT: %[[PAR:.+]] = comb.parity %a : i8
  %0 = comb.icmp eq %a, %b : i8
  %1 = comb.icmp ne %a, %b : i8
  %2 = comb.icmp slt %a, %b : i8
  %3 = comb.icmp sle %a, %b : i8
  %4 = comb.icmp sgt %a, %b : i8
  %5 = comb.icmp sge %a, %b : i8
  %6 = comb.icmp ult %a, %b : i8
  %7 = comb.icmp ule %a, %b : i8
  %8 = comb.icmp ugt %a, %b : i8
  %9 = comb.icmp uge %a, %b : i8
  %10 = comb.icmp ceq %a, %b : i8
  %11 = comb.icmp cne %a, %b : i8
  %12 = comb.icmp weq %a, %b : i8
  %13 = comb.icmp wne %a, %b : i8
  %14 = comb.parity %a : i8
  // CHECK-NEXT: comb.xor %[[LAST]], %[[PAR]] : i1
  %15 = comb.xor %13, %14 : i1
  hw.output %15 : i1
}

// CHECK-LABEL: hw.module @Bits
hw.module @Bits(in %a : i8, in %b : i4, in %z : i0, out o : i8) {
  // CHECK-NEXT: %0 = comb.concat %a, %b, %z : i8, i4, i0
  // CHECK-NEXT: %1 = comb.concat %z : i0
  // CHECK-NEXT: %2 = comb.concat : ()
  // CHECK-NEXT: %3 = comb.replicate %b : (i4) -> i12
  // CHECK-NEXT: %4 = comb.replicate %z : (i0) -> i0
  // CHECK-NEXT: %5 = comb.extract %0 from 4 : (i12) -> i8
  // CHECK-NEXT: %6 = comb.extract %a from 7 : (i8) -> i1
  // CHECK-NEXT: %7 = comb.extract %a from 8 : (i8) -> i0
  // CHECK-NEXT: %8 = comb.reverse %5 : i8
  %0 = comb.concat %a, %b, %z : i8, i4, i0
  %1 = comb.concat %z : i0
  %2 = comb.concat : ()
  %3 = comb.replicate %b : (i4) -> i12
  %4 = comb.replicate %z : (i0) -> i0
  %5 = comb.extract %0 from 4 : (i12) -> i8
  %6 = comb.extract %a from 7 : (i8) -> i1
  %7 = comb.extract %a from 8 : (i8) -> i0
  %8 = comb.reverse %5 : i8
  hw.output %8 : i8
}

// A multiplexer selects between values of any type.
// CHECK-LABEL: hw.module @Mux
hw.module @Mux(in %c : i1, in %a : i8, in %b : i8,
               in %x : !hw.array<4xi8>, in %y : !hw.array<4xi8>,
               in %s : !hw.struct<f: i2, g: i1>, in %t : !hw.struct<f: i2, g: i1>,
               out o : i8, out p : !hw.array<4xi8>, out q : !hw.struct<f: i2, g: i1>) {
  // CHECK-NEXT: %0 = comb.mux %c, %a, %b : i8
  // CHECK-NEXT: %1 = comb.mux %c, %x, %y : !hw.array<4xi8>
  // CHECK-NEXT: %2 = comb.mux %c, %s, %t : !hw.struct<f: i2, g: i1>
  %0 = comb.mux %c, %a, %b : i8
  %1 = comb.mux %c, %x, %y : !hw.array<4xi8>
  %2 = comb.mux %c, %s, %t : !hw.struct<f: i2, g: i1>
  hw.output %0, %1, %2 : i8, !hw.array<4xi8>, !hw.struct<f: i2, g: i1>
}

// The two-state flag on every operator, and next to other attributes.
// CHECK-LABEL: hw.module @TwoState
hw.module @TwoState(in %a : i8, in %b : i8, in %c : i1, out o : i8) {
  // CHECK-NEXT: comb.add bin %a, %b : i8
  // CHECK-NEXT: comb.mul bin %a, %b : i8
  // CHECK-NEXT: comb.sub bin %a, %b : i8
  // CHECK-NEXT: comb.divu bin %a, %b : i8
  // CHECK-NEXT: comb.divs bin %a, %b : i8
  // CHECK-NEXT: comb.modu bin %a, %b : i8
  // CHECK-NEXT: comb.mods bin %a, %b : i8
  // CHECK-NEXT: comb.shl bin %a, %b : i8
  // CHECK-NEXT: comb.shru bin %a, %b : i8
  // CHECK-NEXT: comb.shrs bin %a, %b : i8
  // CHECK-NEXT: comb.and bin %a, %b : i8
  // CHECK-NEXT: comb.or bin %a, %b : i8
  // CHECK-NEXT: comb.xor bin %a, %b : i8
  // CHECK-NEXT: comb.icmp bin ult %a, %b : i8
  // CHECK-NEXT: comb.parity bin %a : i8
  // CHECK-NEXT: comb.concat bin %a, %b : i8, i8
  // CHECK-NEXT: comb.concat bin : ()
  // CHECK-NEXT: comb.replicate bin %a : (i8) -> i16
  // CHECK-NEXT: comb.extract bin %a from 2 : (i8) -> i3
  // CHECK-NEXT: comb.reverse bin %a : i8
  // CHECK-NEXT: %[[MUX:.+]] = comb.mux bin %c, %a, %b : i8
  // CHECK-NEXT: comb.add bin %a, %[[MUX]] {sv.namehint = "sum"} : i8
  %0 = comb.add bin %a, %b : i8
  %1 = comb.mul bin %a, %b : i8
  %2 = comb.sub bin %a, %b : i8
  %3 = comb.divu bin %a, %b : i8
  %4 = comb.divs bin %a, %b : i8
  %5 = comb.modu bin %a, %b : i8
  %6 = comb.mods bin %a, %b : i8
  %7 = comb.shl bin %a, %b : i8
  %8 = comb.shru bin %a, %b : i8
  %9 = comb.shrs bin %a, %b : i8
  %10 = comb.and bin %a, %b : i8
  %11 = comb.or bin %a, %b : i8
  %12 = comb.xor bin %a, %b : i8
  %13 = comb.icmp bin ult %a, %b : i8
  %14 = comb.parity bin %a : i8
  %15 = comb.concat bin %a, %b : i8, i8
  %16 = comb.concat bin : ()
  %17 = comb.replicate bin %a : (i8) -> i16
  %18 = comb.extract bin %a from 2 : (i8) -> i3
  %19 = comb.reverse bin %a : i8
  %20 = comb.mux bin %c, %a, %b : i8
  %21 = comb.add bin %a, %20 {sv.namehint = "sum"} : i8
  hw.output %21 : i8
}

// The generic form names the flag and the inherent attributes.
// CHECK-LABEL: hw.module @Generic
hw.module @Generic(in %a : i8, in %b : i8, out o : i1) {
  // CHECK-NEXT: %0 = comb.icmp bin sge %a, %b : i8
  // CHECK-NEXT: %1 = comb.extract %a from 5 : (i8) -> i3
  // CHECK-NEXT: comb.xor bin %0, %0 : i1
  %0 = "comb.icmp"(%a, %b) <{predicate = 5 : i32, twoState}> : (i8, i8) -> i1
  %1 = "comb.extract"(%a) <{lowBit = 5 : i32}> : (i8) -> i3
  %2 = "comb.xor"(%0, %0) <{twoState}> : (i1, i1) -> i1
  hw.output %2 : i1
}

// Arithmetic, comparison and selection take parametric widths.
// CHECK-LABEL: hw.module @Parametric<W: i32>
hw.module @Parametric<W: i32>(in %a : !hw.int<#hw.param.decl.ref<"W"> : i32>,
                              in %b : !hw.int<#hw.param.decl.ref<"W"> : i32>,
                              out o : !hw.int<#hw.param.decl.ref<"W"> : i32>) {
  // CHECK-NEXT: %0 = comb.add bin %a, %b : !hw.int<#hw.param.decl.ref<"W"> : i32>
  // CHECK-NEXT: %1 = comb.shl %a, %b : !hw.int<#hw.param.decl.ref<"W"> : i32>
  // CHECK-NEXT: %2 = comb.icmp ult %a, %b : !hw.int<#hw.param.decl.ref<"W"> : i32>
  // CHECK-NEXT: %3 = comb.parity %a : !hw.int<#hw.param.decl.ref<"W"> : i32>
  // CHECK-NEXT: %4 = comb.mux %2, %0, %1 : !hw.int<#hw.param.decl.ref<"W"> : i32>
  %0 = comb.add bin %a, %b : !hw.int<#hw.param.decl.ref<"W"> : i32>
  %1 = comb.shl %a, %b : !hw.int<#hw.param.decl.ref<"W"> : i32>
  %2 = comb.icmp ult %a, %b : !hw.int<#hw.param.decl.ref<"W"> : i32>
  %3 = comb.parity %a : !hw.int<#hw.param.decl.ref<"W"> : i32>
  %4 = comb.mux %2, %0, %1 : !hw.int<#hw.param.decl.ref<"W"> : i32>
  hw.output %4 : !hw.int<#hw.param.decl.ref<"W"> : i32>
}

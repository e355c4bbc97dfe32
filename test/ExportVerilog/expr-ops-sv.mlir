// RUN: orvix-verilog %s --lowering-options=locationCommentStyle=none | FileCheck %s
// Yosys reads neither packed structs nor multi-dimensional packed wires
// (check-sv-exclusions.txt); the other readers check the text.
// RUN: orvix-verilog %s -o %t.sv && CHECK_SV_SKIP="yosys" %check-sv %t.sv

// Inout selects, macro references with and without arguments, a
// hierarchical reference through a path, verbatim text with operands (the
// "+" inside is not parenthesised by its neighbours) and simulation time.
// CHECK-LABEL: module Top(
// CHECK:       assign v = 8'bx;
// CHECK-NEXT:  assign o1 = v[j -: 2] != v[j -: 2];
// CHECK-NEXT:  assign o2 = w[i];
// CHECK-NEXT:  assign o3 = a[j +: 4];
// CHECK-NEXT:  assign o4 = sw.f;
// CHECK-NEXT:  assign o5 = `ADD(a, w[i]);
// CHECK-NEXT:  assign o6 = Top.inst.r;
// CHECK-NEXT:  assign o7 = a + `WIDTH;
// CHECK-NEXT:  assign o8 = $time;
// CHECK-NEXT:  assign o9 = $stime;
// CHECK-NEXT:  assign o10 = `WIDTH;
sv.macro.decl @WIDTH
sv.macro.decl @ADD(["x", "y"])
sv.macro.def @WIDTH "8'd8"
sv.macro.def @ADD "((x) + (y))"
hw.hierpath @path [@Top::@inst, @Leaf::@r]
hw.module @Leaf(in %clk : i1) {
  %r = sv.reg sym @r : !hw.inout<i8>
}
hw.module @Top(in %clk : i1, in %a : i8, in %i : i2, in %j : i3, in %s : !hw.struct<f: i8>, out o1 : i1, out o2 : i8, out o3 : i4, out o4 : i8, out o5 : i8, out o6 : i8, out o7 : i8, out o8 : i64, out o9 : i32, out o10 : i8) {
  hw.instance "inst" sym @inst @Leaf(clk: %clk : i1) -> ()
  %w = sv.wire : !hw.inout<!hw.array<4xi8>>
  %v = sv.wire : !hw.inout<i8>
  %sw = sv.wire : !hw.inout<!hw.struct<f: i8>>
  sv.assign %sw, %s : !hw.struct<f: i8>
  %x = sv.constantX : i8
  sv.assign %v, %x : i8
  %e = sv.array_index_inout %w[%i] : !hw.inout<!hw.array<4xi8>>, i2
  %er = sv.read_inout %e : !hw.inout<i8>
  %p = sv.indexed_part_select_inout %v[%j -: 2] : !hw.inout<i8>, i3
  %pr = sv.read_inout %p : !hw.inout<i2>
  %q = sv.indexed_part_select %a[%j +: 4] : i8, i3
  %f = sv.struct_field_inout %sw["f"] : !hw.inout<!hw.struct<f: i8>>
  %fr = sv.read_inout %f : !hw.inout<i8>
  %m = sv.macro.ref.expr @WIDTH() : () -> i8
  %m2 = sv.macro.ref.expr @ADD(%a, %er) : (i8, i8) -> i8
  %xm = sv.xmr.ref @path : !hw.inout<i8>
  %xmr = sv.read_inout %xm : !hw.inout<i8>
  %t = sv.system.time : i64
  %st = sv.system.stime : i32
  %vb = sv.verbatim.expr "{{0}} + {{1}}" (%a, %m) : (i8, i8) -> i8
  %red = comb.icmp ne %pr, %pr : i2
  hw.output %red, %er, %q, %fr, %m2, %xmr, %vb, %t, %st, %m : i1, i8, i4, i8, i8, i8, i8, i64, i32, i8
}

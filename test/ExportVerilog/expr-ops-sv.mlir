// RUN: orvix-verilog %s --lowering-options=locationCommentStyle=none | FileCheck %s
// Yosys reads neither packed structs nor multi-dimensional packed wires
// (check-sv-exclusions.txt); the other readers check the text.
// RUN: orvix-verilog %s -o %t.sv && CHECK_SV_SKIP="yosys" %check-sv %t.sv

// Inout selects, macro references with and without arguments, a
// hierarchical reference through a path, verbatim text with operands and
// simulation time.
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

// Verbatim text is opaque: an operand substituted into it stands as a name
// would (in parentheses unless it is a primary, and unsigned), and the text
// is parenthesised inside any operator unless it is a single name, number
// or placeholder.
// CHECK-LABEL: module VerbatimGrouping(
// CHECK:       assign o0 = (a + b) * 8'd2;
// CHECK-NEXT:  assign o1 = (a | b) + b;
// CHECK-NEXT:  assign o2 = 8'd3 + b;
// CHECK-NEXT:  assign o3 = a * b;
// CHECK-NEXT:  assign o4 = s ? a : (a ^ b);
// CHECK-NEXT:  assign o5 = ~(a - b);
// CHECK-NEXT:  assign o6 = $unsigned($signed($signed(a) / $signed(b))) < a;
hw.module @VerbatimGrouping(in %a : i8, in %b : i8, in %s : i1,
    out o0 : i8, out o1 : i8, out o2 : i8, out o3 : i8, out o4 : i8,
    out o5 : i8, out o6 : i1) {
  %sum = comb.add %a, %b : i8
  %0 = sv.verbatim.expr "{{0}} * 8'd2" (%sum) : (i8) -> i8
  %or = sv.verbatim.expr "{{0}} | {{1}}" (%a, %b) : (i8, i8) -> i8
  %1 = comb.add %or, %b : i8
  %three = sv.verbatim.expr "8'd3" : () -> i8
  %2 = comb.add %three, %b : i8
  %single = sv.verbatim.expr "{{0}}" (%a) : (i8) -> i8
  %3 = comb.mul %single, %b : i8
  %xor = sv.verbatim.expr "{{0}} ^ {{1}}" (%a, %b) : (i8, i8) -> i8
  %4 = comb.mux %s, %a, %xor : i8
  %ones = hw.constant -1 : i8
  %diff = sv.verbatim.expr "{{0}} - {{1}}" (%a, %b) : (i8, i8) -> i8
  %5 = comb.xor %diff, %ones : i8
  %quot = comb.divs %a, %b : i8
  %6 = sv.verbatim.expr "{{0}} < {{1}}" (%quot, %a) : (i8, i8) -> i1
  hw.output %0, %1, %2, %3, %4, %5, %6 : i8, i8, i8, i8, i8, i8, i1
}

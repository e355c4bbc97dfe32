// RUN: orvix-opt %s --pass-pipeline='builtin.module(hw.module(prepare-for-emission))' | FileCheck %s --check-prefix=DEFAULT
// RUN: orvix-opt %s --pass-pipeline='builtin.module(test-apply-lowering-options{options=assignStructsFieldByField},hw.module(prepare-for-emission))' | FileCheck %s --check-prefix=FIELDS
// RUN: orvix-opt %s --pass-pipeline='builtin.module(test-apply-lowering-options{options=wireArrayIndices},hw.module(prepare-for-emission))' | FileCheck %s --check-prefix=IDX
// RUN: orvix-verilog %s --lowering-options=locationCommentStyle=none,assignStructsFieldByField,wireArrayIndices | FileCheck %s --check-prefix=VLOG
// Readers: icarus reads neither the assignment pattern left by a struct
// constant ('{f0: a, ...}) nor automatic variables in procedural blocks;
// yosys reads neither anonymous struct ports and wires nor multi-dimensional
// packed wires (see utils/check-sv-exclusions.txt).
// RUN: orvix-verilog %s --lowering-options=assignStructsFieldByField,wireArrayIndices -o %t.sv && CHECK_SV_SKIP="iverilog yosys" %check-sv %t.sv

hw.type_scope @Types {
  hw.typedecl @pair_t : !hw.struct<a: i4, b: i1>
}

//===----------------------------------------------------------------------===//
// Struct constants and struct creations, field by field
//===----------------------------------------------------------------------===//

// A struct constant becomes one constant per field (an aggregate constant
// for an array field) and a struct_create of them; the new struct_create is
// not split any further. Without the option the constant stays whole.
// FIELDS-LABEL: hw.module @StructConstant
// FIELDS-NEXT:    [[A:%.+]] = hw.constant 5 : i4
// FIELDS-NEXT:    [[B:%.+]] = hw.aggregate_constant [1 : i2, -2 : i2] : !hw.array<2xi2>
// FIELDS-NEXT:    [[S:%.+]] = hw.struct_create ([[A]], [[B]]) : !hw.struct<a: i4, b: !hw.array<2xi2>>
// FIELDS-NEXT:    [[T:%.+]] = hw.constant 15 : i4
// FIELDS-NEXT:    [[U:%.+]] = hw.constant false
// FIELDS-NEXT:    [[AL:%.+]] = hw.struct_create ([[T]], [[U]]) : !hw.typealias<@Types::@pair_t, !hw.struct<a: i4, b: i1>>
// FIELDS-NEXT:    hw.output [[S]], [[AL]]
// DEFAULT-LABEL: hw.module @StructConstant
// DEFAULT-NEXT:    hw.aggregate_constant [5 : i4, [1 : i2, -2 : i2]]
// DEFAULT-NEXT:    hw.aggregate_constant [-1 : i4, false]
// DEFAULT-NEXT:    hw.output
// VLOG-LABEL: module StructConstant(
// VLOG:         assign o = '{a: {{.*}}4'h5{{.*}}, b: '{2'h1, 2'h2}};
// VLOG-NEXT:    assign p = '{a: {{.*}}4'hF{{.*}}, b: {{.*}}1'h0{{.*}}};
hw.module @StructConstant(out o: !hw.struct<a: i4, b: !hw.array<2xi2>>,
                          out p: !hw.typealias<@Types::@pair_t, !hw.struct<a: i4, b: i1>>) {
  %c = hw.aggregate_constant [5 : i4, [1 : i2, 2 : i2]] : !hw.struct<a: i4, b: !hw.array<2xi2>>
  %d = hw.aggregate_constant [15 : i4, false] : !hw.typealias<@Types::@pair_t, !hw.struct<a: i4, b: i1>>
  hw.output %c, %d : !hw.struct<a: i4, b: !hw.array<2xi2>>, !hw.typealias<@Types::@pair_t, !hw.struct<a: i4, b: i1>>
}

// Outside procedural code a struct_create becomes a wire assigned field by
// field; every user gets its own read. In an always block it becomes a
// variable with blocking assignments, declared at the top of the block.
// FIELDS-LABEL: hw.module @StructCreate
// FIELDS-NEXT:    [[W:%.+]] = sv.wire : !hw.inout<!hw.typealias<@Types::@pair_t, !hw.struct<a: i4, b: i1>>>
// FIELDS-NEXT:    [[FA:%.+]] = sv.struct_field_inout [[W]]["a"]
// FIELDS-NEXT:    sv.assign [[FA]], %a : i4
// FIELDS-NEXT:    [[FB:%.+]] = sv.struct_field_inout [[W]]["b"]
// FIELDS-NEXT:    sv.assign [[FB]], %b : i1
// FIELDS-NEXT:    [[R1:%.+]] = sv.read_inout [[W]]
// FIELDS-NEXT:    [[X:%.+]] = hw.struct_extract [[R1]]["a"]
// FIELDS-NEXT:    [[R2:%.+]] = sv.read_inout [[W]]
// FIELDS-NEXT:    hw.output [[R2]], [[X]]
// FIELDS-NOT:   hw.struct_create
// FIELDS-LABEL: hw.module @StructCreateProcedural
// FIELDS:         sv.always posedge %clk {
// FIELDS-NEXT:      [[L:%.+]] = sv.logic : !hw.inout<!hw.struct<a: i4, b: i1>>
// FIELDS-NEXT:      [[E:%.+]] = comb.xor %a, %a : i4
// FIELDS-NEXT:      [[LA:%.+]] = sv.struct_field_inout [[L]]["a"]
// FIELDS-NEXT:      sv.bpassign [[LA]], [[E]] : i4
// FIELDS-NEXT:      [[LB:%.+]] = sv.struct_field_inout [[L]]["b"]
// FIELDS-NEXT:      sv.bpassign [[LB]], %b : i1
// FIELDS-NEXT:      [[RL:%.+]] = sv.read_inout [[L]]
// FIELDS-NEXT:      sv.passign %r, [[RL]]
// FIELDS-NEXT:    }
// DEFAULT-LABEL: hw.module @StructCreate
// DEFAULT-NEXT:    [[S:%.+]] = hw.struct_create (%a, %b)
// DEFAULT-NEXT:    [[W:%.+]] = sv.wire
// DEFAULT-NEXT:    sv.assign [[W]], [[S]]
// DEFAULT-LABEL: hw.module @StructCreateProcedural
// DEFAULT:         hw.struct_create
// DEFAULT-NEXT:    sv.passign %r
// VLOG-LABEL: module StructCreate(
// VLOG:         wire pair_t _GEN;
// VLOG-NEXT:    assign _GEN.a = a;
// VLOG-NEXT:    assign _GEN.b = b;
// VLOG-NEXT:    assign o = _GEN;
// VLOG-NEXT:    assign p = _GEN.a;
// VLOG-LABEL: module StructCreateProcedural(
// VLOG:         always @(posedge clk) begin
// VLOG-NEXT:      automatic struct packed {logic [3:0] a; logic b; } _GEN;
// VLOG-NEXT:      _GEN.a = a ^ a;
// VLOG-NEXT:      _GEN.b = b;
// VLOG-NEXT:      r <= _GEN;
// VLOG-NEXT:    end
hw.module @StructCreate(in %a: i4, in %b: i1,
                        out o: !hw.typealias<@Types::@pair_t, !hw.struct<a: i4, b: i1>>,
                        out p: i4) {
  %s = hw.struct_create (%a, %b) : !hw.typealias<@Types::@pair_t, !hw.struct<a: i4, b: i1>>
  %f = hw.struct_extract %s["a"] : !hw.typealias<@Types::@pair_t, !hw.struct<a: i4, b: i1>>
  hw.output %s, %f : !hw.typealias<@Types::@pair_t, !hw.struct<a: i4, b: i1>>, i4
}
hw.module @StructCreateProcedural(in %clk: i1, in %a: i4, in %b: i1) {
  %r = sv.reg : !hw.inout<!hw.struct<a: i4, b: i1>>
  sv.always posedge %clk {
    %e = comb.xor %a, %a : i4
    %s = hw.struct_create (%e, %b) : !hw.struct<a: i4, b: i1>
    sv.passign %r, %s : !hw.struct<a: i4, b: i1>
  }
}

//===----------------------------------------------------------------------===//
// array_inject (always lowered)
//===----------------------------------------------------------------------===//

// In a module body: a register filled by an always_comb that copies the
// whole array, then overwrites the injected element; each user reads it.
// In procedural code the same assignments stay in place on a variable.
// DEFAULT-LABEL: hw.module @Inject
// DEFAULT-NEXT:    [[R:%.+]] = sv.reg : !hw.inout<!hw.array<4xi8>>
// DEFAULT-NEXT:    sv.alwayscomb {
// DEFAULT-NEXT:      sv.bpassign [[R]], %arr
// DEFAULT-NEXT:      [[E:%.+]] = sv.array_index_inout [[R]][%i]
// DEFAULT-NEXT:      sv.bpassign [[E]], %v : i8
// DEFAULT-NEXT:    }
// DEFAULT-NEXT:    [[R1:%.+]] = sv.read_inout [[R]]
// DEFAULT-NEXT:    [[R2:%.+]] = sv.read_inout [[R]]
// DEFAULT-NEXT:    hw.output [[R2]], [[R1]]
// DEFAULT-LABEL: hw.module @InjectProcedural
// DEFAULT:         sv.always posedge %clk {
// DEFAULT-NEXT:      [[L:%.+]] = sv.logic : !hw.inout<!hw.array<4xi8>>
// DEFAULT-NEXT:      sv.bpassign [[L]], %arr
// DEFAULT-NEXT:      [[E:%.+]] = sv.array_index_inout [[L]][%i]
// DEFAULT-NEXT:      sv.bpassign [[E]], %v : i8
// DEFAULT-NEXT:      [[RL:%.+]] = sv.read_inout [[L]]
// DEFAULT-NEXT:      sv.passign %q, [[RL]]
// DEFAULT-NEXT:    }
// DEFAULT-NOT:   hw.array_inject
// VLOG-LABEL: module Inject(
// VLOG:         reg [3:0][7:0] _GEN;
// VLOG-NEXT:    always_comb begin
// VLOG-NEXT:      _GEN = arr;
// VLOG-NEXT:      _GEN[{{.+}}] = v;
// VLOG-NEXT:    end
// VLOG-NEXT:    assign o = _GEN;
// VLOG-NEXT:    assign p = _GEN;
hw.module @Inject(in %arr: !hw.array<4xi8>, in %i: i2, in %v: i8,
                  out o: !hw.array<4xi8>, out p: !hw.array<4xi8>) {
  %r = hw.array_inject %arr[%i], %v : !hw.array<4xi8>
  hw.output %r, %r : !hw.array<4xi8>, !hw.array<4xi8>
}
hw.module @InjectProcedural(in %clk: i1, in %arr: !hw.array<4xi8>, in %i: i2, in %v: i8) {
  %q = sv.reg : !hw.inout<!hw.array<4xi8>>
  sv.always posedge %clk {
    %r = hw.array_inject %arr[%i], %v : !hw.array<4xi8>
    sv.passign %q, %r : !hw.array<4xi8>
  }
}

//===----------------------------------------------------------------------===//
// struct_explode (always lowered)
//===----------------------------------------------------------------------===//

// One extract per result, in field order; an unused result still gets its
// extract. The explode itself gets no temporaries even when a result has
// several users: the extracts are judged afterwards, and one of a port used
// twice is cheap enough to stay inline.
// DEFAULT-LABEL: hw.module @Explode
// DEFAULT-NEXT:    [[A:%.+]] = hw.struct_extract %s["a"]
// DEFAULT-NEXT:    [[B:%.+]] = hw.struct_extract %s["b"]
// DEFAULT-NEXT:    [[C:%.+]] = hw.struct_extract %s["c"]
// DEFAULT-NEXT:    [[X:%.+]] = comb.xor [[C]], [[A]] : i4
// DEFAULT-NEXT:    hw.output [[A]], [[X]]
// DEFAULT-NOT:   hw.struct_explode
// VLOG-LABEL: module Explode(
// VLOG:         assign o = s.a;
// VLOG-NEXT:    assign p = s.c ^ s.a;
hw.module @Explode(in %s: !hw.struct<a: i4, b: i1, c: i4>, out o: i4, out p: i4) {
  %a, %b, %c = hw.struct_explode %s : !hw.struct<a: i4, b: i1, c: i4>
  %x = comb.xor %c, %a : i4
  hw.output %a, %x : i4, i4
}

// An explode of an expression: the extracts need a name to select from, so
// the expression gets a wire that both extracts read.
// DEFAULT-LABEL: hw.module @ExplodeOfExpression
// DEFAULT-NEXT:    [[N:%.+]] = hw.struct_inject %s["a"], %v
// DEFAULT-NEXT:    [[W:%.+]] = sv.wire
// DEFAULT-NEXT:    sv.assign [[W]], [[N]]
// DEFAULT-NEXT:    [[R:%.+]] = sv.read_inout [[W]]
// DEFAULT-NEXT:    [[A:%.+]] = hw.struct_extract [[R]]["a"]
// DEFAULT-NEXT:    [[B:%.+]] = hw.struct_extract [[R]]["b"]
// DEFAULT-NEXT:    hw.output [[A]], [[B]]
// VLOG-LABEL: module ExplodeOfExpression(
// VLOG:         assign o = _GEN.a;
// VLOG-NEXT:    assign p = _GEN.b;
hw.module @ExplodeOfExpression(in %s: !hw.struct<a: i4, b: i1>, in %v: i4, out o: i4, out p: i1) {
  %n = hw.struct_inject %s["a"], %v : !hw.struct<a: i4, b: i1>
  %a, %b = hw.struct_explode %n : !hw.struct<a: i4, b: i1>
  hw.output %a, %b : i4, i1
}

//===----------------------------------------------------------------------===//
// wireArrayIndices
//===----------------------------------------------------------------------===//

// Each index gets its own "_GEN_ARRAY_IDX" wire marked keep, whether it is a
// port or an expression; a read of a reg is no declaration to reuse.
// IDX-LABEL: hw.module @IndexWires
// IDX-NEXT:    [[X:%.+]] = comb.xor %i, %j : i2
// IDX-NEXT:    %_GEN_ARRAY_IDX = sv.wire {sv.attributes = [#sv.attribute<"keep" = "\22true\22">]} : !hw.inout<i2>
// IDX-NEXT:    sv.assign %_GEN_ARRAY_IDX, [[X]] : i2
// IDX-NEXT:    [[R0:%.+]] = sv.read_inout %_GEN_ARRAY_IDX
// IDX-NEXT:    hw.array_get %arr[[[R0]]]
// IDX-NEXT:    %_GEN_ARRAY_IDX_0 = sv.wire name "_GEN_ARRAY_IDX" {sv.attributes = [#sv.attribute<"keep" = "\22true\22">]} : !hw.inout<i2>
// IDX-NEXT:    sv.assign %_GEN_ARRAY_IDX_0, %i : i2
// IDX-NEXT:    [[R1:%.+]] = sv.read_inout %_GEN_ARRAY_IDX_0
// IDX-NEXT:    hw.array_slice %arr[[[R1]]]
// IDX-NEXT:    %_GEN_ARRAY_IDX_1 = sv.wire name "_GEN_ARRAY_IDX" {{.*}} : !hw.inout<i3>
// IDX-NEXT:    sv.assign %_GEN_ARRAY_IDX_1, %k : i3
// IDX-NEXT:    [[R2:%.+]] = sv.read_inout %_GEN_ARRAY_IDX_1
// IDX-NEXT:    sv.indexed_part_select %x[[[R2]] +: 4]
// IDX-NEXT:    %reg = sv.reg
// IDX-NEXT:    sv.assign %reg, %j
// IDX-NEXT:    [[RR:%.+]] = sv.read_inout %reg
// IDX-NEXT:    %_GEN_ARRAY_IDX_2 = sv.wire name "_GEN_ARRAY_IDX" {{.*}} : !hw.inout<i2>
// IDX-NEXT:    sv.assign %_GEN_ARRAY_IDX_2, [[RR]] : i2
// DEFAULT-LABEL: hw.module @IndexWires
// DEFAULT-NOT:     _GEN_ARRAY_IDX
// DEFAULT:         hw.output
// VLOG-LABEL: module IndexWires(
// VLOG:         (* keep = "true" *)
// VLOG-NEXT:    wire [1:0] _GEN_ARRAY_IDX = i ^ j;
// VLOG:         assign o = arr[_GEN_ARRAY_IDX];
// VLOG-NEXT:    assign p = arr[_GEN_ARRAY_IDX_0 +: 2];
// VLOG-NEXT:    assign q = x[_GEN_ARRAY_IDX_1 +: 4];
// VLOG-NEXT:    assign r = arr[_GEN_ARRAY_IDX_2];
hw.module @IndexWires(in %arr: !hw.array<4xi8>, in %i: i2, in %j: i2, in %x: i8, in %k: i3,
                      out o: i8, out p: !hw.array<2xi8>, out q: i4, out r: i8) {
  %ij = comb.xor %i, %j : i2
  %g = hw.array_get %arr[%ij] : !hw.array<4xi8>
  %s = hw.array_slice %arr[%i] : (!hw.array<4xi8>) -> !hw.array<2xi8>
  %p = sv.indexed_part_select %x[%k +: 4] : i8, i3
  %reg = sv.reg : !hw.inout<i2>
  sv.assign %reg, %j : i2
  %rr = sv.read_inout %reg : !hw.inout<i2>
  %g2 = hw.array_get %arr[%rr] : !hw.array<4xi8>
  hw.output %g, %s, %p, %g2 : i8, !hw.array<2xi8>, i4, i8
}

// An index read from a wire reuses that wire: it is marked keep once, however
// many accesses share it, and no new wire appears.
// IDX-LABEL: hw.module @IndexReusesWire
// IDX-NEXT:    %w = sv.wire {sv.attributes = [#sv.attribute<"keep" = "\22true\22">]} : !hw.inout<i2>
// IDX-NOT:     _GEN_ARRAY_IDX
// IDX:         hw.output
// VLOG-LABEL: module IndexReusesWire(
// VLOG:         (* keep = "true" *)
// VLOG-NEXT:    wire [1:0] w = i;
// VLOG-NEXT:    assign o = arr[w];
// VLOG-NEXT:    assign p = arr[w];
hw.module @IndexReusesWire(in %arr: !hw.array<4xi8>, in %i: i2, out o: i8, out p: i8) {
  %w = sv.wire : !hw.inout<i2>
  sv.assign %w, %i : i2
  %r = sv.read_inout %w : !hw.inout<i2>
  %g1 = hw.array_get %arr[%r] : !hw.array<4xi8>
  %g2 = hw.array_get %arr[%r] : !hw.array<4xi8>
  hw.output %g1, %g2 : i8, i8
}

// A slice read by another slice or by hw.array_get still gets a name of its
// own after its index wire: a select of a range select is not Verilog.
// VLOG-LABEL: module SliceOfSlice(
// VLOG:         wire [2:0]      _GEN_ARRAY_IDX = i;
// VLOG-NEXT:    wire [3:0][3:0] _GEN = arr[_GEN_ARRAY_IDX +: 4];
// VLOG:         wire [1:0]      _GEN_ARRAY_IDX_0 = j;
// VLOG:         wire [1:0]      _GEN_ARRAY_IDX_1 = j;
// VLOG-NEXT:    assign o = _GEN[_GEN_ARRAY_IDX_0 +: 2];
// VLOG-NEXT:    assign e = _GEN[_GEN_ARRAY_IDX_1];
hw.module @SliceOfSlice(in %arr : !hw.array<8xi4>, in %i : i3, in %j : i2,
                        out o : !hw.array<2xi4>, out e : i4) {
  %s = hw.array_slice %arr[%i] : (!hw.array<8xi4>) -> !hw.array<4xi4>
  %t = hw.array_slice %s[%j] : (!hw.array<4xi4>) -> !hw.array<2xi4>
  %g = hw.array_get %s[%j] : !hw.array<4xi4>
  hw.output %t, %g : !hw.array<2xi4>, i4
}

// In procedural code the index gets a variable with a blocking assignment,
// declared at the top of the block.
// IDX-LABEL: hw.module @IndexProcedural
// IDX:         sv.always posedge %clk {
// IDX-NEXT:      %_GEN_ARRAY_IDX = sv.logic {sv.attributes = [#sv.attribute<"keep" = "\22true\22">]} : !hw.inout<i2>
// IDX-NEXT:      [[S:%.+]] = comb.sub %i, %j : i2
// IDX-NEXT:      sv.bpassign %_GEN_ARRAY_IDX, [[S]] : i2
// IDX-NEXT:      [[R:%.+]] = sv.read_inout %_GEN_ARRAY_IDX
// IDX-NEXT:      [[G:%.+]] = hw.array_get %arr[[[R]]]
// IDX-NEXT:      sv.passign %y, [[G]] : i8
// IDX-NEXT:    }
// VLOG-LABEL: module IndexProcedural(
// VLOG:         always @(posedge clk) begin
// VLOG-NEXT:      (* keep = "true" *)
// VLOG-NEXT:      automatic logic [1:0] _GEN_ARRAY_IDX = i - j;
// VLOG-NEXT:      y <= arr[_GEN_ARRAY_IDX];
// VLOG-NEXT:    end
hw.module @IndexProcedural(in %clk: i1, in %arr: !hw.array<4xi8>, in %i: i2, in %j: i2) {
  %y = sv.reg : !hw.inout<i8>
  sv.always posedge %clk {
    %s = comb.sub %i, %j : i2
    %g = hw.array_get %arr[%s] : !hw.array<4xi8>
    sv.passign %y, %g : i8
  }
}

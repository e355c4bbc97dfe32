// A large body finds the operations used before their definition from the
// users' side, and must fix the same ones as a small body, which asks block
// order: with 70,000 unused operations added, the text is the same. The
// checks fail if a use is missed (nested in a region; of a read, with or
// without its declaration after it) or one is counted that is none (of an
// operation by itself, by an ltl operation, by a read made for a later
// user).
// RUN: orvix-verilog %s --lowering-options=locationCommentStyle=none -o %t.small.sv
// RUN: python3 -c "import sys; src = open(sys.argv[1]).read(); pad = ''.join('  %%pad' + str(i) + ' = comb.xor %%a, %%b : i8\n' for i in range(70000)); open(sys.argv[2], 'w').write(src.replace('  // PAD\n', pad))" %s %t.large.mlir
// RUN: orvix-verilog %t.large.mlir --lowering-options=locationCommentStyle=none -o %t.large.sv
// RUN: orvix-verilog %t.large.mlir --mlir-disable-threading --lowering-options=locationCommentStyle=none -o %t.large-serial.sv
// RUN: diff %t.small.sv %t.large.sv
// RUN: diff %t.small.sv %t.large-serial.sv
// RUN: FileCheck %s < %t.large.sv

// CHECK-LABEL: module Cases(
// CHECK:       );
// CHECK-EMPTY:
// CHECK-NEXT:    wire [7:0]  _GEN;
// CHECK-NEXT:    wire [7:0]  _GEN_0;
// CHECK-NEXT:    wire [7:0]  _GEN_1;
// CHECK-NEXT:    wire [7:0]  wd2 = a;
// CHECK-NEXT:    wire [7:0]  wd = b;
// CHECK-NEXT:    reg  [7:0]  reg_0;
// CHECK-NEXT:    wire [7:0]  wn;
// CHECK-NEXT:    `ifdef FOO
// CHECK-NEXT:      assign wn = _GEN_0;
// CHECK-NEXT:    `endif // FOO
// CHECK-NEXT:    always @(posedge clk) begin
// CHECK-NEXT:      if (en)
// CHECK-NEXT:        reg_0 <= _GEN;
// CHECK-NEXT:    end // always @(posedge)
// CHECK-NEXT:    wire [7:0]  _GEN_2 = wd2 & a;
// CHECK-NEXT:    assert property (@(posedge clk) ##[+] a == b);
// CHECK-NEXT:    assign _GEN_1 = a * b;
// CHECK-NEXT:    assign _GEN_0 = a | b;
// CHECK-NEXT:    assign _GEN = a << b;
// CHECK-NEXT:    wire [15:0] _GEN_3 = {wd ^ a, _GEN_2};
// CHECK-NEXT:    assign y = _GEN_3[11:4];
// CHECK-NEXT:    assign z = _GEN_1 + a ^ _GEN_1 - b ^ reg_0;
// CHECK-NEXT:    assign v = _GEN_2;
// CHECK-NEXT:  endmodule

sv.macro.decl @FOO

hw.module @Cases(in %a : i8, in %b : i8, in %clk : i1, in %en : i1, out y : i8, out z : i8, out v : i8) {
  // Users nested in regions, before the definition.
  %wn = sv.wire : !hw.inout<i8>
  sv.ifdef @FOO {
    sv.assign %wn, %nestedLate : i8
  }
  sv.always posedge %clk {
    sv.if %en {
      sv.passign %reg, %procLate : i8
    }
  }
  %reg = sv.reg : !hw.inout<i8>
  // PAD
  // A read used before it and its declaration, and a read used before it
  // but after its declaration.
  %u = comb.xor %rd, %a : i8
  %rd = sv.read_inout %wd : !hw.inout<i8>
  %wd = sv.wire : !hw.inout<i8>
  sv.assign %wd, %b : i8
  %u2 = comb.and %rd2, %a : i8
  %wd2 = sv.wire : !hw.inout<i8>
  %rd2 = sv.read_inout %wd2 : !hw.inout<i8>
  sv.assign %wd2, %a : i8
  // Using its own result is no early use.
  %self = comb.and %self, %b : i8
  // An ltl user does not count: the compare stays inline.
  sv.assert_property %seq on posedge %clk : !ltl.sequence
  %seq = ltl.delay %ltlLate, 1 : i1
  %ltlLate = comb.icmp eq %a, %b : i8
  // Used before and after: the read made for the later user comes after
  // the walk's position and is no early use.
  %early = comb.add %mid, %a : i8
  %mid = comb.mul %a, %b : i8
  %after = comb.sub %mid, %b : i8
  %nestedLate = comb.or %a, %b : i8
  %procLate = comb.shl %a, %b : i8
  %rreg = sv.read_inout %reg : !hw.inout<i8>
  %sum = comb.concat %u, %u2 : i8, i8
  %x = comb.extract %sum from 4 : (i16) -> i8
  %v1 = comb.xor %early, %after, %rreg : i8
  hw.output %x, %v1, %u2 : i8, i8, i8
}

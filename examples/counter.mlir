// A small design: a parameterised saturating adder, a comparator over an
// array of lanes, a status packer with a struct output, an accumulating
// register with an asynchronous reset, and a top that instantiates them.
module {
  // Adds two operands and clamps the sum at the maximum value.
  hw.module @SatAdd<WIDTH: i32 = 8>(in %a : i8, in %b : i8, in %carry_in : i1,
                                   out sum : i8, out overflow : i1) attributes {
      comment = "Saturating 8-bit adder."} {
    %c0_i1 = hw.constant 0 : i1
    %max = hw.constant -1 : i8
    %a9 = comb.concat %c0_i1, %a : i1, i8
    %b9 = comb.concat %c0_i1, %b : i1, i8
    %cin = comb.concat %c0_i1, %c0_i1, %c0_i1, %c0_i1, %c0_i1, %c0_i1, %c0_i1, %c0_i1, %carry_in : i1, i1, i1, i1, i1, i1, i1, i1, i1
    %wide = comb.add %a9, %b9, %cin : i9
    %ovf = comb.extract %wide from 8 : (i9) -> i1
    %low = comb.extract %wide from 0 : (i9) -> i8
    %sat = comb.mux %ovf, %max, %low : i8
    hw.output %sat, %ovf : i8, i1
  }

  // Compares four lanes against a threshold.
  hw.module @LaneCompare<LANES: i32 = 4>(in %lanes : !hw.array<4xi8>,
                                         in %threshold : i8,
                                         out above : i4) {
    %c0 = hw.constant 0 : i2
    %c1 = hw.constant 1 : i2
    %c2 = hw.constant 2 : i2
    %c3 = hw.constant 3 : i2
    %l0 = hw.array_get %lanes[%c0 : i2] : !hw.array<4xi8>
    %l1 = hw.array_get %lanes[%c1 : i2] : !hw.array<4xi8>
    %l2 = hw.array_get %lanes[%c2 : i2] : !hw.array<4xi8>
    %l3 = hw.array_get %lanes[%c3 : i2] : !hw.array<4xi8>
    %g0 = comb.icmp ugt %l0, %threshold : i8
    %g1 = comb.icmp ugt %l1, %threshold : i8
    %g2 = comb.icmp ugt %l2, %threshold : i8
    %g3 = comb.icmp ugt %l3, %threshold : i8
    %r = comb.concat %g3, %g2, %g1, %g0 : i1, i1, i1, i1
    hw.output %r : i4
  }

  // Packs a status word into a struct, through a named wire.
  hw.module @Status(in %valid : i1, in %code : i3, in %count : i4,
                    out status : !hw.struct<valid: i1, code: i3, count: i4>,
                    out parity : i1) {
    %w = sv.wire : !hw.inout<i4>
    sv.assign %w, %count : i4
    %cnt = sv.read_inout %w : !hw.inout<i4>
    %s = hw.struct_create (%valid, %code, %cnt) : !hw.struct<valid: i1, code: i3, count: i4>
    %p = comb.parity %cnt : i4
    hw.output %s, %p : !hw.struct<valid: i1, code: i3, count: i4>, i1
  }

  // Accumulates saturating sums of its input on every enabled clock edge.
  hw.module @Accumulator(in %clk : i1, in %rst_n : i1, in %en : i1,
                         in %din : i8, out acc : i8, out saturated : i1) {
    %c0_i8 = hw.constant 0 : i8
    %false = hw.constant false
    %acc = sv.reg : !hw.inout<i8>
    %cur = sv.read_inout %acc : !hw.inout<i8>
    %sum, %ovf = hw.instance "adder" @SatAdd<WIDTH: i32 = 8>(a: %cur: i8, b: %din: i8, carry_in: %false: i1) -> (sum: i8, overflow: i1)
    sv.alwaysff(posedge %clk) {
      sv.if %en {
        sv.passign %acc, %sum : i8
      }
    } (asyncreset : negedge %rst_n) {
      sv.passign %acc, %c0_i8 : i8
    }
    hw.output %cur, %ovf : i8, i1
  }

  hw.module @Top(in %clk : i1, in %rst_n : i1, in %lanes : !hw.array<4xi8>,
                 in %threshold : i8, in %din : i8,
                 out above : i4, out acc : i8,
                 out status : !hw.struct<valid: i1, code: i3, count: i4>) {
    %true = hw.constant true
    %above = hw.instance "cmp" @LaneCompare<LANES: i32 = 4>(lanes: %lanes: !hw.array<4xi8>, threshold: %threshold: i8) -> (above: i4)
    %acc, %sat = hw.instance "accum" @Accumulator(clk: %clk: i1, rst_n: %rst_n: i1, en: %true: i1, din: %din: i8) -> (acc: i8, saturated: i1)
    %code = comb.extract %acc from 0 : (i8) -> i3
    %status, %parity = hw.instance "stat" @Status(valid: %sat: i1, code: %code: i3, count: %above: i4) -> (status: !hw.struct<valid: i1, code: i3, count: i4>, parity: i1)
    hw.output %above, %acc, %status : i4, i8, !hw.struct<valid: i1, code: i3, count: i4>
  }
}

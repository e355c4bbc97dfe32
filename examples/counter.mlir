// A small design: a parameterised saturating adder, a comparator over an
// array of lanes, and a status packer with a struct output.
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
}

module attributes {orvix.loweringOptions = "locationCommentStyle=none"} {
  hw.module @First(in %a : i4, out y : i4) {
    hw.output %a : i4
  }
  hw.module @Second(in %a : i4, in %b : i4, out y : i4) {
    %0 = comb.sub %a, %b : i4
    hw.output %0 : i4
  }
}

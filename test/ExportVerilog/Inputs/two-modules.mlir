module attributes {orvix.loweringOptions = "locationCommentStyle=none"} {
  hw.module @First() {
    hw.output
  }
  hw.module @Second(in %a : i1) {
    hw.output
  }
}

module {
  hw.module @a(in %x : i1, out y : i1) {
    hw.output %x : i1
  }
  hw.module @b(in %x : i1, out y : i1) {
    hw.output %x : i1
  }
  hw.module @c(in %x : i1, out y : i1) {
    %0 = comb.and %x, %undefined : i1
    hw.output %0 : i1
  }
}

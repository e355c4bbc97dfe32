hw.module @Bad(in %a : i8, out y : i4) {
  hw.output %a : i8
}

hw.module @leaf(in %a : i8,
                in %b : i8, out y : i8) {
  %0 = comb.add %a, %b : i8
  hw.output %0 : i8
}
// hw.module @commented(in %x : i1) { }
hw.module @middle(in %a : i8, out y : i8) {
  %l.y = hw.instance "l" @leaf(a: %a: i8, b: %a: i8) -> (y: i8)
  sv.verbatim "// } text with a brace"
  hw.output %l.y : i8
}
hw.module @top(in %a : i8, in %b : i8, out y : i8, out z : i8) {
  %m.y = hw.instance "m" @middle(a: %a: i8) -> (y: i8)
  %0 = comb.xor %m.y, %b : i8
  %1 = comb.mul %0, %a : i8
  hw.output %0, %1 : i8, i8
}
hw.module @last(in %a : i1, out y : i1) {
  hw.output %a : i1
}

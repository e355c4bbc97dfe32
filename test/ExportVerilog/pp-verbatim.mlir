// RUN: orvix-verilog %s --verify-diagnostics --lowering-options=locationCommentStyle=none | FileCheck %s --strict-whitespace

// Not passed through the Verilog readers: the texts below are fragments and
// some placeholders are invalid on purpose.

hw.hierpath @path [@Top::@u0, @Leaf::@r]
hw.module @Leaf(in %a : i1 {hw.exportPort = #hw.innerSym<@in_a>, hw.verilogName = "a_v"}) {
  %r = sv.reg sym @r : !hw.inout<i1>
}

// Operands print as expressions (in parentheses unless they are primaries),
// symbols by their final names: a module, a declaration, a port (its
// Verilog name), a hierarchical path joined by "." or by the separator
// given. Malformed placeholders stay literal. A text of two lines ending in a
// newline prints two lines, each at the block's indentation; a text that is
// a lone newline leaves an empty line. A placeholder in error prints
// nothing, the text around it stays.
// CHECK-LABEL: module Top(
// CHECK:       {{^  }}// (a ^ b) Leaf r a_v{{$}}
// CHECK-NEXT:  {{^  }}// u0.r u0/r{{$}}
// CHECK-NEXT:  {{^  }}// {{[{][{]}}x}} {{[{][{]}}0 {{[{][{]}}0:x} {a}{{$}}
// CHECK-NEXT:  {{^  }}// {{[{]}}a{{$}}
// CHECK-NEXT:  {{^  }}initial begin{{$}}
// CHECK-NEXT:  {{^    }}// first{{$}}
// CHECK-NEXT:  {{^    }}// second{{$}}
// CHECK-EMPTY:
// CHECK-NEXT:  {{^  }}end // initial{{$}}
// CHECK-NEXT:  {{^  }}// before  after{{$}}
// CHECK-NEXT:  {{^  }}// sym  end{{$}}
// CHECK-NEXT:  {{^  }}// also <INVALID>{{$}}
// CHECK-NEXT:  endmodule
hw.module @Top(in %a : i1, in %b : i1) {
  hw.instance "u0" sym @u0 @Leaf(a: %a: i1) -> ()
  %x = comb.xor %a, %b : i1
  sv.verbatim "// {{0}} {{1}} {{2}} {{3}}" (%x) : i1 symbols [@Leaf, #hw.innerNameRef<@Leaf::@r>, #hw.innerNameRef<@Leaf::@in_a>]
  sv.verbatim "// {{0}} {{0:/}}" symbols [@path]
  sv.verbatim "// {{x}} {{0 {{0:x} {a}"
  sv.verbatim "// {{{0}}" (%a) : i1
  sv.initial {
    sv.verbatim "// first\n// second\n"
    sv.verbatim "\n"
  }
  // expected-error @+1 {{operand 2 isn't valid}}
  sv.verbatim "// before {{2}} after" (%a) : i1 symbols [@Leaf]
  // expected-error @+1 {{operand substitution too large}}
  sv.verbatim "// sym {{4294967296}} end"
  // expected-error @+1 {{cannot get name for symbol #hw.innerNameRef<@Top::@nothing>}}
  sv.verbatim "// also {{0}}" symbols [#hw.innerNameRef<@Top::@nothing>]
}

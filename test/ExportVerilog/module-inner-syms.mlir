// RUN: orvix-verilog %s --lowering-options=showInnerSymbols,locationCommentStyle=none | FileCheck %s --strict-whitespace
// RUN: orvix-verilog %s --lowering-options=showInnerSymbols -o %t.sv && %check-sv %t.sv

// Inner symbols shown as comments. A continuation line names the symbol on
// the whole port; a port whose symbols all name fields has none, and shows
// the whole attribute like a leader. Symbol names cannot end the comment.
// CHECK-LABEL: module S(
// CHECK-NEXT:  {{^  }}input  [1:0] a /* #hw.innerSym<[<@a1, 1, public>]> */,{{$}}
// CHECK-NEXT:  {{^               }}b /* #hw.innerSym<[<@b1, 1, public>]> */,{{$}}
// CHECK-NEXT:  {{^               }}c /* inner_sym: c0 */,{{$}}
// CHECK-NEXT:  {{^               }}d /* inner_sym: d*\/x */,{{$}}
// CHECK-NEXT:  {{^  }}output       o{{$}}
// CHECK:       {{^  }}wire w /* #hw.innerSym<@"w*\/x"> */;{{$}}
hw.module @S(in %a : !hw.array<2xi1> {hw.exportPort = #hw.innerSym<[<@a1,1,public>]>},
             in %b : !hw.array<2xi1> {hw.exportPort = #hw.innerSym<[<@b1,1,public>]>},
             in %c : !hw.array<2xi1> {hw.exportPort = #hw.innerSym<[<@c0,0,public>,<@c2,2,public>]>},
             in %d : !hw.array<2xi1> {hw.exportPort = #hw.innerSym<@"d*/x">},
             out o : i1) {
  %w = sv.wire sym @"w*/x" : !hw.inout<i1>
  %zero = hw.constant 0 : i1
  %e = hw.array_get %a[%zero] : !hw.array<2xi1>
  sv.assign %w, %e : i1
  %r = sv.read_inout %w : !hw.inout<i1>
  hw.output %r : i1
}

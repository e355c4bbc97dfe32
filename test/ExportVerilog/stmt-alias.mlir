// RUN: orvix-verilog %s --lowering-options=locationCommentStyle=none,lineWidthLimit=40 | FileCheck %s --strict-whitespace
// Not passed through the Verilog readers: none of them takes alias
// statements.

// The operand list is one consistent box: when one "=" breaks, all do.
// CHECK-LABEL: module Alias(
// CHECK:       {{^  }}alias a = b;
// CHECK-NEXT:  {{^  }}alias a = b = c;
// CHECK-NEXT:  {{^  }}alias{{$}}
// CHECK-NEXT:  {{^    }}alias_one_long_name ={{$}}
// CHECK-NEXT:  {{^    }}alias_two_long_name ={{$}}
// CHECK-NEXT:  {{^    }}alias_three_long_name;
// CHECK-NEXT:  endmodule
hw.module @Alias() {
  %a = sv.wire : !hw.inout<i8>
  %b = sv.wire : !hw.inout<i8>
  %c = sv.wire : !hw.inout<i8>
  %alias_one_long_name = sv.wire : !hw.inout<i8>
  %alias_two_long_name = sv.wire : !hw.inout<i8>
  %alias_three_long_name = sv.wire : !hw.inout<i8>
  sv.alias %a, %b : !hw.inout<i8>, !hw.inout<i8>
  sv.alias %a, %b, %c : !hw.inout<i8>, !hw.inout<i8>, !hw.inout<i8>
  sv.alias %alias_one_long_name, %alias_two_long_name, %alias_three_long_name : !hw.inout<i8>, !hw.inout<i8>, !hw.inout<i8>
}

// RUN: orvix-verilog %s --verify-diagnostics --lowering-options=locationCommentStyle=none | FileCheck %s --strict-whitespace

// Not passed through the Verilog readers: the output of a failed export
// holds marker lines.

// Assertions and tasks cannot print SV attributes: each reports them and
// is printed without them.
// CHECK-LABEL: module Attributes(
// CHECK:       {{^  }}always @(posedge clk) begin{{$}}
// CHECK-NEXT:  {{^    }}assert(a);{{$}}
// CHECK-NEXT:  {{^    }}$stop;{{$}}
// CHECK-NEXT:  {{^    }}$fatal(0);{{$}}
// CHECK-NEXT:  {{^    }}$info("i");{{$}}
// CHECK-NEXT:  {{^    }}$write("w");{{$}}
// CHECK-NEXT:  {{^  }}end // always @(posedge){{$}}
// CHECK-NEXT:  {{^  }}assert property (@(posedge clk) a);{{$}}
// CHECK-NEXT:  {{^  }}cover property (@(posedge clk) a);{{$}}
// CHECK-NEXT:  endmodule
hw.module @Attributes(in %clk : i1, in %a : i1) {
  sv.always posedge %clk {
    // expected-error @+1 {{SV attributes emission is unimplemented for the op}}
    sv.assert %a, immediate {sv.attributes = [#sv.attribute<"keep">]}
    // expected-error @+1 {{SV attributes emission is unimplemented for the op}}
    sv.stop 1 {sv.attributes = [#sv.attribute<"keep">]}
    // expected-error @+1 {{SV attributes emission is unimplemented for the op}}
    sv.fatal.procedural verbosity 0 {sv.attributes = [#sv.attribute<"keep">]}
    // expected-error @+1 {{SV attributes emission is unimplemented for the op}}
    sv.info.procedural "i" {sv.attributes = [#sv.attribute<"keep">]}
    // expected-error @+1 {{SV attributes emission is unimplemented for the op}}
    sv.write "w" {sv.attributes = [#sv.attribute<"keep">]}
  }
  // expected-error @+1 {{SV attributes emission is unimplemented for the op}}
  sv.assert.concurrent posedge %clk, %a {sv.attributes = [#sv.attribute<"keep">]}
  // expected-error @+1 {{SV attributes emission is unimplemented for the op}}
  sv.cover_property %a on posedge %clk {sv.attributes = [#sv.attribute<"keep">]} : i1
}

// The assertions of the verif dialect have no Verilog form here.
// CHECK-LABEL: module Verif(
// CHECK:       {{^  }}unknown MLIR operation verif.assume{{$}}
// CHECK-NEXT:  {{^  }}unknown MLIR operation verif.cover{{$}}
// CHECK-NEXT:  endmodule
hw.module @Verif(in %a : i1) {
  // expected-error @+1 {{'verif.assume' op emission to Verilog not supported}}
  verif.assume %a : i1
  // expected-error @+1 {{'verif.cover' op emission to Verilog not supported}}
  verif.cover %a : i1
}

// A sequence that no ltl operation defines is reported where it comes from;
// the rest of the property is still printed.
// CHECK-LABEL: module Opaque(
// CHECK:       {{^  }}assert property (@(posedge clk) a and <<unsupported property>>);{{$}}
// expected-error @+2 {{is not an LTL operation}}
// expected-error @+1 {{value has an unsupported verilog type '!ltl.sequence'}}
hw.module @Opaque(in %clk : i1, in %a : i1, in %s : !ltl.sequence) {
  %and = ltl.and %a, %s : i1, !ltl.sequence
  sv.assert_property %and on posedge %clk : !ltl.sequence
}

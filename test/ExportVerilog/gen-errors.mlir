// RUN: orvix-verilog %s --verify-diagnostics --lowering-options=locationCommentStyle=none | FileCheck %s

// Parameter values without a Verilog form are reported on the construct
// that holds them; the text keeps a marker in their place and goes on.

// CHECK:      case (<<UNKNOWN MLIRATTR: dense<1> : vector<1xi32>>>)
// CHECK-NEXT:   <<UNKNOWN MLIRATTR: dense<2> : vector<1xi32>>>: begin: a
// CHECK-NEXT:   end: a
// CHECK-NEXT:   default: begin: b
// CHECK:      for (genvar i = <<UNKNOWN MLIRATTR: dense<0> : vector<1xi8>>>;
// CHECK-NEXT:      i < <<UNKNOWN MLIRATTR: dense<4> : vector<1xi8>>>;
// CHECK-NEXT:      i += <<UNKNOWN MLIRATTR: dense<1> : vector<1xi8>>>) begin
// CHECK-NEXT: end
hw.module @Bad() {
  // expected-error @+2 {{'sv.generate.case' op invalid case parameter}}
  // expected-error @+1 {{'sv.generate.case' op invalid case value}}
  sv.generate.case dense<1> : vector<1xi32> [
    case dense<2> : vector<1xi32> "a" {
    }
    default "b" {
    }
  ]
  // expected-error @+3 {{'sv.generate.for' op invalid lower bound}}
  // expected-error @+2 {{'sv.generate.for' op invalid upper bound}}
  // expected-error @+1 {{'sv.generate.for' op invalid step}}
  sv.generate.for "i" = dense<0> : vector<1xi8> to dense<4> : vector<1xi8> step dense<1> : vector<1xi8> {
  }
}

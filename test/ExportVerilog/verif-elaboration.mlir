// RUN: orvix-verilog %s --lowering-options=locationCommentStyle=none | FileCheck %s --strict-whitespace
// RUN: orvix-verilog %s -o %t.sv && CHECK_SV_TOP=InfoOnly CHECK_SV_SKIP="iverilog yosys" %check-sv %t.sv

// Elaboration-time severity tasks stand at module level. They run when a
// module is elaborated, so only InfoOnly is elaborated by Verilator ($fatal,
// $error and $warning would rightly stop or warn). Icarus 11 has no
// elaboration-time tasks and Yosys 0.23 runs them while reading
// (utils/check-sv-exclusions.txt).

// CHECK-LABEL: module Elaboration(
// CHECK:       {{^  }}$fatal;{{$}}
// CHECK-NEXT:  {{^  }}$fatal(0, "width %d", 8'h8);{{$}}
// CHECK-NEXT:  {{^  }}$error("unsupported");{{$}}
// CHECK-NEXT:  {{^  }}$warning;{{$}}
// CHECK-NEXT:  {{^  }}$info("note");{{$}}
// CHECK-NEXT:  endmodule
hw.module @Elaboration() {
  %c8 = hw.constant 8 : i8
  sv.fatal
  sv.fatal verbosity 0 "width %d"(%c8) : i8
  sv.error "unsupported"
  sv.warning
  sv.info "note"
}

// CHECK-LABEL: module InfoOnly(
// CHECK:       {{^  }}$info;{{$}}
// CHECK-NEXT:  {{^  }}$info("at %d", 4'h3);{{$}}
hw.module @InfoOnly() {
  %c3 = hw.constant 3 : i4
  sv.info
  sv.info "at %d"(%c3) : i4
}

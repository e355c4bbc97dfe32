// RUN: orvix-opt %s | orvix-opt | FileCheck %s
// RUN: orvix-opt %s --mlir-print-op-generic | orvix-opt | FileCheck %s

// Definitions that the files below refer to; a module asks for fragments.
// CHECK-LABEL: hw.module @Widget(in %a: i1, out b: i1) attributes {emit.fragments = [@Header]}
hw.module @Widget(in %a : i1, out b : i1) attributes {emit.fragments = [@Header]} {
  hw.output %a : i1
}
hw.module.extern @Gadget(in a : i1)

// CHECK-LABEL: emit.fragment @Header {
// CHECK-NEXT:    emit.verbatim "`define WIDTH 8"
// CHECK-NEXT:    emit.ref @Gadget
// CHECK-NEXT:  }
emit.fragment @Header {
  emit.verbatim "`define WIDTH 8"
  emit.ref @Gadget
}

// An attribute dictionary needs the keyword in front of the body.
// CHECK-LABEL: emit.fragment @Tagged attributes {note = "x"} {
// CHECK-NEXT:  }
emit.fragment @Tagged attributes {note = "x"} {
}

// Line breaks, quotes and backslashes in verbatim text survive printing.
// CHECK-LABEL: emit.file "out/top.sv" sym @top {
// CHECK-NEXT:    emit.verbatim "// line one\0A\0A// \22quoted\22 \\"
// CHECK-NEXT:    emit.ref @Widget
// CHECK-NEXT:    emit.ref @Widget
// CHECK-NEXT:    emit.ref @Gadget::@inner
// CHECK-NEXT:    emit.verbatim ""
// CHECK-NEXT:  }
emit.file "out/top.sv" sym @top {
  emit.verbatim "// line one\n\n// \"quoted\" \\"
  emit.ref @Widget
  emit.ref @Widget
  emit.ref @Gadget::@inner
  emit.verbatim ""
}

// No symbol, an empty body, and fragments requested by the file itself.
// CHECK-LABEL: emit.file "anonymous.v" attributes {emit.fragments = [@Header, @Tagged]} {
// CHECK-NEXT:  }
emit.file "anonymous.v" attributes {emit.fragments = [@Header, @Tagged]} {
}

// CHECK-LABEL: emit.file "second.sv" sym @second {
// CHECK-NEXT:  }
emit.file "second.sv" sym @second {}

// File lists may name files, other file lists, a file twice, or nothing.
// CHECK: emit.file_list "all.f", [@top, @second, @top] sym @all
// CHECK: emit.file_list "nested.f", [@all]
// CHECK: emit.file_list "none.f", [] {note = 1 : i32}
emit.file_list "all.f", [@top, @second, @top] sym @all
emit.file_list "nested.f", [@all]
emit.file_list "none.f", [] {note = 1 : i32}

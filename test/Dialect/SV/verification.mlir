// RUN: orvix-opt %s | orvix-opt | FileCheck %s
// RUN: orvix-opt %s --mlir-print-op-generic | orvix-opt | FileCheck %s

// CHECK-LABEL: hw.module @Verif
hw.module @Verif(in %clk : i1, in %c : i1, in %rst : i1, in %x : i8,
                 in %fd : i32) {
  %mem = sv.reg : !hw.inout<!hw.uarray<16xi8>>
  // CHECK: sv.assert.concurrent posedge %clk, %c label "L" message "bad %d"(%x) : i8
  sv.assert.concurrent posedge %clk, %c label "L" message "bad %d"(%x) : i8
  // CHECK-NEXT: sv.assume.concurrent negedge %clk, %c
  sv.assume.concurrent negedge %clk, %c
  // CHECK-NEXT: sv.cover.concurrent edge %clk, %c label "hit"
  sv.cover.concurrent edge %clk, %c label "hit"
  // CHECK-NEXT: sv.assert_property %c on posedge %clk disable_iff %rst label "P" : i1
  sv.assert_property %c on posedge %clk disable_iff %rst label "P" : i1
  // CHECK-NEXT: sv.assume_property %c : i1
  sv.assume_property %c : i1
  // CHECK-NEXT: sv.cover_property %c disable_iff %rst : i1
  sv.cover_property %c disable_iff %rst : i1
  // CHECK-NEXT: sv.fatal{{$}}
  // CHECK-NEXT: sv.fatal verbosity 2 "bad"(%x) : i8
  // CHECK-NEXT: sv.error "e"
  // CHECK-NEXT: sv.warning
  // CHECK-NEXT: sv.info "i %d"(%x) : i8
  sv.fatal verbosity 1
  sv.fatal verbosity 2 "bad"(%x) : i8
  sv.error "e"
  sv.warning
  sv.info "i %d"(%x) : i8
  // CHECK-NEXT: sv.initial {
  sv.initial {
    // CHECK-NEXT: sv.assert %c, immediate
    // CHECK-NEXT: sv.assume %c, observed label "A1" message "m %d"(%x) : i8
    // CHECK-NEXT: sv.cover %c, final
    sv.assert %c, immediate
    sv.assume %c, observed label "A1" message "m %d"(%x) : i8
    sv.cover %c, final
    // CHECK-NEXT: sv.assert_property %c : i1
    sv.assert_property %c : i1
    // CHECK-NEXT: sv.stop 0
    // CHECK-NEXT: sv.finish{{$}}
    // CHECK-NEXT: sv.exit
    sv.stop 0
    sv.finish
    sv.exit
    // CHECK-NEXT: sv.fatal.procedural verbosity 0 "f"
    // CHECK-NEXT: sv.error.procedural
    // CHECK-NEXT: sv.warning.procedural "w"
    // CHECK-NEXT: sv.info.procedural "i"(%x) : i8
    sv.fatal.procedural verbosity 0 "f"
    sv.error.procedural
    sv.warning.procedural "w"
    sv.info.procedural "i"(%x) : i8
    // CHECK-NEXT: sv.write "v=%d\0A"(%x) : i8
    // CHECK-NEXT: sv.fwrite %fd, "v=%d"(%x) : i8
    // CHECK-NEXT: sv.fwrite %fd, "plain"
    // CHECK-NEXT: sv.fflush fd %fd
    // CHECK-NEXT: sv.fflush
    // CHECK-NEXT: sv.fclose %fd
    // CHECK-NEXT: sv.readmem %mem, "init.hex", hex : !hw.inout<!hw.uarray<16xi8>>
    // CHECK-NEXT: sv.readmem %mem, "init.bin", bin : !hw.inout<!hw.uarray<16xi8>>
    sv.write "v=%d\n"(%x) : i8
    sv.fwrite %fd, "v=%d"(%x) : i8
    sv.fwrite %fd, "plain"
    sv.fflush fd %fd
    sv.fflush
    sv.fclose %fd
    sv.readmem %mem, "init.hex", hex : !hw.inout<!hw.uarray<16xi8>>
    sv.readmem %mem, "init.bin", bin : !hw.inout<!hw.uarray<16xi8>>
  }
}

// RUN: orvix-verilog %s --lowering-options=locationCommentStyle=none | FileCheck %s --strict-whitespace
// RUN: orvix-verilog %s --lowering-options=locationCommentStyle=none,lineWidthLimit=30 | FileCheck %s --check-prefix=NARROW --strict-whitespace
// RUN: orvix-verilog %s -o %t.sv && CHECK_SV_SKIP="yosys" %check-sv %t.sv

// Yosys 0.23 runs system tasks while reading and refuses them outside
// initial blocks or with signal arguments (utils/check-sv-exclusions.txt).
// Elaboration-time tasks are in verif-elaboration.mlir.

// Simulation control: verbosity 1 is the default and is left out; $exit has
// none. $fatal takes a verbosity, the other severities only a message; no
// comma stands before a message without a verbosity. The first argument of
// $fatal is its finish number, so with a message the default 1 is printed.
// CHECK-LABEL: module Tasks(
// CHECK:       {{^  }}always @(posedge clk) begin{{$}}
// CHECK-NEXT:  {{^    }}$stop;{{$}}
// CHECK-NEXT:  {{^    }}$stop(0);{{$}}
// CHECK-NEXT:  {{^    }}$finish;{{$}}
// CHECK-NEXT:  {{^    }}$finish(2);{{$}}
// CHECK-NEXT:  {{^    }}$exit;{{$}}
// CHECK-NEXT:  {{^    }}$fatal;{{$}}
// CHECK-NEXT:  {{^    }}$fatal(0);{{$}}
// CHECK-NEXT:  {{^    }}$fatal(1, "only a message");{{$}}
// CHECK-NEXT:  {{^    }}$fatal(2, "boom %d", x);{{$}}
// CHECK-NEXT:  {{^    }}$error;{{$}}
// CHECK-NEXT:  {{^    }}$error("err %d", x ^ y);{{$}}
// CHECK-NEXT:  {{^    }}$warning("w\t%d %d", x, y);{{$}}
// CHECK-NEXT:  {{^    }}$info;{{$}}
// CHECK-NEXT:  {{^  }}end // always @(posedge){{$}}
hw.module @Tasks(in %clk : i1, in %x : i8, in %y : i8) {
  %fdReg = sv.reg name "fd" : !hw.inout<i32>
  sv.always posedge %clk {
    sv.stop 1
    sv.stop 0
    sv.finish 1
    sv.finish 2
    sv.exit
    sv.fatal.procedural
    sv.fatal.procedural verbosity 0
    sv.fatal.procedural "only a message"
    sv.fatal.procedural verbosity 2 "boom %d"(%x) : i8
    sv.error.procedural
    %xor = comb.xor %x, %y : i8
    sv.error.procedural "err %d"(%xor) : i8
    sv.warning.procedural "w\09%d %d"(%x, %y) : i8, i8
    sv.info.procedural
  }
  sv.initial {
    %fd = sv.read_inout %fdReg : !hw.inout<i32>
    sv.write "x=%d\0A"(%x) : i8
    sv.write "plain"
    sv.fwrite %fd, "%d %d\0A"(%x, %y) : i8, i8
    sv.fwrite %fd, "no args"
    sv.fflush fd %fd
    sv.fflush
    sv.fclose %fd
  }
  %mem = sv.reg : !hw.inout<!hw.uarray<4xi8>>
  sv.initial {
    sv.readmem %mem, "init.hex", hex : !hw.inout<!hw.uarray<4xi8>>
    sv.readmem %mem, "init.bin", bin {sv.attributes = [#sv.attribute<"keep">]} : !hw.inout<!hw.uarray<4xi8>>
  }
}
// File output: the format string is quoted and escaped; $fflush takes an
// optional descriptor. $readmem prints its attributes on the line above.
// CHECK:       {{^  }}initial begin{{$}}
// CHECK-NEXT:  {{^    }}$write("x=%d\n", x);{{$}}
// CHECK-NEXT:  {{^    }}$write("plain");{{$}}
// CHECK-NEXT:  {{^    }}$fwrite(fd, "%d %d\n", x, y);{{$}}
// CHECK-NEXT:  {{^    }}$fwrite(fd, "no args");{{$}}
// CHECK-NEXT:  {{^    }}$fflush(fd);{{$}}
// CHECK-NEXT:  {{^    }}$fflush();{{$}}
// CHECK-NEXT:  {{^    }}$fclose(fd);{{$}}
// CHECK-NEXT:  {{^  }}end // initial{{$}}
// CHECK-NEXT:  {{^  }}reg [7:0]  mem[0:3];{{$}}
// CHECK-NEXT:  {{^  }}initial begin{{$}}
// CHECK-NEXT:  {{^    }}$readmemh("init.hex", mem);{{$}}
// CHECK-NEXT:  {{^    }}(* keep *){{$}}
// CHECK-NEXT:  {{^    }}$readmemb("init.bin", mem);{{$}}
// CHECK-NEXT:  {{^  }}end // initial{{$}}

// Arguments that do not fit continue under the first one.
// NARROW-LABEL: module Tasks(
// NARROW:       {{^    }}$fatal(2, "boom %d", x);{{$}}
// NARROW:       {{^    }}$fwrite(fd, "%d %d\n", x,{{$}}
// NARROW-NEXT:  {{^            }}y);{{$}}

// A zero-width argument of a format has no name to print; a one-bit zero
// keeps the arguments in step with the format.
// CHECK-LABEL: module TaskZeroArgs(
// CHECK:       {{^    }}$write("v=%d z=%d", a, /*Zero width*/ 1'b0);{{$}}
// CHECK-NEXT:  {{^    }}assert(a[0]) else $error("z=%d", /*Zero width*/ 1'b0);{{$}}
// CHECK-NEXT:  {{^    }}$error("e %d", /*Zero width*/ 1'b0);{{$}}
// CHECK-NEXT:  {{^    }}$write("%s", $sformatf("z=%d", /*Zero width*/ 1'b0));{{$}}
hw.module @TaskZeroArgs(in %clk : i1, in %z : i0, in %a : i8) {
  sv.always posedge %clk {
    sv.write "v=%d z=%d"(%a, %z) : i8, i0
    %a0 = comb.extract %a from 0 : (i8) -> i1
    sv.assert %a0, immediate message "z=%d"(%z) : i0
    sv.error.procedural "e %d"(%z) : i0
    %s = sv.sformatf "z=%d"(%z) : i0 -> i64
    sv.write "%s"(%s) : i64
  }
}

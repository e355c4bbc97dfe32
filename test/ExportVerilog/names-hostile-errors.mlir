// RUN: orvix-opt --export-verilog --verify-diagnostics --split-input-file %s -o %t.sv | FileCheck %s
// RUN: rm -rf %t.dir && orvix-opt --export-split-verilog='dir-name=%t.dir' --verify-diagnostics --split-input-file %s -o /dev/null

// Text that cannot be made safe where it is printed is an error naming the
// op and the text: Verilog names the user gave and the names of modules
// defined elsewhere, with their ports and parameters (all used unchanged),
// macro argument names (a macro body names them in raw text), SV
// attributes, include targets and output file names (escapes are not read
// there). Every row holds the same hostile text H, the one of
// names-hostile.mlir:
//   end "q" \ -$x */ *) <newline>assign o = ~a; // caf<U+00E9> <byte FF>
// Both exports fail with the same errors, and even the failing output never
// lets the text start a line of its own.

// CHECK-NOT: {{^}}assign o = ~a

// expected-error @below {{'hw.module' op name "end "q" \ -$x */ *) }}
hw.module @Module(in %a : i1, out o : i1) attributes {verilogName = "end \22q\22 \\ -$x */ *) \0Aassign o = ~a; // caf\C3\A9 \FF"} {
  hw.output %a : i1
}

// -----

// expected-error @below {{'hw.module.extern' op name "end "q" \ -$x */ *) }}
hw.module.extern @Extern(in a : i1) attributes {verilogName = "end \22q\22 \\ -$x */ *) \0Aassign o = ~a; // caf\C3\A9 \FF"}
// The parameters of an external module are named by it.
// expected-error @below {{'hw.module.extern' op name "end "q" \ -$x */ *) }}
hw.module.extern @ExternParam<"end \22q\22 \\ -$x */ *) \0Aassign o = ~a; // caf\C3\A9 \FF": i32 = 1>(in a : i1)
// So are its ports.
// expected-error @below {{'hw.module.extern' op name "end "q" \ -$x */ *) }}
hw.module.extern @ExternPort(in "end \22q\22 \\ -$x */ *) \0Aassign o = ~a; // caf\C3\A9 \FF" : i1)
hw.module @User(in %a : i1) {
  hw.instance "u" @Extern(a: %a : i1) -> ()
  hw.instance "q" @ExternPort("end \22q\22 \\ -$x */ *) \0Aassign o = ~a; // caf\C3\A9 \FF": %a : i1) -> ()
  hw.instance "p" @ExternParam<"end \22q\22 \\ -$x */ *) \0Aassign o = ~a; // caf\C3\A9 \FF": i32 = 2>(a: %a : i1) -> ()
  hw.output
}

// -----

// expected-error @below {{'sv.func' op name "end "q" \ -$x */ *) }}
sv.func @Func(in %a : i1, out r : i1 {sv.func.explicitly_returned}) attributes {verilogName = "end \22q\22 \\ -$x */ *) \0Aassign o = ~a; // caf\C3\A9 \FF"} {
  sv.return %a : i1
}

// -----

hw.type_scope @Types {
  // expected-error @below {{'hw.typedecl' op name "end "q" \ -$x */ *) }}
  hw.typedecl @T, "end \22q\22 \\ -$x */ *) \0Aassign o = ~a; // caf\C3\A9 \FF" : i4
}

// -----

// expected-error @below {{'sv.macro.decl' op name "end "q" \ -$x */ *) }}
sv.macro.decl @Macro verilog "end \22q\22 \\ -$x */ *) \0Aassign o = ~a; // caf\C3\A9 \FF"
sv.macro.def @Macro "1"

// -----

// expected-error @below {{'sv.macro.decl' op name "end "q" \ -$x */ *) }}
sv.macro.decl @WithArgs(["end \22q\22 \\ -$x */ *) \0Aassign o = ~a; // caf\C3\A9 \FF"])
sv.macro.def @WithArgs "1"

// -----

sv.func private @c_model(in %a : i8, out r : i8 {sv.func.explicitly_returned})
// expected-error @below {{'sv.func.dpi.import' op name "end "q" \ -$x */ *) }}
sv.func.dpi.import linkage "end \22q\22 \\ -$x */ *) \0Aassign o = ~a; // caf\C3\A9 \FF" @c_model

// -----

// expected-error @below {{'hw.module' op has an SV attribute whose name "end "q" \ -$x */ *) }}
hw.module @AttrName(in %a : i1, out o : i1) attributes {sv.attributes = [#sv.attribute<"end \22q\22 \\ -$x */ *) \0Aassign o = ~a; // caf\C3\A9 \FF">]} {
  hw.output %a : i1
}

// -----

hw.module @AttrValue(in %a : i1, out o : i1) {
  // expected-error @below {{'sv.wire' op has an SV attribute "keep" whose value cannot be printed: it holds "*)"}}
  %w = sv.wire {sv.attributes = [#sv.attribute<"keep" = "end \22q\22 \\ -$x */ *) \0Aassign o = ~a; // caf\C3\A9 \FF">]} : !hw.inout<i1>
  sv.assign %w, %a : i1
  %r = sv.read_inout %w : !hw.inout<i1>
  hw.output %r : i1
}

// -----

// Values that cannot end the attribute but still change what follows it
// (a directive is refused even inside a string: some readers expand it).
// The last value is printed.
hw.module @AttrValues(in %a : i1, out o : i1) {
  // expected-error @below {{whose value cannot be printed: it holds an unterminated string}}
  // expected-error @below {{whose value cannot be printed: it holds a comment}}
  // expected-error @below {{whose value cannot be printed: it holds a line break}}
  // expected-error @below {{"e" whose value cannot be printed: it holds a compiler directive}}
  %w = sv.wire {sv.attributes = [#sv.attribute<"b" = "\22x">, #sv.attribute<"c" = "1 // x">, #sv.attribute<"d" = "1\0A2">, #sv.attribute<"e" = "\22a // `b \\\22 x\22">, #sv.attribute<"f" = "\22a // b \\\22 x *\22">]} : !hw.inout<i1>
  sv.assign %w, %a : i1
  %r = sv.read_inout %w : !hw.inout<i1>
  hw.output %r : i1
}

// -----

// expected-error @below {{'sv.include' op cannot include "end "q" \ -$x */ *) }}
sv.include local "end \22q\22 \\ -$x */ *) \0Aassign o = ~a; // caf\C3\A9 \FF"
// expected-error @below {{'sv.include' op cannot include "a>b.svh": it holds ">"}}
sv.include system "a>b.svh"
// Included text is replicated into the files of modules.
hw.module @Includer() {
  hw.output
}

// -----

// expected-error @below {{cannot write output file "end "q" \ -$x */ *) }}
hw.module @OutputFile() attributes {output_file = #hw.output_file<"end \22q\22 \\ -$x */ *) \0Aassign o = ~a; // caf\C3\A9 \FF.sv">} {
  hw.output
}
// expected-error @below {{cannot write output file "my file.sv": it holds a space}}
hw.module @Spaced() attributes {output_file = #hw.output_file<"my file.sv">} {
  hw.output
}
// expected-error @below {{cannot write output file "+define+X=1": it starts like a command-line option}}
hw.module @Option() attributes {output_file = #hw.output_file<"+define+X=1">} {
  hw.output
}

// -----

// expected-error @below {{cannot write output file "end "q" \ -$x */ *) }}
emit.file "end \22q\22 \\ -$x */ *) \0Aassign o = ~a; // caf\C3\A9 \FF.sv" sym @hostile {
  emit.verbatim "// fine"
}
// expected-error @below {{'emit.file_list' op cannot list file "end "q" \ -$x */ *) }}
emit.file_list "files.f", [@hostile]

// -----

// Names of things elsewhere or labels the user chose, printed where an
// identifier stands: a hierarchical path, a generate block label, and (the
// verifier refuses it) a system function.
hw.module @Elsewhere(in %a : i8, out o : i8) {
  // expected-error @below {{'sv.xmr' op path name "end "q" \ -$x */ *) }}
  %x = sv.xmr "top", "end \22q\22 \\ -$x */ *) \0Aassign o = ~a; // caf\C3\A9 \FF", "sig" : !hw.inout<i8>
  %r = sv.read_inout %x : !hw.inout<i8>
  // expected-error @below {{'sv.generate.for' op block name "end "q" \ -$x */ *) }}
  sv.generate.for "i" = 0 : i32 to 2 : i32 step 1 : i32 block "end \22q\22 \\ -$x */ *) \0Aassign o = ~a; // caf\C3\A9 \FF" {
  }
  hw.output %r : i8
}

// -----

hw.module @SystemFunction(in %a : i8, out p : i32) {
  // expected-error @below {{'sv.system' op 'end "q" \ -$x */ *) }}
  %s = sv.system "end \22q\22 \\ -$x */ *) \0Aassign o = ~a; // caf\C3\A9 \FF"(%a) : (i8) -> i32
  hw.output %s : i32
}

// -----

// A local name fixed in advance is printed as it is.
hw.module @FixedLocal(in %a : i1, out o : i1) {
  // expected-error @below {{'sv.wire' op name "end "q" \ -$x */ *) }}
  %w = sv.wire {hw.verilogName = "end \22q\22 \\ -$x */ *) \0Aassign o = ~a; // caf\C3\A9 \FF"} : !hw.inout<i1>
  sv.assign %w, %a : i1
  %r = sv.read_inout %w : !hw.inout<i1>
  hw.output %r : i1
}

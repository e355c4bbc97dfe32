// RUN: orvix-verilog %s -o %t.sv && FileCheck %s < %t.sv
// RUN: CHECK_SV_TOP=Top %check-sv %t.sv
// RUN: iverilog -g2012 -s HostileBench -o %t.vvp %t.sv %S/Inputs/names-hostile-bench.sv
// RUN: vvp -n %t.vvp | FileCheck %s --check-prefix=SIM
// REQUIRES: iverilog

// Every name and string of this design is the same hostile text H:
//   end "q" \ -$x */ *) <newline>assign o = ~a; // caf<U+00E9> <byte FF>
// (a keyword, spaces, '-', '$', quotes, a backslash, the ends of a block
// comment and of an attribute, a line break followed by Verilog, non-ASCII
// and a byte that is not UTF-8). Each place it reaches the output either
// legalizes it as an identifier, the same at the declaration and at every
// use, or escapes it for its comment or string. The output is read by every
// reader, and a simulation shows the design unchanged: o = a + 3 + 1, e = 1.
//
// Struct and union fields are in names-hostile-aggregates.mlir (Icarus and
// Yosys read neither their literals nor unions). Places that refuse such
// text instead (Verilog names given by the user,
// attributes, include targets, file names) are in names-hostile-errors.mlir.

// Identifiers: macro (define, ifdef, substituted into verbatim text), type
// scope guard, typedef, enum
// constants (in the type and at each use), function, its argument and its
// return value, module, parameter (declaration, reference, override), ports,
// wire, instance, assertion label, interface, its signal and modport; all
// legal, so that the readers accept them and the simulation sees the design
// unchanged. A function's argument named like the function takes another
// name: the function's name is its return value.
// CHECK:      `define end__q______x________assign_o____a_____caf____ 1
// CHECK-NEXT: // names: V_MACRO end__q______x________assign_o____a_____caf____
// CHECK-NEXT: `ifndef _TYPESCOPE_S_end__q______x________assign_o____a_____caf____
// CHECK:      enum bit [0:0] {[[T:end__q_____\$x________assign_o____a_____caf____]]_[[T]], [[T]]_begin_0}
// CHECK-NEXT: {{^    }}[[T]];
// CHECK:      function automatic logic [3:0] F_[[T]](
// CHECK-NEXT: input [3:0] [[T]]_0
// CHECK:      F_[[T]] =
// CHECK-NEXT: [[T]]_0 + 4'h1;
// CHECK:      function automatic logic [3:0] g(
// CHECK-NEXT: input [3:0] g_0
// CHECK:      g = g_0 - 4'h2;
// CHECK:      interface I_[[T]];
// CHECK-NEXT: logic [3:0] [[T]]_0;
// CHECK-NEXT: modport M_[[T]](input [[T]]_0);

// Line comments: a line break in a module comment starts a new comment
// line; a carriage return, other control characters and bytes that are not
// UTF-8 are escaped. Block comments (an attribute printed as a comment, an
// inner symbol) also escape "*/".
// CHECK:      {{^}}// end "q" \ -$x */ *) {{$}}
// CHECK-NEXT: {{^}}// assign o = ~a; // café \xFF \r assign o = 0;{{$}}
// CHECK-NEXT: {{^}}/* end "q" \ -$x *\/ *) \nassign o = ~a; // café \xFF = end "q" \ -$x *\/ *) \nassign o = ~a; // café \xFF */{{$}}
// CHECK-NEXT: module M_[[T]]{{$}}
// CHECK-NEXT: #(parameter [3:0] [[T]]_0 = 2) (	// @[end "q" \ -$x */ *) \nassign o = ~a; // café \xFF:1:2]{{$}}
// CHECK-NEXT: input  [3:0] [[T]]_1 /* #hw.innerSym<@"end \22q\22 \\ -$x *\/ *) \0Aassign o = ~a; // caf\C3\A9 \FF"> */,
// CHECK:      [[T]]_3 =
// CHECK-NEXT: [[T]]_1
// CHECK-NEXT: + [[T]]_0;
// CHECK:      = F_[[T]]([[T]]_3);
// CHECK:      ~([[T]]_begin_0 == [[T]]_[[T]]);

// Location comments: file names and location names are escaped like any
// line comment. Strings are escaped as string literals.
// CHECK:      `ifdef end__q______x________assign_o____a_____caf____	// @[end "q" \ -$x */ *) \nassign o = ~a; // café \xFF:7:8]{{$}}
// CHECK:      [[T]]_4:
// CHECK-NEXT: assert(_GEN)
// CHECK-NEXT: else $error("end \"q\" \\ -$x */ *) \nassign o = ~a; // caf\303\251 \377");
// CHECK:      `endif // end__q______x________assign_o____a_____caf____
// CHECK:      // @['end "q" \ -$x */ *) \nassign o = ~a; // café \xFF'(f.mlir:1:2), {{.*}}g\n.mlir:3:4{{.*}}]{{$}}

// CHECK-LABEL: module Top(
// CHECK:      M_[[T]] #(
// CHECK-NEXT: .[[T]]_0(3)
// CHECK-NEXT: ) [[T]]_0 (
// CHECK-NEXT: .[[T]]_1 (a),
// CHECK-NEXT: .[[T]]_2 (o),

// SIM: checked 16 values, 0 mismatches

module attributes {orvix.loweringOptions = "showInnerSymbols"} {
  sv.macro.decl @"end \22q\22 \\ -$x */ *) \0Aassign o = ~a; // caf\C3\A9 \FF"
  sv.macro.def @"end \22q\22 \\ -$x */ *) \0Aassign o = ~a; // caf\C3\A9 \FF" "1"
  sv.macro.decl @VERILATOR
  sv.macro.decl @"V end \22q\22 \\ -$x */ *) \0Aassign o = ~a; // caf\C3\A9 \FF" verilog "V_MACRO"
  sv.verbatim "// names: {{0}} {{1}}" {symbols = [@"V end \22q\22 \\ -$x */ *) \0Aassign o = ~a; // caf\C3\A9 \FF", @"end \22q\22 \\ -$x */ *) \0Aassign o = ~a; // caf\C3\A9 \FF"]}
  hw.type_scope @"S end \22q\22 \\ -$x */ *) \0Aassign o = ~a; // caf\C3\A9 \FF" {
    hw.typedecl @"end \22q\22 \\ -$x */ *) \0Aassign o = ~a; // caf\C3\A9 \FF" : !hw.enum<"end \22q\22 \\ -$x */ *) \0Aassign o = ~a; // caf\C3\A9 \FF", "begin">
  }
  sv.func @"F end \22q\22 \\ -$x */ *) \0Aassign o = ~a; // caf\C3\A9 \FF"(in %x "end \22q\22 \\ -$x */ *) \0Aassign o = ~a; // caf\C3\A9 \FF" : i4, out "end \22q\22 \\ -$x */ *) \0Aassign o = ~a; // caf\C3\A9 \FF" : i4 {sv.func.explicitly_returned}) {
    %one = hw.constant 1 : i4
    %s = comb.add %x, %one : i4
    sv.return %s : i4
  }
  sv.func @g(in %g "g" : i4, out r : i4 {sv.func.explicitly_returned}) {
    %two = hw.constant 2 : i4
    %s = comb.sub %g, %two : i4
    sv.return %s : i4
  }
  sv.interface @"I end \22q\22 \\ -$x */ *) \0Aassign o = ~a; // caf\C3\A9 \FF" {
    sv.interface.signal @"end \22q\22 \\ -$x */ *) \0Aassign o = ~a; // caf\C3\A9 \FF" : i4
    sv.interface.modport @"M end \22q\22 \\ -$x */ *) \0Aassign o = ~a; // caf\C3\A9 \FF" (input @"end \22q\22 \\ -$x */ *) \0Aassign o = ~a; // caf\C3\A9 \FF")
  }
  hw.module @"M end \22q\22 \\ -$x */ *) \0Aassign o = ~a; // caf\C3\A9 \FF"<"end \22q\22 \\ -$x */ *) \0Aassign o = ~a; // caf\C3\A9 \FF": i4 = 2>(in "end \22q\22 \\ -$x */ *) \0Aassign o = ~a; // caf\C3\A9 \FF" %a : i4 {hw.exportPort = #hw.innerSym<@"end \22q\22 \\ -$x */ *) \0Aassign o = ~a; // caf\C3\A9 \FF">}, out "end \22q\22 \\ -$x */ *) \0Aassign o = ~a; // caf\C3\A9 \FF" : i4, out "e" : i1) attributes {comment = "end \22q\22 \\ -$x */ *) \0Aassign o = ~a; // caf\C3\A9 \FF \0D assign o = 0;", sv.attributes = [#sv.attribute<"end \22q\22 \\ -$x */ *) \0Aassign o = ~a; // caf\C3\A9 \FF" = "end \22q\22 \\ -$x */ *) \0Aassign o = ~a; // caf\C3\A9 \FF", emitAsComment>]} {
    %p = hw.param.value i4 = #hw.param.decl.ref<"end \22q\22 \\ -$x */ *) \0Aassign o = ~a; // caf\C3\A9 \FF">
    %sum = comb.add %a, %p : i4
    %w = sv.wire name "end \22q\22 \\ -$x */ *) \0Aassign o = ~a; // caf\C3\A9 \FF" : !hw.inout<i4>
    sv.assign %w, %sum : i4
    %wr = sv.read_inout %w : !hw.inout<i4>
    %f0 = sv.func.call @"F end \22q\22 \\ -$x */ *) \0Aassign o = ~a; // caf\C3\A9 \FF"(%wr) : (i4) -> i4
    %f1 = sv.func.call @g(%f0) : (i4) -> i4
    %f = comb.add %f1, %two : i4
    %two = hw.constant 2 : i4
    %k = hw.enum.constant "begin" : !hw.typealias<@"S end \22q\22 \\ -$x */ *) \0Aassign o = ~a; // caf\C3\A9 \FF"::@"end \22q\22 \\ -$x */ *) \0Aassign o = ~a; // caf\C3\A9 \FF", !hw.enum<"end \22q\22 \\ -$x */ *) \0Aassign o = ~a; // caf\C3\A9 \FF", "begin">>
    %k2 = hw.enum.constant "end \22q\22 \\ -$x */ *) \0Aassign o = ~a; // caf\C3\A9 \FF" : !hw.typealias<@"S end \22q\22 \\ -$x */ *) \0Aassign o = ~a; // caf\C3\A9 \FF"::@"end \22q\22 \\ -$x */ *) \0Aassign o = ~a; // caf\C3\A9 \FF", !hw.enum<"end \22q\22 \\ -$x */ *) \0Aassign o = ~a; // caf\C3\A9 \FF", "begin">>
    %ne = hw.enum.cmp %k, %k2 : !hw.typealias<@"S end \22q\22 \\ -$x */ *) \0Aassign o = ~a; // caf\C3\A9 \FF"::@"end \22q\22 \\ -$x */ *) \0Aassign o = ~a; // caf\C3\A9 \FF", !hw.enum<"end \22q\22 \\ -$x */ *) \0Aassign o = ~a; // caf\C3\A9 \FF", "begin">>, !hw.typealias<@"S end \22q\22 \\ -$x */ *) \0Aassign o = ~a; // caf\C3\A9 \FF"::@"end \22q\22 \\ -$x */ *) \0Aassign o = ~a; // caf\C3\A9 \FF", !hw.enum<"end \22q\22 \\ -$x */ *) \0Aassign o = ~a; // caf\C3\A9 \FF", "begin">>
    %true = hw.constant true
    %e = comb.xor %ne, %true : i1
    sv.ifdef @"end \22q\22 \\ -$x */ *) \0Aassign o = ~a; // caf\C3\A9 \FF" {
      sv.initial {
        sv.assert %e, immediate
        // Icarus and Yosys read no labels on immediate assertions.
        sv.ifdef.procedural @VERILATOR {
          sv.assert %e, immediate label "end \22q\22 \\ -$x */ *) \0Aassign o = ~a; // caf\C3\A9 \FF" message "end \22q\22 \\ -$x */ *) \0Aassign o = ~a; // caf\C3\A9 \FF"
        }
      }
    } loc("end \22q\22 \\ -$x */ *) \0Aassign o = ~a; // caf\C3\A9 \FF":7:8)
    hw.output %f, %e : i4, i1 loc(fused["end \22q\22 \\ -$x */ *) \0Aassign o = ~a; // caf\C3\A9 \FF"("f.mlir":1:2), "g\0A.mlir":3:4])
  } loc("end \22q\22 \\ -$x */ *) \0Aassign o = ~a; // caf\C3\A9 \FF":1:2)
  hw.module @Top(in %a : i4, out o : i4, out e : i1) {
    %o, %e = hw.instance "end \22q\22 \\ -$x */ *) \0Aassign o = ~a; // caf\C3\A9 \FF" @"M end \22q\22 \\ -$x */ *) \0Aassign o = ~a; // caf\C3\A9 \FF"<"end \22q\22 \\ -$x */ *) \0Aassign o = ~a; // caf\C3\A9 \FF": i4 = 3>("end \22q\22 \\ -$x */ *) \0Aassign o = ~a; // caf\C3\A9 \FF": %a : i4) -> ("end \22q\22 \\ -$x */ *) \0Aassign o = ~a; // caf\C3\A9 \FF": i4, e: i1)
    hw.output %o, %e : i4, i1
  }
}

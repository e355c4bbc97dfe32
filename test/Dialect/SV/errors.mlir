// RUN: orvix-opt %s -split-input-file -verify-diagnostics

// Procedural statements outside procedural code.
hw.module @M(in %a : i8) {
  %w = sv.reg : !hw.inout<i8>
  // expected-note @-2 {{'hw.module' does not hold procedural code}}
  // expected-error @+1 {{'sv.bpassign' op must be inside procedural code}}
  sv.bpassign %w, %a : i8
}

// -----

// expected-note @+1 {{'hw.module' does not hold procedural code}}
hw.module @M(in %c : i1) {
  // expected-error @+1 {{'sv.if' op must be inside procedural code}}
  sv.if %c {
  }
}

// -----

// Continuous statements inside procedural code.
hw.module @M(in %a : i8) {
  %w = sv.wire : !hw.inout<i8>
  // expected-note @+1 {{inside this procedural 'sv.initial'}}
  sv.initial {
    // expected-error @+1 {{'sv.assign' op is not allowed inside procedural code}}
    sv.assign %w, %a : i8
  }
}

// -----

hw.module @M() {
  // expected-note @+1 {{inside this procedural 'sv.alwayscomb'}}
  sv.alwayscomb {
    // expected-error @+1 {{'sv.wire' op is not allowed inside procedural code}}
    %w = sv.wire : !hw.inout<i8>
  }
}

// -----

// Dangling and mismatched macro references.
hw.module @M() {
  // expected-error @+2 {{refers to an undefined macro @NOPE}}
  // expected-note @+1 {{declare it with 'sv.macro.decl @NOPE'}}
  sv.ifdef @NOPE {
  }
}

// -----

// expected-note @+1 {{macro declared here}}
sv.macro.decl @TWO(["a", "b"])
hw.module @M(in %a : i8) {
  // expected-error @+1 {{passes 1 arguments to macro @TWO, which takes 2}}
  %m = sv.macro.ref.expr @TWO(%a) : (i8) -> i8
}

// -----

// expected-note @+1 {{symbol defined here}}
hw.module @NotAMacro() {
  // expected-error @+1 {{refers to a symbol that is not a macro: @NotAMacro}}
  sv.macro.ref @NotAMacro()
}

// -----

// Mismatched types.
hw.module @M(in %a : i4) {
  // expected-note @+1 {{prior use here}}
  %w = sv.wire : !hw.inout<i8>
  // expected-error @+1 {{use of value '%w' expects different type than prior uses}}
  sv.assign %w, %a : i4
}

// -----

hw.module @M() {
  %a = sv.wire : !hw.inout<i8>
  %b = sv.wire : !hw.inout<i4>
  // expected-error @+1 {{aliases nets of different types: '!hw.inout<i8>' and '!hw.inout<i4>'}}
  sv.alias %a, %b : !hw.inout<i8>, !hw.inout<i4>
}

// -----

hw.module @M(in %a : i4) {
  // expected-error @+1 {{initial value of type 'i4' does not match the register type 'i8'}}
  %r = "sv.reg"(%a) <{name = "r"}> : (i4) -> !hw.inout<i8>
}

// -----

hw.module @M() {
  // expected-error @+1 {{value of type 'i8' does not match the result type 'i32'}}
  %p = "sv.localparam"() <{name = "p", value = 8 : i8}> : () -> i32
}

// -----

hw.module @M(in %b : i3) {
  %w = sv.wire : !hw.inout<i4>
  // expected-error @+1 {{selects 6 bits of a 4-bit value}}
  %s = sv.indexed_part_select_inout %w[%b +: 6] : !hw.inout<i4>, i3
}

// -----

hw.module @M() {
  %s = sv.wire : !hw.inout<!hw.struct<a: i1>>
  // expected-error @+1 {{has no field 'b'}}
  %f = sv.struct_field_inout %s["b"] : !hw.inout<!hw.struct<a: i1>>
}

// -----

hw.module @M(in %i : i1) {
  %w = sv.wire : !hw.inout<i8>
  // expected-error @+1 {{indexes an inout of 'i8', which is not an array}}
  %e = sv.array_index_inout %w[%i] : !hw.inout<i8>, i1
}

// -----

hw.module @M(in %a : i8) {
  // expected-error @+1 {{creates 3 elements from 2 values}}
  %u = sv.unpacked_array_create %a, %a : !hw.uarray<3xi8>
}

// -----

// Bad case patterns.
hw.module @M(in %s : i2) {
  sv.initial {
    // expected-error @+1 {{case 0: the pattern has 3 bits but the condition has 2}}
    sv.case %s : i2
    case b010: {
    }
  }
}

// -----

hw.module @M(in %s : i2) {
  sv.initial {
    // expected-error @+1 {{has more than one default case}}
    sv.case %s : i2
    case default: {
    }
    case default: {
    }
  }
}

// -----

hw.module @M(in %s : i2) {
  sv.initial {
    // expected-error @+1 {{has 1 value patterns but 0 case values}}
    "sv.case"(%s) <{casePatterns = [#sv.case_expr_pattern]}> ({
    ^bb0:
    }) : (i2) -> ()
  }
}

// -----

hw.module @M(in %s : i2) {
  sv.initial {
    // expected-error @+2 {{expected a bit pattern like b01xz, 'enum', 'default' or a value}}
    sv.case %s : i2
    case b0q: {
    }
  }
}

// -----

hw.module @M(in %e : !hw.enum<A, B>) {
  sv.initial {
    // expected-error @+1 {{enum field of type '!hw.enum<C>' does not match the condition type '!hw.enum<A, B>'}}
    sv.case %e : !hw.enum<A, B>
    case enum <C, !hw.enum<C>>: {
    }
  }
}

// -----

// Process blocks.
hw.module @M(in %clk : i1) {
  // expected-error @+1 {{a reset style other than 'noreset' needs a reset value and edge}}
  "sv.alwaysff"(%clk) <{clockEdge = 0 : i32, resetStyle = 1 : i32}> ({
  ^bb0:
  }, {
  ^bb0:
  }) : (i1) -> ()
}

// -----

hw.module @M(in %lb : i8, in %ub : i4) {
  sv.initial {
    // expected-error @+1 {{bounds and step must have one type}}
    "sv.for"(%lb, %ub, %lb) <{inductionVarName = "i"}> ({
    ^bb0(%i : i8):
    }) : (i8, i4, i8) -> ()
  }
}

// -----

// Interfaces.
hw.module @M() {
  // expected-error @+1 {{refers to an undefined interface @Nope}}
  %i = sv.interface.instance : !sv.interface<@Nope>
}

// -----

sv.interface @I {
  sv.interface.signal @a : i1
  // expected-error @+1 {{refers to @b, which is not a signal of interface @I}}
  sv.interface.modport @mp (input @b)
}

// -----

sv.interface @I {
  // expected-note @+1 {{signal declared here}}
  sv.interface.signal @a : i1
}
hw.module @M() {
  %i = sv.interface.instance : !sv.interface<@I>
  // expected-error @+1 {{value of type 'i8' does not match signal @a of type 'i1'}}
  %v = sv.interface.signal.read %i(@a) : !sv.interface<@I> -> i8
}

// -----

sv.interface @I {
  sv.interface.modport @mp ()
}
hw.module @M() {
  %i = sv.interface.instance : !sv.interface<@I>
  // expected-error @+1 {{interface @I has no modport @other}}
  %m = sv.modport.get %i @other : !sv.interface<@I> -> !sv.modport<@I::@other>
}

// -----

// Binds.
hw.module @M() {
}
// expected-error @+1 {{refers to an unknown instance @M::@inst}}
sv.bind @M::@inst

// -----

hw.module.extern @C()
hw.module @M() {
  // expected-note @+1 {{instance here}}
  hw.instance "c" sym @c @C() -> ()
}
// expected-error @+1 {{binds an instance that is also printed in place; mark it 'doNotPrint'}}
sv.bind @M::@c

// -----

hw.module @M() {
  // expected-note @+1 {{this is a 'sv.wire'}}
  %w = sv.wire sym @w : !hw.inout<i1>
}
// expected-error @+1 {{must refer to an 'hw.instance'}}
sv.bind @M::@w

// -----

// Functions.
// expected-note @+1 {{function declared here}}
sv.func @f(in %a : i8, out b : i8) {
  sv.return %a : i8
}
hw.module @M(in %x : i4) {
  // expected-error @+1 {{does not match the signature of @f}}
  %r = sv.func.call @f(%x) : (i4) -> i8
}

// -----

hw.module @M(in %x : i4) {
  // expected-error @+1 {{calls an undefined function @g}}
  %r = sv.func.call @g(%x) : (i4) -> i8
}

// -----

sv.func @f(in %a : i8, out b : i8) {
  // expected-error @+1 {{returns 0 values but the function has 1 outputs}}
  sv.return
}

// -----

// expected-error @+1 {{port 'a' is an input; only an output can be the return value}}
sv.func @f(in %a : i8 {sv.func.explicitly_returned}) {
  sv.return
}

// -----

// expected-note @+1 {{function defined here}}
sv.func @f(in %a : i8) {
  sv.return
}
// expected-error @+1 {{imports @f, which has a body; a DPI import names a declaration}}
sv.func.dpi.import @f

// -----

// Expressions and tasks.
hw.module @M(in %a : i8) {
  // expected-error @+1 {{names the function without its '$'}}
  %r = sv.system "$clog2"(%a) : (i8) -> i32
}

// -----

// expected-error @+1 {{message 'bad message' must consist of letters, digits and '_'}}
sv.macro.error "bad message"

// -----

hw.module @M() {
  %w = sv.reg : !hw.inout<i8>
  sv.initial {
    // expected-error @+1 {{loads into 'i8', which is not a memory (an array)}}
    sv.readmem %w, "f.hex", hex : !hw.inout<i8>
  }
}

// -----

hw.module @M(in %c : i1) {
  // expected-error @+1 {{needs both a clock edge and a clock, or neither}}
  "sv.assert_property"(%c, %c) <{operandSegmentSizes = array<i32: 1, 1, 0>}> : (i1, i1) -> ()
}

// -----

hw.module @M(in %c : i1, in %x : i8) {
  sv.initial {
    // expected-error @+1 {{has message arguments but no message}}
    "sv.assert"(%c, %x) <{defer = 0 : i32}> : (i1, i8) -> ()
  }
}

// -----

hw.module @M() {
  // expected-error @+1 {{symbol 0 must be a symbol reference @name or an inner reference}}
  sv.verbatim "{{0}}" symbols ["text"]
}

// -----

hw.module @M() {
  // expected-error @+1 {{refers to an undefined path @nowhere}}
  %x = sv.xmr.ref @nowhere : !hw.inout<i1>
}

// -----

hw.module @M() {
  // expected-error @+1 {{case 0 has type 'i8' but the condition has type 'i2'}}
  sv.generate.case 1 : i2 [
    case 0 : i8 "a" {
    }
  ]
}

// -----

hw.module @M() {
  // expected-error @+1 {{'sv.attributes' must be an array of #sv.attribute values}}
  %w = sv.wire {sv.attributes = [1 : i32]} : !hw.inout<i1>
}

// -----

// expected-error @+1 {{a modport is named @interface::@modport}}
hw.module @M(in %m : !sv.modport<@I>) {
}

// -----

hw.module @CoverMessage(in %c : i1) {
  sv.initial {
    // expected-error @+1 {{'sv.cover' op cannot have a message: a cover has no failure action}}
    sv.cover %c, immediate message "never"
  }
}

// -----

hw.module @CoverConcurrentMessage(in %clk : i1, in %c : i1) {
  // expected-error @+1 {{'sv.cover.concurrent' op cannot have a message: a cover has no failure action}}
  sv.cover.concurrent posedge %clk, %c message "never"
}

// RUN: orvix-opt %s -split-input-file -verify-diagnostics

hw.module @NoOperands() {
  // expected-error @+1 {{'comb.add' op expected 1 or more operands, but found 0}}
  %0 = comb.add : i8
}

// -----

hw.module @VariadicTypes(in %a : i8, in %b : i4) {
  // expected-error @+1 {{'comb.and' op requires the same type for all operands and results}}
  %0 = "comb.and"(%a, %b) : (i8, i4) -> i8
}

// -----

hw.module @BinaryResultType(in %a : i8, in %b : i8) {
  // expected-error @+1 {{'comb.sub' op requires the same type for all operands and results}}
  %0 = "comb.sub"(%a, %b) : (i8, i8) -> i4
}

// -----

hw.module @NotAnInteger(in %f : f32) {
  // expected-error @+1 {{'comb.mul' op operand #0 must be variadic of a signless integer bitvector, but got 'f32'}}
  %0 = comb.mul %f, %f : f32
}

// -----

hw.module @SignedInteger(in %a : si8) {
  // expected-error @+1 {{'comb.shl' op operand #0 must be a signless integer bitvector, but got 'si8'}}
  %0 = comb.shl %a, %a : si8
}

// -----

hw.module @CompareTypes(in %a : i8, in %b : i4) {
  // expected-error @+1 {{'comb.icmp' op requires all operands to have the same type}}
  %0 = "comb.icmp"(%a, %b) <{predicate = 0 : i32}> : (i8, i4) -> i1
}

// -----

hw.module @CompareResult(in %a : i8, in %b : i8) {
  // expected-error @+1 {{'comb.icmp' op result #0 must be 1-bit signless integer, but got 'i8'}}
  %0 = "comb.icmp"(%a, %b) <{predicate = 0 : i32}> : (i8, i8) -> i8
}

// -----

hw.module @PredicateNumber(in %a : i8, in %b : i8) {
  // expected-error @+1 {{invalid properties {predicate = 14 : i32} for op comb.icmp}}
  %0 = "comb.icmp"(%a, %b) <{predicate = 14 : i32}> : (i8, i8) -> i1
}

// -----

hw.module @PredicateKeyword(in %a : i8, in %b : i8) {
  // expected-error @+1 {{expected string or keyword containing one of the following enum values for attribute 'predicate' [eq, ne, slt, sle, sgt, sge, ult, ule, ugt, uge, ceq, cne, weq, wne]}}
  %0 = comb.icmp lt %a, %b : i8
}

// -----

hw.module @ParityResult(in %a : i8) {
  // expected-error @+1 {{'comb.parity' op result #0 must be 1-bit signless integer, but got 'i8'}}
  %0 = "comb.parity"(%a) : (i8) -> i8
}

// -----

hw.module @ExtractPastTop(in %a : i8) {
  // expected-error @+2 {{'comb.extract' op extracts bits past the top of its input}}
  // expected-note @+1 {{bits 6 to 8 were selected from a 8-bit input}}
  %0 = comb.extract %a from 6 : (i8) -> i3
}

// -----

hw.module @ExtractEmptyPastTop(in %a : i8) {
  // expected-error @+2 {{'comb.extract' op extracts bits past the top of its input}}
  // expected-note @+1 {{a zero-width selection starts at bit 9 of a 8-bit input}}
  %0 = comb.extract %a from 9 : (i8) -> i0
}

// -----

hw.module @ExtractHugeLowBit(in %a : i8) {
  // expected-error @+2 {{'comb.extract' op extracts bits past the top of its input}}
  // expected-note @+1 {{bits 4294967295 to 4294967295 were selected from a 8-bit input}}
  %0 = comb.extract %a from 4294967295 : (i8) -> i1
}

// -----

hw.module @ConcatWidth(in %a : i8, in %b : i4) {
  // expected-error @+2 {{'comb.concat' op inferred type(s) 'i12' are incompatible with return type(s) of operation 'i13'}}
  // expected-error @+1 {{'comb.concat' op failed to infer returned types}}
  %0 = "comb.concat"(%a, %b) : (i8, i4) -> i13
}

// -----

hw.module @ConcatNotInteger(in %f : f32) {
  // expected-error @+1 {{'comb.concat' operand type 'f32' is not a signless integer}}
  %0 = comb.concat %f : f32
}

// -----

hw.module @ConcatTooWide(in %a : i16777215) {
  // expected-error @+1 {{'comb.concat' result would be 33554430 bits wide, more than an integer can hold}}
  %0 = comb.concat %a, %a : i16777215, i16777215
}

// -----

hw.module @ReplicateMultiple(in %a : i4) {
  // expected-error @+1 {{'comb.replicate' op result width 10 is not a multiple of the input width 4}}
  %0 = comb.replicate %a : (i4) -> i10
}

// -----

hw.module @ReplicateZeroWidth(in %z : i0) {
  // expected-error @+1 {{'comb.replicate' op replicates a zero-width input into a 4-bit result; the result must be i0}}
  %0 = comb.replicate %z : (i0) -> i4
}

// -----

hw.module @MuxCondition(in %c : i2, in %a : i8, in %b : i8) {
  // expected-error @+1 {{'comb.mux' op operand #0 must be 1-bit signless integer, but got 'i2'}}
  %0 = "comb.mux"(%c, %a, %b) : (i2, i8, i8) -> i8
}

// -----

hw.module @MuxArms(in %c : i1, in %a : i8, in %b : i4) {
  // expected-error @+1 {{'comb.mux' op failed to verify that all of {trueValue, falseValue, result} have same type}}
  %0 = "comb.mux"(%c, %a, %b) : (i1, i8, i4) -> i8
}

// -----

hw.module @ReverseType(in %a : i8) {
  // expected-error @+1 {{'comb.reverse' op requires the same type for all operands and results}}
  %0 = "comb.reverse"(%a) : (i8) -> i4
}

// -----

// Bit slicing needs a width known at compile time.
hw.module @ExtractParametric<W: i32>(in %a : !hw.int<#hw.param.decl.ref<"W"> : i32>) {
  // expected-error @+1 {{'comb.extract' op operand #0 must be a signless integer, but got '!hw.int<#hw.param.decl.ref<"W"> : i32>'}}
  %0 = comb.extract %a from 0 : (!hw.int<#hw.param.decl.ref<"W"> : i32>) -> i1
}

// -----

hw.module @ConcatParametric<W: i32>(in %a : !hw.int<#hw.param.decl.ref<"W"> : i32>) {
  // expected-error @+1 {{'comb.concat' operand type '!hw.int<#hw.param.decl.ref<"W"> : i32>' is not a signless integer}}
  %0 = comb.concat %a : !hw.int<#hw.param.decl.ref<"W"> : i32>
}

// -----

hw.module @MuxInOut(in %c : i1, in %a : !hw.inout<i8>) {
  // expected-error @+1 {{'comb.mux' op operand #1 must be a known primitive element, but got '!hw.inout<i8>'}}
  %0 = comb.mux %c, %a, %a : !hw.inout<i8>
}

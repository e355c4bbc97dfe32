// RUN: orvix-opt %s -split-input-file -verify-diagnostics

%d, %clk, %rst = builtin.unrealized_conversion_cast to i8, !seq.clock, i1
// expected-error @below {{'seq.compreg' op needs both a reset signal and a reset value, or neither}}
%q = "seq.compreg"(%d, %clk, %rst) <{operandSegmentSizes = array<i32: 1, 1, 1, 0>}> : (i8, !seq.clock, i1) -> i8

// -----

%d, %clk, %v = builtin.unrealized_conversion_cast to i8, !seq.clock, i8
// expected-error @below {{'seq.compreg' op needs both a reset signal and a reset value, or neither}}
%q = "seq.compreg"(%d, %clk, %v) <{operandSegmentSizes = array<i32: 1, 1, 0, 1>}> : (i8, !seq.clock, i8) -> i8

// -----

%d, %clk, %rst, %v = builtin.unrealized_conversion_cast to i8, !seq.clock, i1, i4
// expected-error @below {{'seq.compreg' op reset value of type 'i4' does not match the register type 'i8'}}
%q = "seq.compreg"(%d, %clk, %rst, %v) <{operandSegmentSizes = array<i32: 1, 1, 1, 1>}> : (i8, !seq.clock, i1, i4) -> i8

// -----

%d, %clk = builtin.unrealized_conversion_cast to i8, !seq.clock
// expected-error @below {{'seq.compreg' op failed to verify that all of {input, data} have same type}}
%q = "seq.compreg"(%d, %clk) <{operandSegmentSizes = array<i32: 1, 1, 0, 0>}> : (i8, !seq.clock) -> i4

// -----

// A plain bit is not a clock.
// expected-note @below {{prior use here}}
%d, %bit = builtin.unrealized_conversion_cast to i8, i1
// expected-error @below {{expects different type than prior uses: '!seq.clock' vs 'i1'}}
%q = seq.compreg %d, %bit : i8

// -----

%d, %clk, %rst = builtin.unrealized_conversion_cast to i8, !seq.clock, i2
// expected-error @below {{'seq.compreg' op operand #2 must be 1-bit signless integer, but got 'i2'}}
%q = "seq.compreg"(%d, %clk, %rst, %d) <{operandSegmentSizes = array<i32: 1, 1, 1, 1>}> : (i8, !seq.clock, i2, i8) -> i8

// -----

%c = builtin.unrealized_conversion_cast to !seq.clock
// expected-error @below {{'seq.to_clock' op operand #0 must be 1-bit signless integer}}
%x = "seq.to_clock"(%c) : (!seq.clock) -> !seq.clock

// -----

// expected-error @below {{unknown  type `clk` in dialect `seq`}}
%c = builtin.unrealized_conversion_cast to !seq.clk

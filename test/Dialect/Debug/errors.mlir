// RUN: orvix-opt %s -split-input-file -verify-diagnostics

// expected-error @below {{'debug.scope' op needs a non-empty instance name}}
%s = debug.scope "", "Top"

// -----

// expected-error @below {{'debug.scope' op needs a non-empty module name}}
%s = debug.scope "top", ""

// -----

%v = builtin.unrealized_conversion_cast to i8
// expected-error @below {{'debug.variable' op needs a non-empty variable name}}
debug.variable "", %v : i8

// -----

// Debug values never flow into anything but debug operations.
// expected-error @below {{'debug.scope' op result is used by 'seq.compreg', which is not a debug operation}}
%s = debug.scope "top", "Top"
%clk = builtin.unrealized_conversion_cast to !seq.clock
// expected-note @below {{used here}}
%r = "seq.compreg"(%s, %clk) <{operandSegmentSizes = array<i32: 1, 1, 0, 0>}> : (!debug.scope, !seq.clock) -> !debug.scope

// -----

// The top level is a graph region, so scopes could name each other.
// expected-error @below {{'debug.scope' op has a loop in its chain of parent scopes}}
%a = debug.scope "a", "A" scope %b
%b = debug.scope "b", "B" scope %a

// -----

// expected-error @below {{'debug.scope' op has a loop in its chain of parent scopes}}
%a = debug.scope "a", "A" scope %a

// -----

%v = builtin.unrealized_conversion_cast to i8
// expected-error @below {{'debug.scope' op operand #0 must be debug scope, but got 'i8'}}
%s = "debug.scope"(%v) <{instanceName = "a", moduleName = "A"}> : (i8) -> !debug.scope

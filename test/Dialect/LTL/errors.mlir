// RUN: orvix-opt %s -split-input-file -verify-diagnostics

// expected-error @below {{'ltl.and' op needs at least one input}}
%r = "ltl.and"() : () -> !ltl.sequence

// -----

// expected-error @below {{'ltl.or' op needs at least one input}}
%r = "ltl.or"() : () -> !ltl.sequence

// -----

// expected-error @below {{'ltl.intersect' op needs at least one input}}
%r = "ltl.intersect"() : () -> !ltl.sequence

// -----

// expected-error @below {{'ltl.concat' op needs at least one input}}
%r = "ltl.concat"() : () -> !ltl.sequence

// -----

// A multi-bit value is not a boolean.
%a = builtin.unrealized_conversion_cast to i8
// expected-error @below {{'ltl.and' op operand #0 must be variadic of an i1, sequence or property}}
%r = ltl.and %a : i8

// -----

// Intersection is defined on sequences only.
%p = builtin.unrealized_conversion_cast to !ltl.property
// expected-error @below {{'ltl.intersect' op operand #0 must be variadic of an i1 or sequence}}
%r = ltl.intersect %p : !ltl.property

// -----

%p = builtin.unrealized_conversion_cast to !ltl.property
// expected-error @below {{'ltl.concat' op operand #0 must be variadic of an i1 or sequence}}
%r = ltl.concat %p : !ltl.property

// -----

%p = builtin.unrealized_conversion_cast to !ltl.property
// expected-error @below {{'ltl.delay' op operand #0 must be an i1 or sequence}}
%r = ltl.delay %p, 1 : !ltl.property

// -----

%p = builtin.unrealized_conversion_cast to !ltl.property
// expected-error @below {{'ltl.repeat' op operand #0 must be an i1 or sequence}}
%r = ltl.repeat %p, 1 : !ltl.property

// -----

%p = builtin.unrealized_conversion_cast to !ltl.property
// expected-error @below {{'ltl.implication' op operand #0 must be an i1 or sequence}}
%r = ltl.implication %p, %p : !ltl.property, !ltl.property

// -----

// Goto and non-consecutive repetition count occurrences of a boolean.
%s = builtin.unrealized_conversion_cast to !ltl.sequence
// expected-error @below {{'ltl.goto_repeat' op operand #0 must be 1-bit signless integer}}
%r = "ltl.goto_repeat"(%s) <{base = 1 : i64, more = 0 : i64}> : (!ltl.sequence) -> !ltl.sequence

// -----

%s = builtin.unrealized_conversion_cast to !ltl.sequence
// expected-error @below {{'ltl.non_consecutive_repeat' op operand #0 must be 1-bit signless integer}}
%r = "ltl.non_consecutive_repeat"(%s) <{base = 1 : i64, more = 0 : i64}> : (!ltl.sequence) -> !ltl.sequence

// -----

// The clock is a plain boolean, not a sequence.
%a = builtin.unrealized_conversion_cast to i1
%s = builtin.unrealized_conversion_cast to !ltl.sequence
// expected-error @below {{'ltl.clock' op operand #1 must be 1-bit signless integer}}
%r = "ltl.clock"(%a, %s) <{edge = 0 : i32}> : (i1, !ltl.sequence) -> !ltl.sequence

// -----

%a = builtin.unrealized_conversion_cast to i1
%s = builtin.unrealized_conversion_cast to !ltl.sequence
// expected-error @below {{'ltl.clocked_delay' op operand #0 must be 1-bit signless integer}}
%r = "ltl.clocked_delay"(%s, %a) <{edge = 0 : i32, delay = 1 : i64}> : (!ltl.sequence, i1) -> !ltl.sequence

// -----

// Counts are never negative: delays, window lengths, repetition bounds.
%a = builtin.unrealized_conversion_cast to i1
// expected-error @below {{'ltl.delay' op attribute 'delay' failed to satisfy constraint: 64-bit signless integer attribute whose value is non-negative}}
%r = ltl.delay %a, -1 : i1

// -----

%a = builtin.unrealized_conversion_cast to i1
// expected-error @below {{'ltl.delay' op attribute 'length' failed to satisfy constraint: 64-bit signless integer attribute whose value is non-negative}}
%r = ltl.delay %a, 1, -2 : i1

// -----

%a = builtin.unrealized_conversion_cast to i1
// expected-error @below {{'ltl.clocked_delay' op attribute 'length' failed to satisfy constraint: 64-bit signless integer attribute whose value is non-negative}}
%r = ltl.clocked_delay posedge %a, %a, 1, -1 : i1

// -----

%a = builtin.unrealized_conversion_cast to i1
// expected-error @below {{'ltl.repeat' op attribute 'base' failed to satisfy constraint: 64-bit signless integer attribute whose value is non-negative}}
%r = ltl.repeat %a, -3 : i1

// -----

%a = builtin.unrealized_conversion_cast to i1
// expected-error @below {{'ltl.repeat' op attribute 'more' failed to satisfy constraint: 64-bit signless integer attribute whose value is non-negative}}
%r = ltl.repeat %a, 1, -1 : i1

// -----

%a = builtin.unrealized_conversion_cast to i1
// expected-error @below {{'ltl.goto_repeat' op attribute 'more' failed to satisfy constraint: 64-bit signless integer attribute whose value is non-negative}}
%r = ltl.goto_repeat %a, 1, -1 : i1

// -----

%a = builtin.unrealized_conversion_cast to i1
// expected-error @below {{'ltl.non_consecutive_repeat' op attribute 'base' failed to satisfy constraint: 64-bit signless integer attribute whose value is non-negative}}
%r = ltl.non_consecutive_repeat %a, -1, 0 : i1

// -----

// Inferred result kinds are checked against what the generic form states.
%p = builtin.unrealized_conversion_cast to !ltl.property
// expected-error @below {{'ltl.and' op failed to infer returned types}}
// expected-error @below {{'ltl.and' op inferred type(s) '!ltl.property' are incompatible with return type(s) of operation '!ltl.sequence'}}
%r = "ltl.and"(%p) : (!ltl.property) -> !ltl.sequence

// -----

%a = builtin.unrealized_conversion_cast to i1
// expected-error @below {{'ltl.or' op failed to infer returned types}}
// expected-error @below {{'ltl.or' op inferred type(s) '!ltl.sequence' are incompatible with return type(s) of operation '!ltl.property'}}
%r = "ltl.or"(%a, %a) : (i1, i1) -> !ltl.property

// -----

%a = builtin.unrealized_conversion_cast to i1
// expected-error @below {{'ltl.clock' op failed to infer returned types}}
// expected-error @below {{'ltl.clock' op inferred type(s) '!ltl.sequence' are incompatible with return type(s) of operation '!ltl.property'}}
%r = "ltl.clock"(%a, %a) <{edge = 1 : i32}> : (i1, i1) -> !ltl.property

// -----

%a = builtin.unrealized_conversion_cast to i1
// expected-error @below {{'ltl.not' op result #0 must be}}
%r = "ltl.not"(%a) : (i1) -> !ltl.sequence

// -----

%a = builtin.unrealized_conversion_cast to i1
// expected-error @below {{expected string or keyword containing one of the following enum values for attribute 'edge' [posedge, negedge, edge]}}
%r = ltl.clock %a, rising %a : i1

// -----

// expected-error @below {{expected attribute value}}
%r = ltl.boolean_constant

// -----

// expected-error @below {{'!ltl.sequence' takes no parameters}}
%t = builtin.unrealized_conversion_cast to !ltl.sequence<3>

// -----

// expected-error @below {{unknown type `prop` in dialect `ltl`}}
%t = builtin.unrealized_conversion_cast to !ltl.prop

// -----

%a = builtin.unrealized_conversion_cast to i1
// expected-error @below {{'ltl.clock' op expected 2 operands, but found 1}}
%r = "ltl.clock"(%a) <{edge = 0 : i32}> : (i1) -> !ltl.sequence

// RUN: orvix-opt %s -split-input-file -verify-diagnostics

%a = builtin.unrealized_conversion_cast to i8
// expected-error @below {{'verif.assert' op operand #0 must be an i1, sequence or property}}
verif.assert %a : i8

// -----

%a, %en = builtin.unrealized_conversion_cast to i1, i2
// expected-error @below {{'verif.assume' op operand #1 must be 1-bit signless integer}}
"verif.assume"(%a, %en) : (i1, i2) -> ()

// -----

%a = builtin.unrealized_conversion_cast to i1
// expected-error @below {{invalid properties {label = 3 : i32} for op verif.cover: Invalid attribute `label` in property conversion}}
"verif.cover"(%a) <{label = 3 : i32}> : (i1) -> ()

// -----

%a = builtin.unrealized_conversion_cast to i1
// expected-error @below {{'verif.cover' op expected 1 or more operands, but found 0}}
"verif.cover"() : () -> ()

// -----

// Results must have the types of the inputs they forward.
%a, %b = builtin.unrealized_conversion_cast to i8, i1
// expected-error @below {{'verif.contract' op failed to infer returned types}}
// expected-error @below {{'verif.contract' op inferred type(s) 'i8', 'i1' are incompatible with return type(s) of operation 'i1', 'i8'}}
%r:2 = "verif.contract"(%a, %b) ({}) : (i8, i1) -> (i1, i8)

// -----

%a = builtin.unrealized_conversion_cast to i8
// expected-error @below {{'verif.contract' op failed to infer returned types}}
// expected-error @below {{'verif.contract' op inferred type(s) 'i8' are incompatible with return type(s) of operation}}
"verif.contract"(%a) ({}) : (i8) -> ()

// -----

%a = builtin.unrealized_conversion_cast to i1
// expected-error @below {{'verif.require' op expects parent op 'verif.contract'}}
verif.require %a : i1

// -----

%a = builtin.unrealized_conversion_cast to i1
// expected-error @below {{'verif.ensure' op expects parent op 'verif.contract'}}
verif.ensure %a : i1

// -----

%a = builtin.unrealized_conversion_cast to i1
// expected-error @below {{'verif.contract' op expects region #0 to have 0 or 1 blocks}}
"verif.contract"(%a) ({
^bb0:
  "verif.require"(%a) : (i1) -> ()
^bb1:
  "verif.require"(%a) : (i1) -> ()
}) : (i1) -> (i1)

// -----

%a = builtin.unrealized_conversion_cast to i8
// expected-error @below {{'verif.contract' op requires one region}}
%r = "verif.contract"(%a) : (i8) -> i8

// RUN: orvix-opt %s -split-input-file -verify-diagnostics

om.class @Dup(%a: i1) {
  // expected-note @below {{first defined here}}
  om.class.field "x", %a : i1
  om.class.field "y", %a : i1
  // expected-error @below {{'om.class.field' op redefines field "x"}}
  om.class.field "x", %a : i1
}

// -----

// expected-error @below {{'om.class' op has two formal parameters named "a"}}
"om.class"() <{sym_name = "C", formalParamNames = ["a", "a"]}> ({
^bb0(%x: i1, %y: i1):
}) : () -> ()

// -----

// expected-error @below {{'om.class' op has 1 formal parameter names but its body takes 2 arguments}}
"om.class"() <{sym_name = "C", formalParamNames = ["a"]}> ({
^bb0(%x: i1, %y: i1):
}) : () -> ()

// -----

// expected-error @below {{'om.class' op formal parameter #1 has the name "", which is not an identifier}}
"om.class"() <{sym_name = "C", formalParamNames = ["a", ""]}> ({
^bb0(%x: i1, %y: i1):
}) : () -> ()

// -----

// expected-error @below {{'om.class' op formal parameter #0 has the name "1st", which is not an identifier}}
"om.class"() <{sym_name = "C", formalParamNames = ["1st"]}> ({
^bb0(%x: i1):
}) : () -> ()

// -----

// expected-error @below {{'om.class' op formal parameter #0 has the name "a b", which is not an identifier}}
"om.class"() <{sym_name = "C", formalParamNames = ["a b"]}> ({
^bb0(%x: i1):
}) : () -> ()

// -----

// expected-error @below {{region #0 ('body') failed to verify constraint: region with at least 1 blocks}}
"om.class"() <{sym_name = "C", formalParamNames = []}> ({
}) : () -> ()

// -----

// A class sees only its parameters, never values from around it.
%outer = om.constant 1 : i1
// expected-note @below {{required by region isolation constraints}}
om.class @Leaky() {
  // expected-error @below {{using value defined outside the region}}
  om.class.field "x", %outer : i1
}

// -----

%v = om.constant 1 : i1
// expected-error @below {{'om.class.field' op expects parent op 'om.class'}}
om.class.field "x", %v : i1

// -----

// expected-error @below {{'om.constant' op failed to verify that all of {value, result} have same type}}
%c = "om.constant"() <{value = 1 : i32}> : () -> i8

// -----

// expected-note @below {{see existing symbol definition here}}
om.class @A() {
}
// expected-error @below {{redefinition of symbol named 'A'}}
om.class @A() {
}

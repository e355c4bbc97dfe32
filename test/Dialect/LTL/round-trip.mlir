// RUN: orvix-opt %s | orvix-opt | FileCheck %s
// RUN: orvix-opt %s --mlir-print-op-generic | orvix-opt | FileCheck %s

// CHECK: %[[IN:.+]]:4 = unrealized_conversion_cast to i1, i1, !ltl.sequence, !ltl.property
%in:4 = builtin.unrealized_conversion_cast to i1, i1, !ltl.sequence, !ltl.property
%a = builtin.unrealized_conversion_cast %in#0 : i1 to i1
%clk = builtin.unrealized_conversion_cast %in#1 : i1 to i1
%s = builtin.unrealized_conversion_cast %in#2 : !ltl.sequence to !ltl.sequence
%p = builtin.unrealized_conversion_cast %in#3 : !ltl.property to !ltl.property
// CHECK: %[[A:.+]] = unrealized_conversion_cast %[[IN]]#0
// CHECK: %[[CLK:.+]] = unrealized_conversion_cast %[[IN]]#1
// CHECK: %[[S:.+]] = unrealized_conversion_cast %[[IN]]#2
// CHECK: %[[P:.+]] = unrealized_conversion_cast %[[IN]]#3

// The result of and/or is a property as soon as one input is one, a
// sequence otherwise (booleans included). Each case is used below with its
// inferred type, so a wrong inference fails to parse.
// CHECK: ltl.and %[[A]], %[[S]] : i1, !ltl.sequence
// CHECK: ltl.and %[[A]], %[[P]] : i1, !ltl.property
// CHECK: ltl.and %[[A]] : i1
// CHECK: ltl.or %[[A]], %[[A]] : i1, i1
// CHECK: ltl.or %[[S]], %[[P]], %[[A]] : !ltl.sequence, !ltl.property, i1
%and_seq = ltl.and %a, %s : i1, !ltl.sequence
%and_prop = ltl.and %a, %p : i1, !ltl.property
%and_one = ltl.and %a : i1
%or_bool = ltl.or %a, %a : i1, i1
%or_prop = ltl.or %s, %p, %a : !ltl.sequence, !ltl.property, i1
%uses_and = builtin.unrealized_conversion_cast %and_seq, %and_prop, %and_one, %or_bool, %or_prop : !ltl.sequence, !ltl.property, !ltl.sequence, !ltl.sequence, !ltl.property to i1

// CHECK: ltl.intersect %[[A]], %[[S]] : i1, !ltl.sequence
%inter = ltl.intersect %a, %s : i1, !ltl.sequence

// Delays: bounded window, exact delay, unbounded window.
// CHECK: ltl.delay %[[A]], 2, 1 : i1
// CHECK: ltl.delay %[[S]], 0, 0 : !ltl.sequence
// CHECK: ltl.delay %[[A]], 3 : i1
%d_window = ltl.delay %a, 2, 1 : i1
%d_exact = ltl.delay %s, 0, 0 : !ltl.sequence
%d_open = ltl.delay %a, 3 : i1

// CHECK: ltl.clocked_delay posedge %[[CLK]], %[[A]], 1, 2 : i1
// CHECK: ltl.clocked_delay negedge %[[CLK]], %[[S]], 0 : !ltl.sequence
// CHECK: ltl.clocked_delay edge %[[CLK]], %[[A]], 4, 0 : i1
%cd_pos = ltl.clocked_delay posedge %clk, %a, 1, 2 : i1
%cd_neg = ltl.clocked_delay negedge %clk, %s, 0 : !ltl.sequence
%cd_both = ltl.clocked_delay edge %clk, %a, 4, 0 : i1

// CHECK: ltl.concat %[[A]], %{{.+}}, %[[S]] : i1, !ltl.sequence, !ltl.sequence
%cat = ltl.concat %a, %d_exact, %s : i1, !ltl.sequence, !ltl.sequence

// Repetitions, with and without an upper bound.
// CHECK: ltl.repeat %[[A]], 0, 0 : i1
// CHECK: ltl.repeat %[[S]], 3 : !ltl.sequence
// CHECK: ltl.goto_repeat %[[A]], 1, 2 : i1
// CHECK: ltl.non_consecutive_repeat %[[A]], 2, 0 : i1
%rep_zero = ltl.repeat %a, 0, 0 : i1
%rep_open = ltl.repeat %s, 3 : !ltl.sequence
%goto = ltl.goto_repeat %a, 1, 2 : i1
%noncons = ltl.non_consecutive_repeat %a, 2, 0 : i1

// Properties.
// CHECK: ltl.not %[[S]] : !ltl.sequence
// CHECK: ltl.implication %[[S]], %[[P]] : !ltl.sequence, !ltl.property
// CHECK: ltl.implication %[[A]], %[[A]] : i1, i1
// CHECK: ltl.until %[[P]], %[[A]] : !ltl.property, i1
// CHECK: ltl.eventually %[[A]] : i1
%not = ltl.not %s : !ltl.sequence
%impl = ltl.implication %s, %p : !ltl.sequence, !ltl.property
%impl_bool = ltl.implication %a, %a : i1, i1
%until = ltl.until %p, %a : !ltl.property, i1
%ev = ltl.eventually %a : i1
%uses_prop = builtin.unrealized_conversion_cast %not, %impl, %impl_bool, %until, %ev : !ltl.property, !ltl.property, !ltl.property, !ltl.property, !ltl.property to i1

// A clocked property stays a property; a clocked boolean or sequence is a
// sequence.
// CHECK: ltl.clock %[[P]], posedge %[[CLK]] : !ltl.property
// CHECK: ltl.clock %[[A]], negedge %[[CLK]] : i1
// CHECK: ltl.clock %[[S]], edge %[[CLK]] : !ltl.sequence
%clk_prop = ltl.clock %p, posedge %clk : !ltl.property
%clk_bool = ltl.clock %a, negedge %clk : i1
%clk_seq = ltl.clock %s, edge %clk : !ltl.sequence
%uses_clock = builtin.unrealized_conversion_cast %clk_prop, %clk_bool, %clk_seq : !ltl.property, !ltl.sequence, !ltl.sequence to i1

// CHECK: ltl.boolean_constant true
// CHECK: ltl.boolean_constant false
%t = ltl.boolean_constant true
%f = ltl.boolean_constant false

// Results of the sequence operators feed other operators.
// CHECK: ltl.and %{{.+}}, %{{.+}}, %{{.+}}, %{{.+}} : !ltl.sequence, !ltl.sequence, !ltl.sequence, !ltl.sequence
%uses_seq = ltl.and %inter, %d_window, %d_open, %cd_pos : !ltl.sequence, !ltl.sequence, !ltl.sequence, !ltl.sequence
// CHECK: ltl.or %{{.+}}, %{{.+}}, %{{.+}}, %{{.+}}, %{{.+}}, %{{.+}}, %{{.+}}, %{{.+}}, %{{.+}}, %{{.+}} : !ltl.sequence, !ltl.sequence, !ltl.sequence, !ltl.sequence, !ltl.sequence, !ltl.sequence, !ltl.sequence, !ltl.sequence, !ltl.sequence, !ltl.sequence
%uses_seq2 = ltl.or %cd_neg, %cd_both, %cat, %rep_zero, %rep_open, %goto, %noncons, %t, %f, %uses_seq : !ltl.sequence, !ltl.sequence, !ltl.sequence, !ltl.sequence, !ltl.sequence, !ltl.sequence, !ltl.sequence, !ltl.sequence, !ltl.sequence, !ltl.sequence

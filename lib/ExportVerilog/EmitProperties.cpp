//===- EmitProperties.cpp - SVA sequences and properties ------------------===//
//
// Prints values of the ltl dialect as SystemVerilog Assertion syntax. The
// tokens of one property go into a buffer: when an operator turns out to bind
// looser than its place allows, "(" is put in front of its text afterwards.
// Boolean leaves are printed by the expression emitter into the same buffer.
//
//===----------------------------------------------------------------------===//

#include "ExportVerilogInternals.h"

#include "llvm/ADT/TypeSwitch.h"

using namespace mlir;
using namespace orvix;
using namespace orvix::ExportVerilog;
using namespace orvix::pretty;

// Turns a tree of ltl operations into assertion text by recursive descent. The two assert entry
// points print the clock, the disable condition and the property in that order; emitNestedProperty
// handles an operand, and emitPropertyOp picks the syntax by operation kind and returns how
// loosely the text it printed binds. The stream ps and the expression emitter append to the same
// tokens, so the order of calls is the order of the text. emitAssertPropertyBody flushes at its
// end, while emitAssertPropertyDisable leaves its tokens unflushed. Printed operations are
// collected in emittedOps.
PropertyEmitter::PropertyEmitter(ModuleEmitter &emitter,
                                 SmallPtrSetImpl<Operation *> &emittedOps)
    : EmitterBase(emitter.state), emitter(emitter), emittedOps(emittedOps),
      buffer(tokens),
      ps(buffer, state.saver, state.options.trackOutputLocations) {}

//===----------------------------------------------------------------------===//
// Entry points
//===----------------------------------------------------------------------===//

void PropertyEmitter::emitAssertPropertyBody(
    Value property, sv::EventControl event, Value clock, Value disable,
    PropertyPrecedence parenthesizeIfLooserThan) {
  // For a rising clock clk, a disable condition rst and a property p the result is "@(posedge clk)
  // disable iff (rst) p"; SystemVerilog fixes this order.
  ps << "@(" << PP::fillBox2 << PPExtString(sv::stringifyEventControl(event))
     << PP::breakSpace;
  emitNestedProperty(clock, PropLoosest);
  ps << ")" << PP::endBox << PP::breakSpace;
  emitAssertPropertyDisable(property, disable, parenthesizeIfLooserThan);
  // Parentheses are inserted into the buffered tokens by index, so nothing may be flushed before
  // the whole property has been printed.
  flush();
}

void PropertyEmitter::emitAssertPropertyDisable(
    Value property, Value disable,
    PropertyPrecedence parenthesizeIfLooserThan) {
  if (disable) {
    ps << "disable iff" << PP::hardSpace << "(" << PP::fillBox2;
    emitNestedProperty(disable, PropNegation);
    ps << ")" << PP::endBox << PP::breakSpace;
  }
  ps.scopedBox(PP::fillBox0,
               [&] { emitNestedProperty(property, parenthesizeIfLooserThan); });
}

//===----------------------------------------------------------------------===//
// Operators
//===----------------------------------------------------------------------===//

void PropertyEmitter::emitNestedProperty(
    Value value, PropertyPrecedence parenthesizeIfLooserThan) {
  // Booleans are plain expressions; they bind tighter than any SVA operator.
  if (!ltl::isTemporalType(value.getType())) {
    // Loosest asks for no outer parentheses, whatever limit the caller gave.
    emitExpressionIntoBuffer(emitter, value, emittedOps, tokens, Loosest,
                             /*isAssignmentLikeContext=*/false);
    return;
  }

  Operation *op = value.getDefiningOp();
  // A temporal value without a defining operation is a block argument, which has no syntax here.
  // The placeholder lets emission go on after the error.
  if (!op) {
    state.hadEmitError = true;
    mlir::emitError(value.getLoc(), "is not an LTL operation");
    ps << "<<unsupported property>>";
    return;
  }

  // An index, not an iterator: the recursion appends to tokens and may reallocate its storage.
  size_t start = tokens.size();
  // Properties nest as deep as their operand chains.
  PropertyPrecedence own;
  runWithSufficientStack([&] { own = emitPropertyOp(op); });
  // A larger value binds looser, and equal values need no parentheses: an "or" under an "and"
  // gives "a and (b or c)", while nested "and"s run on as "a and b and c".
  if (own > parenthesizeIfLooserThan) {
    SmallVector<Token, 2> open;
    open.push_back(Token::text("("));
    addTokensForPP(PP::fillBox0, [&](Token t) { open.push_back(t); });
    // Only the opening tokens go in front of the operator's text; the box end and ")" are appended
    // after it, which keeps the boxes paired.
    tokens.insert(tokens.begin() + start, open.begin(), open.end());
    ps << PP::endBox << ")";
  }
  emittedOps.insert(op);
}

/// Whether `value` is the `##1 true` that ends the antecedent of a
/// non-overlapping implication.
static bool isDelayedTrue(Value value) {
  auto delay = value.getDefiningOp<ltl::DelayOp>();
  // An unbounded delay has no length, and an empty optional differs from 0, so it is rejected here
  // as well.
  if (!delay || delay.getDelay() != 1 || delay.getLength() != 0)
    return false;
  auto constant = delay.getInput().getDefiningOp<hw::ConstantOp>();
  return constant && constant.getValue().isOne();
}

PropertyPrecedence PropertyEmitter::emitPropertyOp(Operation *op) {
  return TypeSwitch<Operation *, PropertyPrecedence>(op)
      .Case<ltl::AndOp>([&](auto op) {
        emitJoined(op.getInputs(), "and", PropConjunction);
        return PropConjunction;
      })
      .Case<ltl::OrOp>([&](auto op) {
        emitJoined(op.getInputs(), "or", PropDisjunction);
        return PropDisjunction;
      })
      .Case<ltl::IntersectOp>([&](auto op) {
        emitJoined(op.getInputs(), "intersect", PropIntersection);
        return PropIntersection;
      })
      .Case<ltl::DelayOp>([&](auto op) {
        emitLTLDelay(op.getDelay(), op.getLength());
        ps << PP::breakSpace;
        emitNestedProperty(op.getInput(), PropSequencing);
        return PropSequencing;
      })
      .Case<ltl::ClockedDelayOp>([&](auto op) {
        ps << "@(" << PP::fillBox2;
        emitLTLClockingEvent(op.getEdge(), op.getClock());
        ps << PP::endBox << PP::breakSpace;
        emitLTLDelay(op.getDelay(), op.getLength());
        ps << PP::breakSpace;
        emitNestedProperty(op.getInput(), PropSequencing);
        // The text begins with a clocking event, so it ranks as clocking although its delay alone
        // would rank as sequencing. Inside a concatenation it is therefore put in parentheses.
        return PropClocking;
      })
      .Case<ltl::ConcatOp>([&](auto op) {
        emitLTLConcat(op.getInputs());
        return PropSequencing;
      })
      .Case<ltl::RepeatOp>([&](auto op) {
        emitNestedProperty(op.getInput(), PropRepetition);
        uint64_t base = op.getBase();
        std::optional<uint64_t> more = op.getMore();
        // A present "more" is counted from the base: base 2 with more 3 prints "[*2:5]", and with
        // more 0 "[*2]". An absent one means no upper bound, where bases 0 and 1 have short forms.
        if (more) {
          ps << "[*";
          emitDecimal(base);
          if (*more != 0) {
            ps << ":";
            emitDecimal(base + *more);
          }
          ps << "]";
        } else if (base == 0) {
          ps << "[*]";
        } else if (base == 1) {
          ps << "[+]";
        } else {
          ps << "[*";
          emitDecimal(base);
          ps << ":$]";
        }
        return PropRepetition;
      })
      .Case<ltl::GoToRepeatOp, ltl::NonConsecutiveRepeatOp>([&](auto op) {
        emitNestedProperty(op.getInput(), PropRepetition);
        ps << (isa<ltl::GoToRepeatOp>(op) ? "[->" : "[=");
        emitDecimal(op.getBase());
        // Here "more" is not optional, so the range is bounded: base 1 with more 2 gives "1:3".
        if (op.getMore() != 0) {
          ps << ":";
          emitDecimal(op.getBase() + op.getMore());
        }
        ps << "]";
        return PropRepetition;
      })
      .Case<ltl::NotOp>([&](auto op) {
        ps << "not" << PP::breakSpace;
        emitNestedProperty(op.getInput(), PropNegation);
        return PropNegation;
      })
      .Case<ltl::ImplicationOp>([&](auto op) {
        // "s ##1 true |-> p" is printed as "s |=> p".
        auto concat = op.getAntecedent().template getDefiningOp<ltl::ConcatOp>();
        // More than one input is required so that something is left in front of "|=>" once the
        // last one is dropped.
        if (concat && concat.getInputs().size() > 1 &&
            isDelayedTrue(concat.getInputs().back())) {
          emitLTLConcat(concat.getInputs().drop_back());
          Operation *delay = concat.getInputs().back().getDefiningOp();
          // These three operations bypass emitNestedProperty, so they are recorded by hand.
          // isDelayedTrue has established that the delay's input is a constant with a defining
          // operation.
          emittedOps.insert(concat);
          emittedOps.insert(delay);
          emittedOps.insert(delay->getOperand(0).getDefiningOp());
          ps << PP::breakSpace << "|=>";
        } else {
          emitNestedProperty(op.getAntecedent(), PropImplication);
          ps << PP::breakSpace << "|->";
        }
        ps << PP::hardSpace;
        // Passing the operator's own level leaves a nested implication bare, since "a |-> b |-> c"
        // groups from the right.
        emitNestedProperty(op.getConsequent(), PropImplication);
        return PropImplication;
      })
      .Case<ltl::UntilOp>([&](auto op) {
        // "until" groups from the right: «a until b until c» is
        // «a until (b until c)», so a nested left operand keeps its
        // parentheses.
        emitNestedProperty(op.getInput(), PropIff);
        ps << PP::breakSpace << "until" << PP::breakSpace;
        emitNestedProperty(op.getCondition(), PropUntil);
        return PropUntil;
      })
      .Case<ltl::EventuallyOp>([&](auto op) {
        ps << "s_eventually" << PP::breakSpace;
        emitNestedProperty(op.getInput(), PropEventuality);
        return PropEventuality;
      })
      .Case<ltl::ClockOp>([&](auto op) {
        ps << "@(" << PP::fillBox2;
        emitLTLClockingEvent(op.getEdge(), op.getClock());
        ps << PP::endBox << PP::breakSpace;
        emitNestedProperty(op.getInput(), PropClocking);
        return PropClocking;
      })
      .Case<ltl::BooleanConstantOp>([&](auto op) {
        ps << (op.getValue() ? "1'h1" : "1'h0");
        return PropAtom;
      })
      .Default([&](Operation *op) {
        emitOpError(op, "is not an LTL operation");
        ps << "<<unsupported property: "
           << PPExtString(op->getName().getStringRef()) << ">>";
        return PropAtom;
      });
}

void PropertyEmitter::emitJoined(ValueRange inputs, StringRef keyword,
                                 PropertyPrecedence precedence) {
  bool first = true;
  for (Value input : inputs) {
    if (!first)
      ps << PP::breakSpace << PPExtString(keyword) << PP::hardSpace;
    first = false;
    emitNestedProperty(input, precedence);
  }
}

void PropertyEmitter::emitLTLDelay(int64_t delay,
                                   std::optional<int64_t> length) {
  ps << "##";
  // Without a length the delay is open-ended: 0, 1 and 3 print as "##[*]", "##[+]" and "##[3:$]".
  // A length is counted from the delay, so delay 2 with length 3 prints "##[2:5]".
  if (!length) {
    if (delay == 0) {
      ps << "[*]";
    } else if (delay == 1) {
      ps << "[+]";
    } else {
      ps << "[";
      emitDecimal(delay);
      ps << ":$]";
    }
  } else if (*length == 0) {
    emitDecimal(delay);
  } else {
    ps << "[";
    emitDecimal(delay);
    ps << ":";
    emitDecimal(delay + *length);
    ps << "]";
  }
}

// Concatenation adds no cycle of its own, hence "##0" between inputs that bring no delay: a, a
// 2-cycle delay of b, and c print as "a ##2 b ##0 c".
void PropertyEmitter::emitLTLConcat(ValueRange inputs) {
  bool first = true;
  for (Value input : inputs) {
    if (!first) {
      ps << PP::breakSpace;
      // A delayed input prints its own "##".
      if (!input.getDefiningOp<ltl::DelayOp>())
        ps << "##0" << PP::breakSpace;
    }
    first = false;
    emitNestedProperty(input, PropSequencing);
  }
}

// Prints the closing parenthesis but not the opening one: the caller must already have printed
// "@(" and opened a box, and must end that box afterwards.
void PropertyEmitter::emitLTLClockingEvent(ltl::ClockEdge edge, Value clock) {
  ps << PPExtString(ltl::stringifyClockEdge(edge)) << PP::breakSpace;
  emitNestedProperty(clock, PropLoosest);
  ps << ")";
}

void PropertyEmitter::emitDecimal(uint64_t value) { ps.addAsString(value); }

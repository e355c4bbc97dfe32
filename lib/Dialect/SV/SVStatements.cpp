//===- SVStatements.cpp - Assignments and procedural code -----------------===//
#include "SVParseHelpers.h"
#include "orvix/Dialect/SV/SVOps.h"

#include "mlir/IR/Builders.h"
#include "llvm/ADT/StringExtras.h"

using namespace mlir;
using namespace orvix;
using namespace orvix::sv;

/// Creates a block in a new region of `state` and fills it with `ctor`.
static void buildBodyRegion(OpBuilder &builder, OperationState &state,
                            const std::function<void()> &ctor) {
  // Restores the caller's insertion point on return. Without it, a second call or the caller's
  // next op would be built inside the block created here.
  OpBuilder::InsertionGuard guard(builder);
  // The block exists even when `ctor` is null, so the region is never left empty by this helper.
  // Callers that want a region without a block call `state.addRegion()` directly.
  builder.createBlock(state.addRegion());
  if (ctor)
    ctor();
}

/// Parses an event edge keyword.
static ParseResult parseEventControl(OpAsmParser &parser, EventControl &edge) {
  StringRef keyword;
  // Taken before the keyword is consumed, so that the error for an unknown word points at that
  // word and not at the token after it.
  auto loc = parser.getCurrentLocation();
  if (parser.parseKeyword(&keyword))
    return failure();
  auto value = symbolizeEventControl(keyword);
  if (!value)
    return parser.emitError(loc, "expected 'posedge', 'negedge' or 'edge'");
  // `edge` is written only on success; callers must not read it after a failure.
  edge = *value;
  return success();
}

//===----------------------------------------------------------------------===//
// Assignments
//===----------------------------------------------------------------------===//

LogicalResult AliasOp::verify() {
  // The size test has to come first, because `front()` below needs at least one element.
  if (getAliases().size() < 2)
    return emitOpError("needs at least two nets to alias");
  // Comparing each remaining net with the first is enough to prove that they all share one type.
  Type type = getAliases().front().getType();
  for (auto alias : getAliases().drop_front())
    if (alias.getType() != type)
      return emitOpError("aliases nets of different types: ")
             << type << " and " << alias.getType();
  return success();
}

//===----------------------------------------------------------------------===//
// AlwaysOp: sv.always posedge %a, negedge %b { ... }
//===----------------------------------------------------------------------===//

void AlwaysOp::build(OpBuilder &builder, OperationState &state,
                     ArrayRef<EventControl> events, ValueRange clocks,
                     std::function<void()> bodyCtor) {
  SmallVector<Attribute> eventAttrs;
  for (auto event : events)
    eventAttrs.push_back(EventControlAttr::get(builder.getContext(), event));
  // Clocks and events are parallel lists: the event at index i belongs to the operand at index i.
  // The lengths are not compared here but in verify().
  state.addOperands(clocks);
  state.getOrAddProperties<Properties>().events =
      builder.getArrayAttr(eventAttrs);
  buildBodyRegion(builder, state, bodyCtor);
}

AlwaysOp::Condition AlwaysOp::getCondition(size_t index) {
  // Relies on both lists having the same length, which verify() enforces, and on `index` being
  // below that length.
  auto event = cast<EventControlAttr>(getEvents()[index]).getValue();
  return Condition{event, getClocks()[index]};
}

ParseResult AlwaysOp::parse(OpAsmParser &parser, OperationState &result) {
  SmallVector<Attribute> events;
  SmallVector<OpAsmParser::UnresolvedOperand> clocks;
  // Adds one event and its operand together, which keeps the two lists aligned. The keyword is
  // symbolized without a test, so callers may pass only a word already known to be an edge: one
  // matched from the fixed list or one produced by stringifyEventControl.
  auto addEvent = [&](StringRef keyword) -> ParseResult {
    OpAsmParser::UnresolvedOperand clock;
    if (parser.parseOperand(clock))
      return failure();
    events.push_back(EventControlAttr::get(parser.getContext(),
                                           *symbolizeEventControl(keyword)));
    clocks.push_back(clock);
    return success();
  };
  // An always without events (always @*) has nothing before its body.
  StringRef keyword;
  // The optional form consumes nothing when the next token is no edge keyword, so parsing goes
  // straight on to the body with both lists empty.
  if (succeeded(parser.parseOptionalKeyword(&keyword,
                                            {"posedge", "negedge", "edge"}))) {
    if (addEvent(keyword))
      return failure();
    // After a comma an edge is mandatory. `posedge %a, negedge %b` gives the events [posedge,
    // negedge] and the operands [%a, %b].
    while (succeeded(parser.parseOptionalComma())) {
      EventControl edge;
      if (parseEventControl(parser, edge) ||
          addEvent(stringifyEventControl(edge)))
        return failure();
    }
  }
  // The syntax carries no operand types, as each value is taken to be an i1.
  Type i1 = parser.getBuilder().getI1Type();
  if (parser.resolveOperands(clocks, i1, result.operands))
    return failure();
  result.getOrAddProperties<Properties>().events =
      parser.getBuilder().getArrayAttr(events);
  if (parseBlockRegion(parser, *result.addRegion()) ||
      parser.parseOptionalAttrDict(result.attributes))
    return failure();
  return success();
}

void AlwaysOp::print(OpAsmPrinter &p) {
  // Index 0 is preceded by a space and later ones by a comma, which reproduces the list form that
  // parse() reads. Without conditions nothing is printed before the body.
  for (size_t i = 0, e = getNumConditions(); i != e; ++i) {
    auto condition = getCondition(i);
    p << (i ? ", " : " ") << stringifyEventControl(condition.event) << " ";
    p.printOperand(condition.value);
  }
  p << " ";
  p.printRegion(getBody(), /*printEntryBlockArgs=*/false);
  // `events` is left out because the edges were already printed in front of their operands.
  p.printOptionalAttrDict((*this)->getAttrs(), {"events"});
}

LogicalResult AlwaysOp::verify() {
  // getCondition() and print() index both lists with one counter, so unequal lengths would make
  // them read past the end of the shorter one.
  if (getEvents().size() != getClocks().size())
    return emitOpError("has ")
           << getEvents().size() << " events for " << getClocks().size()
           << " values";
  return success();
}

//===----------------------------------------------------------------------===//
// AlwaysCombOp, InitialOp, OrderedOutputOp
//===----------------------------------------------------------------------===//

void AlwaysCombOp::build(OpBuilder &builder, OperationState &state,
                         std::function<void()> bodyCtor) {
  buildBodyRegion(builder, state, bodyCtor);
}

void InitialOp::build(OpBuilder &builder, OperationState &state,
                      std::function<void()> bodyCtor) {
  buildBodyRegion(builder, state, bodyCtor);
}

void OrderedOutputOp::build(OpBuilder &builder, OperationState &state,
                            std::function<void()> bodyCtor) {
  buildBodyRegion(builder, state, bodyCtor);
}

//===----------------------------------------------------------------------===//
// AlwaysFFOp:
//   sv.alwaysff(posedge %clk) { ... } [(syncreset : negedge %rst) { ... }]
//===----------------------------------------------------------------------===//

void AlwaysFFOp::build(OpBuilder &builder, OperationState &state,
                       EventControl clockEdge, Value clock,
                       std::function<void()> bodyCtor) {
  // This overload builds the form without reset: style NoReset, no reset edge and the clock as the
  // only operand, as verify() demands for that style.
  auto &props = state.getOrAddProperties<Properties>();
  props.clockEdge = EventControlAttr::get(builder.getContext(), clockEdge);
  props.resetStyle =
      ResetTypeAttr::get(builder.getContext(), ResetType::NoReset);
  state.addOperands(clock);
  buildBodyRegion(builder, state, bodyCtor);
  // The reset region is added without a block. verify() takes an empty region as the sign that
  // there is no reset, so a block here would make the op invalid.
  state.addRegion();
}

void AlwaysFFOp::build(OpBuilder &builder, OperationState &state,
                       EventControl clockEdge, Value clock,
                       ResetType resetStyle, EventControl resetEdge,
                       Value reset, std::function<void()> bodyCtor,
                       std::function<void()> resetCtor) {
  auto &props = state.getOrAddProperties<Properties>();
  props.clockEdge = EventControlAttr::get(builder.getContext(), clockEdge);
  props.resetStyle = ResetTypeAttr::get(builder.getContext(), resetStyle);
  props.resetEdge = EventControlAttr::get(builder.getContext(), resetEdge);
  // The order is fixed: clock first, reset second. parse() resolves the operands in the same
  // order.
  state.addOperands({clock, reset});
  buildBodyRegion(builder, state, bodyCtor);
  // Creates a block even for a null `resetCtor`, so the region counts as present in verify(). The
  // regions must be added in this order, body before reset.
  buildBodyRegion(builder, state, resetCtor);
}

ParseResult AlwaysFFOp::parse(OpAsmParser &parser, OperationState &result) {
  auto &props = result.getOrAddProperties<Properties>();
  auto *context = parser.getContext();
  Type i1 = parser.getBuilder().getI1Type();
  EventControl clockEdge;
  OpAsmParser::UnresolvedOperand clock;
  if (parser.parseLParen() || parseEventControl(parser, clockEdge) ||
      parser.parseOperand(clock) || parser.parseRParen() ||
      parser.resolveOperand(clock, i1, result.operands))
    return failure();
  props.clockEdge = EventControlAttr::get(context, clockEdge);
  // Starts out as NoReset, which stands if no parenthesis follows the body; the reset clause
  // overwrites it below.
  props.resetStyle = ResetTypeAttr::get(context, ResetType::NoReset);
  if (parseBlockRegion(parser, *result.addRegion()))
    return failure();

  // Added before it is known whether a reset clause follows, so the op has two regions in both
  // cases. Only the clause gives this one a block.
  Region *resetRegion = result.addRegion();
  if (succeeded(parser.parseOptionalLParen())) {
    StringRef styleWord;
    auto styleLoc = parser.getCurrentLocation();
    EventControl resetEdge;
    OpAsmParser::UnresolvedOperand reset;
    if (parser.parseKeyword(&styleWord))
      return failure();
    auto style = symbolizeResetType(styleWord);
    // `noreset` is a valid style word but is refused here: a clause with a reset value and that
    // style would contradict verify(). The form without reset is written by leaving the clause
    // out.
    if (!style || *style == ResetType::NoReset)
      return parser.emitError(styleLoc,
                              "expected 'syncreset' or 'asyncreset'");
    if (parser.parseColon() || parseEventControl(parser, resetEdge) ||
        parser.parseOperand(reset) || parser.parseRParen() ||
        parser.resolveOperand(reset, i1, result.operands) ||
        parseBlockRegion(parser, *resetRegion))
      return failure();
    // Set only after the whole clause has parsed, so style, edge, operand and region appear
    // together.
    props.resetStyle = ResetTypeAttr::get(context, *style);
    props.resetEdge = EventControlAttr::get(context, resetEdge);
  }
  return parser.parseOptionalAttrDict(result.attributes);
}

void AlwaysFFOp::print(OpAsmPrinter &p) {
  p << "(" << stringifyEventControl(getClockEdge()) << " ";
  p.printOperand(getClock());
  p << ") ";
  p.printRegion(getBodyBlk(), /*printEntryBlockArgs=*/false);
  // The clause is printed only when style, value and edge are all there, so the value and edge can
  // be read without further tests even on an op that has not passed verify().
  if (getResetStyle() != ResetType::NoReset && getReset() && getResetEdge()) {
    p << " (" << stringifyResetType(getResetStyle()) << " : "
      << stringifyEventControl(*getResetEdge()) << " ";
    p.printOperand(getReset());
    p << ") ";
    p.printRegion(getResetBlk(), /*printEntryBlockArgs=*/false);
  }
  // These three attributes are already part of the custom syntax, or implied by the missing clause
  // in the case of NoReset, and would otherwise be printed twice.
  p.printOptionalAttrDict((*this)->getAttrs(),
                          {"clockEdge", "resetStyle", "resetEdge"});
}

LogicalResult AlwaysFFOp::verify() {
  bool hasReset = getResetStyle() != ResetType::NoReset;
  // Style, value and edge must agree: either all three describe a reset or none does. An edge
  // together with NoReset fails just like asyncreset without a value.
  if (hasReset != static_cast<bool>(getReset()) ||
      hasReset != getResetEdge().has_value())
    return emitOpError("a reset style other than 'noreset' needs a reset "
                       "value and edge, and only it may have them");
  // Tests for a block, not for ops: a reset region with an empty block is accepted, one without a
  // block is not.
  if (hasReset != !getResetBlk().empty())
    return emitOpError(hasReset ? "with a reset needs a reset region"
                                : "without reset must have no reset region");
  return success();
}

//===----------------------------------------------------------------------===//
// IfOp
//===----------------------------------------------------------------------===//

void IfOp::build(OpBuilder &builder, OperationState &state, Value cond,
                 std::function<void()> thenCtor,
                 std::function<void()> elseCtor) {
  state.addOperands(cond);
  buildBodyRegion(builder, state, thenCtor);
  // Without `elseCtor` the else region is still added but has no block, whereas a callback that
  // creates nothing leaves an empty block behind.
  if (elseCtor)
    buildBodyRegion(builder, state, elseCtor);
  else
    state.addRegion();
}

//===----------------------------------------------------------------------===//
// ForOp: sv.for %i = %lb to %ub step %s : i8 { ... }
//===----------------------------------------------------------------------===//

ParseResult ForOp::parse(OpAsmParser &parser, OperationState &result) {
  OpAsmParser::Argument inductionVar;
  OpAsmParser::UnresolvedOperand lowerBound, upperBound, step;
  Type type;
  if (parser.parseArgument(inductionVar) || parser.parseEqual() ||
      parser.parseOperand(lowerBound) || parser.parseKeyword("to") ||
      parser.parseOperand(upperBound) || parser.parseKeyword("step") ||
      parser.parseOperand(step) || parser.parseColonType(type))
    return failure();
  std::string name;
  if (succeeded(parser.parseOptionalKeyword("name"))) {
    if (parser.parseString(&name))
      return failure();
  } else {
    // The SSA name without its percent sign serves as default, so `%i` gives the name `i`. print()
    // leaves the name out in the matching case.
    name = inductionVar.ssaName.name.ltrim('%').str();
  }
  // One written type serves all three operands, in the order lower bound, upper bound, step.
  if (parser.resolveOperands({lowerBound, upperBound, step}, type,
                             result.operands))
    return failure();
  // Must be set before the region is parsed, because the argument becomes the entry block's
  // argument with this type, and verify() compares it with the bounds.
  inductionVar.type = type;
  result.getOrAddProperties<Properties>().inductionVarName =
      parser.getBuilder().getStringAttr(name);
  if (parseBlockRegion(parser, *result.addRegion(), {inductionVar}) ||
      parser.parseOptionalAttrDict(result.attributes))
    return failure();
  return success();
}

void ForOp::print(OpAsmPrinter &p) {
  p << " ";
  p.printOperand(getInductionVar());
  p << " = ";
  p.printOperand(getLowerBound());
  p << " to ";
  p.printOperand(getUpperBound());
  p << " step ";
  p.printOperand(getStep());
  p << " : ";
  p.printType(getLowerBound().getType());
  // Prints the variable into a string to learn the SSA name that the printer really chose. If `i`
  // is already taken, the printer may pick `%i_0`; that differs from the stored `i`, so `name "i"`
  // is spelled out and parsing restores it.
  std::string printed;
  llvm::raw_string_ostream os(printed);
  p.printOperand(getInductionVar(), os);
  // `drop_front` removes the percent sign. The test for an empty name comes before the access to
  // its first character, and names that start with a digit are spelled out even when they match.
  if (StringRef(printed).drop_front() != getInductionVarName() ||
      getInductionVarName().empty() || llvm::isDigit(getInductionVarName()[0])) {
    p << " name ";
    p.printString(getInductionVarName());
  }
  p << " ";
  // The entry block argument is not printed, as the loop header already introduced it.
  p.printRegion(getBody(), /*printEntryBlockArgs=*/false);
  p.printOptionalAttrDict((*this)->getAttrs(), {"inductionVarName"});
}

void ForOp::getAsmBlockArgumentNames(Region &region,
                                     OpAsmSetValueNameFn setNameFn) {
  // Only suggests a name, and only if the region has exactly one argument, so an op that breaks
  // the rules of verify() can still be printed.
  if (!region.empty() && region.getNumArguments() == 1 &&
      !getInductionVarName().empty())
    setNameFn(region.getArgument(0), getInductionVarName());
}

LogicalResult ForOp::verify() {
  // The lower bound's type is the reference for the upper bound, the step and the induction
  // variable. With an i8 lower bound, an i4 step is rejected.
  Type type = getLowerBound().getType();
  if (getUpperBound().getType() != type || getStep().getType() != type)
    return emitOpError("bounds and step must have one type");
  Block *body = getBodyBlock();
  if (body->getNumArguments() != 1 || body->getArgument(0).getType() != type)
    return emitOpError("body must have one argument of type ")
           << type << " (the induction variable)";
  return success();
}

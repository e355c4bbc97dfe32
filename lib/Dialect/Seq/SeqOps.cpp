//===- SeqOps.cpp - Operations of the seq dialect ----------------------===//
#include "orvix/Dialect/Seq/SeqOps.h"

using namespace mlir;
using namespace orvix::seq;

//===----------------------------------------------------------------------===//
// Clock conversions
//===----------------------------------------------------------------------===//

OpFoldResult ToClockOp::fold(FoldAdaptor) {
  // Converting to a clock what was just converted from one gives back the original clock. Just the
  // direct producer of the input is looked at.
  if (auto fromClock = getInput().getDefiningOp<FromClockOp>())
    return fromClock.getInput();
  // A null result tells the folder that nothing changed, and the operation stays.
  return {};
}

OpFoldResult FromClockOp::fold(FoldAdaptor) {
  // The mirror case: the original value that was turned into a clock comes back.
  if (auto toClock = getInput().getDefiningOp<ToClockOp>())
    return toClock.getInput();
  return {};
}

//===----------------------------------------------------------------------===//
// CompRegOp
//===----------------------------------------------------------------------===//

// %q = seq.compreg %d, %clk [reset %rst, %value] attr-dict : type
ParseResult CompRegOp::parse(OpAsmParser &parser, OperationState &result) {
  OpAsmParser::UnresolvedOperand input, clk, reset, resetValue;
  if (parser.parseOperand(input) || parser.parseComma() ||
      parser.parseOperand(clk))
    return failure();
  // The keyword decides the form: once it is seen, both the reset and its value are required.
  bool hasReset = succeeded(parser.parseOptionalKeyword("reset"));
  if (hasReset && (parser.parseOperand(reset) || parser.parseComma() ||
                   parser.parseOperand(resetValue)))
    return failure();
  // One written type serves the input, the reset value and the result. The clock and the reset
  // have fixed types and so are not spelled out.
  Type type;
  if (parser.parseOptionalAttrDict(result.attributes) ||
      parser.parseColonType(type))
    return failure();

  Builder &builder = parser.getBuilder();
  // Operands must be appended in the order input, clock, reset, reset value, because the segment
  // sizes below describe that order.
  if (parser.resolveOperand(input, type, result.operands) ||
      parser.resolveOperand(clk, ClockType::get(builder.getContext()),
                            result.operands))
    return failure();
  if (hasReset &&
      (parser.resolveOperand(reset, builder.getI1Type(), result.operands) ||
       parser.resolveOperand(resetValue, type, result.operands)))
    return failure();
  // The sizes are {1, 1, 1, 1} with a reset and {1, 1, 0, 0} without.
  int32_t resetCount = hasReset ? 1 : 0;
  result.addAttribute(getOperandSegmentSizesAttrName(result.name),
                      builder.getDenseI32ArrayAttr(
                          {1, 1, resetCount, resetCount}));
  result.addTypes(type);
  return success();
}

void CompRegOp::print(OpAsmPrinter &p) {
  p << ' ' << getInput() << ", " << getClk();
  // Testing the reset alone is enough, since the verifier demands that signal and value come
  // together.
  if (getReset())
    p << " reset " << getReset() << ", " << getResetValue();
  // The segment sizes are left out because parse computes them again from the reset clause.
  p.printOptionalAttrDict((*this)->getAttrs(),
                          {getOperandSegmentSizesAttrName()});
  p << " : " << getType();
}

LogicalResult CompRegOp::verify() {
  // The custom syntax cannot express half a reset, but the generic form and builders can.
  if (static_cast<bool>(getReset()) != static_cast<bool>(getResetValue()))
    return emitOpError("needs both a reset signal and a reset value, or "
                       "neither");
  if (getResetValue() && getResetValue().getType() != getType())
    return emitOpError("reset value of type ")
           << getResetValue().getType()
           << " does not match the register type " << getType();
  return success();
}

#define GET_OP_CLASSES
#include "orvix/Dialect/Seq/Seq.cpp.inc"

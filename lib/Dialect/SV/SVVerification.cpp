//===- SVVerification.cpp - Assertions and simulation tasks ---------------===//
#include "orvix/Dialect/SV/SVOps.h"

using namespace mlir;
using namespace orvix;
using namespace orvix::sv;

/// Substitution operands only make sense with a message to put them in.
static LogicalResult verifyMessage(Operation *op,
                                   std::optional<StringRef> message,
                                   ValueRange substitutions) {
  // The test is for presence, so an empty message string still counts as a message and may carry
  // arguments. A message without arguments passes as well.
  if (!message && !substitutions.empty())
    return op->emitOpError("has message arguments but no message");
  return success();
}

// The optional message and the argument list go straight to verifyMessage, so the operations that
// print a message share one rule and one wording of the error.
LogicalResult AssertOp::verify() {
  return verifyMessage(*this, getMessage(), getSubstitutions());
}
LogicalResult AssumeOp::verify() {
  return verifyMessage(*this, getMessage(), getSubstitutions());
}
/// A cover has no failure action in SystemVerilog, so it cannot carry the
/// message that the other assertions print when they fail.
static LogicalResult verifyCoverMessage(Operation *op,
                                        std::optional<StringRef> message) {
  // Presence alone is refused, even when the string is empty.
  if (message)
    return op->emitOpError("cannot have a message: a cover has no failure "
                           "action");
  return success();
}

// Once the first check passes, the message is known to be absent, so the second check refuses any
// argument at all: a cover with no message and one argument fails there.
LogicalResult CoverOp::verify() {
  if (failed(verifyCoverMessage(*this, getMessage())))
    return failure();
  return verifyMessage(*this, getMessage(), getSubstitutions());
}
LogicalResult AssertConcurrentOp::verify() {
  return verifyMessage(*this, getMessage(), getSubstitutions());
}
LogicalResult AssumeConcurrentOp::verify() {
  return verifyMessage(*this, getMessage(), getSubstitutions());
}
// Same pair of checks as for the immediate cover: no message, and therefore no arguments either.
LogicalResult CoverConcurrentOp::verify() {
  if (failed(verifyCoverMessage(*this, getMessage())))
    return failure();
  return verifyMessage(*this, getMessage(), getSubstitutions());
}

// Works for any operation class that has getEvent and getClock; the three property forms below
// instantiate it.
template <typename PropertyOp>
static LogicalResult verifyPropertyAssertion(PropertyOp op) {
  // An edge without a clock compares true with false and fails, and so does a clock without an
  // edge. Both present or both absent compare equal and pass.
  if (op.getEvent().has_value() != static_cast<bool>(op.getClock()))
    return op.emitOpError("needs both a clock edge and a clock, or neither");
  return success();
}

LogicalResult AssertPropertyOp::verify() {
  return verifyPropertyAssertion(*this);
}
LogicalResult AssumePropertyOp::verify() {
  return verifyPropertyAssertion(*this);
}
LogicalResult CoverPropertyOp::verify() {
  return verifyPropertyAssertion(*this);
}

LogicalResult FatalOp::verify() {
  return verifyMessage(*this, getMessage(), getSubstitutions());
}
LogicalResult FatalProceduralOp::verify() {
  return verifyMessage(*this, getMessage(), getSubstitutions());
}
LogicalResult ErrorOp::verify() {
  return verifyMessage(*this, getMessage(), getSubstitutions());
}
LogicalResult ErrorProceduralOp::verify() {
  return verifyMessage(*this, getMessage(), getSubstitutions());
}
LogicalResult WarningOp::verify() {
  return verifyMessage(*this, getMessage(), getSubstitutions());
}
LogicalResult WarningProceduralOp::verify() {
  return verifyMessage(*this, getMessage(), getSubstitutions());
}
LogicalResult InfoOp::verify() {
  return verifyMessage(*this, getMessage(), getSubstitutions());
}
LogicalResult InfoProceduralOp::verify() {
  return verifyMessage(*this, getMessage(), getSubstitutions());
}

// The destination is taken to be an inout, and the check concerns the type inside it.
LogicalResult ReadMemOp::verify() {
  Type element =
      hw::type_cast<hw::InOutType>(getDest().getType()).getElementType();
  // Packed and unpacked arrays both count as memories; a plain integer element such as i8 is
  // refused.
  if (!hw::type_isa<hw::UnpackedArrayType>(element) &&
      !hw::type_isa<hw::ArrayType>(element))
    return emitOpError("loads into ")
           << element << ", which is not a memory (an array)";
  return success();
}

//===- LTLOps.cpp - Operations of the ltl dialect -------------------------===//
#include "orvix/Dialect/LTL/LTLOps.h"

#include "mlir/IR/Builders.h"
#include "mlir/IR/OpImplementation.h"

using namespace mlir;
using namespace orvix::ltl;

/// A property if any of `types` is one, else a sequence: combining a
/// property with anything leaves the sequence world for good. Also used by
/// the inferReturnTypes of the variadic ops, defined with them in LTLOps.td.
static Type inferTemporalType(MLIRContext *context, TypeRange types) {
  if (llvm::any_of(types, [](Type t) { return isa<PropertyType>(t); }))
    return PropertyType::get(context);
  return SequenceType::get(context);
}

static LogicalResult verifyHasInputs(Operation *op) {
  if (op->getNumOperands() == 0)
    return op->emitOpError("needs at least one input");
  return success();
}

//===----------------------------------------------------------------------===//
// AndOp, OrOp, IntersectOp, ConcatOp
//===----------------------------------------------------------------------===//

LogicalResult AndOp::verify() { return verifyHasInputs(*this); }
LogicalResult OrOp::verify() { return verifyHasInputs(*this); }
LogicalResult IntersectOp::verify() { return verifyHasInputs(*this); }
LogicalResult ConcatOp::verify() { return verifyHasInputs(*this); }

//===----------------------------------------------------------------------===//
// ClockOp
//===----------------------------------------------------------------------===//

LogicalResult ClockOp::inferReturnTypes(MLIRContext *context,
                                        std::optional<Location>,
                                        ValueRange operands, DictionaryAttr,
                                        OpaqueProperties, RegionRange,
                                        SmallVectorImpl<Type> &results) {
  // Only the clocked input decides; the clock itself is a plain boolean.
  TypeRange clocked =
      operands.empty() ? TypeRange() : TypeRange(operands.take_front());
  results.push_back(inferTemporalType(context, clocked));
  return success();
}

#define GET_OP_CLASSES
#include "orvix/Dialect/LTL/LTL.cpp.inc"

//===- CombDialect.cpp - The comb dialect ---------------------------------===//
#include "orvix/Dialect/Comb/CombDialect.h"
#include "orvix/Dialect/Comb/CombOps.h"
#include "orvix/Dialect/HW/HWDialect.h"
#include "orvix/Dialect/HW/HWOps.h"

using namespace mlir;
using namespace orvix::comb;

#include "orvix/Dialect/Comb/CombDialect.cpp.inc"

// Registers the comb operations and turns the constant attributes their folds produce back into
// operations.
void CombDialect::initialize() {
  addOperations<
#define GET_OP_LIST
#include "orvix/Dialect/Comb/Comb.cpp.inc"
      >();
}

// Called when a fold yields an attribute. The constant is an hw operation; null, for a non-integer
// or mismatched type, tells the folder to give up on that fold.
Operation *CombDialect::materializeConstant(OpBuilder &builder, Attribute value,
                                            Type type, Location loc) {
  auto intAttr = dyn_cast<IntegerAttr>(value);
  if (!intAttr || intAttr.getType() != type || !isa<IntegerType>(type))
    return nullptr;
  return orvix::hw::ConstantOp::create(builder, loc, intAttr);
}

#include "orvix/Dialect/Comb/CombEnums.cpp.inc"

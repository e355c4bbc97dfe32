//===- HWDialect.cpp - The hw dialect -------------------------------------===//
#include "orvix/Dialect/HW/HWDialect.h"
#include "orvix/Dialect/HW/HWAttributes.h"
#include "orvix/Dialect/HW/HWOps.h"
#include "orvix/Dialect/HW/HWTypes.h"

#include "mlir/IR/Builders.h"
#include "mlir/IR/DialectImplementation.h"
#include "mlir/IR/OpImplementation.h"

using namespace mlir;
using namespace orvix::hw;

#include "orvix/Dialect/HW/HWDialect.cpp.inc"

// Loads the hw dialect by registering its types, attributes and operations, and turns folded
// attributes back into constant operations.
void HWDialect::initialize() {
  registerTypes();
  registerAttributes();
  addOperations<
#define GET_OP_LIST
#include "orvix/Dialect/HW/HW.cpp.inc"
      >();
}

// MLIR's folder calls this for the results of a fold. Returning null says that no constant
// operation fits the value and type, and the folder then gives up that fold.
Operation *HWDialect::materializeConstant(OpBuilder &builder, Attribute value,
                                          Type type, Location loc) {
  if (auto intAttr = dyn_cast<IntegerAttr>(value))
    if (isa<IntegerType>(type) && intAttr.getType() == type)
      return ConstantOp::create(builder, loc, type, intAttr);
  if (auto arrayAttr = dyn_cast<ArrayAttr>(value))
    if (isHWAggregateType(type))
      return AggregateConstantOp::create(builder, loc, type, arrayAttr);
  // The enum type comes from the attribute and `type` is not consulted.
  if (auto field = dyn_cast<EnumFieldAttr>(value))
    return EnumConstantOp::create(builder, loc, field.getType().getValue(),
                                  field);
  if (isa<ParamExprAttr, ParamDeclRefAttr, ParamVerbatimAttr>(value) &&
      isHWIntegerType(type))
    return ParamValueOp::create(builder, loc, type, value);
  return nullptr;
}

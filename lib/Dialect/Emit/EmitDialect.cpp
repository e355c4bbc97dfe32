//===- EmitDialect.cpp - The emit dialect ---------------------------------===//
#include "orvix/Dialect/Emit/EmitDialect.h"
#include "orvix/Dialect/Emit/EmitOps.h"

using namespace mlir;
using namespace orvix::emit;

#include "orvix/Dialect/Emit/EmitDialect.cpp.inc"

void EmitDialect::initialize() {
  addOperations<
#define GET_OP_LIST
#include "orvix/Dialect/Emit/Emit.cpp.inc"
      >();
}

// Only the shape of "emit.fragments" is checked here: whether each named
// fragment exists is decided per output file when the file is assembled.
LogicalResult EmitDialect::verifyOperationAttribute(Operation *op,
                                                    NamedAttribute attr) {
  if (attr.getName() != getFragmentsAttrName())
    return op->emitError() << "unknown attribute '" << attr.getName().strref()
                           << "' of the emit dialect";
  auto fragments = dyn_cast<ArrayAttr>(attr.getValue());
  if (!fragments)
    return op->emitError() << "'" << getFragmentsAttrName()
                           << "' must be an array of fragment symbols";
  for (Attribute fragment : fragments)
    if (!isa<FlatSymbolRefAttr>(fragment))
      return op->emitError()
             << "'" << getFragmentsAttrName()
             << "' must hold only flat symbol references, found " << fragment;
  return success();
}

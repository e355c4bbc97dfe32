//===- OMDialect.cpp - The om dialect ---------------------------------===//
#include "orvix/Dialect/OM/OMDialect.h"
#include "orvix/Dialect/OM/OMOps.h"

using namespace mlir;
using namespace orvix::om;

#include "orvix/Dialect/OM/OMDialect.cpp.inc"

// Adds the operations in the generated list to the om dialect; no types or attributes are
// registered here.
void OMDialect::initialize() {
  addOperations<
#define GET_OP_LIST
#include "orvix/Dialect/OM/OM.cpp.inc"
      >();
}

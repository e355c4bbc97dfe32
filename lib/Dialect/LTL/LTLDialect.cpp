//===- LTLDialect.cpp - The ltl dialect -----------------------------------===//
#include "orvix/Dialect/LTL/LTLDialect.h"
#include "orvix/Dialect/LTL/LTLOps.h"
#include "orvix/Dialect/LTL/LTLTypes.h"

#include "mlir/IR/Builders.h"
#include "mlir/IR/DialectImplementation.h"

using namespace mlir;
using namespace orvix::ltl;

#include "orvix/Dialect/LTL/LTLDialect.cpp.inc"

// Sets up the ltl dialect when a context loads it: registerTypes adds the types first, then the
// operations in the generated op list are added.
void LTLDialect::initialize() {
  registerTypes();
  addOperations<
#define GET_OP_LIST
#include "orvix/Dialect/LTL/LTL.cpp.inc"
      >();
}

#include "orvix/Dialect/LTL/LTLEnums.cpp.inc"

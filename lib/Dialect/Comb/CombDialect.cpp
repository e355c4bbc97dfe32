//===- CombDialect.cpp - The comb dialect ---------------------------------===//
#include "orvix/Dialect/Comb/CombDialect.h"
#include "orvix/Dialect/Comb/CombOps.h"

using namespace mlir;
using namespace orvix::comb;

#include "orvix/Dialect/Comb/CombDialect.cpp.inc"

void CombDialect::initialize() {
  addOperations<
#define GET_OP_LIST
#include "orvix/Dialect/Comb/Comb.cpp.inc"
      >();
}

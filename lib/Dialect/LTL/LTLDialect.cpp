//===- LTLDialect.cpp - The ltl dialect ---------------------------------===//
#include "orvix/Dialect/LTL/LTLDialect.h"
#include "orvix/Dialect/LTL/LTLOps.h"

using namespace mlir;
using namespace orvix::ltl;

#include "orvix/Dialect/LTL/LTLDialect.cpp.inc"

void LTLDialect::initialize() {
  addOperations<
#define GET_OP_LIST
#include "orvix/Dialect/LTL/LTL.cpp.inc"
      >();
}

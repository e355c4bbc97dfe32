//===- SVDialect.cpp - The sv dialect ---------------------------------===//
#include "orvix/Dialect/SV/SVDialect.h"
#include "orvix/Dialect/SV/SVOps.h"

using namespace mlir;
using namespace orvix::sv;

#include "orvix/Dialect/SV/SVDialect.cpp.inc"

void SVDialect::initialize() {
  addOperations<
#define GET_OP_LIST
#include "orvix/Dialect/SV/SV.cpp.inc"
      >();
}

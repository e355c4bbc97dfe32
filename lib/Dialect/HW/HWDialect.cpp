//===- HWDialect.cpp - The hw dialect ---------------------------------===//
#include "orvix/Dialect/HW/HWDialect.h"
#include "orvix/Dialect/HW/HWOps.h"

using namespace mlir;
using namespace orvix::hw;

#include "orvix/Dialect/HW/HWDialect.cpp.inc"

void HWDialect::initialize() {
  addOperations<
#define GET_OP_LIST
#include "orvix/Dialect/HW/HW.cpp.inc"
      >();
}

//===- DebugDialect.cpp - The debug dialect ---------------------------------===//
#include "orvix/Dialect/Debug/DebugDialect.h"
#include "orvix/Dialect/Debug/DebugOps.h"

using namespace mlir;
using namespace orvix::debug;

#include "orvix/Dialect/Debug/DebugDialect.cpp.inc"

void DebugDialect::initialize() {
  addOperations<
#define GET_OP_LIST
#include "orvix/Dialect/Debug/Debug.cpp.inc"
      >();
}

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

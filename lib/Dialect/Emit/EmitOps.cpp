//===- EmitOps.cpp - Operations of the emit dialect ----------------------===//
#include "orvix/Dialect/Emit/EmitOps.h"

using namespace mlir;
using namespace orvix::emit;

#define GET_OP_CLASSES
#include "orvix/Dialect/Emit/Emit.cpp.inc"

//===- DebugOps.cpp - Operations of the debug dialect ----------------------===//
#include "orvix/Dialect/Debug/DebugOps.h"

using namespace mlir;
using namespace orvix::debug;

#define GET_OP_CLASSES
#include "orvix/Dialect/Debug/Debug.cpp.inc"

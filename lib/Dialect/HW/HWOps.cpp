//===- HWOps.cpp - Operations of the hw dialect ----------------------===//
#include "orvix/Dialect/HW/HWOps.h"

using namespace mlir;
using namespace orvix::hw;

#define GET_OP_CLASSES
#include "orvix/Dialect/HW/HW.cpp.inc"

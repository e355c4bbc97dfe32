//===- SVOps.cpp - Operations of the sv dialect ----------------------===//
#include "orvix/Dialect/SV/SVOps.h"

using namespace mlir;
using namespace orvix::sv;

#define GET_OP_CLASSES
#include "orvix/Dialect/SV/SV.cpp.inc"

//===- CombOps.cpp - Operations of the comb dialect ----------------------===//
#include "orvix/Dialect/Comb/CombOps.h"

using namespace mlir;
using namespace orvix::comb;

#define GET_OP_CLASSES
#include "orvix/Dialect/Comb/Comb.cpp.inc"

//===- LTLOps.cpp - Operations of the ltl dialect ----------------------===//
#include "orvix/Dialect/LTL/LTLOps.h"

using namespace mlir;
using namespace orvix::ltl;

#define GET_OP_CLASSES
#include "orvix/Dialect/LTL/LTL.cpp.inc"

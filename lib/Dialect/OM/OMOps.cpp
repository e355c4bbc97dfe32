//===- OMOps.cpp - Operations of the om dialect ----------------------===//
#include "orvix/Dialect/OM/OMOps.h"

using namespace mlir;
using namespace orvix::om;

#define GET_OP_CLASSES
#include "orvix/Dialect/OM/OM.cpp.inc"

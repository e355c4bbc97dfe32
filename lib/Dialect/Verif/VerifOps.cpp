//===- VerifOps.cpp - Operations of the verif dialect ----------------------===//
#include "orvix/Dialect/Verif/VerifOps.h"

using namespace mlir;
using namespace orvix::verif;

#define GET_OP_CLASSES
#include "orvix/Dialect/Verif/Verif.cpp.inc"

//===- SeqOps.cpp - Operations of the seq dialect ----------------------===//
#include "orvix/Dialect/Seq/SeqOps.h"

using namespace mlir;
using namespace orvix::seq;

#define GET_OP_CLASSES
#include "orvix/Dialect/Seq/Seq.cpp.inc"

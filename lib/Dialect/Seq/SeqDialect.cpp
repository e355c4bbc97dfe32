//===- SeqDialect.cpp - The seq dialect ---------------------------------===//
#include "orvix/Dialect/Seq/SeqDialect.h"
#include "orvix/Dialect/Seq/SeqOps.h"

using namespace mlir;
using namespace orvix::seq;

#include "orvix/Dialect/Seq/SeqDialect.cpp.inc"

void SeqDialect::initialize() {
  addOperations<
#define GET_OP_LIST
#include "orvix/Dialect/Seq/Seq.cpp.inc"
      >();
}

//===- SeqDialect.cpp - The seq dialect ---------------------------------===//
#include "orvix/Dialect/Seq/SeqDialect.h"
#include "orvix/Dialect/Seq/SeqOps.h"
#include "mlir/IR/DialectImplementation.h"
#include "llvm/ADT/TypeSwitch.h"

using namespace mlir;
using namespace orvix::seq;

#include "orvix/Dialect/Seq/SeqDialect.cpp.inc"

#define GET_TYPEDEF_CLASSES
#include "orvix/Dialect/Seq/SeqTypes.cpp.inc"

// Expands the generated type and operation lists inside two template argument lists, so a type or
// operation missing from those lists is not registered with the dialect here.
void SeqDialect::initialize() {
  addTypes<
#define GET_TYPEDEF_LIST
#include "orvix/Dialect/Seq/SeqTypes.cpp.inc"
      >();
  addOperations<
#define GET_OP_LIST
#include "orvix/Dialect/Seq/Seq.cpp.inc"
      >();
}

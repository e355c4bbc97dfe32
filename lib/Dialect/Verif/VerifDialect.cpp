//===- VerifDialect.cpp - The verif dialect -------------------------------===//
#include "orvix/Dialect/Verif/VerifDialect.h"
#include "orvix/Dialect/Verif/VerifOps.h"

using namespace mlir;
using namespace orvix::verif;

#include "orvix/Dialect/Verif/VerifDialect.cpp.inc"

// Registers the operations named by the generated list, which expands inside the template
// arguments; nothing else is registered here.
void VerifDialect::initialize() {
  addOperations<
#define GET_OP_LIST
#include "orvix/Dialect/Verif/Verif.cpp.inc"
      >();
}

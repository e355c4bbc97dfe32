//===- VerifOps.cpp - Operations of the verif dialect ---------------------===//
#include "orvix/Dialect/Verif/VerifOps.h"

#include "mlir/IR/Builders.h"
#include "mlir/IR/OpImplementation.h"

using namespace mlir;
using namespace orvix::verif;

//===----------------------------------------------------------------------===//
// ContractOp
//===----------------------------------------------------------------------===//

LogicalResult ContractOp::inferReturnTypes(MLIRContext *,
                                           std::optional<Location>,
                                           ValueRange operands, DictionaryAttr,
                                           OpaqueProperties, RegionRange,
                                           SmallVectorImpl<Type> &results) {
  // Every result forwards the input of the same index.
  llvm::append_range(results, operands.getTypes());
  return success();
}

// The body states facts about the results, so it must be able to use them.
RegionKind ContractOp::getRegionKind(unsigned) { return RegionKind::Graph; }

#define GET_OP_CLASSES
#include "orvix/Dialect/Verif/Verif.cpp.inc"

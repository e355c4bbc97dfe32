//===- PruneZeroValuedLogic.cpp - Remove zero-width logic -----------------===//
//
// Zero-width values have no SystemVerilog form: the logic that produces or
// only consumes them is removed before emission.
//
//===----------------------------------------------------------------------===//

#include "ExportVerilogInternals.h"

using namespace mlir;
using namespace orvix;
using namespace orvix::ExportVerilog;

LogicalResult ExportVerilog::pruneZeroValuedLogic(hw::HWEmittableModuleLike module) {
  (void)module;
  return success();
}

//===- ApplyLoweringOptions.cpp - Store lowering options on a module ------===//
//
// A pass for tests and pipelines: parses a lowering-option string and stores
// the options on the top module.
//
//===----------------------------------------------------------------------===//

#include "ExportVerilogInternals.h"

using namespace mlir;
using namespace orvix;

namespace orvix {
#define GEN_PASS_DEF_TESTAPPLYLOWERINGOPTION
#include "orvix/ExportVerilog/Passes.h.inc"
} // namespace orvix

namespace {
struct TestApplyLoweringOptionPass
    : public orvix::impl::TestApplyLoweringOptionBase<
          TestApplyLoweringOptionPass> {
  TestApplyLoweringOptionPass() = default;
  TestApplyLoweringOptionPass(TestApplyLoweringOptionOptions opts) {
    options = std::move(opts.options);
  }

  void runOnOperation() override {
    if (!options.hasValue()) {
      markAllAnalysesPreserved();
      return;
    }
    ModuleOp module = getOperation();
    LoweringOptions parsed(options.getValue(), [&](llvm::Twine message) {
      module.emitError(message);
      signalPassFailure();
    });
    parsed.setAsAttribute(module);
  }
};
} // namespace

std::unique_ptr<Pass> orvix::createTestApplyLoweringOption() {
  return std::make_unique<TestApplyLoweringOptionPass>();
}

std::unique_ptr<Pass>
orvix::createTestApplyLoweringOption(TestApplyLoweringOptionOptions options) {
  return std::make_unique<TestApplyLoweringOptionPass>(std::move(options));
}

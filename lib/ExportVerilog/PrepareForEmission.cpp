//===- PrepareForEmission.cpp - Make modules printable --------------------===//
//
// Rewrites an emittable module so that every remaining operation has a direct
// SystemVerilog form, and the pass that does so inside a pipeline.
//
//===----------------------------------------------------------------------===//

#include "ExportVerilogInternals.h"

#include "orvix/Dialect/SV/SVAttributes.h"

#include "mlir/IR/Builders.h"

using namespace mlir;
using namespace orvix;
using namespace orvix::ExportVerilog;

/// Gives an empty module a one-bit wire so that tools do not see an empty
/// body.
static void fixUpEmptyModule(hw::HWEmittableModuleLike module) {
  Block *body = &module->getRegion(0).front();
  auto output = dyn_cast<hw::OutputOp>(body->front());
  if (!output || output.getNumOperands() != 0)
    return;

  Location loc = module.getLoc();
  OpBuilder builder(output);
  auto one = hw::ConstantOp::create(builder, loc, builder.getI1Type(),
                                    builder.getBoolAttr(true));
  auto wire = sv::WireOp::create(builder, loc, builder.getI1Type());
  sv::setSVAttributes(
      wire, sv::SVAttributeAttr::get(
                builder.getContext(),
                "This wire is added to avoid emitting empty modules. See "
                "`fixUpEmptyModules` lowering option in ORVIX.",
                /*emitAsComment=*/true));
  sv::AssignOp::create(builder, loc, wire, one);
}

LogicalResult ExportVerilog::prepareHWModule(hw::HWEmittableModuleLike module,
                                             const LoweringOptions &options) {
  if (module->getNumRegions() == 0 || module->getRegion(0).empty())
    return success();

  if (failed(pruneZeroValuedLogic(module)))
    return failure();

  if (options.fixUpEmptyModules)
    fixUpEmptyModule(module);

  Block &body = module->getRegion(0).front();
  if (failed(legalizeHWModule(body, options)))
    return failure();
  prettifyAfterLegalization(body, options);
  return success();
}

LogicalResult ExportVerilog::legalizeHWModule(Block &block,
                                              const LoweringOptions &options) {
  (void)block;
  (void)options;
  return success();
}

void ExportVerilog::prettifyAfterLegalization(Block &block,
                                              const LoweringOptions &options) {
  (void)block;
  (void)options;
}

//===----------------------------------------------------------------------===//
// Pass
//===----------------------------------------------------------------------===//

namespace orvix {
#define GEN_PASS_DEF_PREPAREFOREMISSION
#include "orvix/ExportVerilog/Passes.h.inc"
} // namespace orvix

namespace {
struct PrepareForEmissionPass
    : public orvix::impl::PrepareForEmissionBase<PrepareForEmissionPass> {
  bool canScheduleOn(RegisteredOperationName opName) const override {
    return opName.hasInterface<hw::HWEmittableModuleLike>();
  }

  void runOnOperation() override {
    auto module = cast<hw::HWEmittableModuleLike>(getOperation());
    auto top = dyn_cast_or_null<ModuleOp>(module->getParentOp());
    LoweringOptions options =
        top ? LoweringOptions(top) : LoweringOptions();
    if (failed(prepareHWModule(module, options)))
      signalPassFailure();
  }
};
} // namespace

std::unique_ptr<Pass> orvix::createPrepareForEmission() {
  return std::make_unique<PrepareForEmissionPass>();
}

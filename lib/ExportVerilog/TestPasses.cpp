//===- TestPasses.cpp - Passes that expose exporter internals -------------===//
//
// "test-legalize-names" runs global and module-local name legalization on
// its own, so that tests can read the names written into the IR. The parts
// of the result that live outside the IR (changed parameter names, enum
// constant names) are reported as remarks.
//
//===----------------------------------------------------------------------===//

#include "ExportVerilogInternals.h"

#include "orvix/ExportVerilog/ExportVerilog.h"

#include "mlir/Pass/Pass.h"

using namespace mlir;
using namespace orvix;
using namespace orvix::ExportVerilog;

namespace {
struct TestLegalizeNamesPass
    : public PassWrapper<TestLegalizeNamesPass, OperationPass<ModuleOp>> {
  MLIR_DEFINE_EXPLICIT_INTERNAL_INLINE_TYPE_ID(TestLegalizeNamesPass)

  StringRef getArgument() const override { return "test-legalize-names"; }
  StringRef getDescription() const override {
    return "Legalize Verilog names and report those kept outside the IR";
  }

  void runOnOperation() override {
    ModuleOp top = getOperation();
    LoweringOptions options(top);
    GlobalNameTable names = legalizeGlobalNames(top, options);

    for (auto module : top.getOps<hw::HWModuleOp>()) {
      if (ArrayAttr params = module.getParameters())
        for (auto param : params.getAsRange<hw::ParamDeclAttr>()) {
          StringAttr name = names.lookupParameterName(module, param.getName());
          if (name != param.getName())
            module.emitRemark("parameter \"")
                << param.getName().getValue() << "\" is named \""
                << name.getValue() << "\"";
        }

      // One resolver per module, as in the module emitter.
      FieldNameResolver fields(names, options);
      module.walk([&](hw::EnumConstantOp constant) {
        constant.emitRemark("enum constant \"")
            << fields.getEnumFieldName(constant.getFieldAttr()) << "\"";
      });
    }
  }
};
} // namespace

void ExportVerilog::registerTestLegalizeNamesPass() {
  PassRegistration<TestLegalizeNamesPass>();
}

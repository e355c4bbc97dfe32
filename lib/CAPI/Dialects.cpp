//===- Dialects.cpp - C API: dialects, passes and parsing -----------------===//

#include "orvix-c/Dialects.h"

#include "orvix/ExportVerilog/ExportVerilog.h"
#include "orvix/InitAllDialects.h"
#include "orvix/Support/Version.h"

#include "mlir/CAPI/IR.h"
#include "mlir/CAPI/Registration.h"
#include "mlir/CAPI/Support.h"
#include "mlir/IR/BuiltinOps.h"
#include "mlir/Parser/Parser.h"

using namespace orvix;

// Exposes dialect and pass registration, the version text, a diagnostic switch and source parsing
// as C functions. C handles are turned into C++ objects with `unwrap`, the C++ call does the work,
// and the result goes back as a plain C value, a null module standing for failure. The
// registration macros define the C handle function of each dialect.
MLIR_DEFINE_CAPI_DIALECT_REGISTRATION(HW, hw, hw::HWDialect)
MLIR_DEFINE_CAPI_DIALECT_REGISTRATION(Comb, comb, comb::CombDialect)
MLIR_DEFINE_CAPI_DIALECT_REGISTRATION(SV, sv, sv::SVDialect)
MLIR_DEFINE_CAPI_DIALECT_REGISTRATION(Seq, seq, seq::SeqDialect)
MLIR_DEFINE_CAPI_DIALECT_REGISTRATION(Verif, verif, verif::VerifDialect)
MLIR_DEFINE_CAPI_DIALECT_REGISTRATION(LTL, ltl, ltl::LTLDialect)
MLIR_DEFINE_CAPI_DIALECT_REGISTRATION(Emit, emit, emit::EmitDialect)
MLIR_DEFINE_CAPI_DIALECT_REGISTRATION(OM, om, om::OMDialect)
MLIR_DEFINE_CAPI_DIALECT_REGISTRATION(Debug, debug, debug::DebugDialect)

void orvixRegisterAllDialects(MlirDialectRegistry registry) {
  registerAllDialects(*unwrap(registry));
}

void orvixRegisterAllPasses(void) {
  // Registering a pass twice is an error of the registry; do it once.
  static bool registered = [] {
    // Runs inside the initializer of a function-local static, which C++ executes once even when
    // several threads make the first call together.
    registerExportVerilogPasses();
    return true;
  }();
  (void)registered;
}

MlirStringRef orvixGetVersion(void) {
  return mlirStringRefCreateFromCString(ORVIX_VERSION_STRING);
}

void orvixContextSetPrintOpOnDiagnostic(MlirContext context, bool enable) {
  unwrap(context)->printOpOnDiagnostic(enable);
}

MlirModule orvixModuleCreateParse(MlirContext context, MlirStringRef source,
                                  MlirStringRef sourceName) {
  mlir::OwningOpRef<mlir::ModuleOp> module =
      mlir::parseSourceString<mlir::ModuleOp>(
          unwrap(source), mlir::ParserConfig(unwrap(context)),
          unwrap(sourceName));
  if (!module)
    return MlirModule{nullptr};
  // `release` passes ownership to the caller; otherwise the OwningOpRef would erase the module on
  // return and leave the handle dangling.
  return MlirModule{module.release().getOperation()};
}

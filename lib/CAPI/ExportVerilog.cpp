//===- ExportVerilog.cpp - C API: SystemVerilog export --------------------===//

#include "orvix-c/ExportVerilog.h"

#include "orvix/ExportVerilog/ExportVerilog.h"
#include "orvix/Support/LoweringOptions.h"

#include "mlir/CAPI/IR.h"
#include "mlir/CAPI/Support.h"
#include "mlir/CAPI/Utils.h"
#include "mlir/IR/BuiltinOps.h"
#include "mlir/IR/Verifier.h"

using namespace mlir;
using namespace orvix;

// Lets C callers export a module as SystemVerilog, to a callback or a directory, and read or
// replace the lowering options stored on it. Both exports verify the module first and fail before
// anything is written if it is invalid. Text reaches the callback in pieces, with `userData`
// passed along each time.
MlirLogicalResult orvixExportVerilog(MlirModule module,
                                     MlirStringCallback callback,
                                     void *userData) {
  ModuleOp op = unwrap(module);
  // Modules built through the C API have not been through the parser's
  // verifier; the exporter relies on verified IR.
  if (failed(verify(op)))
    return wrap(failure());
  detail::CallbackOstream stream(callback, userData);
  LogicalResult result = exportVerilog(op, stream);
  stream.flush();
  return wrap(result);
}

MlirLogicalResult orvixExportSplitVerilog(MlirModule module,
                                          MlirStringRef directory) {
  ModuleOp op = unwrap(module);
  if (failed(verify(op)))
    return wrap(failure());
  return wrap(exportSplitVerilog(op, unwrap(directory)));
}

void orvixModuleGetLoweringOptions(MlirModule module,
                                   MlirStringCallback callback,
                                   void *userData) {
  detail::CallbackOstream stream(callback, userData);
  stream << LoweringOptions(unwrap(module)).toString();
  stream.flush();
}

MlirLogicalResult orvixModuleSetLoweringOptions(MlirModule module,
                                                MlirStringRef options) {
  ModuleOp op = unwrap(module);
  bool malformed = false;
  // Called for a problem in the option text; the error is attached to the module and the flag
  // remembers it, since a constructor cannot return failure.
  LoweringOptions parsed(unwrap(options), [&](llvm::Twine message) {
    op.emitError("lowering options: ") << message;
    malformed = true;
  });
  if (malformed)
    return wrap(failure());
  // Reached only when nothing was reported, so a malformed string leaves the module's existing
  // options untouched.
  parsed.setAsAttribute(op);
  return wrap(success());
}

/*===- orvix-c/ExportVerilog.h - C API: SystemVerilog export ------*- C -*-===*\
|*                                                                            *|
|* Export of a module to SystemVerilog and access to the lowering options    *|
|* that steer it. Problems are reported as diagnostics through the module's  *|
|* context (mlirContextAttachDiagnosticHandler), with their locations.       *|
|*                                                                            *|
\*===----------------------------------------------------------------------===*/

#ifndef ORVIX_C_EXPORTVERILOG_H
#define ORVIX_C_EXPORTVERILOG_H

#include "mlir-c/IR.h"
#include "mlir-c/Support.h"

#ifdef __cplusplus
extern "C" {
#endif

/// Exports `module` as SystemVerilog, all output files one after another,
/// passing the text to `callback` in pieces. The module is verified first
/// and is rewritten in place by the preparation for export. Fails when any
/// error was reported; the text written up to then is still passed on.
MLIR_CAPI_EXPORTED MlirLogicalResult orvixExportVerilog(
    MlirModule module, MlirStringCallback callback, void *userData);

/// Exports `module` into `directory` (created when missing): one file per
/// module and a file list "filelist.f". Verifies and rewrites the module like
/// orvixExportVerilog; fails when any error was reported.
MLIR_CAPI_EXPORTED MlirLogicalResult
orvixExportSplitVerilog(MlirModule module, MlirStringRef directory);

/// Passes the lowering options stored on `module` to `callback` in their text
/// form (comma-separated, only those that differ from the defaults; empty for
/// the defaults).
MLIR_CAPI_EXPORTED void orvixModuleGetLoweringOptions(
    MlirModule module, MlirStringCallback callback, void *userData);

/// Replaces the lowering options stored on `module` by `options`, read over
/// the defaults ("lineWidthLimit=120,forceBeginEnd"; orvix-verilog
/// --list-lowering-options lists them). A malformed entry is reported as an
/// error on the module, which then keeps its options, and failure returned.
MLIR_CAPI_EXPORTED MlirLogicalResult
orvixModuleSetLoweringOptions(MlirModule module, MlirStringRef options);

#ifdef __cplusplus
}
#endif

#endif /* ORVIX_C_EXPORTVERILOG_H */

/*===- orvix-c/Dialects.h - C API: dialects and passes ------------*- C -*-===*\
|*                                                                            *|
|* Dialect handles of every dialect of the project, in the style of MLIR's C *|
|* API, and calls that register all of them (and the export passes) at once.  *|
|*                                                                            *|
\*===----------------------------------------------------------------------===*/

#ifndef ORVIX_C_DIALECTS_H
#define ORVIX_C_DIALECTS_H

#include "mlir-c/IR.h"

#ifdef __cplusplus
extern "C" {
#endif

MLIR_DECLARE_CAPI_DIALECT_REGISTRATION(HW, hw);
MLIR_DECLARE_CAPI_DIALECT_REGISTRATION(Comb, comb);
MLIR_DECLARE_CAPI_DIALECT_REGISTRATION(SV, sv);
MLIR_DECLARE_CAPI_DIALECT_REGISTRATION(Seq, seq);
MLIR_DECLARE_CAPI_DIALECT_REGISTRATION(Verif, verif);
MLIR_DECLARE_CAPI_DIALECT_REGISTRATION(LTL, ltl);
MLIR_DECLARE_CAPI_DIALECT_REGISTRATION(Emit, emit);
MLIR_DECLARE_CAPI_DIALECT_REGISTRATION(OM, om);
MLIR_DECLARE_CAPI_DIALECT_REGISTRATION(Debug, debug);

/// Inserts every dialect of the project into `registry`.
MLIR_CAPI_EXPORTED void orvixRegisterAllDialects(MlirDialectRegistry registry);

/// Registers the project's passes ("export-verilog", "prepare-for-emission",
/// ...) with the global registry, so that mlirParsePassPipeline knows them.
/// Safe to call more than once.
MLIR_CAPI_EXPORTED void orvixRegisterAllPasses(void);

/// The project version, e.g. "0.1.0". The text is static.
MLIR_CAPI_EXPORTED MlirStringRef orvixGetVersion(void);

/// Whether a diagnostic on an operation gets the operation's text attached as
/// a note (MLIR's default: yes). The note can be as large as the design.
MLIR_CAPI_EXPORTED void orvixContextSetPrintOpOnDiagnostic(MlirContext context,
                                                           bool enable);

/// Parses `source` (textual IR or bytecode) into a module verified like
/// mlirModuleCreateParse does, with `sourceName` as the file name of the
/// locations. Problems are reported through the context's diagnostic
/// handlers; the result is then null (check with mlirModuleIsNull). MLIR's
/// bytecode reader trusts the counts and offsets of its input, and a corrupt
/// bytecode buffer can crash the process: pass bytecode written by MLIR.
MLIR_CAPI_EXPORTED MlirModule orvixModuleCreateParse(MlirContext context,
                                                     MlirStringRef source,
                                                     MlirStringRef sourceName);

#ifdef __cplusplus
}
#endif

#endif /* ORVIX_C_DIALECTS_H */

//===- ExportVerilog.h - SystemVerilog exporter -----------------*- C++ -*-===//
//
// Entry points of the SystemVerilog back end: export functions, the passes
// that run them inside a pipeline, and the preparation helpers that other
// libraries call.
//
//===----------------------------------------------------------------------===//
#ifndef ORVIX_EXPORTVERILOG_EXPORTVERILOG_H
#define ORVIX_EXPORTVERILOG_EXPORTVERILOG_H

#include "mlir/IR/BuiltinOps.h"
#include "mlir/Pass/Pass.h"
#include "mlir/Support/LogicalResult.h"
#include "llvm/ADT/StringRef.h"
#include "llvm/Support/raw_ostream.h"

#include <memory>
#include <string>

namespace orvix {
struct LoweringOptions;
namespace hw {
class HWEmittableModuleLike;
} // namespace hw

#define GEN_PASS_DECL
#include "orvix/ExportVerilog/Passes.h.inc"

/// The name of the header that holds the replicated operations of a split
/// export, and the line that includes it.
extern const llvm::StringRef orvixHeader;
extern const llvm::StringRef orvixHeaderInclude;

/// Prints the whole design as SystemVerilog into one stream. Output files
/// are separated by "// ----- 8< ----- FILE" lines.
mlir::LogicalResult exportVerilog(mlir::ModuleOp module, llvm::raw_ostream &os);

/// Writes one file per module (or output file) into `directory`, and a
/// "filelist.f" naming them.
mlir::LogicalResult exportSplitVerilog(mlir::ModuleOp module,
                                       llvm::StringRef directory);

/// The export-verilog pass printing into a stream it owns, one it borrows,
/// or standard output.
std::unique_ptr<mlir::Pass>
createExportVerilogPass(std::unique_ptr<llvm::raw_ostream> os);
std::unique_ptr<mlir::Pass> createExportVerilogPass(llvm::raw_ostream &os);
std::unique_ptr<mlir::Pass> createExportVerilogPass();

/// The export-split-verilog pass writing into `directory`.
std::unique_ptr<mlir::Pass>
createExportSplitVerilogPass(llvm::StringRef directory = "./");

/// Preparation of emittable modules for export.
std::unique_ptr<mlir::Pass> createPrepareForEmission();

/// Gives every anonymous enum type a typedef.
std::unique_ptr<mlir::Pass> createLegalizeAnonEnums();

/// Stores a lowering-option string on the module (for tests).
std::unique_ptr<mlir::Pass> createTestApplyLoweringOption();
std::unique_ptr<mlir::Pass>
createTestApplyLoweringOption(TestApplyLoweringOptionOptions options);

/// Registers every pass of the exporter with the global registry.
void registerExportVerilogPasses();

/// The name a value is printed under: a declaration, a port or a loop
/// variable; empty when it has none.
llvm::StringRef getVerilogValueName(mlir::Value value);

namespace ExportVerilog {
/// The declared name of an operation ("hw.verilogName", else its own name,
/// instance name, name hint or symbol), or empty.
llvm::StringRef getSymOpName(mlir::Operation *op);

/// True for an operation that is printed as a Verilog expression.
bool isVerilogExpression(mlir::Operation *op);

/// True for a type that occupies no bits.
bool isZeroBitType(mlir::Type type);

/// True when the expression `op` is printed inline into its users; false
/// when it must first be given a name of its own.
bool isExpressionEmittedInline(mlir::Operation *op,
                               const LoweringOptions &options);

/// A name suggested for a temporary that holds `value`, or null.
mlir::StringAttr inferStructuralNameForTemporary(mlir::Value value);

/// True for a port, a wire, or a read of a declared signal.
bool isSimpleReadOrPort(mlir::Value value);

/// Removes zero-width values and the logic that only serves them.
mlir::LogicalResult pruneZeroValuedLogic(hw::HWEmittableModuleLike module);

/// Rewrites one emittable module in place so that every remaining operation
/// has a direct SystemVerilog form.
mlir::LogicalResult prepareHWModule(hw::HWEmittableModuleLike module,
                                    const LoweringOptions &options);
} // namespace ExportVerilog

} // namespace orvix

#endif // ORVIX_EXPORTVERILOG_EXPORTVERILOG_H

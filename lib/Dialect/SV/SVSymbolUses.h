//===- SVSymbolUses.h - Shared symbol checks of sv ops ---------*- C++ -*-===//
#ifndef ORVIX_LIB_DIALECT_SV_SVSYMBOLUSES_H
#define ORVIX_LIB_DIALECT_SV_SVSYMBOLUSES_H

#include "orvix/Dialect/SV/SVOps.h"

#include "mlir/IR/SymbolTable.h"

#include <optional>

namespace orvix {
namespace sv {

/// Checks that `macro` names an sv.macro.decl; with `numArgs`, also that the
/// number of arguments matches the declaration (none for a macro without
/// argument list).
mlir::LogicalResult verifyMacroUse(mlir::Operation *op,
                                   mlir::FlatSymbolRefAttr macro,
                                   mlir::SymbolTableCollection &symbolTable,
                                   std::optional<size_t> numArgs);

/// Checks that every symbol of a verbatim text is a flat symbol reference
/// or an inner reference.
mlir::LogicalResult verifyVerbatimSymbols(mlir::Operation *op,
                                          mlir::ArrayAttr symbols);

/// Looks `symbol` up in the outermost symbol table around `op`.
mlir::Operation *lookupDesignSymbol(mlir::Operation *op,
                                    mlir::SymbolTableCollection &symbolTable,
                                    mlir::StringAttr symbol);

/// Finds the operation an inner reference names: the op carrying the inner
/// symbol in the module's body. Null when the module or symbol is unknown.
mlir::Operation *lookupInnerRef(mlir::Operation *from,
                                mlir::SymbolTableCollection &symbolTable,
                                hw::InnerRefAttr ref);

} // namespace sv
} // namespace orvix

#endif // ORVIX_LIB_DIALECT_SV_SVSYMBOLUSES_H

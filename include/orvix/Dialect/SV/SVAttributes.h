//===- SVAttributes.h - Attributes and enums of the sv dialect -*- C++ -*-===//
#ifndef ORVIX_DIALECT_SV_SVATTRIBUTES_H
#define ORVIX_DIALECT_SV_SVATTRIBUTES_H

#include "orvix/Dialect/SV/SVDialect.h"

#include "mlir/IR/Attributes.h"
#include "mlir/IR/BuiltinAttributes.h"
#include "mlir/IR/Operation.h"

#include "orvix/Dialect/SV/SVEnums.h.inc"

#define GET_ATTRDEF_CLASSES
#include "orvix/Dialect/SV/SVAttributes.h.inc"

namespace orvix {
namespace sv {

/// The name of the discardable attribute that holds an operation's list of
/// SystemVerilog attributes.
inline llvm::StringRef getSVAttributesAttrName() { return "sv.attributes"; }

/// The SV attributes of `op`, or null when it has none.
mlir::ArrayAttr getSVAttributes(mlir::Operation *op);
/// True when `op` carries at least one SV attribute.
bool hasSVAttributes(mlir::Operation *op);
/// Replaces the SV attributes of `op`; an empty or null list removes them.
void setSVAttributes(mlir::Operation *op, mlir::ArrayAttr attrs);
void setSVAttributes(mlir::Operation *op,
                     llvm::ArrayRef<SVAttributeAttr> attrs);
/// Appends to the SV attributes of `op`, skipping ones it already carries.
void addSVAttributes(mlir::Operation *op,
                     llvm::ArrayRef<SVAttributeAttr> attrs);

} // namespace sv
} // namespace orvix

#endif // ORVIX_DIALECT_SV_SVATTRIBUTES_H

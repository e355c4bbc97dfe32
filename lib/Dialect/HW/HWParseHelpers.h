//===- HWParseHelpers.h - Assembly pieces shared by hw ops -----*- C++ -*-===//
#ifndef ORVIX_LIB_DIALECT_HW_HWPARSEHELPERS_H
#define ORVIX_LIB_DIALECT_HW_HWPARSEHELPERS_H

#include "orvix/Dialect/HW/HWAttributes.h"

#include "mlir/IR/OpImplementation.h"

namespace orvix {
namespace hw {

/// `sym @name` or `sym #hw.innerSym<...>`, or nothing.
mlir::ParseResult parseOptionalInnerSym(mlir::OpAsmParser &parser,
                                        InnerSymAttr &sym);
/// Prints ` sym ...` (with the leading space) when `sym` is set.
void printOptionalInnerSym(mlir::OpAsmPrinter &p, InnerSymAttr sym);

} // namespace hw
} // namespace orvix

#endif // ORVIX_LIB_DIALECT_HW_HWPARSEHELPERS_H

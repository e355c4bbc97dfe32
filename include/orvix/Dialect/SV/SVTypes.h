//===- SVTypes.h - Types of the sv dialect ---------------------*- C++ -*-===//
#ifndef ORVIX_DIALECT_SV_SVTYPES_H
#define ORVIX_DIALECT_SV_SVTYPES_H

#include "orvix/Dialect/SV/SVDialect.h"

#include "mlir/IR/BuiltinAttributes.h"
#include "mlir/IR/Types.h"

#define GET_TYPEDEF_CLASSES
#include "orvix/Dialect/SV/SVTypes.h.inc"

namespace orvix {
namespace sv {

/// The inout element of an inout array type (packed or unpacked), as an
/// inout; `inoutArrayType` itself when it is not one.
mlir::Type getInOutArrayElementType(mlir::Type inoutArrayType);

/// A type that string operations accept: a builtin integer (a string packed
/// into bits) or the hw dialect's string type.
bool isStringType(mlir::Type type);

/// An i1, or a sequence or property type of the ltl dialect.
bool isPropertyLikeType(mlir::Type type);

} // namespace sv
} // namespace orvix

#endif // ORVIX_DIALECT_SV_SVTYPES_H

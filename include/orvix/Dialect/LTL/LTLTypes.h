//===- LTLTypes.h - Types of the ltl dialect ---------------------*- C++ -*-===//
#ifndef ORVIX_DIALECT_LTL_LTLTYPES_H
#define ORVIX_DIALECT_LTL_LTLTYPES_H

#include "orvix/Dialect/LTL/LTLDialect.h"

#include "mlir/IR/BuiltinTypes.h"
#include "mlir/IR/Types.h"

#define GET_TYPEDEF_CLASSES
#include "orvix/Dialect/LTL/LTLTypes.h.inc"

namespace orvix {
namespace ltl {

/// True for `!ltl.sequence` and `!ltl.property`: values printed as temporal
/// expressions rather than as plain booleans.
inline bool isTemporalType(mlir::Type type) {
  return mlir::isa<SequenceType, PropertyType>(type);
}

/// True for the types an assertion accepts: `i1`, sequences and properties.
inline bool isPropertyLikeType(mlir::Type type) {
  return type.isSignlessInteger(1) || isTemporalType(type);
}

} // namespace ltl
} // namespace orvix

#endif // ORVIX_DIALECT_LTL_LTLTYPES_H

//===- SVTraits.h - Traits of sv operations --------------------*- C++ -*-===//
//
// Procedural code is recognised by the ProceduralRegion trait of the
// operation that owns a block. Statements that only exist inside (or only
// outside) procedural code carry ProceduralOp (NonProceduralOp), whose
// verifiers check the parent.
//
//===----------------------------------------------------------------------===//
#ifndef ORVIX_DIALECT_SV_SVTRAITS_H
#define ORVIX_DIALECT_SV_SVTRAITS_H

#include "mlir/IR/OpDefinition.h"

namespace orvix {
namespace sv {

template <typename ConcreteType>
class ProceduralRegion
    : public mlir::OpTrait::TraitBase<ConcreteType, ProceduralRegion> {};

namespace detail {
mlir::LogicalResult verifyInProceduralRegion(mlir::Operation *op);
mlir::LogicalResult verifyInNonProceduralRegion(mlir::Operation *op);
} // namespace detail

template <typename ConcreteType>
class ProceduralOp
    : public mlir::OpTrait::TraitBase<ConcreteType, ProceduralOp> {
public:
  static mlir::LogicalResult verifyTrait(mlir::Operation *op) {
    return detail::verifyInProceduralRegion(op);
  }
};

template <typename ConcreteType>
class NonProceduralOp
    : public mlir::OpTrait::TraitBase<ConcreteType, NonProceduralOp> {
public:
  static mlir::LogicalResult verifyTrait(mlir::Operation *op) {
    return detail::verifyInNonProceduralRegion(op);
  }
};

/// True when the operation owning `op`'s block holds procedural code.
bool isInProceduralRegion(mlir::Operation *op);

} // namespace sv
} // namespace orvix

#endif // ORVIX_DIALECT_SV_SVTRAITS_H

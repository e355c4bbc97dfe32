//===- HWVisitors.h - Visitors over hw operations --------------*- C++ -*-===//
#ifndef ORVIX_DIALECT_HW_HWVISITORS_H
#define ORVIX_DIALECT_HW_HWVISITORS_H

#include "orvix/Dialect/HW/HWOps.h"

#include "llvm/ADT/TypeSwitch.h"

namespace orvix {
namespace hw {

/// Dispatches the value-producing hw operations (constants, casts,
/// parameters, enums and aggregates) to one `visitTypeOp` per class. Other
/// operations go to `visitInvalidTypeOp`; by default every `visitTypeOp`
/// goes to `visitUnhandledTypeOp`.
template <typename ConcreteType, typename ResultType = void,
          typename... ExtraArgs>
class TypeOpVisitor {
public:
  ResultType dispatchTypeOpVisitor(mlir::Operation *op, ExtraArgs... args) {
    auto *thisCast = static_cast<ConcreteType *>(this);
    return llvm::TypeSwitch<mlir::Operation *, ResultType>(op)
        .template Case<ConstantOp, AggregateConstantOp, BitcastOp,
                       ParamValueOp, EnumConstantOp, EnumCmpOp,
                       ArrayCreateOp, ArrayConcatOp, ArraySliceOp, ArrayGetOp,
                       ArrayInjectOp, StructCreateOp, StructExtractOp,
                       StructInjectOp, StructExplodeOp, UnionCreateOp,
                       UnionExtractOp>([&](auto expr) -> ResultType {
          return thisCast->visitTypeOp(expr, args...);
        })
        .Default([&](auto expr) -> ResultType {
          return thisCast->visitInvalidTypeOp(op, args...);
        });
  }

  /// Called for operations this visitor does not know; visitors chained
  /// after this one hook in here.
  ResultType visitInvalidTypeOp(mlir::Operation *op, ExtraArgs... args) {
    op->emitOpError("is not an hw value operation");
    return ResultType();
  }

  /// Called for known operations without their own `visitTypeOp`.
  ResultType visitUnhandledTypeOp(mlir::Operation *op, ExtraArgs... args) {
    return ResultType();
  }

#define HANDLE(OPTYPE)                                                         \
  ResultType visitTypeOp(OPTYPE op, ExtraArgs... args) {                       \
    return static_cast<ConcreteType *>(this)->visitUnhandledTypeOp(op,         \
                                                                   args...);   \
  }

  HANDLE(ConstantOp)
  HANDLE(AggregateConstantOp)
  HANDLE(BitcastOp)
  HANDLE(ParamValueOp)
  HANDLE(EnumConstantOp)
  HANDLE(EnumCmpOp)
  HANDLE(ArrayCreateOp)
  HANDLE(ArrayConcatOp)
  HANDLE(ArraySliceOp)
  HANDLE(ArrayGetOp)
  HANDLE(ArrayInjectOp)
  HANDLE(StructCreateOp)
  HANDLE(StructExtractOp)
  HANDLE(StructInjectOp)
  HANDLE(StructExplodeOp)
  HANDLE(UnionCreateOp)
  HANDLE(UnionExtractOp)
#undef HANDLE
};

/// Dispatches the structural hw operations (outputs, instances, type
/// declarations, wires) like TypeOpVisitor.
template <typename ConcreteType, typename ResultType = void,
          typename... ExtraArgs>
class StmtVisitor {
public:
  ResultType dispatchStmtVisitor(mlir::Operation *op, ExtraArgs... args) {
    auto *thisCast = static_cast<ConcreteType *>(this);
    return llvm::TypeSwitch<mlir::Operation *, ResultType>(op)
        .template Case<OutputOp, InstanceOp, TypeScopeOp, TypedeclOp, WireOp>(
            [&](auto stmt) -> ResultType {
              return thisCast->visitStmt(stmt, args...);
            })
        .Default([&](auto stmt) -> ResultType {
          return thisCast->visitInvalidStmt(op, args...);
        });
  }

  ResultType visitInvalidStmt(mlir::Operation *op, ExtraArgs... args) {
    op->emitOpError("is not an hw statement");
    return ResultType();
  }

  ResultType visitUnhandledStmt(mlir::Operation *op, ExtraArgs... args) {
    return ResultType();
  }

#define HANDLE(OPTYPE)                                                         \
  ResultType visitStmt(OPTYPE op, ExtraArgs... args) {                         \
    return static_cast<ConcreteType *>(this)->visitUnhandledStmt(op, args...); \
  }

  HANDLE(OutputOp)
  HANDLE(InstanceOp)
  HANDLE(TypeScopeOp)
  HANDLE(TypedeclOp)
  HANDLE(WireOp)
#undef HANDLE
};

} // namespace hw
} // namespace orvix

#endif // ORVIX_DIALECT_HW_HWVISITORS_H

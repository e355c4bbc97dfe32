//===- CombVisitors.h - Dispatch over comb operations --------------*- C++ -*-===//
//
// CombinationalVisitor calls one `visitComb` overload per comb operation class.
// A concrete visitor derives from it (CRTP) and overrides the overloads it
// cares about; the rest fall back, through the group they belong to
// (`visitBinaryComb`, `visitUnaryComb`, `visitVariadicComb`), to
// `visitUnhandledComb`. An operation that is not a comb operation goes to
// `visitInvalidComb`, which a visitor chained to another dialect's visitor
// overrides to dispatch there.
//
// A visitor that defines some `visitComb` overloads must bring in the others
// with `using CombinationalVisitor<...>::visitComb;`.
//
//===----------------------------------------------------------------------===//
#ifndef ORVIX_DIALECT_COMB_COMBVISITORS_H
#define ORVIX_DIALECT_COMB_COMBVISITORS_H

#include "orvix/Dialect/Comb/CombOps.h"

#include "llvm/ADT/TypeSwitch.h"

namespace orvix {
namespace comb {

template <typename ConcreteType, typename ResultType = void,
          typename... ExtraArgs>
class CombinationalVisitor {
public:
  ResultType dispatchCombinationalVisitor(mlir::Operation *op,
                                          ExtraArgs... args) {
    auto *thisCast = static_cast<ConcreteType *>(this);
    return llvm::TypeSwitch<mlir::Operation *, ResultType>(op)
        .template Case<
            // Arithmetic.
            AddOp, SubOp, MulOp, DivUOp, DivSOp, ModUOp, ModSOp, ShlOp, ShrUOp,
            ShrSOp,
            // Bitwise logic.
            AndOp, OrOp, XorOp,
            // Comparison and reduction.
            ICmpOp, ParityOp,
            // Bit structure.
            ConcatOp, ReplicateOp, ExtractOp, ReverseOp,
            // Selection.
            MuxOp>([&](auto expr) -> ResultType {
          return thisCast->visitComb(expr, args...);
        })
        .Default([&](mlir::Operation *other) -> ResultType {
          return thisCast->visitInvalidComb(other, args...);
        });
  }

  /// Called for an operation that is not a comb operation. Visitors chained to
  /// another dialect's visitor override this; the default reports the
  /// operation and needs a default-constructible result.
  ResultType visitInvalidComb(mlir::Operation *op, ExtraArgs...) {
    op->emitOpError("is not a combinational operation");
    return ResultType();
  }

  /// Called for a comb operation that the concrete visitor does not handle,
  /// either directly or through its group.
  ResultType visitUnhandledComb(mlir::Operation *op, ExtraArgs...) {
    return ResultType();
  }

  /// Groups: an operation falls back to its group before `visitUnhandledComb`.
  /// Binary: exactly two operands (sub, div, mod, shifts, icmp).
  ResultType visitBinaryComb(mlir::Operation *op, ExtraArgs... args) {
    return static_cast<ConcreteType *>(this)->visitUnhandledComb(op, args...);
  }
  /// Unary: exactly one operand (parity, replicate, extract, reverse).
  ResultType visitUnaryComb(mlir::Operation *op, ExtraArgs... args) {
    return static_cast<ConcreteType *>(this)->visitUnhandledComb(op, args...);
  }
  /// Variadic: any number of operands (add, mul, and, or, xor, concat).
  ResultType visitVariadicComb(mlir::Operation *op, ExtraArgs... args) {
    return static_cast<ConcreteType *>(this)->visitUnhandledComb(op, args...);
  }

#define HANDLE(OPTYPE, GROUP)                                                  \
  ResultType visitComb(OPTYPE op, ExtraArgs... args) {                         \
    return static_cast<ConcreteType *>(this)->visit##GROUP##Comb(op, args...); \
  }

  HANDLE(AddOp, Variadic)
  HANDLE(SubOp, Binary)
  HANDLE(MulOp, Variadic)
  HANDLE(DivUOp, Binary)
  HANDLE(DivSOp, Binary)
  HANDLE(ModUOp, Binary)
  HANDLE(ModSOp, Binary)
  HANDLE(ShlOp, Binary)
  HANDLE(ShrUOp, Binary)
  HANDLE(ShrSOp, Binary)
  HANDLE(AndOp, Variadic)
  HANDLE(OrOp, Variadic)
  HANDLE(XorOp, Variadic)
  HANDLE(ICmpOp, Binary)
  HANDLE(ParityOp, Unary)
  HANDLE(ConcatOp, Variadic)
  HANDLE(ReplicateOp, Unary)
  HANDLE(ExtractOp, Unary)
  HANDLE(ReverseOp, Unary)
  HANDLE(MuxOp, Unhandled)
#undef HANDLE
};

} // namespace comb
} // namespace orvix

#endif // ORVIX_DIALECT_COMB_COMBVISITORS_H

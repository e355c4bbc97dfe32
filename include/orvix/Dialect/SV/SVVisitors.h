//===- SVVisitors.h - Dispatch over sv operations ---------------*- C++ -*-===//
//
// `Visitor<Concrete, Result, Args...>` calls `visitSV(OpClass, Args...)` of
// the concrete class for every sv operation. The default of each visitSV
// forwards by kind to visitUnhandledExpr/Decl/StmtSV, and those to
// visitUnhandledSV. Operations outside the dialect reach visitInvalidSV.
//
//===----------------------------------------------------------------------===//
#ifndef ORVIX_DIALECT_SV_SVVISITORS_H
#define ORVIX_DIALECT_SV_SVVISITORS_H

#include "orvix/Dialect/SV/SVOps.h"

#include "llvm/ADT/TypeSwitch.h"

namespace orvix {
namespace sv {

// Routes an mlir::Operation pointer to a handler typed by its op class, using static polymorphism:
// the concrete class derives from Visitor instantiated with itself, and no call is virtual.
// Control passes from dispatchSVVisitor to a visitSV overload, then through a per-kind fallback to
// a common one, and each step goes back through the concrete class so it can intercept there. The
// visitor holds no state, so context travels in ExtraArgs or in fields of the concrete class. A
// concrete class that declares a visitSV of its own hides the inherited overloads, so it needs a
// using-declaration for the others.
template <typename ConcreteType, typename ResultType = void,
          typename... ExtraArgs>
class Visitor {
public:
  // The op must be non-null, since the class tests read it. Extra arguments are passed on as
  // lvalues at every level, so a by-value type is copied each time and must be copyable. Use a
  // reference or pointer type for changes the caller has to see.
  ResultType dispatchSVVisitor(mlir::Operation *op, ExtraArgs... args) {
    // Valid only when this object really is a ConcreteType; calling through it lets handlers
    // declared there shadow the defaults below.
    auto *thisCast = static_cast<ConcreteType *>(this);
    // Classes are tested in list order and the first match wins. Default runs only when every test
    // fails, so an sv operation left out of this list is treated as invalid even if it has a
    // visitSV.
    return llvm::TypeSwitch<mlir::Operation *, ResultType>(op)
        .template Case<ReadInOutOp,
                       ArrayIndexInOutOp,
                       IndexedPartSelectInOutOp,
                       IndexedPartSelectOp,
                       StructFieldInOutOp,
                       ConstantXOp,
                       ConstantZOp,
                       ConstantStrOp,
                       MacroRefExprOp,
                       MacroRefExprSEOp,
                       VerbatimExprOp,
                       VerbatimExprSEOp,
                       UnpackedArrayCreateOp,
                       UnpackedOpenArrayCastOp,
                       SFormatFOp,
                       ConcatStrOp,
                       XMROp,
                       XMRRefOp,
                       SystemFunctionOp,
                       SampledOp,
                       TimeOp,
                       STimeOp,
                       GetModportOp,
                       ReadInterfaceSignalOp,
                       FuncCallOp,
                       FuncCallProceduralOp,
                       WireOp,
                       RegOp,
                       LogicOp,
                       LocalParamOp,
                       InterfaceInstanceOp,
                       AssignOp,
                       BPAssignOp,
                       PAssignOp,
                       ForceOp,
                       ReleaseOp,
                       AliasOp,
                       AlwaysOp,
                       AlwaysCombOp,
                       AlwaysFFOp,
                       InitialOp,
                       IfOp,
                       CaseOp,
                       ForOp,
                       OrderedOutputOp,
                       IfDefOp,
                       IfDefProceduralOp,
                       MacroDeclOp,
                       MacroDefOp,
                       MacroRefOp,
                       MacroErrorOp,
                       IncludeOp,
                       VerbatimOp,
                       SVVerbatimSourceOp,
                       SVVerbatimModuleOp,
                       ReserveNamesOp,
                       GenerateOp,
                       GenerateCaseOp,
                       GenerateForOp,
                       AssertOp,
                       AssumeOp,
                       CoverOp,
                       AssertConcurrentOp,
                       AssumeConcurrentOp,
                       CoverConcurrentOp,
                       AssertPropertyOp,
                       AssumePropertyOp,
                       CoverPropertyOp,
                       StopOp,
                       FinishOp,
                       ExitOp,
                       FatalOp,
                       FatalProceduralOp,
                       ErrorOp,
                       ErrorProceduralOp,
                       WarningOp,
                       WarningProceduralOp,
                       InfoOp,
                       InfoProceduralOp,
                       WriteOp,
                       FWriteOp,
                       FFlushOp,
                       FCloseOp,
                       ReadMemOp,
                       InterfaceOp,
                       InterfaceSignalOp,
                       InterfaceModportOp,
                       AssignInterfaceSignalOp,
                       BindOp,
                       BindInterfaceOp,
                       FuncOp,
                       ReturnOp,
                       FuncDPIImportOp>(
            [&](auto concreteOp) -> ResultType {
              // The generic lambda is instantiated once per listed class, so the overload is
              // picked at compile time from the static type of concreteOp. A listed class with no
              // viable visitSV therefore breaks the build.
              return thisCast->visitSV(concreteOp, args...);
            })
        .Default([&](mlir::Operation *other) -> ResultType {
          // A concrete class can shadow this hook to pass the operation to another dialect's
          // dispatcher instead of reporting an error.
          return thisCast->visitInvalidSV(other, args...);
        });
  }

  /// Called for operations that are not sv operations.
  ResultType visitInvalidSV(mlir::Operation *op, ExtraArgs... args) {
    // Emitting the diagnostic does not stop the walk; the caller still gets a result and must
    // track failure itself.
    op->emitOpError("unknown SV node");
    // Value-initialized result: false for bool, null for a pointer, nothing for void. A ResultType
    // without a default constructor needs its own version of this hook.
    return ResultType();
  }

  /// The fallback of every sv operation the concrete class does not visit.
  ResultType visitUnhandledSV(mlir::Operation *op, ExtraArgs... args) {
    // No diagnostic here, so an operation that ends up in this fallback is skipped silently.
    // Shadow it to make missing handlers visible.
    return ResultType();
  }
  // Shadowing this catches all expressions without their own visitSV, while declarations and
  // statements still take their own routes.
  ResultType visitUnhandledExprSV(mlir::Operation *op, ExtraArgs... args) {
    return static_cast<ConcreteType *>(this)->visitUnhandledSV(op, args...);
  }
  ResultType visitUnhandledDeclSV(mlir::Operation *op, ExtraArgs... args) {
    return static_cast<ConcreteType *>(this)->visitUnhandledSV(op, args...);
  }
  ResultType visitUnhandledStmtSV(mlir::Operation *op, ExtraArgs... args) {
    return static_cast<ConcreteType *>(this)->visitUnhandledSV(op, args...);
  }

// KIND is pasted into the fallback's name: HANDLE(RegOp, Decl) defines visitSV(RegOp, ...), which
// calls visitUnhandledDeclSV. The op converts implicitly to mlir::Operation pointer there, so the
// fallback loses the static class.
#define HANDLE(OPTYPE, KIND)                                                   \
  ResultType visitSV(OPTYPE op, ExtraArgs... args) {                           \
    return static_cast<ConcreteType *>(this)->visitUnhandled##KIND##SV(         \
        op, args...);                                                          \
  }

  HANDLE(ReadInOutOp, Expr);
  HANDLE(ArrayIndexInOutOp, Expr);
  HANDLE(IndexedPartSelectInOutOp, Expr);
  HANDLE(IndexedPartSelectOp, Expr);
  HANDLE(StructFieldInOutOp, Expr);
  HANDLE(ConstantXOp, Expr);
  HANDLE(ConstantZOp, Expr);
  HANDLE(ConstantStrOp, Expr);
  HANDLE(MacroRefExprOp, Expr);
  HANDLE(MacroRefExprSEOp, Expr);
  HANDLE(VerbatimExprOp, Expr);
  HANDLE(VerbatimExprSEOp, Expr);
  HANDLE(UnpackedArrayCreateOp, Expr);
  HANDLE(UnpackedOpenArrayCastOp, Expr);
  HANDLE(SFormatFOp, Expr);
  HANDLE(ConcatStrOp, Expr);
  HANDLE(XMROp, Expr);
  HANDLE(XMRRefOp, Expr);
  HANDLE(SystemFunctionOp, Expr);
  HANDLE(SampledOp, Expr);
  HANDLE(TimeOp, Expr);
  HANDLE(STimeOp, Expr);
  HANDLE(GetModportOp, Expr);
  HANDLE(ReadInterfaceSignalOp, Expr);
  // Both function call forms count as expressions, so a statement fallback does not see them.
  HANDLE(FuncCallOp, Expr);
  HANDLE(FuncCallProceduralOp, Expr);
  // Only the five classes from here to InterfaceInstanceOp reach the declaration fallback.
  HANDLE(WireOp, Decl);
  HANDLE(RegOp, Decl);
  HANDLE(LogicOp, Decl);
  HANDLE(LocalParamOp, Decl);
  HANDLE(InterfaceInstanceOp, Decl);
  HANDLE(AssignOp, Stmt);
  HANDLE(BPAssignOp, Stmt);
  HANDLE(PAssignOp, Stmt);
  HANDLE(ForceOp, Stmt);
  HANDLE(ReleaseOp, Stmt);
  HANDLE(AliasOp, Stmt);
  HANDLE(AlwaysOp, Stmt);
  HANDLE(AlwaysCombOp, Stmt);
  HANDLE(AlwaysFFOp, Stmt);
  HANDLE(InitialOp, Stmt);
  HANDLE(IfOp, Stmt);
  HANDLE(CaseOp, Stmt);
  HANDLE(ForOp, Stmt);
  HANDLE(OrderedOutputOp, Stmt);
  HANDLE(IfDefOp, Stmt);
  HANDLE(IfDefProceduralOp, Stmt);
  // Handled as a statement despite its name, so visitUnhandledDeclSV is not called for it.
  HANDLE(MacroDeclOp, Stmt);
  HANDLE(MacroDefOp, Stmt);
  HANDLE(MacroRefOp, Stmt);
  HANDLE(MacroErrorOp, Stmt);
  HANDLE(IncludeOp, Stmt);
  HANDLE(VerbatimOp, Stmt);
  HANDLE(SVVerbatimSourceOp, Stmt);
  HANDLE(SVVerbatimModuleOp, Stmt);
  HANDLE(ReserveNamesOp, Stmt);
  HANDLE(GenerateOp, Stmt);
  HANDLE(GenerateCaseOp, Stmt);
  HANDLE(GenerateForOp, Stmt);
  HANDLE(AssertOp, Stmt);
  HANDLE(AssumeOp, Stmt);
  HANDLE(CoverOp, Stmt);
  HANDLE(AssertConcurrentOp, Stmt);
  HANDLE(AssumeConcurrentOp, Stmt);
  HANDLE(CoverConcurrentOp, Stmt);
  HANDLE(AssertPropertyOp, Stmt);
  HANDLE(AssumePropertyOp, Stmt);
  HANDLE(CoverPropertyOp, Stmt);
  HANDLE(StopOp, Stmt);
  HANDLE(FinishOp, Stmt);
  HANDLE(ExitOp, Stmt);
  HANDLE(FatalOp, Stmt);
  HANDLE(FatalProceduralOp, Stmt);
  HANDLE(ErrorOp, Stmt);
  HANDLE(ErrorProceduralOp, Stmt);
  HANDLE(WarningOp, Stmt);
  HANDLE(WarningProceduralOp, Stmt);
  HANDLE(InfoOp, Stmt);
  HANDLE(InfoProceduralOp, Stmt);
  HANDLE(WriteOp, Stmt);
  HANDLE(FWriteOp, Stmt);
  HANDLE(FFlushOp, Stmt);
  HANDLE(FCloseOp, Stmt);
  HANDLE(ReadMemOp, Stmt);
  // Interface definitions and their members go to the statement fallback, unlike
  // InterfaceInstanceOp, which is a declaration.
  HANDLE(InterfaceOp, Stmt);
  HANDLE(InterfaceSignalOp, Stmt);
  HANDLE(InterfaceModportOp, Stmt);
  HANDLE(AssignInterfaceSignalOp, Stmt);
  HANDLE(BindOp, Stmt);
  HANDLE(BindInterfaceOp, Stmt);
  HANDLE(FuncOp, Stmt);
  HANDLE(ReturnOp, Stmt);
  // A new operation needs an entry both here and in the dispatch list; with only this one, its
  // visitSV is never reached by dispatch.
  HANDLE(FuncDPIImportOp, Stmt);

#undef HANDLE
};

} // namespace sv
} // namespace orvix

#endif // ORVIX_DIALECT_SV_SVVISITORS_H

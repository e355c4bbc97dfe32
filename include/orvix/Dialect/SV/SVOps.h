//===- SVOps.h - Operations of the sv dialect ------------------*- C++ -*-===//
#ifndef ORVIX_DIALECT_SV_SVOPS_H
#define ORVIX_DIALECT_SV_SVOPS_H

#include "orvix/Dialect/Emit/EmitOps.h"
#include "orvix/Dialect/HW/HWOps.h"
#include "orvix/Dialect/SV/SVAttributes.h"
#include "orvix/Dialect/SV/SVDialect.h"
#include "orvix/Dialect/SV/SVNames.h"
#include "orvix/Dialect/SV/SVTraits.h"
#include "orvix/Dialect/SV/SVTypes.h"

#include "mlir/Bytecode/BytecodeOpInterface.h"
#include "mlir/IR/BuiltinOps.h"
#include "mlir/IR/OpDefinition.h"
#include "mlir/IR/OpImplementation.h"
#include "mlir/IR/RegionKindInterface.h"
#include "mlir/IR/SymbolTable.h"
#include "mlir/Interfaces/CallInterfaces.h"
#include "mlir/Interfaces/ControlFlowInterfaces.h"
#include "mlir/Interfaces/InferTypeOpInterface.h"
#include "mlir/Interfaces/SideEffectInterfaces.h"

#include <functional>
#include <memory>

namespace orvix {
namespace hw {
class HWSymbolCache;
} // namespace hw

namespace sv {

class FuncOp;
class InterfaceOp;
class InterfaceInstanceOp;
class InterfaceModportOp;
class InterfaceSignalOp;
class MacroDeclOp;

//===----------------------------------------------------------------------===//
// Case patterns
//===----------------------------------------------------------------------===//

/// One bit of a case bit pattern.
enum class CasePatternBit { Zero = 0, One = 1, AnyX = 2, AnyZ = 3 };

/// The letter of a pattern bit in Verilog: '0', '1', 'x' or 'z'.
char getLetter(CasePatternBit bit);

/// The pattern of one case item, as returned by CaseOp::getCases().
class CasePattern {
public:
  enum CasePatternKind {
    BitPatternKind = 0,
    EnumPatternKind = 1,
    ExprPatternKind = 2,
    DefaultPatternKind = 3
  };
  explicit CasePattern(CasePatternKind kind) : kind(kind) {}
  virtual ~CasePattern() = default;
  CasePatternKind getKind() const { return kind; }
  /// The attribute that stores the pattern in the op.
  virtual mlir::Attribute attr() const = 0;

private:
  CasePatternKind kind;
};

/// A pattern of 0, 1, x and z bits. It is stored in an integer attribute two
/// bits per pattern bit: bit i of the pattern is bits [2i+1:2i].
class CaseBitPattern : public CasePattern {
public:
  explicit CaseBitPattern(mlir::IntegerAttr attr)
      : CasePattern(BitPatternKind), intAttr(attr) {}
  /// A pattern from bits, bits[0] being the lowest.
  CaseBitPattern(llvm::ArrayRef<CasePatternBit> bits,
                 mlir::MLIRContext *context);
  /// The pattern that matches exactly `value`.
  CaseBitPattern(const llvm::APInt &value, mlir::MLIRContext *context);

  /// The number of pattern bits.
  size_t getWidth() const { return intAttr.getValue().getBitWidth() / 2; }
  CasePatternBit getBit(size_t bitNumber) const;
  bool hasX() const;
  bool hasZ() const;
  mlir::Attribute attr() const override { return intAttr; }
  mlir::IntegerAttr getIntAttr() const { return intAttr; }

  static bool classof(const CasePattern *pattern) {
    return pattern->getKind() == BitPatternKind;
  }

private:
  mlir::IntegerAttr intAttr;
};

/// A pattern naming an enum constant.
class CaseEnumPattern : public CasePattern {
public:
  explicit CaseEnumPattern(hw::EnumFieldAttr attr)
      : CasePattern(EnumPatternKind), enumAttr(attr) {}
  llvm::StringRef getFieldValue() const { return enumAttr.getField(); }
  mlir::Attribute attr() const override { return enumAttr; }
  hw::EnumFieldAttr getEnumFieldAttr() const { return enumAttr; }
  static bool classof(const CasePattern *pattern) {
    return pattern->getKind() == EnumPatternKind;
  }

private:
  hw::EnumFieldAttr enumAttr;
};

/// A pattern given by the next case-value operand.
class CaseExprPattern : public CasePattern {
public:
  explicit CaseExprPattern(mlir::MLIRContext *context);
  mlir::Attribute attr() const override { return marker; }
  static bool classof(const CasePattern *pattern) {
    return pattern->getKind() == ExprPatternKind;
  }

private:
  mlir::Attribute marker;
};

/// The default item.
class CaseDefaultPattern : public CasePattern {
public:
  explicit CaseDefaultPattern(mlir::MLIRContext *context);
  mlir::Attribute attr() const override { return unit; }
  static bool classof(const CasePattern *pattern) {
    return pattern->getKind() == DefaultPatternKind;
  }

private:
  mlir::Attribute unit;
};

/// One item of a case statement.
struct CaseInfo {
  std::unique_ptr<CasePattern> pattern;
  mlir::Block *block;
};

/// True for the sv operations that are expressions: they produce a value,
/// print inline where they are used, and are never statements.
bool isExpression(mlir::Operation *op);

} // namespace sv
} // namespace orvix

#define GET_OP_CLASSES
#include "orvix/Dialect/SV/SV.h.inc"

#endif // ORVIX_DIALECT_SV_SVOPS_H

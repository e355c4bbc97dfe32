//===- HWOps.h - Operations of the hw dialect ------------------*- C++ -*-===//
#ifndef ORVIX_DIALECT_HW_HWOPS_H
#define ORVIX_DIALECT_HW_HWOPS_H

#include "orvix/Dialect/HW/HWAttributes.h"
#include "orvix/Dialect/HW/HWDialect.h"
#include "orvix/Dialect/HW/HWOpInterfaces.h"
#include "orvix/Dialect/HW/HWTypes.h"

#include "mlir/Bytecode/BytecodeOpInterface.h"
#include "mlir/IR/BuiltinOps.h"
#include "mlir/IR/OpDefinition.h"
#include "mlir/IR/OpImplementation.h"
#include "mlir/IR/RegionKindInterface.h"
#include "mlir/IR/SymbolTable.h"
#include "mlir/Interfaces/ControlFlowInterfaces.h"
#include "mlir/Interfaces/InferTypeOpInterface.h"
#include "mlir/Interfaces/SideEffectInterfaces.h"

namespace orvix {
namespace hw {
class HWSymbolCache;
namespace detail {
/// The hierarchical path syntax `[@Top::@inst, @Leaf]`.
mlir::ParseResult parseNamePath(mlir::OpAsmParser &parser,
                                mlir::ArrayAttr &namepath);
void printNamePath(mlir::OpAsmPrinter &p, mlir::Operation *op,
                   mlir::ArrayAttr namepath);
/// An optional `public`, `private` or `nested` keyword.
mlir::ParseResult parseVisibility(mlir::OpAsmParser &parser,
                                  mlir::StringAttr &visibility);
void printVisibility(mlir::OpAsmPrinter &p, mlir::Operation *op,
                     mlir::StringAttr visibility);
} // namespace detail
} // namespace hw
} // namespace orvix

#define GET_OP_CLASSES
#include "orvix/Dialect/HW/HW.h.inc"

namespace orvix {
namespace hw {

/// True for the hw and comb operations that compute a value from their
/// operands only, without state or side effects.
bool isCombinational(mlir::Operation *op);

/// The name a module-like operation has in Verilog: its "verilogName"
/// attribute when present, else its symbol name.
mlir::StringAttr getVerilogModuleNameAttr(mlir::Operation *module);
inline llvm::StringRef getVerilogModuleName(mlir::Operation *module) {
  auto name = getVerilogModuleNameAttr(module);
  return name ? name.getValue() : llvm::StringRef();
}

/// True for hw.module, hw.module.extern and hw.module.generated.
bool isAnyModule(mlir::Operation *op);

} // namespace hw
} // namespace orvix

#endif // ORVIX_DIALECT_HW_HWOPS_H

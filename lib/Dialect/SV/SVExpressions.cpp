//===- SVExpressions.cpp - Expressions of the sv dialect ------------------===//
#include "SVParseHelpers.h"
#include "SVSymbolUses.h"
#include "orvix/Dialect/HW/HWSymCache.h"
#include "orvix/Dialect/SV/SVOps.h"

using namespace mlir;
using namespace orvix;
using namespace orvix::sv;

//===----------------------------------------------------------------------===//
// Constants
//===----------------------------------------------------------------------===//

static LogicalResult verifyKnownWidth(Operation *op, Type type) {
  // A negative width means the width is not known. A width of 0 passes.
  if (hw::getBitWidth(type) < 0)
    return op->emitOpError("needs a type of known bit width, not ") << type;
  return success();
}

LogicalResult ConstantXOp::verify() { return verifyKnownWidth(*this, getType()); }
LogicalResult ConstantZOp::verify() { return verifyKnownWidth(*this, getType()); }

//===----------------------------------------------------------------------===//
// Macro references
//===----------------------------------------------------------------------===//

MacroDeclOp MacroRefExprOp::getReferencedMacro(const hw::HWSymbolCache *cache) {
  // The result is null both when the name resolves to nothing and when it resolves to something
  // other than a macro declaration, so callers must test it.
  return dyn_cast_or_null<MacroDeclOp>(
      lookupSymbol(*this, getMacroNameAttr(), cache));
}

MacroDeclOp
MacroRefExprSEOp::getReferencedMacro(const hw::HWSymbolCache *cache) {
  return dyn_cast_or_null<MacroDeclOp>(
      lookupSymbol(*this, getMacroNameAttr(), cache));
}

LogicalResult
MacroRefExprOp::verifySymbolUses(SymbolTableCollection &symbolTable) {
  // Both macro reference forms hand their name and input count to the same helper, which keeps
  // them under one rule.
  return verifyMacroUse(*this, getMacroNameAttr(), symbolTable,
                        getInputs().size());
}

LogicalResult
MacroRefExprSEOp::verifySymbolUses(SymbolTableCollection &symbolTable) {
  return verifyMacroUse(*this, getMacroNameAttr(), symbolTable,
                        getInputs().size());
}

//===----------------------------------------------------------------------===//
// Verbatim expressions
//===----------------------------------------------------------------------===//

LogicalResult VerbatimExprOp::verify() {
  return verifyVerbatimSymbols(*this, getSymbols());
}

LogicalResult VerbatimExprSEOp::verify() {
  // Uses the same symbol check as VerbatimExprOp, so the two forms accept the same symbol lists.
  return verifyVerbatimSymbols(*this, getSymbols());
}

//===----------------------------------------------------------------------===//
// Unpacked arrays and strings
//===----------------------------------------------------------------------===//

LogicalResult UnpackedArrayCreateOp::verify() {
  auto array = hw::type_cast<hw::UnpackedArrayType>(getType());
  // A parametric size gives no number to compare with, so only fixed sizes are counted: an array
  // of 4 elements built from 3 values fails here. The element types are checked in both cases.
  if (!array.hasParametricSize() &&
      array.getNumElements() != getInputs().size())
    return emitOpError("creates ")
           << array.getNumElements() << " elements from "
           << getInputs().size() << " values";
  // Types must be identical, and the first mismatch ends the check. The reported index counts from
  // 0.
  for (auto [index, input] : llvm::enumerate(getInputs()))
    if (input.getType() != array.getElementType())
      return emitOpError("element ")
             << index << " has type " << input.getType() << ", expected "
             << array.getElementType();
  return success();
}

LogicalResult UnpackedOpenArrayCastOp::verify() {
  auto input = hw::type_cast<hw::UnpackedArrayType>(getInput().getType());
  auto result = cast<UnpackedOpenArrayType>(getType());
  // Only the element types are compared. The length of the input array plays no part, so arrays of
  // different sizes can be cast to the same open array type.
  if (input.getElementType() != result.getElementType())
    return emitOpError("changes the element type from ")
           << input.getElementType() << " to " << result.getElementType();
  return success();
}

LogicalResult ConcatStrOp::verify() {
  // Rejects a concatenation with no operands; a single string is enough.
  if (getInputs().empty())
    return emitOpError("needs at least one string");
  return success();
}

LogicalResult SystemFunctionOp::verify() {
  StringRef name = getFnName();
  // The empty test has to come first, because front() may not be called on an empty string. With
  // these tests "clog2" goes on to the next check, while "$clog2" is rejected.
  if (name.empty() || name.front() == '$')
    return emitOpError("names the function without its '$': expected a "
                       "name like \"clog2\", got \"")
           << name << "\"";
  // Reserved words are let through because the name is used after a '$', where it cannot be
  // mistaken for the keyword: "signed" is a keyword, yet $signed is a system function.
  if (!isNameValid(name, /*strictMode=*/false) && !isReservedKeyword(name))
    return emitOpError("'") << name << "' is not a legal function name";
  return success();
}

//===- SVPreprocessor.cpp - Macros, ifdef, include, verbatim --------------===//
#include "SVParseHelpers.h"
#include "SVSymbolUses.h"
#include "orvix/Dialect/HW/HWSymCache.h"
#include "orvix/Dialect/SV/SVOps.h"

#include "mlir/IR/Builders.h"
#include "llvm/ADT/StringExtras.h"

using namespace mlir;
using namespace orvix;
using namespace orvix::sv;

//===----------------------------------------------------------------------===//
// Macros
//===----------------------------------------------------------------------===//

MacroDeclOp MacroDefOp::getReferencedMacro(const hw::HWSymbolCache *cache) {
  // The result is null both when the macro name resolves to nothing and when it resolves to an op
  // other than a MacroDeclOp, so callers have to test it before use.
  return dyn_cast_or_null<MacroDeclOp>(
      lookupSymbol(*this, getMacroNameAttr(), cache));
}

LogicalResult MacroDefOp::verifySymbolUses(SymbolTableCollection &symbolTable) {
  // Passing nullopt turns off the argument count check, since a definition names the macro without
  // calling it; only the existence and kind of the target matter here.
  if (failed(verifyMacroUse(*this, getMacroNameAttr(), symbolTable,
                            std::nullopt)))
    return failure();
  // Reached only once the macro itself resolved. This step checks the kind of each listed symbol,
  // not whether it resolves to anything.
  return verifyVerbatimSymbols(*this, getSymbols());
}

MacroDeclOp MacroRefOp::getReferencedMacro(const hw::HWSymbolCache *cache) {
  return dyn_cast_or_null<MacroDeclOp>(
      lookupSymbol(*this, getMacroNameAttr(), cache));
}

LogicalResult MacroRefOp::verifySymbolUses(SymbolTableCollection &symbolTable) {
  // A reference is a call, so the number of inputs has to equal the declared argument count. With
  // two inputs, a declaration of three arguments is rejected, as is one without an argument list,
  // which counts as zero.
  return verifyMacroUse(*this, getMacroNameAttr(), symbolTable,
                        getInputs().size());
}

std::string MacroErrorOp::getMacroIdentifier() {
  // A missing and an empty message both give plain `_ERROR`, without a trailing underscore; the
  // message `bad_width` gives `_ERROR_bad_width`.
  std::string name = "_ERROR";
  if (auto message = getMessage())
    if (!message->empty())
      name += "_" + message->str();
  return name;
}

// Accepts a missing or empty message, because there is then no character to reject. `bad_width`
// passes, while `bad width` fails at the space.
LogicalResult MacroErrorOp::verify() {
  // The message becomes part of a macro name.
  if (auto message = getMessage())
    for (char c : *message)
      if (!llvm::isAlnum(c) && c != '_')
        return emitOpError("message '")
               << *message
               << "' must consist of letters, digits and '_': it is part of "
                  "the macro name";
  return success();
}

//===----------------------------------------------------------------------===//
// Conditional compilation
//===----------------------------------------------------------------------===//

template <typename IfDefLike>
static void buildIfDef(OpBuilder &builder, OperationState &state,
                       MacroIdentAttr cond,
                       const std::function<void()> &thenCtor,
                       const std::function<void()> &elseCtor) {
  // createBlock moves the insertion point into the new block. The guard puts it back on return, so
  // the caller goes on building where it was.
  OpBuilder::InsertionGuard guard(builder);
  state.getOrAddProperties<typename IfDefLike::Properties>().cond = cond;
  // The then region gets a block even when `thenCtor` is null. The callback runs with the
  // insertion point inside that block, so the ops it creates land there.
  Region *thenRegion = state.addRegion();
  builder.createBlock(thenRegion);
  if (thenCtor)
    thenCtor();
  // The region is added in either case to keep the op at two regions. It stays without a block
  // when `elseCtor` is null, which is how a missing else is told apart from an empty one.
  Region *elseRegion = state.addRegion();
  if (elseCtor) {
    builder.createBlock(elseRegion);
    elseCtor();
  }
}

void IfDefOp::build(OpBuilder &builder, OperationState &state,
                    MacroIdentAttr cond, std::function<void()> thenCtor,
                    std::function<void()> elseCtor) {
  buildIfDef<IfDefOp>(builder, state, cond, thenCtor, elseCtor);
}

void IfDefOp::build(OpBuilder &builder, OperationState &state, StringRef macro,
                    std::function<void()> thenCtor,
                    std::function<void()> elseCtor) {
  buildIfDef<IfDefOp>(builder, state,
                      MacroIdentAttr::get(builder.getContext(), macro),
                      thenCtor, elseCtor);
}

void IfDefProceduralOp::build(OpBuilder &builder, OperationState &state,
                              MacroIdentAttr cond,
                              std::function<void()> thenCtor,
                              std::function<void()> elseCtor) {
  buildIfDef<IfDefProceduralOp>(builder, state, cond, thenCtor, elseCtor);
}

void IfDefProceduralOp::build(OpBuilder &builder, OperationState &state,
                              StringRef macro, std::function<void()> thenCtor,
                              std::function<void()> elseCtor) {
  buildIfDef<IfDefProceduralOp>(
      builder, state, MacroIdentAttr::get(builder.getContext(), macro),
      thenCtor, elseCtor);
}

MacroDeclOp IfDefOp::getReferencedMacro(const hw::HWSymbolCache *cache) {
  return dyn_cast_or_null<MacroDeclOp>(
      lookupSymbol(*this, getCond().getIdent(), cache));
}

MacroDeclOp
IfDefProceduralOp::getReferencedMacro(const hw::HWSymbolCache *cache) {
  return dyn_cast_or_null<MacroDeclOp>(
      lookupSymbol(*this, getCond().getIdent(), cache));
}

LogicalResult IfDefOp::verifySymbolUses(SymbolTableCollection &symbolTable) {
  // A condition only tests the macro and passes no arguments, so the count is not compared, but
  // the macro still has to be declared.
  return verifyMacroUse(*this, getCond().getIdent(), symbolTable,
                        std::nullopt);
}

LogicalResult
IfDefProceduralOp::verifySymbolUses(SymbolTableCollection &symbolTable) {
  return verifyMacroUse(*this, getCond().getIdent(), symbolTable,
                        std::nullopt);
}

//===----------------------------------------------------------------------===//
// Verbatim text
//===----------------------------------------------------------------------===//

LogicalResult VerbatimOp::verify() {
  // The check looks only at attribute kinds and needs no symbol table, so it can run in the plain
  // verifier instead of verifySymbolUses.
  return verifyVerbatimSymbols(*this, getSymbols());
}

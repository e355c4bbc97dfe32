//===- SVSymbolUses.cpp - Shared symbol checks of sv ops ------------------===//
#include "SVSymbolUses.h"

using namespace mlir;
using namespace orvix;
using namespace orvix::sv;

// The walk starts at the parent, so a table that `op` itself defines is not searched. Ancestors
// without the symbol are passed over, and null means that none of them has it.
Operation *sv::lookupDesignSymbol(Operation *op,
                                  SymbolTableCollection &symbolTable,
                                  StringAttr symbol) {
  // Design symbols live in the innermost enclosing table that has them:
  // the module around an interface, not the interface itself.
  for (Operation *parent = op->getParentOp(); parent;
       parent = parent->getParentOp())
    if (parent->hasTrait<OpTrait::SymbolTable>())
      if (Operation *found = symbolTable.lookupSymbolIn(parent, symbol))
        return found;
  return nullptr;
}

LogicalResult sv::verifyMacroUse(Operation *op, FlatSymbolRefAttr macro,
                                 SymbolTableCollection &symbolTable,
                                 std::optional<size_t> numArgs) {
  // `target` is kept apart from the cast result so that the error can tell an unknown name from a
  // symbol of the wrong kind.
  Operation *target = lookupDesignSymbol(op, symbolTable, macro.getAttr());
  auto decl = dyn_cast_or_null<MacroDeclOp>(target);
  if (!decl) {
    auto diag = op->emitOpError("refers to ")
                << (target ? "a symbol that is not a macro: " : "an undefined macro ")
                << macro;
    if (target)
      diag.attachNote(target->getLoc()) << "symbol defined here";
    else
      diag.attachNote() << "declare it with 'sv.macro.decl " << macro << "'";
    return diag;
  }
  // Callers that do not call the macro stop here, once its declaration is found.
  if (!numArgs)
    return success();
  // A declaration without an argument list counts as zero arguments, so a call with no inputs
  // matches it.
  size_t expected = decl.getArgs() ? decl.getArgs()->size() : 0;
  if (*numArgs != expected) {
    auto diag = op->emitOpError("passes ")
                << *numArgs << " arguments to macro " << macro
                << ", which takes " << expected;
    diag.attachNote(decl.getLoc()) << "macro declared here";
    return diag;
  }
  return success();
}

LogicalResult sv::verifyVerbatimSymbols(Operation *op, ArrayAttr symbols) {
  // Stops at the first bad entry and reports its zero-based index. An empty list passes.
  for (auto [index, symbol] : llvm::enumerate(symbols)) {
    if (isa<FlatSymbolRefAttr, hw::InnerRefAttr>(symbol))
      continue;
    return op->emitOpError("symbol ")
           << index << " must be a symbol reference @name or an inner "
           << "reference #hw.innerNameRef, got " << symbol;
  }
  return success();
}

Operation *sv::lookupInnerRef(Operation *from,
                              SymbolTableCollection &symbolTable,
                              hw::InnerRefAttr ref) {
  // Works in two steps: the module is found by its symbol, then its ops are searched for the inner
  // name.
  Operation *module = lookupDesignSymbol(from, symbolTable, ref.getModule());
  if (!module)
    return nullptr;
  Operation *found = nullptr;
  module->walk([&](Operation *op) {
    auto sym = op->getAttrOfType<hw::InnerSymAttr>("inner_sym");
    if (!sym)
      return WalkResult::advance();
    // One op can carry several inner symbols, so each entry is compared; a match on any of them
    // selects the op.
    for (auto props : sym)
      if (props.getName() == ref.getName()) {
        found = op;
        // Ends the whole walk at the first match. If nothing matches, `found` is still null and is
        // returned as such.
        return WalkResult::interrupt();
      }
    return WalkResult::advance();
  });
  return found;
}

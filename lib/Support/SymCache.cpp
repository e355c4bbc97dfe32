//===- SymCache.cpp - A cache of symbol definitions -----------------------===//
#include "orvix/Support/SymCache.h"

using namespace mlir;
using namespace orvix;

// Walks the operations directly inside a symbol table's regions and passes those with a symbol
// name to addDefinition; operations nested deeper are not visited.
SymbolCacheBase::~SymbolCacheBase() = default;

void SymbolCacheBase::addDefinitions(Operation *symbolTableOp) {
  for (Region &region : symbolTableOp->getRegions())
    for (Block &block : region)
      for (Operation &op : block)
        if (auto name = op.getAttrOfType<StringAttr>(
                SymbolTable::getSymbolAttrName()))
          addDefinition(name, &op);
}

//===- HWSymCache.cpp - Symbol and inner-symbol cache ---------------------===//
#include "orvix/Dialect/HW/HWSymCache.h"
#include "orvix/Dialect/HW/HWOps.h"

using namespace mlir;
using namespace orvix;
using namespace orvix::hw;

// Fills and queries two tables: symbol name to operation, and the pair of module name and inner
// name to an operation with a port index. addAllDefinitions scans the direct children of the top
// operation, plus the bodies of modules among them, and feeds both tables; the lookups read them
// afterwards. Adding asserts that the cache is not frozen and reading asserts that it is, so
// freezing has to happen between the two phases. A key that is added twice keeps its first entry,
// because try_emplace does not overwrite.
void HWSymbolCache::addDefinition(Attribute symbol, Operation *op) {
  assert(!frozen && "adding a symbol to a frozen cache");
  symbols.try_emplace(symbol, op);
}

void HWSymbolCache::addDefinition(StringAttr module, StringAttr name,
                                  Operation *op, size_t port) {
  assert(!frozen && "adding an inner symbol to a frozen cache");
  innerSymbols.try_emplace({module, name}, Item(op, port));
}

Operation *HWSymbolCache::getDefinition(Attribute symbol) const {
  assert(frozen && "reading a symbol cache before it is frozen");
  return symbols.lookup(symbol);
}

HWSymbolCache::Item HWSymbolCache::getInnerDefinition(StringAttr module,
                                                      StringAttr name) const {
  assert(frozen && "reading a symbol cache before it is frozen");
  auto it = innerSymbols.find({module, name});
  return it == innerSymbols.end() ? Item() : it->second;
}

/// Registers every inner symbol an InnerSymAttr defines.
static void addInnerSyms(HWSymbolCache &cache, StringAttr module,
                         InnerSymAttr sym, Operation *op, size_t port) {
  for (auto prop : sym.getProps())
    cache.addDefinition(module, prop.getName(), op, port);
}

void HWSymbolCache::addAllDefinitions(Operation *topModule) {
  for (Region &region : topModule->getRegions())
    for (Block &block : region)
      for (Operation &op : block) {
        auto name =
            op.getAttrOfType<StringAttr>(SymbolTable::getSymbolAttrName());
        if (!name)
          continue;
        addDefinition(name, &op);
        auto module = dyn_cast<HWModuleLike>(&op);
        if (!module)
          continue;
        for (auto [index, attr] : llvm::enumerate(module.getAllPortAttrs()))
          if (auto dict = dyn_cast_or_null<DictionaryAttr>(attr))
            for (NamedAttribute entry : dict)
              if (auto sym = dyn_cast<InnerSymAttr>(entry.getValue()))
                addInnerSyms(*this, name, sym, &op, index);
        op.walk([&](Operation *inner) {
          // The walk also visits the module itself, whose ports were handled above. Symbols in the
          // body are recorded with kNoPort, which tells them apart from port symbols.
          if (inner == &op)
            return;
          if (auto sym = inner->getAttrOfType<InnerSymAttr>("inner_sym"))
            addInnerSyms(*this, name, sym, inner, Item::kNoPort);
        });
      }
}

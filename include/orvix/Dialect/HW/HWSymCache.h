//===- HWSymCache.h - Symbol and inner-symbol cache ------------*- C++ -*-===//
//
// Maps top-level symbols to their defining operations and inner references
// (module name, inner symbol) to the operation or port that defines them.
// Filled once, then frozen; a frozen cache is only read, so many threads may
// share it.
//
//===----------------------------------------------------------------------===//
#ifndef ORVIX_DIALECT_HW_HWSYMCACHE_H
#define ORVIX_DIALECT_HW_HWSYMCACHE_H

#include "orvix/Dialect/HW/HWAttributes.h"
#include "orvix/Support/SymCache.h"

#include "llvm/ADT/DenseMap.h"

namespace orvix {
namespace hw {

class HWSymbolCache : public SymbolCacheBase {
public:
  /// What an inner reference names: an operation, and when the reference
  /// names a port of that (module) operation, the port index.
  class Item {
  public:
    static constexpr size_t kNoPort = ~size_t(0);
    Item(mlir::Operation *op = nullptr, size_t port = kNoPort)
        : op(op), port(port) {}
    mlir::Operation *getOp() const { return op; }
    bool hasPort() const { return port != kNoPort; }
    /// The port index, or kNoPort (-1 as size_t) when none.
    size_t getPort() const { return port; }
    explicit operator bool() const { return op != nullptr; }

  private:
    mlir::Operation *op;
    size_t port;
  };

  /// Records `op` as the definition of the top-level `symbol`.
  void addDefinition(mlir::Attribute symbol, mlir::Operation *op) override;

  /// Records the inner symbol `name` of module `module` as defined by `op`
  /// (by `op`'s port `port` when given).
  void addDefinition(mlir::StringAttr module, mlir::StringAttr name,
                     mlir::Operation *op, size_t port = Item::kNoPort);
  void addDefinition(InnerRefAttr ref, mlir::Operation *op,
                     size_t port = Item::kNoPort) {
    addDefinition(ref.getModule(), ref.getName(), op, port);
  }

  /// Adds every top-level symbol of `topModule` and every inner symbol of
  /// its modules: "inner_sym" attributes on operations in module bodies and
  /// InnerSymAttrs in port attribute dictionaries.
  void addAllDefinitions(mlir::Operation *topModule);

  /// Marks the cache as complete. Afterwards it is read only.
  void freeze() { frozen = true; }
  bool isFrozen() const { return frozen; }

  mlir::Operation *getDefinition(mlir::Attribute symbol) const override;
  using SymbolCacheBase::getDefinition;

  /// The target of an inner reference, or an empty Item.
  Item getInnerDefinition(mlir::StringAttr module,
                          mlir::StringAttr name) const;
  Item getInnerDefinition(InnerRefAttr ref) const {
    return getInnerDefinition(ref.getModule(), ref.getName());
  }

private:
  using InnerKey = std::pair<mlir::StringAttr, mlir::StringAttr>;
  llvm::DenseMap<mlir::Attribute, mlir::Operation *> symbols;
  llvm::DenseMap<InnerKey, Item> innerSymbols;
  bool frozen = false;
};

} // namespace hw
} // namespace orvix

#endif // ORVIX_DIALECT_HW_HWSYMCACHE_H

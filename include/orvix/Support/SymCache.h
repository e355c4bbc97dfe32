//===- SymCache.h - A cache of symbol definitions ----------------*- C++ -*-===//
//
// A symbol cache maps symbol names to the operations that define them. It is
// filled once, then frozen and read concurrently without locks.
//
//===----------------------------------------------------------------------===//
#ifndef ORVIX_SUPPORT_SYMCACHE_H
#define ORVIX_SUPPORT_SYMCACHE_H

#include "mlir/IR/Attributes.h"
#include "mlir/IR/BuiltinAttributes.h"
#include "mlir/IR/Operation.h"
#include "mlir/IR/SymbolTable.h"
#include "llvm/ADT/DenseMap.h"

namespace orvix {

/// Base of the symbol caches: lookup of a symbol's defining operation by name.
class SymbolCacheBase {
public:
  virtual ~SymbolCacheBase();

  /// Records `op` as the definition of `symbol`.
  virtual void addDefinition(mlir::Attribute symbol, mlir::Operation *op) = 0;

  /// Returns the definition of `symbol`, or null when it is unknown.
  virtual mlir::Operation *getDefinition(mlir::Attribute symbol) const = 0;
  mlir::Operation *getDefinition(mlir::FlatSymbolRefAttr symbol) const {
    return getDefinition(symbol.getAttr());
  }

  /// Adds every symbol defined directly in `symbolTableOp`'s region.
  void addDefinitions(mlir::Operation *symbolTableOp);
};

/// A plain, map-backed symbol cache.
class SymbolCache : public SymbolCacheBase {
public:
  void addDefinition(mlir::Attribute symbol, mlir::Operation *op) override {
    symbolCache.try_emplace(symbol, op);
  }
  mlir::Operation *getDefinition(mlir::Attribute symbol) const override {
    return symbolCache.lookup(symbol);
  }
  using SymbolCacheBase::getDefinition;

protected:
  llvm::DenseMap<mlir::Attribute, mlir::Operation *> symbolCache;
};

} // namespace orvix

#endif // ORVIX_SUPPORT_SYMCACHE_H

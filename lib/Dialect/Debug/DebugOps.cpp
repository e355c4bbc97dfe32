//===- DebugOps.cpp - Operations of the debug dialect ----------------------===//
#include "orvix/Dialect/Debug/DebugOps.h"
#include "llvm/ADT/SmallPtrSet.h"

using namespace mlir;
using namespace orvix::debug;

LogicalResult ScopeOp::verify() {
  if (getInstanceName().empty())
    return emitOpError("needs a non-empty instance name");
  if (getModuleName().empty())
    return emitOpError("needs a non-empty module name");

  // Debug information must never feed the hardware it describes.
  for (Operation *user : getResult().getUsers()) {
    if (isa_and_nonnull<DebugDialect>(user->getDialect()))
      continue;
    auto diag = emitOpError("result is used by '")
                << user->getName() << "', which is not a debug operation";
    diag.attachNote(user->getLoc()) << "used here";
    return diag;
  }

  // In a graph region the parent links can form a loop.
  llvm::SmallPtrSet<Operation *, 8> chain;
  chain.insert(getOperation());
  for (Value parent = getScope(); parent;) {
    auto parentOp = parent.getDefiningOp<ScopeOp>();
    if (!parentOp)
      break;
    if (!chain.insert(parentOp).second)
      return emitOpError("has a loop in its chain of parent scopes");
    parent = parentOp.getScope();
  }
  return success();
}

LogicalResult VariableOp::verify() {
  if (getName().empty())
    return emitOpError("needs a non-empty variable name");
  return success();
}

#define GET_OP_CLASSES
#include "orvix/Dialect/Debug/Debug.cpp.inc"

//===- DebugDialect.cpp - The debug dialect ---------------------------------===//
#include "orvix/Dialect/Debug/DebugDialect.h"
#include "orvix/Dialect/Debug/DebugOps.h"
#include "mlir/IR/DialectImplementation.h"
#include "llvm/ADT/TypeSwitch.h"

using namespace mlir;
using namespace orvix::debug;

#include "orvix/Dialect/Debug/DebugDialect.cpp.inc"

#define GET_TYPEDEF_CLASSES
#include "orvix/Dialect/Debug/DebugTypes.cpp.inc"

// Registers the types and operations of the debug dialect when MLIR loads it, by including the
// generated class lists as the template arguments of addTypes and addOperations, so a new
// definition needs no edit here.
void DebugDialect::initialize() {
  addTypes<
#define GET_TYPEDEF_LIST
#include "orvix/Dialect/Debug/DebugTypes.cpp.inc"
      >();
  addOperations<
#define GET_OP_LIST
#include "orvix/Dialect/Debug/Debug.cpp.inc"
      >();
}

//===- DebugOps.h - Operations of the debug dialect ------------------*- C++ -*-===//
#ifndef ORVIX_DIALECT_DEBUG_DEBUGOPS_H
#define ORVIX_DIALECT_DEBUG_DEBUGOPS_H

#include "orvix/Dialect/Debug/DebugDialect.h"
#include "mlir/IR/OpDefinition.h"
#include "mlir/IR/BuiltinOps.h"

#define GET_OP_CLASSES
#include "orvix/Dialect/Debug/Debug.h.inc"

#endif // ORVIX_DIALECT_DEBUG_DEBUGOPS_H

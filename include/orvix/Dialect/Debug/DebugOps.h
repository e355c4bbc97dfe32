//===- DebugOps.h - Types and operations of the debug dialect ----*- C++ -*-===//
#ifndef ORVIX_DIALECT_DEBUG_DEBUGOPS_H
#define ORVIX_DIALECT_DEBUG_DEBUGOPS_H

#include "orvix/Dialect/Debug/DebugDialect.h"
#include "mlir/IR/Builders.h"
#include "mlir/IR/BuiltinOps.h"
#include "mlir/IR/BuiltinTypes.h"
#include "mlir/IR/OpDefinition.h"
#include "mlir/IR/OpImplementation.h"
#include "mlir/Interfaces/SideEffectInterfaces.h"

#define GET_TYPEDEF_CLASSES
#include "orvix/Dialect/Debug/DebugTypes.h.inc"

#define GET_OP_CLASSES
#include "orvix/Dialect/Debug/Debug.h.inc"

#endif // ORVIX_DIALECT_DEBUG_DEBUGOPS_H

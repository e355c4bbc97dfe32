//===- DebugDialect.h - The debug dialect ----------------------------*- C++ -*-===//
#ifndef ORVIX_DIALECT_DEBUG_DEBUGDIALECT_H
#define ORVIX_DIALECT_DEBUG_DEBUGDIALECT_H

#include "mlir/IR/Dialect.h"

#include "orvix/Dialect/Debug/DebugDialect.h.inc"

#endif // ORVIX_DIALECT_DEBUG_DEBUGDIALECT_H

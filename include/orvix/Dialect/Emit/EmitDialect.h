//===- EmitDialect.h - The emit dialect ----------------------------*- C++ -*-===//
#ifndef ORVIX_DIALECT_EMIT_EMITDIALECT_H
#define ORVIX_DIALECT_EMIT_EMITDIALECT_H

#include "mlir/IR/Dialect.h"

#include "orvix/Dialect/Emit/EmitDialect.h.inc"

#endif // ORVIX_DIALECT_EMIT_EMITDIALECT_H

//===- EmitOps.h - Operations of the emit dialect ------------------*- C++ -*-===//
#ifndef ORVIX_DIALECT_EMIT_EMITOPS_H
#define ORVIX_DIALECT_EMIT_EMITOPS_H

#include "orvix/Dialect/Emit/EmitDialect.h"
#include "mlir/IR/Builders.h"
#include "mlir/IR/BuiltinOps.h"
#include "mlir/IR/OpDefinition.h"
#include "mlir/IR/OpImplementation.h"
#include "mlir/IR/RegionKindInterface.h"
#include "mlir/IR/SymbolTable.h"

#define GET_OP_CLASSES
#include "orvix/Dialect/Emit/Emit.h.inc"

#endif // ORVIX_DIALECT_EMIT_EMITOPS_H

//===- CombOps.h - Operations of the comb dialect ------------------*- C++ -*-===//
#ifndef ORVIX_DIALECT_COMB_COMBOPS_H
#define ORVIX_DIALECT_COMB_COMBOPS_H

#include "orvix/Dialect/Comb/CombDialect.h"
#include "mlir/IR/OpDefinition.h"
#include "mlir/IR/BuiltinOps.h"

#define GET_OP_CLASSES
#include "orvix/Dialect/Comb/Comb.h.inc"

#endif // ORVIX_DIALECT_COMB_COMBOPS_H

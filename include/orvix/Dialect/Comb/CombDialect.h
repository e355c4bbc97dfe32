//===- CombDialect.h - The comb dialect ----------------------------*- C++ -*-===//
#ifndef ORVIX_DIALECT_COMB_COMBDIALECT_H
#define ORVIX_DIALECT_COMB_COMBDIALECT_H

#include "mlir/IR/Dialect.h"

#include "orvix/Dialect/Comb/CombDialect.h.inc"

#endif // ORVIX_DIALECT_COMB_COMBDIALECT_H

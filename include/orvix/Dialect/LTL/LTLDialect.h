//===- LTLDialect.h - The ltl dialect ----------------------------*- C++ -*-===//
#ifndef ORVIX_DIALECT_LTL_LTLDIALECT_H
#define ORVIX_DIALECT_LTL_LTLDIALECT_H

#include "mlir/IR/Dialect.h"

#include "orvix/Dialect/LTL/LTLDialect.h.inc"

#endif // ORVIX_DIALECT_LTL_LTLDIALECT_H

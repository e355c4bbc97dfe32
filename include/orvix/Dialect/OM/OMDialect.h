//===- OMDialect.h - The om dialect ----------------------------*- C++ -*-===//
#ifndef ORVIX_DIALECT_OM_OMDIALECT_H
#define ORVIX_DIALECT_OM_OMDIALECT_H

#include "mlir/IR/Dialect.h"

#include "orvix/Dialect/OM/OMDialect.h.inc"

#endif // ORVIX_DIALECT_OM_OMDIALECT_H

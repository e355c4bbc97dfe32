//===- HWDialect.h - The hw dialect ----------------------------*- C++ -*-===//
#ifndef ORVIX_DIALECT_HW_HWDIALECT_H
#define ORVIX_DIALECT_HW_HWDIALECT_H

#include "mlir/IR/Dialect.h"

#include "orvix/Dialect/HW/HWDialect.h.inc"

#endif // ORVIX_DIALECT_HW_HWDIALECT_H

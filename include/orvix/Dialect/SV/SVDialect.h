//===- SVDialect.h - The sv dialect ----------------------------*- C++ -*-===//
#ifndef ORVIX_DIALECT_SV_SVDIALECT_H
#define ORVIX_DIALECT_SV_SVDIALECT_H

#include "orvix/Dialect/HW/HWDialect.h"

#include "mlir/IR/Dialect.h"

#include "orvix/Dialect/SV/SVDialect.h.inc"

#endif // ORVIX_DIALECT_SV_SVDIALECT_H

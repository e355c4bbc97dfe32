//===- VerifDialect.h - The verif dialect ------------------------*- C++ -*-===//
#ifndef ORVIX_DIALECT_VERIF_VERIFDIALECT_H
#define ORVIX_DIALECT_VERIF_VERIFDIALECT_H

#include "orvix/Dialect/LTL/LTLDialect.h"

#include "mlir/IR/Dialect.h"

#include "orvix/Dialect/Verif/VerifDialect.h.inc"

#endif // ORVIX_DIALECT_VERIF_VERIFDIALECT_H

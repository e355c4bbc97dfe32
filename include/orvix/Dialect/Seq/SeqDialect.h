//===- SeqDialect.h - The seq dialect ----------------------------*- C++ -*-===//
#ifndef ORVIX_DIALECT_SEQ_SEQDIALECT_H
#define ORVIX_DIALECT_SEQ_SEQDIALECT_H

#include "mlir/IR/Dialect.h"

#include "orvix/Dialect/Seq/SeqDialect.h.inc"

#endif // ORVIX_DIALECT_SEQ_SEQDIALECT_H

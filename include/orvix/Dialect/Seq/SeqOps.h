//===- SeqOps.h - Operations of the seq dialect ------------------*- C++ -*-===//
#ifndef ORVIX_DIALECT_SEQ_SEQOPS_H
#define ORVIX_DIALECT_SEQ_SEQOPS_H

#include "orvix/Dialect/Seq/SeqDialect.h"
#include "mlir/IR/OpDefinition.h"
#include "mlir/IR/BuiltinOps.h"

#define GET_OP_CLASSES
#include "orvix/Dialect/Seq/Seq.h.inc"

#endif // ORVIX_DIALECT_SEQ_SEQOPS_H

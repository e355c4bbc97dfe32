//===- SeqOps.h - Types and operations of the seq dialect --------*- C++ -*-===//
#ifndef ORVIX_DIALECT_SEQ_SEQOPS_H
#define ORVIX_DIALECT_SEQ_SEQOPS_H

#include "orvix/Dialect/Seq/SeqDialect.h"
#include "mlir/IR/Builders.h"
#include "mlir/IR/BuiltinOps.h"
#include "mlir/IR/BuiltinTypes.h"
#include "mlir/IR/OpDefinition.h"
#include "mlir/IR/OpImplementation.h"
#include "mlir/Interfaces/SideEffectInterfaces.h"

#define GET_TYPEDEF_CLASSES
#include "orvix/Dialect/Seq/SeqTypes.h.inc"

#define GET_OP_CLASSES
#include "orvix/Dialect/Seq/Seq.h.inc"

#endif // ORVIX_DIALECT_SEQ_SEQOPS_H

//===- LTLOps.h - Operations of the ltl dialect ------------------*- C++ -*-===//
#ifndef ORVIX_DIALECT_LTL_LTLOPS_H
#define ORVIX_DIALECT_LTL_LTLOPS_H

#include "orvix/Dialect/LTL/LTLDialect.h"
#include "mlir/IR/OpDefinition.h"
#include "mlir/IR/BuiltinOps.h"

#define GET_OP_CLASSES
#include "orvix/Dialect/LTL/LTL.h.inc"

#endif // ORVIX_DIALECT_LTL_LTLOPS_H

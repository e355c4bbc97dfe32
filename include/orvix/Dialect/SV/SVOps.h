//===- SVOps.h - Operations of the sv dialect ------------------*- C++ -*-===//
#ifndef ORVIX_DIALECT_SV_SVOPS_H
#define ORVIX_DIALECT_SV_SVOPS_H

#include "orvix/Dialect/SV/SVDialect.h"
#include "mlir/IR/OpDefinition.h"
#include "mlir/IR/BuiltinOps.h"

#define GET_OP_CLASSES
#include "orvix/Dialect/SV/SV.h.inc"

#endif // ORVIX_DIALECT_SV_SVOPS_H

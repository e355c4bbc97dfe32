//===- OMOps.h - Operations of the om dialect ------------------*- C++ -*-===//
#ifndef ORVIX_DIALECT_OM_OMOPS_H
#define ORVIX_DIALECT_OM_OMOPS_H

#include "orvix/Dialect/OM/OMDialect.h"
#include "mlir/IR/OpDefinition.h"
#include "mlir/IR/BuiltinOps.h"

#define GET_OP_CLASSES
#include "orvix/Dialect/OM/OM.h.inc"

#endif // ORVIX_DIALECT_OM_OMOPS_H

//===- OMOps.h - Operations of the om dialect ------------------*- C++ -*-===//
#ifndef ORVIX_DIALECT_OM_OMOPS_H
#define ORVIX_DIALECT_OM_OMOPS_H

#include "orvix/Dialect/OM/OMDialect.h"
#include "mlir/IR/Builders.h"
#include "mlir/IR/BuiltinOps.h"
#include "mlir/IR/OpDefinition.h"
#include "mlir/IR/OpImplementation.h"
#include "mlir/IR/SymbolTable.h"
#include "mlir/Interfaces/SideEffectInterfaces.h"

#include "orvix/Dialect/OM/OMInterfaces.h.inc"

#define GET_OP_CLASSES
#include "orvix/Dialect/OM/OM.h.inc"

#endif // ORVIX_DIALECT_OM_OMOPS_H

//===- HWOps.h - Operations of the hw dialect ------------------*- C++ -*-===//
#ifndef ORVIX_DIALECT_HW_HWOPS_H
#define ORVIX_DIALECT_HW_HWOPS_H

#include "orvix/Dialect/HW/HWDialect.h"
#include "mlir/IR/OpDefinition.h"
#include "mlir/IR/BuiltinOps.h"

#define GET_OP_CLASSES
#include "orvix/Dialect/HW/HW.h.inc"

#endif // ORVIX_DIALECT_HW_HWOPS_H

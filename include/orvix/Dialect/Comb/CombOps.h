//===- CombOps.h - Operations of the comb dialect ------------------*- C++ -*-===//
#ifndef ORVIX_DIALECT_COMB_COMBOPS_H
#define ORVIX_DIALECT_COMB_COMBOPS_H

#include "orvix/Dialect/Comb/CombDialect.h"
#include "orvix/Dialect/HW/HWTypes.h"

#include "mlir/Bytecode/BytecodeOpInterface.h"
#include "mlir/IR/BuiltinAttributes.h"
#include "mlir/IR/BuiltinOps.h"
#include "mlir/IR/BuiltinTypes.h"
#include "mlir/IR/OpDefinition.h"
#include "mlir/IR/OpImplementation.h"
#include "mlir/Interfaces/InferTypeOpInterface.h"
#include "mlir/Interfaces/SideEffectInterfaces.h"

#include "orvix/Dialect/Comb/CombEnums.h.inc"

#define GET_OP_CLASSES
#include "orvix/Dialect/Comb/Comb.h.inc"

#endif // ORVIX_DIALECT_COMB_COMBOPS_H

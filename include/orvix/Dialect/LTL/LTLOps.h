//===- LTLOps.h - Operations of the ltl dialect ------------------*- C++ -*-===//
#ifndef ORVIX_DIALECT_LTL_LTLOPS_H
#define ORVIX_DIALECT_LTL_LTLOPS_H

#include "orvix/Dialect/LTL/LTLDialect.h"
#include "orvix/Dialect/LTL/LTLTypes.h"

#include "mlir/Bytecode/BytecodeOpInterface.h"
#include "mlir/IR/Attributes.h"
#include "mlir/IR/BuiltinOps.h"
#include "mlir/IR/OpDefinition.h"
#include "mlir/Interfaces/InferTypeOpInterface.h"
#include "mlir/Interfaces/SideEffectInterfaces.h"

#include "orvix/Dialect/LTL/LTLEnums.h.inc"

#define GET_OP_CLASSES
#include "orvix/Dialect/LTL/LTL.h.inc"

#endif // ORVIX_DIALECT_LTL_LTLOPS_H

//===- VerifOps.h - Operations of the verif dialect --------------*- C++ -*-===//
#ifndef ORVIX_DIALECT_VERIF_VERIFOPS_H
#define ORVIX_DIALECT_VERIF_VERIFOPS_H

#include "orvix/Dialect/LTL/LTLTypes.h"
#include "orvix/Dialect/Verif/VerifDialect.h"

#include "mlir/Bytecode/BytecodeOpInterface.h"
#include "mlir/IR/BuiltinOps.h"
#include "mlir/IR/OpDefinition.h"
#include "mlir/IR/RegionKindInterface.h"
#include "mlir/Interfaces/InferTypeOpInterface.h"
#include "mlir/Interfaces/SideEffectInterfaces.h"

#define GET_OP_CLASSES
#include "orvix/Dialect/Verif/Verif.h.inc"

#endif // ORVIX_DIALECT_VERIF_VERIFOPS_H

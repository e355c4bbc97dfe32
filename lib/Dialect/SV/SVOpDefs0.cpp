//===- SVOpDefs0.cpp - Generated op definitions, part 0 ----------------===//
//
// The generated definitions are split in four parts compiled separately.
//
//===----------------------------------------------------------------------===//
#include "SVParseHelpers.h"
#include "orvix/Dialect/SV/SVOps.h"

#define GET_OP_DEFS_0
#include "orvix/Dialect/SV/SV.cpp.inc"

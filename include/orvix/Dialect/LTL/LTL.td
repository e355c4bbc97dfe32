//===- LTL.td - The ltl dialect, all definitions -----------*- tablegen -*-===//
#ifndef ORVIX_DIALECT_LTL_LTL_TD
#define ORVIX_DIALECT_LTL_LTL_TD

include "orvix/Dialect/LTL/LTLDialect.td"
include "orvix/Dialect/LTL/LTLTypes.td"
include "orvix/Dialect/LTL/LTLEnums.td"
include "orvix/Dialect/LTL/LTLOps.td"

#endif // ORVIX_DIALECT_LTL_LTL_TD

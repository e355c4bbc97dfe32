//===- Comb.td - The comb dialect, all definitions ---------*- tablegen -*-===//
#ifndef ORVIX_DIALECT_COMB_COMB_TD
#define ORVIX_DIALECT_COMB_COMB_TD

include "orvix/Dialect/Comb/CombDialect.td"
include "orvix/Dialect/Comb/CombEnums.td"
include "orvix/Dialect/Comb/CombOps.td"

#endif // ORVIX_DIALECT_COMB_COMB_TD

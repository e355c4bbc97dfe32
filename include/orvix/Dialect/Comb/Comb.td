#ifndef ORVIX_DIALECT_COMB_COMB_TD
#define ORVIX_DIALECT_COMB_COMB_TD

include "orvix/Dialect/Comb/CombDialect.td"

#endif // ORVIX_DIALECT_COMB_COMB_TD

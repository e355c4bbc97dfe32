#ifndef ORVIX_DIALECT_LTL_LTL_TD
#define ORVIX_DIALECT_LTL_LTL_TD

include "orvix/Dialect/LTL/LTLDialect.td"

#endif // ORVIX_DIALECT_LTL_LTL_TD

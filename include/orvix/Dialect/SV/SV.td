#ifndef ORVIX_DIALECT_SV_SV_TD
#define ORVIX_DIALECT_SV_SV_TD

include "orvix/Dialect/SV/SVDialect.td"

#endif // ORVIX_DIALECT_SV_SV_TD

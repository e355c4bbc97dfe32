#ifndef ORVIX_DIALECT_OM_OM_TD
#define ORVIX_DIALECT_OM_OM_TD

include "orvix/Dialect/OM/OMDialect.td"

#endif // ORVIX_DIALECT_OM_OM_TD

#ifndef ORVIX_DIALECT_VERIF_VERIF_TD
#define ORVIX_DIALECT_VERIF_VERIF_TD

include "orvix/Dialect/Verif/VerifDialect.td"

#endif // ORVIX_DIALECT_VERIF_VERIF_TD

//===- Verif.td - The verif dialect, all definitions -------*- tablegen -*-===//
#ifndef ORVIX_DIALECT_VERIF_VERIF_TD
#define ORVIX_DIALECT_VERIF_VERIF_TD

include "orvix/Dialect/Verif/VerifDialect.td"
include "orvix/Dialect/Verif/VerifOps.td"

#endif // ORVIX_DIALECT_VERIF_VERIF_TD

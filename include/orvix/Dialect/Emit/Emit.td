#ifndef ORVIX_DIALECT_EMIT_EMIT_TD
#define ORVIX_DIALECT_EMIT_EMIT_TD

include "orvix/Dialect/Emit/EmitDialect.td"

#endif // ORVIX_DIALECT_EMIT_EMIT_TD

#ifndef ORVIX_DIALECT_DEBUG_DEBUG_TD
#define ORVIX_DIALECT_DEBUG_DEBUG_TD

include "orvix/Dialect/Debug/DebugDialect.td"

#endif // ORVIX_DIALECT_DEBUG_DEBUG_TD

#ifndef ORVIX_DIALECT_HW_HW_TD
#define ORVIX_DIALECT_HW_HW_TD

include "orvix/Dialect/HW/HWDialect.td"

#endif // ORVIX_DIALECT_HW_HW_TD

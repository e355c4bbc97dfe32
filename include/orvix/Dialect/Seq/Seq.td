#ifndef ORVIX_DIALECT_SEQ_SEQ_TD
#define ORVIX_DIALECT_SEQ_SEQ_TD

include "orvix/Dialect/Seq/SeqDialect.td"

#endif // ORVIX_DIALECT_SEQ_SEQ_TD

#ifndef ORVIX_DIALECT_SEQ_SEQDIALECT_TD
#define ORVIX_DIALECT_SEQ_SEQDIALECT_TD

include "mlir/IR/OpBase.td"

def SeqDialect : Dialect {
  let name = "seq";
  let cppNamespace = "::orvix::seq";
  let summary = "The seq dialect";
}

class SeqOp<string mnemonic, list<Trait> traits = []>
    : Op<SeqDialect, mnemonic, traits>;

#endif // ORVIX_DIALECT_SEQ_SEQDIALECT_TD

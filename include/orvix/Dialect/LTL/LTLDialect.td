#ifndef ORVIX_DIALECT_LTL_LTLDIALECT_TD
#define ORVIX_DIALECT_LTL_LTLDIALECT_TD

include "mlir/IR/OpBase.td"

def LTLDialect : Dialect {
  let name = "ltl";
  let cppNamespace = "::orvix::ltl";
  let summary = "The ltl dialect";
}

class LTLOp<string mnemonic, list<Trait> traits = []>
    : Op<LTLDialect, mnemonic, traits>;

#endif // ORVIX_DIALECT_LTL_LTLDIALECT_TD

#ifndef ORVIX_DIALECT_COMB_COMBDIALECT_TD
#define ORVIX_DIALECT_COMB_COMBDIALECT_TD

include "mlir/IR/OpBase.td"

def CombDialect : Dialect {
  let name = "comb";
  let cppNamespace = "::orvix::comb";
  let summary = "The comb dialect";
}

class CombOp<string mnemonic, list<Trait> traits = []>
    : Op<CombDialect, mnemonic, traits>;

#endif // ORVIX_DIALECT_COMB_COMBDIALECT_TD

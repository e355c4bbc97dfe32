#ifndef ORVIX_DIALECT_SV_SVDIALECT_TD
#define ORVIX_DIALECT_SV_SVDIALECT_TD

include "mlir/IR/OpBase.td"

def SVDialect : Dialect {
  let name = "sv";
  let cppNamespace = "::orvix::sv";
  let summary = "The sv dialect";
}

class SVOp<string mnemonic, list<Trait> traits = []>
    : Op<SVDialect, mnemonic, traits>;

#endif // ORVIX_DIALECT_SV_SVDIALECT_TD

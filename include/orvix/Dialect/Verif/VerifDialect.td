#ifndef ORVIX_DIALECT_VERIF_VERIFDIALECT_TD
#define ORVIX_DIALECT_VERIF_VERIFDIALECT_TD

include "mlir/IR/OpBase.td"

def VerifDialect : Dialect {
  let name = "verif";
  let cppNamespace = "::orvix::verif";
  let summary = "The verif dialect";
}

class VerifOp<string mnemonic, list<Trait> traits = []>
    : Op<VerifDialect, mnemonic, traits>;

#endif // ORVIX_DIALECT_VERIF_VERIFDIALECT_TD

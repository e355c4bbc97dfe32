#ifndef ORVIX_DIALECT_OM_OMDIALECT_TD
#define ORVIX_DIALECT_OM_OMDIALECT_TD

include "mlir/IR/OpBase.td"

def OMDialect : Dialect {
  let name = "om";
  let cppNamespace = "::orvix::om";
  let summary = "The om dialect";
}

class OMOp<string mnemonic, list<Trait> traits = []>
    : Op<OMDialect, mnemonic, traits>;

#endif // ORVIX_DIALECT_OM_OMDIALECT_TD

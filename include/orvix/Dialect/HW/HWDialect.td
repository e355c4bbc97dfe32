#ifndef ORVIX_DIALECT_HW_HWDIALECT_TD
#define ORVIX_DIALECT_HW_HWDIALECT_TD

include "mlir/IR/OpBase.td"

def HWDialect : Dialect {
  let name = "hw";
  let cppNamespace = "::orvix::hw";
  let summary = "The hw dialect";
}

class HWOp<string mnemonic, list<Trait> traits = []>
    : Op<HWDialect, mnemonic, traits>;

#endif // ORVIX_DIALECT_HW_HWDIALECT_TD

#ifndef ORVIX_DIALECT_DEBUG_DEBUGDIALECT_TD
#define ORVIX_DIALECT_DEBUG_DEBUGDIALECT_TD

include "mlir/IR/OpBase.td"

def DebugDialect : Dialect {
  let name = "debug";
  let cppNamespace = "::orvix::debug";
  let summary = "The debug dialect";
}

class DebugOp<string mnemonic, list<Trait> traits = []>
    : Op<DebugDialect, mnemonic, traits>;

#endif // ORVIX_DIALECT_DEBUG_DEBUGDIALECT_TD

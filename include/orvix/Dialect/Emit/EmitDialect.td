#ifndef ORVIX_DIALECT_EMIT_EMITDIALECT_TD
#define ORVIX_DIALECT_EMIT_EMITDIALECT_TD

include "mlir/IR/OpBase.td"

def EmitDialect : Dialect {
  let name = "emit";
  let cppNamespace = "::orvix::emit";
  let summary = "The emit dialect";
}

class EmitOp<string mnemonic, list<Trait> traits = []>
    : Op<EmitDialect, mnemonic, traits>;

#endif // ORVIX_DIALECT_EMIT_EMITDIALECT_TD

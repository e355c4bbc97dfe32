//===- DebugDialect.td - The debug dialect -----------------*- tablegen -*-===//
#ifndef ORVIX_DIALECT_DEBUG_DEBUGDIALECT_TD
#define ORVIX_DIALECT_DEBUG_DEBUGDIALECT_TD

include "mlir/IR/OpBase.td"

def DebugDialect : Dialect {
  let name = "debug";
  let cppNamespace = "::orvix::debug";
  let summary = "Source-level debug information";
  let description = [{
    Records which source-level variables and instance scopes a design's
    values stand for. These operations observe hardware values but never
    feed them, so export keeps them out of the emitted text.
  }];
  let useDefaultTypePrinterParser = 1;
}

class DebugOp<string mnemonic, list<Trait> traits = []>
    : Op<DebugDialect, mnemonic, traits>;

#endif // ORVIX_DIALECT_DEBUG_DEBUGDIALECT_TD

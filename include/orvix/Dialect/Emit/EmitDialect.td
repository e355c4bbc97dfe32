//===- EmitDialect.td - The emit dialect -------------------*- tablegen -*-===//
#ifndef ORVIX_DIALECT_EMIT_EMITDIALECT_TD
#define ORVIX_DIALECT_EMIT_EMITDIALECT_TD

include "mlir/IR/OpBase.td"

def EmitDialect : Dialect {
  let name = "emit";
  let cppNamespace = "::orvix::emit";
  let summary = "Explicit description of output files";
  let description = [{
    The emit dialect lets a design say which files the exporter writes and
    what goes into each: verbatim text, references to definitions found
    elsewhere in the design, and fragments shared between files.
  }];
  // "emit.fragments" on an operation names the fragments it needs.
  let hasOperationAttrVerify = 1;
  let extraClassDeclaration = [{
    /// Name of the discardable attribute listing the fragments an operation
    /// needs in front of it in its output file.
    static constexpr ::llvm::StringLiteral getFragmentsAttrName() {
      return ::llvm::StringLiteral("emit.fragments");
    }
  }];
}

class EmitOp<string mnemonic, list<Trait> traits = []>
    : Op<EmitDialect, mnemonic, traits>;

#endif // ORVIX_DIALECT_EMIT_EMITDIALECT_TD

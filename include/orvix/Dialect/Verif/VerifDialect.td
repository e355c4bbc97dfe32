//===- VerifDialect.td - The verif dialect -----------------*- tablegen -*-===//
#ifndef ORVIX_DIALECT_VERIF_VERIFDIALECT_TD
#define ORVIX_DIALECT_VERIF_VERIFDIALECT_TD

include "mlir/IR/OpBase.td"

def VerifDialect : Dialect {
  let name = "verif";
  let cppNamespace = "::orvix::verif";
  let summary = "Verification statements and contracts";
  let description = [{
    The verif dialect states what a design must satisfy, independently of
    how a tool checks it: assertions, assumptions and cover statements over
    booleans, sequences and properties of the ltl dialect, and contracts
    that name the values a set of requirements speaks about.
  }];
  let dependentDialects = ["::orvix::ltl::LTLDialect"];
}

class VerifOp<string mnemonic, list<Trait> traits = []>
    : Op<VerifDialect, mnemonic, traits>;

#endif // ORVIX_DIALECT_VERIF_VERIFDIALECT_TD

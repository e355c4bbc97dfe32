//===- LTLDialect.td - The ltl dialect ---------------------*- tablegen -*-===//
#ifndef ORVIX_DIALECT_LTL_LTLDIALECT_TD
#define ORVIX_DIALECT_LTL_LTLDIALECT_TD

include "mlir/IR/OpBase.td"

def LTLDialect : Dialect {
  let name = "ltl";
  let cppNamespace = "::orvix::ltl";
  let summary = "Temporal sequences and properties";
  let description = [{
    The ltl dialect builds the sequences and properties of concurrent
    assertions out of boolean (`i1`) values: conjunction, disjunction and
    intersection, cycle delays and concatenation, the repetition operators,
    negation, implication, until, eventually and clocking.

    Values come in three kinds, each usable where a more general one is
    expected: an `i1` is a sequence of one cycle, and a `!ltl.sequence` is a
    property that holds when the sequence matches. An operator over
    properties yields a `!ltl.property`; one over booleans and sequences
    yields a `!ltl.sequence`.
  }];
  // Hand-written so that stray parameters on a type are rejected.
  let useDefaultTypePrinterParser = 0;
  let extraClassDeclaration = [{
    void registerTypes();
    ::mlir::Type parseType(::mlir::DialectAsmParser &parser) const override;
    void printType(::mlir::Type type,
                   ::mlir::DialectAsmPrinter &printer) const override;
  }];
}

class LTLOp<string mnemonic, list<Trait> traits = []>
    : Op<LTLDialect, mnemonic, traits>;

#endif // ORVIX_DIALECT_LTL_LTLDIALECT_TD

//===- SeqDialect.td - The seq dialect ---------------------*- tablegen -*-===//
#ifndef ORVIX_DIALECT_SEQ_SEQDIALECT_TD
#define ORVIX_DIALECT_SEQ_SEQDIALECT_TD

include "mlir/IR/OpBase.td"

def SeqDialect : Dialect {
  let name = "seq";
  let cppNamespace = "::orvix::seq";
  let summary = "Clocked state: registers and clocks";
  let description = [{
    Registers described at the level of "this value, clocked by that clock".
    It has no direct Verilog form: it must be lowered to hw and sv operations
    before export.
  }];
  let useDefaultTypePrinterParser = 1;
}

class SeqOp<string mnemonic, list<Trait> traits = []>
    : Op<SeqDialect, mnemonic, traits>;

#endif // ORVIX_DIALECT_SEQ_SEQDIALECT_TD

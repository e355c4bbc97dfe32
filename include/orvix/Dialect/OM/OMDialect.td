//===- OMDialect.td - The om dialect -----------------------*- tablegen -*-===//
#ifndef ORVIX_DIALECT_OM_OMDIALECT_TD
#define ORVIX_DIALECT_OM_OMDIALECT_TD

include "mlir/IR/OpBase.td"

def OMDialect : Dialect {
  let name = "om";
  let cppNamespace = "::orvix::om";
  let summary = "An object model of design metadata";
  let description = [{
    Classes with parameters and named fields describe metadata that travels
    with a design. They produce no Verilog; their names are reserved so that
    no emitted identifier collides with them.
  }];
}

class OMOp<string mnemonic, list<Trait> traits = []>
    : Op<OMDialect, mnemonic, traits>;

#endif // ORVIX_DIALECT_OM_OMDIALECT_TD

//===- SVDialect.td - The sv dialect -----------------------*- tablegen -*-===//
#ifndef ORVIX_DIALECT_SV_SVDIALECT_TD
#define ORVIX_DIALECT_SV_SVDIALECT_TD

include "mlir/IR/OpBase.td"

def SVDialect : Dialect {
  let name = "sv";
  let cppNamespace = "::orvix::sv";
  let summary = "SystemVerilog constructs: declarations, processes, "
                "preprocessor text, verification and interfaces";
  let description = [{
    The sv dialect holds the constructs of SystemVerilog that have no
    structural counterpart in the hw dialect: nets and variables, procedural
    blocks and their statements, preprocessor directives and verbatim text,
    generate constructs, assertions, simulation tasks, interfaces, binds and
    functions. Its operations map one to one onto Verilog text.
  }];
  let dependentDialects = ["::orvix::hw::HWDialect"];
  let useDefaultTypePrinterParser = 1;
  let useDefaultAttributePrinterParser = 1;
  let hasOperationAttrVerify = 1;
  let extraClassDeclaration = [{
    void registerTypes();
    void registerAttributes();
  }];
}

//===----------------------------------------------------------------------===//
// Traits
//===----------------------------------------------------------------------===//

/// The regions of the operation hold procedural code (statements of an
/// always, initial or function body).
def ProceduralRegion : NativeOpTrait<"ProceduralRegion"> {
  let cppNamespace = "::orvix::sv";
}

/// The operation is a procedural statement: its parent must have the
/// ProceduralRegion trait.
def ProceduralOp : NativeOpTrait<"ProceduralOp"> {
  let cppNamespace = "::orvix::sv";
}

/// The operation may only appear outside procedural code.
def NonProceduralOp : NativeOpTrait<"NonProceduralOp"> {
  let cppNamespace = "::orvix::sv";
}

/// Base class of every sv operation.
class SVOp<string mnemonic, list<Trait> traits = []>
    : Op<SVDialect, mnemonic, traits>;

#endif // ORVIX_DIALECT_SV_SVDIALECT_TD

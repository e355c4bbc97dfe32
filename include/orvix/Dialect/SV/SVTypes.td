//===- SVTypes.td - Types of the sv dialect ----------------*- tablegen -*-===//
#ifndef ORVIX_DIALECT_SV_SVTYPES_TD
#define ORVIX_DIALECT_SV_SVTYPES_TD

include "orvix/Dialect/SV/SVDialect.td"
include "mlir/IR/AttrTypeBase.td"

class SVTypeDef<string name, string typeMnemonic, list<Trait> traits = []>
    : TypeDef<SVDialect, name, traits> {
  let mnemonic = typeMnemonic;
}

def SVInterfaceTypeImpl : SVTypeDef<"Interface", "interface"> {
  let summary = "an instance of an sv.interface";
  let parameters = (ins "::mlir::FlatSymbolRefAttr":$interface);
  let assemblyFormat = "`<` $interface `>`";
}

def SVModportTypeImpl : SVTypeDef<"Modport", "modport"> {
  let summary = "a modport of an interface: @Interface::@modport";
  let parameters = (ins "::mlir::SymbolRefAttr":$modport);
  let assemblyFormat = "`<` $modport `>`";
  let genVerifyDecl = 1;
}

def SVUnpackedOpenArrayTypeImpl : SVTypeDef<"UnpackedOpenArray", "open_uarray"> {
  let summary = "an unpacked array of unknown size, as in a DPI argument";
  let parameters = (ins "::mlir::Type":$elementType);
  let assemblyFormat = "`<` $elementType `>`";
}

def InterfaceType : DialectType<SVDialect,
    CPred<"::llvm::isa<::orvix::sv::InterfaceType>($_self)">,
    "an interface instance", "::orvix::sv::InterfaceType">;
def ModportType : DialectType<SVDialect,
    CPred<"::llvm::isa<::orvix::sv::ModportType>($_self)">,
    "an interface modport", "::orvix::sv::ModportType">;
def UnpackedOpenArrayType : DialectType<SVDialect,
    CPred<"::llvm::isa<::orvix::sv::UnpackedOpenArrayType>($_self)">,
    "an unpacked open array", "::orvix::sv::UnpackedOpenArrayType">;

#endif // ORVIX_DIALECT_SV_SVTYPES_TD

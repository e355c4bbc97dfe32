//===- SVAttributes.td - Attributes of the sv dialect ------*- tablegen -*-===//
#ifndef ORVIX_DIALECT_SV_SVATTRIBUTES_TD
#define ORVIX_DIALECT_SV_SVATTRIBUTES_TD

include "orvix/Dialect/SV/SVDialect.td"
include "orvix/Dialect/SV/SVEnums.td"
include "mlir/IR/AttrTypeBase.td"
include "mlir/IR/EnumAttr.td"
include "mlir/IR/BuiltinAttributeInterfaces.td"

class SVAttrDef<string name, string attrMnemonic, list<Trait> traits = []>
    : AttrDef<SVDialect, name, traits> {
  let mnemonic = attrMnemonic;
}

def SVAttributeAttr : SVAttrDef<"SVAttribute", "attribute"> {
  let summary = "a SystemVerilog attribute instance: (* name = expr *)";
  let description = [{
    One attribute of a SystemVerilog attribute instance. Operations carry a
    list of them in the discardable attribute "sv.attributes". With
    `emitAsComment` the attribute is printed as a comment instead.

        #sv.attribute<"keep">
        #sv.attribute<"keep" = "\"true\"">
        #sv.attribute<"full_case", emitAsComment>
  }];
  let parameters = (ins "::mlir::StringAttr":$name,
                        OptionalParameter<"::mlir::StringAttr">:$expression,
                        "::mlir::BoolAttr":$emitAsComment);
  let hasCustomAssemblyFormat = 1;
  let skipDefaultBuilders = 1;
  let builders = [
    AttrBuilder<(ins "::llvm::StringRef":$name,
                     CArg<"bool", "false">:$emitAsComment), [{
      return $_get($_ctxt, ::mlir::StringAttr::get($_ctxt, name),
                   ::mlir::StringAttr(),
                   ::mlir::BoolAttr::get($_ctxt, emitAsComment));
    }]>,
    AttrBuilder<(ins "::llvm::StringRef":$name, "::llvm::StringRef":$expression,
                     CArg<"bool", "false">:$emitAsComment), [{
      return $_get($_ctxt, ::mlir::StringAttr::get($_ctxt, name),
                   ::mlir::StringAttr::get($_ctxt, expression),
                   ::mlir::BoolAttr::get($_ctxt, emitAsComment));
    }]>,
    AttrBuilder<(ins "::mlir::StringAttr":$name,
                     "::mlir::StringAttr":$expression,
                     "::mlir::BoolAttr":$emitAsComment), [{
      return $_get($_ctxt, name, expression, emitAsComment);
    }]>
  ];
}

def MacroIdentAttr : SVAttrDef<"MacroIdent", "macro.ident"> {
  let summary = "a reference to a macro declared by sv.macro.decl";
  let parameters = (ins "::mlir::FlatSymbolRefAttr":$ident);
  let assemblyFormat = "`<` $ident `>`";
  let builders = [
    AttrBuilder<(ins "::llvm::StringRef":$name), [{
      return $_get($_ctxt, ::mlir::FlatSymbolRefAttr::get($_ctxt, name));
    }]>
  ];
  let extraClassDeclaration = [{
    ::llvm::StringRef getName() const { return getIdent().getValue(); }
  }];
}

def ModportDirectionAttr
    : EnumAttr<SVDialect, ModportDirectionEnum, "modport_direction"> {
  let assemblyFormat = "`<` $value `>`";
}

def ModportStructAttr : SVAttrDef<"ModportStruct", "mod_port"> {
  let summary = "one signal of a modport with its direction";
  let parameters = (ins "::orvix::sv::ModportDirectionAttr":$direction,
                        "::mlir::FlatSymbolRefAttr":$signal);
  let assemblyFormat = "`<` custom<ModportDirection>($direction) $signal `>`";
}

def CaseExprPatternAttr : SVAttrDef<"CaseExprPattern", "case_expr_pattern"> {
  let summary = "marks a case item whose pattern is a case-value operand";
}

//===----------------------------------------------------------------------===//
// Attributes of the hw dialect used by sv operations, named by C++ class.
//===----------------------------------------------------------------------===//

class HWAttrOfClass<string cls, string desc>
    : Attr<CPred<"::llvm::isa<::orvix::hw::" # cls # ">($_self)">, desc> {
  let storageType = "::orvix::hw::" # cls;
  let returnType = "::orvix::hw::" # cls;
  let convertFromStorage = "$_self";
}

def SVInnerSymAttr : HWAttrOfClass<"InnerSymAttr", "an inner symbol">;
def SVInnerRefAttr : HWAttrOfClass<"InnerRefAttr", "an inner reference">;
def SVOutputFileAttr : HWAttrOfClass<"OutputFileAttr", "an output file">;

/// A typed attribute for a parameter value: an integer or a parameter
/// expression of the hw dialect.
def ParamValueAttr : Attr<CPred<"::llvm::isa<::mlir::TypedAttr>($_self)">,
                          "a typed parameter value"> {
  let storageType = "::mlir::TypedAttr";
  let returnType = "::mlir::TypedAttr";
  let convertFromStorage = "$_self";
}

#endif // ORVIX_DIALECT_SV_SVATTRIBUTES_TD

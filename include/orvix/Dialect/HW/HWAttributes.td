//===- HWAttributes.td - Attributes of the hw dialect ------*- tablegen -*-===//
#ifndef ORVIX_DIALECT_HW_HWATTRIBUTES_TD
#define ORVIX_DIALECT_HW_HWATTRIBUTES_TD

include "orvix/Dialect/HW/HWDialect.td"
include "mlir/IR/AttrTypeBase.td"
include "mlir/IR/BuiltinAttributeInterfaces.td"

class HWAttr<string name, list<Trait> traits = []>
    : AttrDef<HWDialect, name, traits> {
  let hasCustomAssemblyFormat = 1;
}

//===----------------------------------------------------------------------===//
// Output files
//===----------------------------------------------------------------------===//

def OutputFileAttr : HWAttr<"OutputFile"> {
  let mnemonic = "output_file";
  let summary = "the file (or directory, when ending in '/') an op goes to";
  let parameters = (ins "::mlir::StringAttr":$filename,
                        "bool":$excludeFromFilelist,
                        "bool":$includeReplicatedOps);
  let builders = [
    AttrBuilderWithInferredContext<(ins "::mlir::StringAttr":$filename,
                                        "bool":$excludeFromFilelist,
                                        "bool":$includeReplicatedOps), [{
      return $_get(filename.getContext(), filename, excludeFromFilelist,
                   includeReplicatedOps);
    }]>
  ];
  let extraClassDeclaration = [{
    /// A file attribute; the name is normalised (no "./", no "a/../").
    static OutputFileAttr getFromFilename(::mlir::MLIRContext *context,
                                          const ::llvm::Twine &filename,
                                          bool excludeFromFilelist = false,
                                          bool includeReplicatedOps = false);
    /// `directory` joined with `filename`; an absolute `filename` wins.
    static OutputFileAttr
    getFromDirectoryAndFilename(::mlir::MLIRContext *context,
                                const ::llvm::Twine &directory,
                                const ::llvm::Twine &filename,
                                bool excludeFromFilelist = false,
                                bool includeReplicatedOps = false);
    /// A directory attribute: a trailing '/' is added when missing.
    static OutputFileAttr getAsDirectory(::mlir::MLIRContext *context,
                                         const ::llvm::Twine &directory,
                                         bool excludeFromFilelist = false,
                                         bool includeReplicatedOps = false);
    /// True when the name ends in a path separator.
    bool isDirectory() const;
    /// The directory part, with its trailing separator ("" when none).
    ::llvm::StringRef getDirectory() const;
  }];
}

//===----------------------------------------------------------------------===//
// Inner symbols
//===----------------------------------------------------------------------===//

def InnerRefAttr : HWAttr<"InnerRef"> {
  let mnemonic = "innerNameRef";
  let summary = "a reference to an inner symbol of a module: @module::@name";
  let parameters = (ins "::mlir::StringAttr":$moduleRef,
                        "::mlir::StringAttr":$name);
  let builders = [
    AttrBuilderWithInferredContext<(ins "::mlir::StringAttr":$module,
                                        "::mlir::StringAttr":$name), [{
      return $_get(module.getContext(), module, name);
    }]>
  ];
  let extraClassDeclaration = [{
    /// The name of the module that holds the symbol.
    ::mlir::StringAttr getModule() const { return getModuleRef(); }
    ::mlir::FlatSymbolRefAttr getModuleSymbolRef() const {
      return ::mlir::FlatSymbolRefAttr::get(getModuleRef());
    }
  }];
}

def InnerSymPropertiesAttr : HWAttr<"InnerSymProperties"> {
  let mnemonic = "innerSymProps";
  let summary = "one inner symbol: name, field id and visibility";
  let parameters = (ins "::mlir::StringAttr":$name,
                        "uint64_t":$fieldID,
                        "::mlir::StringAttr":$symVisibility);
  let builders = [
    AttrBuilderWithInferredContext<(ins "::mlir::StringAttr":$name), [{
      return $_get(name.getContext(), name, 0,
                   ::mlir::StringAttr::get(name.getContext(), "public"));
    }]>
  ];
  let genVerifyDecl = 1;
}

def InnerSymAttr : HWAttr<"InnerSym"> {
  let mnemonic = "innerSym";
  let summary = "the inner symbols of an op or port, one per field id";
  let parameters = (ins
    ArrayRefParameter<"InnerSymPropertiesAttr", "properties">:$props);
  let builders = [
    AttrBuilderWithInferredContext<(ins "::mlir::StringAttr":$sym), [{
      return $_get(sym.getContext(), InnerSymPropertiesAttr::get(sym));
    }]>,
    AttrBuilder<(ins), [{
      return $_get($_ctxt, ::llvm::ArrayRef<InnerSymPropertiesAttr>());
    }]>
  ];
  let genVerifyDecl = 1;
  let extraClassDeclaration = [{
    /// The symbol on field 0 (the whole value), or null.
    ::mlir::StringAttr getSymName() const { return getSymIfExists(0); }
    /// The symbol on `fieldID`, or null.
    ::mlir::StringAttr getSymIfExists(uint64_t fieldID) const;
    size_t size() const { return getProps().size(); }
    bool empty() const { return getProps().empty(); }
    auto begin() const { return getProps().begin(); }
    auto end() const { return getProps().end(); }
    /// This attribute without the symbol on `fieldID`.
    InnerSymAttr erase(uint64_t fieldID) const;
  }];
}

//===----------------------------------------------------------------------===//
// Enum fields
//===----------------------------------------------------------------------===//

def EnumFieldAttr : HWAttr<"EnumField"> {
  let mnemonic = "enum.field";
  let summary = "one constant of an enum type";
  let parameters = (ins "::mlir::StringAttr":$field, "::mlir::TypeAttr":$type);
  let genVerifyDecl = 1;
  let extraClassDeclaration = [{
    /// The field `value` of the enum `type` (through aliases); reports an
    /// error at `loc` and returns null when `type` has no such field.
    static EnumFieldAttr get(::mlir::Location loc, ::mlir::StringAttr value,
                             ::mlir::Type type);
  }];
}

//===----------------------------------------------------------------------===//
// Parameters
//===----------------------------------------------------------------------===//

def ParamDeclAttr : HWAttr<"ParamDecl"> {
  let mnemonic = "param.decl";
  let summary = "a module parameter: name, type and optional default value";
  let parameters = (ins "::mlir::StringAttr":$name,
                        "::mlir::Type":$type,
                        "::mlir::Attribute":$value);
  let builders = [
    AttrBuilderWithInferredContext<(ins "::mlir::StringAttr":$name,
                                        "::mlir::Type":$type), [{
      return $_get(name.getContext(), name, type, ::mlir::Attribute());
    }]>,
    AttrBuilderWithInferredContext<(ins "::mlir::StringAttr":$name,
                                        "::mlir::TypedAttr":$value), [{
      return $_get(name.getContext(), name, value.getType(), value);
    }]>
  ];
  let extraClassDeclaration = [{
    /// Parses and prints `name: type [= value]` (without the mnemonic),
    /// as module headers write their parameters.
    static ParamDeclAttr parseBody(::mlir::AsmParser &parser);
    void printBody(::mlir::AsmPrinter &printer) const;
  }];
}

def ParamDeclRefAttr : HWAttr<"ParamDeclRef", [TypedAttrInterface]> {
  let mnemonic = "param.decl.ref";
  let summary = "a reference to a parameter of the enclosing module";
  let parameters = (ins "::mlir::StringAttr":$name,
                        AttributeSelfTypeParameter<"">:$type);
  let builders = [
    AttrBuilderWithInferredContext<(ins "::mlir::StringAttr":$name,
                                        "::mlir::Type":$type), [{
      return $_get(name.getContext(), name, type);
    }]>
  ];
}

def ParamVerbatimAttr : HWAttr<"ParamVerbatim", [TypedAttrInterface]> {
  let mnemonic = "param.verbatim";
  let summary = "parameter text printed as it is";
  let parameters = (ins "::mlir::StringAttr":$value,
                        AttributeSelfTypeParameter<"">:$type);
  let builders = [
    AttrBuilderWithInferredContext<(ins "::mlir::StringAttr":$value,
                                        "::mlir::Type":$type), [{
      return $_get(value.getContext(), value, type);
    }]>
  ];
}

def ParamExprAttr : HWAttr<"ParamExpr", [TypedAttrInterface]> {
  let mnemonic = "param.expr";
  let summary = "an expression over parameter values";
  let parameters = (ins "::orvix::hw::PEO":$opcode,
                        ArrayRefParameter<"::mlir::TypedAttr">:$operands,
                        AttributeSelfTypeParameter<"">:$type);
  let skipDefaultBuilders = 1;
  let extraClassDeclaration = [{
    /// Builds `opcode(operands)` in canonical form. Constant operands fold;
    /// the result may therefore be an IntegerAttr (or StringAttr), not a
    /// ParamExprAttr.
    static ::mlir::TypedAttr get(PEO opcode,
                                 ::llvm::ArrayRef<::mlir::TypedAttr> operands);
    /// Builds the expression as it is, without canonicalisation.
    static ParamExprAttr getRaw(PEO opcode,
                                ::llvm::ArrayRef<::mlir::TypedAttr> operands);
    /// Parses `<operand, ...>` of an expression whose opcode came with the
    /// mnemonic (`#hw.param.expr.add<...> : i32`).
    static ::mlir::Attribute parseWithOpcode(::mlir::AsmParser &parser,
                                             PEO opcode, ::mlir::Type type);
  }];
}

#endif // ORVIX_DIALECT_HW_HWATTRIBUTES_TD

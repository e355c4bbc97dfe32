//===- HWStructure.td - Modules, instances and paths -------*- tablegen -*-===//
#ifndef ORVIX_DIALECT_HW_HWSTRUCTURE_TD
#define ORVIX_DIALECT_HW_HWSTRUCTURE_TD

include "orvix/Dialect/HW/HWDialect.td"
include "orvix/Dialect/HW/HWAttributes.td"
include "orvix/Dialect/HW/HWTypes.td"
include "orvix/Dialect/HW/HWOpInterfaces.td"
include "mlir/IR/OpAsmInterface.td"
include "mlir/IR/RegionKindInterface.td"
include "mlir/IR/SymbolInterfaces.td"
include "mlir/Interfaces/SideEffectInterfaces.td"
include "mlir/Interfaces/ControlFlowInterfaces.td"

/// What every module-like operation stores about its ports.
class HWModuleOpBase<string mnemonic, list<Trait> traits = []>
    : HWOp<mnemonic, traits # [
        HWModuleLike, PortList, Symbol,
        IsolatedFromAbove]> {
  let hasCustomAssemblyFormat = 1;
  let hasVerifier = 1;
  code moduleClassDeclaration = [{
    /// The module type's ports with their attributes and locations.
    ::orvix::hw::ModulePortInfo getPortList();
    ::orvix::hw::PortInfo getPort(size_t index);
    size_t getNumPorts() { return getModuleType().getNumPorts(); }
    size_t getNumInputPorts() { return getModuleType().getNumInputs(); }
    size_t getNumOutputPorts() { return getModuleType().getNumOutputs(); }
    ::orvix::hw::ModuleType getHWModuleType() { return getModuleType(); }
    void setHWModuleType(::orvix::hw::ModuleType type) {
      setModuleType(type);
    }
    ::llvm::SmallVector<::mlir::Attribute> getAllPortAttrs();
    void setAllPortAttrs(::llvm::ArrayRef<::mlir::Attribute> attrs);
    void removeAllPortAttrs();
    ::llvm::SmallVector<::mlir::Location> getAllPortLocs();
  }];
}

def HWModuleOp : HWModuleOpBase<"module", [
    HWEmittableModuleLike,
    SingleBlockImplicitTerminator<"OutputOp">,
    HasOnlyGraphRegion, RegionKindInterface,
    DeclareOpInterfaceMethods<SymbolUserOpInterface>,
    DeclareOpInterfaceMethods<OpAsmOpInterface,
                              ["getAsmBlockArgumentNames"]>]> {
  let summary = "a hardware module with a body";
  let description = [{
    The body is a graph region: values may be used before they are defined.
    Its block arguments are the input (and inout) ports in order; the
    operands of the terminating `hw.output` are the output ports.

        hw.module @Adder<W: i32 = 8>(in %a : i8, in %b : i8, out sum : i8) {
          %s = comb.add %a, %b : i8
          hw.output %s : i8
        }
  }];
  let arguments = (ins SymbolNameAttr:$sym_name,
                       TypeAttrOf<HWModuleTypeImpl>:$module_type,
                       OptionalAttr<ArrayAttr>:$per_port_attrs,
                       OptionalAttr<LocationArrayAttr>:$result_locs,
                       DefaultValuedAttr<ArrayAttr, "{}">:$parameters,
                       OptionalAttr<StrAttr>:$comment,
                       OptionalAttr<StrAttr>:$sym_visibility,
                       OptionalAttr<OutputFileAttr>:$output_file);
  let regions = (region SizedRegion<1>:$body);
  let skipDefaultBuilders = 1;
  let builders = [
    OpBuilder<(ins "::mlir::StringAttr":$name,
                   "const ::orvix::hw::ModulePortInfo &":$ports,
                   CArg<"::mlir::ArrayAttr", "{}">:$parameters,
                   CArg<"::mlir::StringAttr", "{}">:$comment)>,
    OpBuilder<(ins "::mlir::StringAttr":$name,
                   "::llvm::ArrayRef<::orvix::hw::PortInfo>":$ports,
                   CArg<"::mlir::ArrayAttr", "{}">:$parameters)>
  ];
  let extraClassDeclaration = moduleClassDeclaration # [{
    ::mlir::Block *getBodyBlock() { return &getBody().front(); }
    /// The `hw.output` that ends the body.
    OutputOp getOutputOp();
    ::mlir::Block::BlockArgListType getArguments() {
      return getBodyBlock()->getArguments();
    }
    ::mlir::BlockArgument getArgumentForInput(size_t inputId) {
      return getBodyBlock()->getArgument(inputId);
    }
    static ::mlir::RegionKind getRegionKind(unsigned index) {
      return ::mlir::RegionKind::Graph;
    }
  }];
}

def HWModuleExternOp : HWModuleOpBase<"module.extern"> {
  let summary = "a module defined elsewhere";
  let arguments = (ins SymbolNameAttr:$sym_name,
                       TypeAttrOf<HWModuleTypeImpl>:$module_type,
                       OptionalAttr<ArrayAttr>:$per_port_attrs,
                       OptionalAttr<LocationArrayAttr>:$port_locs,
                       DefaultValuedAttr<ArrayAttr, "{}">:$parameters,
                       OptionalAttr<StrAttr>:$verilogName,
                       OptionalAttr<StrAttr>:$sym_visibility);
  let skipDefaultBuilders = 1;
  let builders = [
    OpBuilder<(ins "::mlir::StringAttr":$name,
                   "const ::orvix::hw::ModulePortInfo &":$ports,
                   CArg<"::llvm::StringRef", "{}">:$verilogName,
                   CArg<"::mlir::ArrayAttr", "{}">:$parameters)>
  ];
  let extraClassDeclaration = moduleClassDeclaration;
}

def HWModuleGeneratedOp : HWModuleOpBase<"module.generated", [
    DeclareOpInterfaceMethods<SymbolUserOpInterface>]> {
  let summary = "a module produced by a generator";
  let arguments = (ins SymbolNameAttr:$sym_name,
                       FlatSymbolRefAttr:$generatorKind,
                       TypeAttrOf<HWModuleTypeImpl>:$module_type,
                       OptionalAttr<ArrayAttr>:$per_port_attrs,
                       OptionalAttr<LocationArrayAttr>:$port_locs,
                       DefaultValuedAttr<ArrayAttr, "{}">:$parameters,
                       OptionalAttr<StrAttr>:$verilogName,
                       OptionalAttr<StrAttr>:$sym_visibility);
  let skipDefaultBuilders = 1;
  let builders = [
    OpBuilder<(ins "::mlir::FlatSymbolRefAttr":$generatorKind,
                   "::mlir::StringAttr":$name,
                   "const ::orvix::hw::ModulePortInfo &":$ports,
                   CArg<"::llvm::StringRef", "{}">:$verilogName,
                   CArg<"::mlir::ArrayAttr", "{}">:$parameters)>
  ];
  let extraClassDeclaration = moduleClassDeclaration # [{
    /// The name in Verilog: the "verilogName" attribute, else the symbol.
    ::mlir::StringAttr getVerilogModuleNameAttr();
    ::llvm::StringRef getVerilogModuleName() {
      return getVerilogModuleNameAttr().getValue();
    }
    /// The schema named by the generator kind, or null.
    ::mlir::Operation *getGeneratorKindOp();
  }];
}

def HWGeneratorSchemaOp : HWOp<"generator.schema", [
    Symbol, HasParent<"::mlir::ModuleOp">]> {
  let summary = "the attributes a generator requires";
  let arguments = (ins SymbolNameAttr:$sym_name, StrAttr:$descriptor,
                       StrArrayAttr:$requiredAttrs);
  let assemblyFormat = [{
    $sym_name `,` $descriptor `,` $requiredAttrs attr-dict
  }];
}

def InstanceOp : HWOp<"instance", [
    HWInstanceLike, InnerSymbolOpInterface,
    DeclareOpInterfaceMethods<SymbolUserOpInterface>,
    DeclareOpInterfaceMethods<OpAsmOpInterface, ["getAsmResultNames"]>]> {
  let summary = "an instance of a module";
  let description = [{
        %sum = hw.instance "u0" @Adder<W: i32 = 4>(a: %x: i8, b: %y: i8)
                 -> (sum: i8)
  }];
  let arguments = (ins StrAttr:$instanceName,
                       FlatSymbolRefAttr:$moduleName,
                       Variadic<AnyType>:$inputs,
                       StrArrayAttr:$argNames,
                       StrArrayAttr:$resultNames,
                       DefaultValuedAttr<ArrayAttr, "{}">:$parameters,
                       OptionalAttr<InnerSymAttr>:$inner_sym,
                       UnitAttr:$doNotPrint);
  let results = (outs Variadic<AnyType>:$results);
  let hasCustomAssemblyFormat = 1;
  let hasVerifier = 1;
  let builders = [
    OpBuilder<(ins "::mlir::Operation *":$module, "::mlir::StringAttr":$name,
                   "::mlir::ValueRange":$inputs,
                   CArg<"::mlir::ArrayAttr", "{}">:$parameters,
                   CArg<"::orvix::hw::InnerSymAttr", "{}">:$innerSym)>
  ];
  let extraClassDeclaration = [{
    /// The instantiated module, found in the symbol table around the op.
    ::mlir::Operation *getReferencedModule();
    /// The instantiated module, found through `cache`.
    ::mlir::Operation *getReferencedModule(const HWSymbolCache &cache);
    ::mlir::Operation *getReferencedModule(const HWSymbolCache *cache) {
      return cache ? getReferencedModule(*cache) : getReferencedModule();
    }
    ::mlir::StringAttr getReferencedModuleNameAttr() {
      return getModuleNameAttr().getAttr();
    }
    ::llvm::StringRef getReferencedModuleName() { return getModuleName(); }
    ::mlir::StringAttr getInputName(size_t index);
    ::mlir::StringAttr getOutputName(size_t index);
    /// The connected values in the order of `ports` (a port list of the
    /// module): operands for inputs and inouts, results for outputs.
    ::llvm::SmallVector<::mlir::Value>
    getValues(const ::orvix::hw::ModulePortInfo &ports);
    /// The port list of the instance itself.
    ::orvix::hw::ModulePortInfo getPortList();
  }];
}

def OutputOp : HWOp<"output", [Terminator, HasParent<"HWModuleOp">, Pure,
                               ReturnLike]> {
  let summary = "the values of a module's output ports";
  let arguments = (ins Variadic<AnyType>:$outputs);
  let builders = [OpBuilder<(ins), [{
    build($_builder, $_state, ::mlir::ValueRange());
  }]>];
  let assemblyFormat = "attr-dict ($outputs^ `:` type($outputs))?";
  let hasVerifier = 1;
}

def HierPathOp : HWOp<"hierpath", [
    Symbol, HasParent<"::mlir::ModuleOp">,
    DeclareOpInterfaceMethods<SymbolUserOpInterface>]> {
  let summary = "a hierarchical path through instances to a target";
  let description = [{
        hw.hierpath @path [@Top::@u0, @Mid::@w]
    Every element but the last is an inner reference to an instance; the last
    names the target, an inner reference or a module.
  }];
  let arguments = (ins SymbolNameAttr:$sym_name, ArrayAttr:$namepath,
                       OptionalAttr<StrAttr>:$sym_visibility);
  let hasCustomAssemblyFormat = 1;
  let hasVerifier = 1;
  let extraClassDeclaration = [{
    /// The module the path starts in.
    ::mlir::StringAttr root();
    /// The module that holds the target.
    ::mlir::StringAttr leafMod();
    /// The inner symbol of the target, or null when the path ends at a module.
    ::mlir::StringAttr ref();
    bool isModule() { return !ref(); }
    bool isComponent() { return (bool)ref(); }
  }];
}

#endif // ORVIX_DIALECT_HW_HWSTRUCTURE_TD

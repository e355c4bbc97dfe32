//===- SVFunctions.td - Functions, DPI and verbatim modules -*- tablegen -*-===//
#ifndef ORVIX_DIALECT_SV_SVFUNCTIONS_TD
#define ORVIX_DIALECT_SV_SVFUNCTIONS_TD

include "orvix/Dialect/SV/SVDialect.td"
include "orvix/Dialect/SV/SVAttributes.td"
include "orvix/Dialect/HW/HWTypes.td"
include "orvix/Dialect/HW/HWOpInterfaces.td"
include "mlir/IR/OpAsmInterface.td"
include "mlir/IR/SymbolInterfaces.td"
include "mlir/Interfaces/CallInterfaces.td"
include "mlir/Interfaces/ControlFlowInterfaces.td"
include "mlir/Interfaces/SideEffectInterfaces.td"

def FuncOp : SVOp<"func", [
    IsolatedFromAbove, ProceduralRegion,
    DeclareOpInterfaceMethods<HWModuleLike>,
    DeclareOpInterfaceMethods<PortList>,
    HWEmittableModuleLike,
    DeclareOpInterfaceMethods<OpAsmOpInterface,
                              ["getAsmBlockArgumentNames"]>,
    HasParent<"::mlir::ModuleOp">]> {
  let summary = "a SystemVerilog function, or its declaration without body";
  let description = [{
    Inputs are the body's arguments; outputs are the operands of sv.return.
    At most one output, marked with the port attribute
    "sv.func.explicitly_returned", is the function's return value; the others
    are output arguments.

        sv.func @add(in %a : i8, in %b : i8,
                     out sum : i8 {sv.func.explicitly_returned}) {
          %s = comb.add %a, %b : i8
          sv.return %s : i8
        }
        sv.func private @ext(in %x : i32, out y : i32)
  }];
  let arguments = (ins SymbolNameAttr:$sym_name,
                       OptionalAttr<StrAttr>:$sym_visibility,
                       TypeAttrOf<ModuleType>:$module_type,
                       OptionalAttr<DictArrayAttr>:$per_port_attrs,
                       OptionalAttr<LocationArrayAttr>:$port_locs,
                       OptionalAttr<StrAttr>:$verilogName);
  let regions = (region AnyRegion:$body);
  let hasCustomAssemblyFormat = 1;
  let hasVerifier = 1;
  let hasRegionVerifier = 1;
  let skipDefaultBuilders = 1;
  let builders = [
    OpBuilder<(ins "::mlir::StringAttr":$name,
                   "::llvm::ArrayRef<::orvix::hw::PortInfo>":$ports,
                   CArg<"bool", "true">:$withBody)>
  ];
  let extraClassDeclaration = [{
    static ::llvm::StringRef getExplicitlyReturnedAttrName() {
      return "sv.func.explicitly_returned";
    }
    /// True for a declaration without body.
    bool isDeclaration() { return getBody().empty(); }
    ::mlir::Block *getBodyBlock() {
      return getBody().empty() ? nullptr : &getBody().front();
    }
    /// The type of the explicitly returned output, or null.
    ::mlir::Type getExplicitlyReturnedType();
    /// The index among the outputs of the explicitly returned one, if any.
    std::optional<size_t> getExplicitlyReturnedOutputIndex();
    /// The ports; with `excludeExplicitReturn` without the explicitly
    /// returned output.
    ::orvix::hw::ModulePortInfo getPortList(bool excludeExplicitReturn);
  }];
}

def ReturnOp : SVOp<"return", [Pure, ReturnLike, Terminator,
                               HasParent<"::orvix::sv::FuncOp">]> {
  let summary = "ends a function with the values of its outputs";
  let arguments = (ins Variadic<AnyType>:$operands);
  let assemblyFormat = "attr-dict ($operands^ `:` qualified(type($operands)))?";
  let hasVerifier = 1;
  let builders = [OpBuilder<(ins), [{ build($_builder, $_state, {}); }]>];
}

class FuncCallBase<string mnemonic, list<Trait> traits>
    : SVOp<mnemonic, traits # [
        CallOpInterface, DeclareOpInterfaceMethods<SymbolUserOpInterface>]> {
  let description = [{
    Each output of the callee is one result, in port order.

        %r = sv.func.call @add(%x, %y) : (i8, i8) -> i8
  }];
  let arguments = (ins FlatSymbolRefAttr:$callee, Variadic<AnyType>:$inputs,
                       OptionalAttr<DictArrayAttr>:$arg_attrs,
                       OptionalAttr<DictArrayAttr>:$res_attrs);
  let results = (outs Variadic<AnyType>);
  let assemblyFormat = [{
    $callee `(` $inputs `)` attr-dict `:` functional-type($inputs, results)
  }];
  let extraClassDeclaration = [{
    ::mlir::CallInterfaceCallable getCallableForCallee() {
      return getCalleeAttr();
    }
    void setCalleeFromCallable(::mlir::CallInterfaceCallable callee) {
      (*this)->setAttr("callee", ::llvm::cast<::mlir::SymbolRefAttr>(callee));
    }
    ::mlir::Operation::operand_range getArgOperands() { return getInputs(); }
    ::mlir::MutableOperandRange getArgOperandsMutable() {
      return getInputsMutable();
    }
    /// The result carrying the callee's explicitly returned output, or null.
    ::mlir::Value getExplicitlyReturnedValue(FuncOp callee);
    /// The called function, through `cache` when given.
    FuncOp getReferencedFunction(const ::orvix::hw::HWSymbolCache *cache);
  }];
}

def FuncCallOp : FuncCallBase<"func.call", [NonProceduralOp]> {
  let summary = "a function call outside procedural code";
}

def FuncCallProceduralOp : FuncCallBase<"func.call.procedural",
                                        [ProceduralOp]> {
  let summary = "a function call inside procedural code";
}

def FuncDPIImportOp : SVOp<"func.dpi.import", [
    HasParent<"::mlir::ModuleOp">,
    DeclareOpInterfaceMethods<SymbolUserOpInterface>]> {
  let summary = "import \"DPI-C\" function ...";
  let description = [{
        sv.func.dpi.import linkage "c_add" @add
  }];
  let arguments = (ins FlatSymbolRefAttr:$callee,
                       OptionalAttr<StrAttr>:$linkage_name);
  let assemblyFormat = "(`linkage` $linkage_name^)? $callee attr-dict";
}

def SVVerbatimModuleOp : SVOp<"verbatim.module", [
    HasParent<"::mlir::ModuleOp">,
    DeclareOpInterfaceMethods<HWModuleLike>,
    DeclareOpInterfaceMethods<PortList>,
    DeclareOpInterfaceMethods<SymbolUserOpInterface>]> {
  let summary = "a module whose text is a verbatim source";
  let description = [{
    Instances see it as an external module; its text comes from the
    sv.verbatim.source it names.

        sv.verbatim.module @Blackbox(in a : i1, out b : i1) source @text
  }];
  let arguments = (ins SymbolNameAttr:$sym_name,
                       TypeAttrOf<ModuleType>:$module_type,
                       OptionalAttr<DictArrayAttr>:$per_port_attrs,
                       OptionalAttr<LocationArrayAttr>:$port_locs,
                       DefaultValuedAttr<ArrayAttr, "{}">:$parameters,
                       OptionalAttr<FlatSymbolRefAttr>:$source,
                       OptionalAttr<StrAttr>:$verilogName);
  let hasCustomAssemblyFormat = 1;
}

#endif // ORVIX_DIALECT_SV_SVFUNCTIONS_TD

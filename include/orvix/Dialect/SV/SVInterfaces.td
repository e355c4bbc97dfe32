//===- SVInterfaces.td - Interfaces and binds --------------*- tablegen -*-===//
#ifndef ORVIX_DIALECT_SV_SVINTERFACES_TD
#define ORVIX_DIALECT_SV_SVINTERFACES_TD

include "orvix/Dialect/SV/SVDialect.td"
include "orvix/Dialect/SV/SVAttributes.td"
include "orvix/Dialect/SV/SVTypes.td"
include "orvix/Dialect/HW/HWTypes.td"
include "orvix/Dialect/HW/HWOpInterfaces.td"
include "mlir/IR/OpAsmInterface.td"
include "mlir/IR/RegionKindInterface.td"
include "mlir/IR/SymbolInterfaces.td"
include "mlir/Interfaces/SideEffectInterfaces.td"

def InterfaceOp : SVOp<"interface", [
    Symbol, SymbolTable, SingleBlock, NoTerminator, NonProceduralOp,
    DeclareOpInterfaceMethods<RegionKindInterface>]> {
  let summary = "interface NAME; signals and modports endinterface";
  let arguments = (ins SymbolNameAttr:$sym_name,
                       OptionalAttr<StrAttr>:$comment);
  let regions = (region SizedRegion<1>:$body);
  let assemblyFormat = "$sym_name custom<ImplicitBlock>($body) attr-dict";
  let builders = [
    OpBuilder<(ins "::llvm::StringRef":$name,
                   CArg<"::std::function<void()>", "{}">:$bodyCtor)>
  ];
  let extraClassDeclaration = [{
    ::mlir::Block *getBodyBlock() { return &getBody().front(); }
    /// The type of an instance of this interface.
    InterfaceType getInterfaceType();
    /// The type of one of its modports.
    ModportType getModportType(::llvm::StringRef modportName);
    /// The signal named `name`, or null.
    InterfaceSignalOp lookupSignal(::llvm::StringRef name);
  }];
}

def InterfaceSignalOp : SVOp<"interface.signal", [
    Symbol, HasParent<"::orvix::sv::InterfaceOp">]> {
  let summary = "a signal of an interface: type name;";
  let arguments = (ins SymbolNameAttr:$sym_name, TypeAttr:$type);
  let assemblyFormat = "$sym_name attr-dict `:` $type";
  let hasVerifier = 1;
}

def InterfaceModportOp : SVOp<"interface.modport", [
    Symbol, HasParent<"::orvix::sv::InterfaceOp">]> {
  let summary = "modport name(direction signal, ...);";
  let description = [{
        sv.interface.modport @sink (input @data, output @ready)
  }];
  let arguments = (ins SymbolNameAttr:$sym_name,
                       TypedArrayAttrBase<ModportStructAttr, "ports">:$ports);
  let assemblyFormat = "$sym_name custom<ModportPorts>($ports) attr-dict";
  let hasVerifier = 1;
}

def InterfaceInstanceOp : SVOp<"interface.instance", [
    NonProceduralOp,
    DeclareOpInterfaceMethods<SymbolUserOpInterface>,
    DeclareOpInterfaceMethods<OpAsmOpInterface, ["getAsmResultNames"]>,
    InnerSymbolOpInterface]> {
  let summary = "an instance of an interface: NAME inst();";
  let arguments = (ins StrAttr:$name,
                       OptionalAttr<SVInnerSymAttr>:$inner_sym,
                       UnitAttr:$doNotPrint);
  let results = (outs InterfaceType:$result);
  let hasCustomAssemblyFormat = 1;
  let extraClassDeclaration = [{
    /// The interface declaration, through `cache` when given.
    InterfaceOp getReferencedInterface(const ::orvix::hw::HWSymbolCache *cache);
  }];
}

def GetModportOp : SVOp<"modport.get", [
    Pure, DeclareOpInterfaceMethods<SymbolUserOpInterface>]> {
  let summary = "a modport of an interface instance: inst.modport";
  let arguments = (ins InterfaceType:$iface, FlatSymbolRefAttr:$field);
  let results = (outs ModportType:$result);
  let assemblyFormat = [{
    $iface $field attr-dict `:` qualified(type($iface)) `->`
    qualified(type($result))
  }];
  let extraClassDeclaration = [{
    /// The modport declaration, through `cache` when given.
    InterfaceModportOp getReferencedDecl(const ::orvix::hw::HWSymbolCache *cache);
  }];
}

def ReadInterfaceSignalOp : SVOp<"interface.signal.read", [
    Pure, DeclareOpInterfaceMethods<SymbolUserOpInterface>]> {
  let summary = "reads a signal of an interface instance: inst.signal";
  let arguments = (ins InterfaceType:$iface, FlatSymbolRefAttr:$signalName);
  let results = (outs HWValueType:$signalData);
  let assemblyFormat = [{
    $iface `(` $signalName `)` attr-dict `:` qualified(type($iface)) `->`
    qualified(type($signalData))
  }];
  let extraClassDeclaration = [{
    /// The signal declaration, through `cache` when given.
    InterfaceSignalOp getReferencedDecl(const ::orvix::hw::HWSymbolCache *cache);
  }];
}

def AssignInterfaceSignalOp : SVOp<"interface.signal.assign", [
    NonProceduralOp, DeclareOpInterfaceMethods<SymbolUserOpInterface>]> {
  let summary = "assign inst.signal = value;";
  let arguments = (ins InterfaceType:$iface, FlatSymbolRefAttr:$signalName,
                       HWValueType:$rhs);
  let assemblyFormat = [{
    $iface `(` $signalName `)` `=` $rhs
    attr-dict `:` qualified(type($iface)) `,` qualified(type($rhs))
  }];
  let extraClassDeclaration = [{
    InterfaceSignalOp getReferencedDecl(const ::orvix::hw::HWSymbolCache *cache);
  }];
}

def BindOp : SVOp<"bind", [ParentOneOf<["::mlir::ModuleOp", "::orvix::emit::FileOp"]>,
                           DeclareOpInterfaceMethods<SymbolUserOpInterface>]> {
  let summary = "bind Parent Child inst (...); for an instance marked doNotPrint";
  let arguments = (ins SVInnerRefAttr:$instance);
  let assemblyFormat = "custom<InnerRef>($instance) attr-dict";
  let extraClassDeclaration = [{
    /// The bound hw.instance, through `cache` when given.
    ::orvix::hw::InstanceOp
    getReferencedInstance(const ::orvix::hw::HWSymbolCache *cache);
  }];
}

def BindInterfaceOp : SVOp<"bind.interface", [
    ParentOneOf<["::mlir::ModuleOp", "::orvix::emit::FileOp"]>,
    DeclareOpInterfaceMethods<SymbolUserOpInterface>]> {
  let summary = "bind Module Interface inst (.*);";
  let arguments = (ins SVInnerRefAttr:$instance);
  let assemblyFormat = "custom<InnerRef>($instance) attr-dict";
  let extraClassDeclaration = [{
    /// The bound interface instance, through `cache` when given.
    InterfaceInstanceOp
    getReferencedInstance(const ::orvix::hw::HWSymbolCache *cache);
  }];
}

#endif // ORVIX_DIALECT_SV_SVINTERFACES_TD

//===- HWOpInterfaces.td - Interfaces of hw operations -----*- tablegen -*-===//
#ifndef ORVIX_DIALECT_HW_HWOPINTERFACES_TD
#define ORVIX_DIALECT_HW_HWOPINTERFACES_TD

include "mlir/IR/OpBase.td"
include "mlir/IR/SymbolInterfaces.td"

def PortList : OpInterface<"PortList"> {
  let cppNamespace = "::orvix::hw";
  let description = "An operation with a list of named, directed ports.";
  let methods = [
    InterfaceMethod<"All ports in port order.", "::orvix::hw::ModulePortInfo",
      "getPortList", (ins)>,
    InterfaceMethod<"The port at `index` in port order.",
      "::orvix::hw::PortInfo", "getPort", (ins "size_t":$index)>,
    InterfaceMethod<"The number of ports.", "size_t", "getNumPorts", (ins)>,
    InterfaceMethod<"The number of input (and inout) ports.", "size_t",
      "getNumInputPorts", (ins)>,
    InterfaceMethod<"The number of output ports.", "size_t",
      "getNumOutputPorts", (ins)>,
  ];
}

def HWModuleLike : OpInterface<"HWModuleLike", [Symbol, PortList]> {
  let cppNamespace = "::orvix::hw";
  let description = [{
    A module-like operation: a symbol with a module type and, per port, an
    attribute dictionary. Inputs map to block arguments (when there is a
    body), outputs to the operands of the terminator.
  }];
  let methods = [
    InterfaceMethod<"The module type.", "::orvix::hw::ModuleType",
      "getHWModuleType", (ins)>,
    InterfaceMethod<"Replaces the module type; the port attributes and block "
      "arguments must be kept consistent by the caller.", "void",
      "setHWModuleType", (ins "::orvix::hw::ModuleType":$type)>,
    InterfaceMethod<"One dictionary per port in port order, or an empty list "
      "when no port has attributes.", "::llvm::SmallVector<::mlir::Attribute>",
      "getAllPortAttrs", (ins)>,
    InterfaceMethod<"Stores one dictionary per port (or none at all).",
      "void", "setAllPortAttrs",
      (ins "::llvm::ArrayRef<::mlir::Attribute>":$attrs)>,
    InterfaceMethod<"Removes every port attribute.", "void",
      "removeAllPortAttrs", (ins)>,
    InterfaceMethod<"One location per port in port order.",
      "::llvm::SmallVector<::mlir::Location>", "getAllPortLocs", (ins)>,
  ];
  let extraSharedClassDeclaration = [{
    /// The attribute dictionary of port `index` (empty when none).
    ::mlir::DictionaryAttr getPortAttrs(size_t index) {
      auto all = $_op.getAllPortAttrs();
      if (index < all.size())
        if (auto dict = ::llvm::dyn_cast_or_null<::mlir::DictionaryAttr>(all[index]))
          return dict;
      return ::mlir::DictionaryAttr::get($_op->getContext());
    }
    /// Replaces the attribute dictionary of port `index`.
    void setPortAttrs(size_t index, ::mlir::DictionaryAttr attrs) {
      auto all = $_op.getAllPortAttrs();
      size_t numPorts = $_op.getNumPorts();
      auto empty = ::mlir::DictionaryAttr::get($_op->getContext());
      all.resize(numPorts, empty);
      for (auto &attr : all)
        if (!attr)
          attr = empty;
      all[index] = attrs ? attrs : empty;
      $_op.setAllPortAttrs(all);
    }
    /// Sets the attribute `name` of every port to the corresponding entry of
    /// `values`, removing it where the entry is null.
    void setPortAttrs(::mlir::StringAttr name,
                      ::llvm::ArrayRef<::mlir::Attribute> values) {
      auto all = $_op.getAllPortAttrs();
      size_t numPorts = $_op.getNumPorts();
      auto *ctx = $_op->getContext();
      all.resize(numPorts, ::mlir::DictionaryAttr::get(ctx));
      for (size_t i = 0; i < numPorts; ++i) {
        auto dict = ::llvm::dyn_cast_or_null<::mlir::DictionaryAttr>(all[i]);
        ::mlir::NamedAttrList list(dict ? dict : ::mlir::DictionaryAttr::get(ctx));
        ::mlir::Attribute value = i < values.size() ? values[i] : ::mlir::Attribute();
        if (value)
          list.set(name, value);
        else
          list.erase(name);
        all[i] = list.getDictionary(ctx);
      }
      $_op.setAllPortAttrs(all);
    }
    ::llvm::StringRef getPortName(size_t index) {
      return $_op.getHWModuleType().getPortName(index);
    }
    ::mlir::StringAttr getPortNameAttr(size_t index) {
      return $_op.getHWModuleType().getPortNameAttr(index);
    }
    ::llvm::StringRef getInputName(size_t inputId) {
      return $_op.getHWModuleType().getInputName(inputId);
    }
    ::llvm::StringRef getOutputName(size_t outputId) {
      return $_op.getHWModuleType().getOutputName(outputId);
    }
    ::mlir::StringAttr getInputNameAttr(size_t inputId) {
      return $_op.getHWModuleType().getInputNameAttr(inputId);
    }
    ::mlir::StringAttr getOutputNameAttr(size_t outputId) {
      return $_op.getHWModuleType().getOutputNameAttr(outputId);
    }
  }];
}

def HWEmittableModuleLike
    : OpInterface<"HWEmittableModuleLike", [HWModuleLike]> {
  let cppNamespace = "::orvix::hw";
  let description = [{
    A module-like operation with a body that is printed as a Verilog module.
  }];
}

def HWInstanceLike : OpInterface<"HWInstanceLike"> {
  let cppNamespace = "::orvix::hw";
  let description = "An instance of a module-like operation.";
  let methods = [
    InterfaceMethod<"The instance name.", "::llvm::StringRef",
      "getInstanceName", (ins)>,
    InterfaceMethod<"The instance name attribute.", "::mlir::StringAttr",
      "getInstanceNameAttr", (ins)>,
    InterfaceMethod<"The symbol of the instantiated module.",
      "::mlir::StringAttr", "getReferencedModuleNameAttr", (ins)>,
    InterfaceMethod<"The name of input `index` (empty when unnamed).",
      "::mlir::StringAttr", "getInputName", (ins "size_t":$index)>,
    InterfaceMethod<"The name of output `index` (empty when unnamed).",
      "::mlir::StringAttr", "getOutputName", (ins "size_t":$index)>,
  ];
  let extraSharedClassDeclaration = [{
    ::llvm::StringRef getReferencedModuleName() {
      return $_op.getReferencedModuleNameAttr().getValue();
    }
  }];
}

def InnerSymbolOpInterface : OpInterface<"InnerSymbolOpInterface"> {
  let cppNamespace = "::orvix::hw";
  let description = [{
    An operation that may carry an inner symbol ("inner_sym"), so that
    references from outside its module (@module::@name) can name it.
  }];
  let methods = [
    InterfaceMethod<"The inner symbol attribute, or null.",
      "::orvix::hw::InnerSymAttr", "getInnerSymAttr", (ins), [{}], [{
        return $_op->template getAttrOfType<::orvix::hw::InnerSymAttr>(
            "inner_sym");
      }]>,
    InterfaceMethod<"Sets (or with null removes) the inner symbol.", "void",
      "setInnerSymbolAttr", (ins "::orvix::hw::InnerSymAttr":$sym), [{}], [{
        if (sym)
          $_op->setAttr("inner_sym", sym);
        else
          $_op->removeAttr("inner_sym");
      }]>,
  ];
  let extraSharedClassDeclaration = [{
    /// The name of the symbol on the whole value (field 0), or null.
    ::mlir::StringAttr getInnerNameAttr() {
      if (auto sym = $_op.getInnerSymAttr())
        return sym.getSymName();
      return {};
    }
    std::optional<::llvm::StringRef> getInnerName() {
      if (auto name = getInnerNameAttr())
        return name.getValue();
      return std::nullopt;
    }
    /// The reference @module::@name to this op's symbol on field 0, or
    /// null when it has none or sits in no symbol.
    ::orvix::hw::InnerRefAttr getInnerRef() {
      auto name = getInnerNameAttr();
      if (!name)
        return {};
      for (auto *parent = $_op->getParentOp(); parent;
           parent = parent->getParentOp())
        if (auto sym = parent->template getAttrOfType<::mlir::StringAttr>(
                "sym_name"))
          return ::orvix::hw::InnerRefAttr::get(sym, name);
      return {};
    }
    static ::llvm::StringRef getInnerSymbolAttrName() { return "inner_sym"; }
  }];
}

#endif // ORVIX_DIALECT_HW_HWOPINTERFACES_TD

//===- HWOpInterfaces.h - Interfaces of hw operations ----------*- C++ -*-===//
//
// Ports of module-like operations and the operation interfaces of the hw
// dialect.
//
//===----------------------------------------------------------------------===//
#ifndef ORVIX_DIALECT_HW_HWOPINTERFACES_H
#define ORVIX_DIALECT_HW_HWOPINTERFACES_H

#include "orvix/Dialect/HW/HWAttributes.h"
#include "orvix/Dialect/HW/HWTypes.h"

#include "mlir/IR/BuiltinAttributes.h"
#include "mlir/IR/OpDefinition.h"
#include "mlir/IR/SymbolTable.h"
#include "llvm/ADT/STLExtras.h"
#include "llvm/ADT/SmallVector.h"

namespace orvix {
namespace hw {

/// The name of the port attribute that holds a port's Verilog name.
inline llvm::StringRef getVerilogNameAttrName() { return "hw.verilogName"; }
/// The name of the port attribute that holds a port's inner symbol.
inline llvm::StringRef getPortSymbolAttrName() { return "hw.exportPort"; }

/// A port of a module-like operation, with everything known about it.
struct PortInfo : public ModulePort {
  /// The block argument number of an input or inout, the result (output)
  /// number of an output; ~0 when unknown.
  size_t argNum = ~size_t(0);
  /// The port's attribute dictionary (possibly null).
  mlir::DictionaryAttr attrs = {};
  /// The port's location (possibly null).
  mlir::LocationAttr loc = {};

  PortInfo() : ModulePort{{}, {}, ModulePort::Input} {}
  PortInfo(ModulePort port, size_t argNum = ~size_t(0),
           mlir::DictionaryAttr attrs = {}, mlir::LocationAttr loc = {})
      : ModulePort(port), argNum(argNum), attrs(attrs), loc(loc) {}

  llvm::StringRef getName() const {
    return name ? name.getValue() : llvm::StringRef();
  }
  bool isInput() const { return dir == ModulePort::Input; }
  bool isOutput() const { return dir == ModulePort::Output; }
  bool isInOut() const { return dir == ModulePort::InOut; }

  /// The name printed in Verilog: "hw.verilogName" when set, else the name.
  llvm::StringRef getVerilogName() const;
  /// The inner symbol of the port ("hw.exportPort"), or null.
  InnerSymAttr getSym() const;
  /// Sets (or with null removes) the port's inner symbol in `attrs`.
  void setSym(InnerSymAttr sym, mlir::MLIRContext *context);
};

/// The ports of a module in port order, with views by direction.
class ModulePortInfo {
public:
  using iterator = llvm::SmallVectorImpl<PortInfo>::iterator;
  using const_iterator = llvm::SmallVectorImpl<PortInfo>::const_iterator;

  ModulePortInfo() = default;
  explicit ModulePortInfo(llvm::ArrayRef<PortInfo> ports)
      : ports(ports.begin(), ports.end()) {}
  /// Inputs first then outputs, in their given orders.
  ModulePortInfo(llvm::ArrayRef<PortInfo> inputs,
                 llvm::ArrayRef<PortInfo> outputs);

  iterator begin() { return ports.begin(); }
  iterator end() { return ports.end(); }
  const_iterator begin() const { return ports.begin(); }
  const_iterator end() const { return ports.end(); }
  size_t size() const { return ports.size(); }
  bool empty() const { return ports.empty(); }
  PortInfo &at(size_t index) { return ports[index]; }
  const PortInfo &at(size_t index) const { return ports[index]; }

  /// The ports of one kind; inputs are the ports with direction input only.
  auto getInputs() const {
    return llvm::make_filter_range(
        ports, [](const PortInfo &port) { return port.isInput(); });
  }
  auto getOutputs() const {
    return llvm::make_filter_range(
        ports, [](const PortInfo &port) { return port.isOutput(); });
  }
  auto getInOuts() const {
    return llvm::make_filter_range(
        ports, [](const PortInfo &port) { return port.isInOut(); });
  }
  size_t sizeInputs() const;
  size_t sizeOutputs() const;
  size_t sizeInOuts() const;
  /// The `index`-th port that is not an output (input or inout), and the
  /// `index`-th output.
  const PortInfo &atInput(size_t index) const;
  const PortInfo &atOutput(size_t index) const;

  /// Rebuilds a module type from the ports.
  ModuleType getModuleType(mlir::MLIRContext *context) const;

private:
  llvm::SmallVector<PortInfo> ports;
};

/// Builds the port list of a module from its type, per-port attributes,
/// and per-port locations (either list may be empty).
ModulePortInfo buildPortList(ModuleType type,
                             llvm::ArrayRef<mlir::Attribute> portAttrs,
                             llvm::ArrayRef<mlir::Location> portLocs);

} // namespace hw
} // namespace orvix

#include "orvix/Dialect/HW/HWOpInterfaces.h.inc"

#endif // ORVIX_DIALECT_HW_HWOPINTERFACES_H

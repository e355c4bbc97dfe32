//===- HWOpInterfaces.cpp - Ports and interfaces of hw operations ---------===//
#include "orvix/Dialect/HW/HWOpInterfaces.h"

#include "mlir/IR/Builders.h"

using namespace mlir;
using namespace orvix;
using namespace orvix::hw;

#include "orvix/Dialect/HW/HWOpInterfaces.cpp.inc"

// An explicit name in the port's attributes wins over the port name. Ports without attributes, or
// whose entry is not a string, fall back to getName().
StringRef PortInfo::getVerilogName() const {
  if (attrs)
    if (auto name = attrs.getAs<StringAttr>(getVerilogNameAttrName()))
      return name.getValue();
  return getName();
}

InnerSymAttr PortInfo::getSym() const {
  if (!attrs)
    return {};
  return attrs.getAs<InnerSymAttr>(getPortSymbolAttrName());
}

// Attribute dictionaries are immutable, so the change is made on a list and a new dictionary
// replaces attrs. A null sym removes the entry.
void PortInfo::setSym(InnerSymAttr sym, MLIRContext *context) {
  NamedAttrList list(attrs ? attrs : DictionaryAttr::get(context));
  if (sym)
    list.set(getPortSymbolAttrName(), sym);
  else
    list.erase(getPortSymbolAttrName());
  attrs = list.getDictionary(context);
}

ModulePortInfo::ModulePortInfo(ArrayRef<PortInfo> inputs,
                               ArrayRef<PortInfo> outputs) {
  ports.append(inputs.begin(), inputs.end());
  ports.append(outputs.begin(), outputs.end());
}

size_t ModulePortInfo::sizeInputs() const {
  return llvm::count_if(ports, [](auto &p) { return p.isInput(); });
}
size_t ModulePortInfo::sizeOutputs() const {
  return llvm::count_if(ports, [](auto &p) { return p.isOutput(); });
}
size_t ModulePortInfo::sizeInOuts() const {
  return llvm::count_if(ports, [](auto &p) { return p.isInOut(); });
}

// Inout ports count as inputs here, matching the argNum that buildPortList assigns. The index is
// decremented only at ports that count: with in, out, in, index 1 returns the third port.
const PortInfo &ModulePortInfo::atInput(size_t index) const {
  for (auto &port : ports)
    if (!port.isOutput() && index-- == 0)
      return port;
  llvm_unreachable("input index out of range");
}

const PortInfo &ModulePortInfo::atOutput(size_t index) const {
  for (auto &port : ports)
    if (port.isOutput() && index-- == 0)
      return port;
  llvm_unreachable("output index out of range");
}

ModuleType ModulePortInfo::getModuleType(MLIRContext *context) const {
  SmallVector<ModulePort> modulePorts;
  for (auto &port : ports)
    modulePorts.push_back(port);
  return ModuleType::get(context, modulePorts);
}

ModulePortInfo hw::buildPortList(ModuleType type, ArrayRef<Attribute> portAttrs,
                                 ArrayRef<Location> portLocs) {
  SmallVector<PortInfo> ports;
  size_t numInputs = 0, numOutputs = 0;
  for (auto [index, port] : llvm::enumerate(type.getPorts())) {
    PortInfo info(port);
    // Outputs are numbered apart from inputs and inouts: in, out, inout, out get 0, 0, 1, 1.
    info.argNum = port.dir == ModulePort::Output ? numOutputs++ : numInputs++;
    // Both lists may be shorter than the port list, even empty. Ports beyond their end keep the
    // defaults, and a null attribute entry gives null attrs.
    if (index < portAttrs.size())
      info.attrs = dyn_cast_or_null<DictionaryAttr>(portAttrs[index]);
    if (index < portLocs.size())
      info.loc = portLocs[index];
    ports.push_back(info);
  }
  return ModulePortInfo(ports);
}

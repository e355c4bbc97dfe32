//===- HWPortHelpers.h - Port lists of module-like operations --*- C++ -*-===//
//
// Storage of per-port attributes and the result of parsing a port list,
// shared by the operations of every dialect that carry an !hw.modty.
//
//===----------------------------------------------------------------------===//
#ifndef ORVIX_DIALECT_HW_HWPORTHELPERS_H
#define ORVIX_DIALECT_HW_HWPORTHELPERS_H

#include "orvix/Dialect/HW/HWTypes.h"

#include "mlir/IR/BuiltinAttributes.h"
#include "mlir/IR/OpImplementation.h"
#include "llvm/ADT/STLFunctionalExtras.h"

#include <optional>
#include <string>

namespace orvix {
namespace hw {

/// The per-port attribute dictionaries as a list, empty when none are
/// stored.
inline llvm::SmallVector<mlir::Attribute>
getPortAttrList(mlir::ArrayAttr attrs) {
  if (!attrs)
    return {};
  return llvm::SmallVector<mlir::Attribute>(attrs.begin(), attrs.end());
}

/// One dictionary per port, or null when no port has attributes, so that
/// operations without port attributes carry no list at all.
inline mlir::ArrayAttr buildPortAttrList(mlir::MLIRContext *context,
                                         llvm::ArrayRef<mlir::Attribute> attrs,
                                         size_t numPorts) {
  auto empty = mlir::DictionaryAttr::get(context);
  bool any = false;
  llvm::SmallVector<mlir::Attribute> list;
  for (size_t i = 0; i < numPorts; ++i) {
    auto dict = i < attrs.size()
                    ? llvm::dyn_cast_or_null<mlir::DictionaryAttr>(attrs[i])
                    : mlir::DictionaryAttr();
    any |= dict && !dict.empty();
    list.push_back(dict ? dict : empty);
  }
  return any ? mlir::ArrayAttr::get(context, list) : mlir::ArrayAttr();
}

/// The location of every port: the stored one where `locs` has it, else
/// `fallback`.
inline llvm::SmallVector<mlir::Location>
getStoredPortLocs(mlir::ArrayAttr locs, size_t numPorts,
                  mlir::Location fallback) {
  llvm::SmallVector<mlir::Location> result;
  for (size_t i = 0; i < numPorts; ++i)
    result.push_back(
        locs && i < locs.size()
            ? mlir::Location(llvm::cast<mlir::LocationAttr>(locs[i]))
            : fallback);
  return result;
}

/// A port as written in a port list, before it becomes part of an
/// !hw.modty. Inout ports are already inputs of !hw.inout type.
struct ParsedPort {
  std::string name;
  mlir::Type type;
  ModulePort::Direction dir = ModulePort::Input;
  mlir::NamedAttrList attrs;
  std::optional<mlir::Location> loc;
  /// The block argument of an input port of an operation with a body.
  mlir::OpAsmParser::Argument arg;
};

/// Parses `(dir name : type {attrs} loc(...), ...)`, `dir` being `in`,
/// `out` or `inout`. `parseName` reads the name of each port, whose
/// direction is already set; how names are written differs between the
/// operations. An inout port becomes an input of !hw.inout type.
mlir::ParseResult
parseModulePorts(mlir::OpAsmParser &parser,
                 llvm::SmallVectorImpl<ParsedPort> &ports,
                 llvm::function_ref<mlir::ParseResult(ParsedPort &)> parseName);

inline ModuleType buildModuleType(mlir::MLIRContext *context,
                                  llvm::ArrayRef<ParsedPort> ports) {
  llvm::SmallVector<ModulePort> modulePorts;
  for (auto &port : ports)
    modulePorts.push_back(
        {mlir::StringAttr::get(context, port.name), port.type, port.dir});
  return ModuleType::get(context, modulePorts);
}

/// The attribute dictionaries written on the ports, as buildPortAttrList
/// stores them.
inline mlir::ArrayAttr buildParsedPortAttrs(mlir::MLIRContext *context,
                                            llvm::ArrayRef<ParsedPort> ports) {
  llvm::SmallVector<mlir::Attribute> attrs;
  for (auto &port : ports)
    attrs.push_back(port.attrs.getDictionary(context));
  return buildPortAttrList(context, attrs, ports.size());
}

} // namespace hw
} // namespace orvix

#endif // ORVIX_DIALECT_HW_HWPORTHELPERS_H

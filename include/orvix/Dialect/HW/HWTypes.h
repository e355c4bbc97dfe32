//===- HWTypes.h - Types of the hw dialect ---------------------*- C++ -*-===//
//
// Value types of the hw dialect and the helpers that look through type
// aliases. Includable on its own.
//
//===----------------------------------------------------------------------===//
#ifndef ORVIX_DIALECT_HW_HWTYPES_H
#define ORVIX_DIALECT_HW_HWTYPES_H

#include "orvix/Dialect/HW/HWDialect.h"

#include "mlir/IR/BuiltinAttributes.h"
#include "mlir/IR/OpImplementation.h"
#include "mlir/IR/BuiltinTypes.h"
#include "mlir/IR/Types.h"
#include "llvm/ADT/Hashing.h"

namespace orvix {
namespace hw {

class TypedeclOp;
class HWSymbolCache;

namespace detail {
/// A field of a struct.
struct FieldInfo {
  mlir::StringAttr name;
  mlir::Type type;
  bool operator==(const FieldInfo &other) const {
    return name == other.name && type == other.type;
  }
};
inline llvm::hash_code hash_value(const FieldInfo &fi) {
  return llvm::hash_combine(fi.name, fi.type);
}

/// A member of a union, starting `offset` bits above the union's LSB.
struct OffsetFieldInfo {
  mlir::StringAttr name;
  mlir::Type type;
  size_t offset;
  bool operator==(const OffsetFieldInfo &other) const {
    return name == other.name && type == other.type && offset == other.offset;
  }
};
inline llvm::hash_code hash_value(const OffsetFieldInfo &fi) {
  return llvm::hash_combine(fi.name, fi.type, fi.offset);
}
} // namespace detail

/// One port of a module type.
struct ModulePort {
  enum Direction { Input = 0, Output = 1, InOut = 2 };
  mlir::StringAttr name;
  mlir::Type type;
  Direction dir;
  bool operator==(const ModulePort &other) const {
    return name == other.name && type == other.type && dir == other.dir;
  }
};
inline llvm::hash_code hash_value(const ModulePort &port) {
  return llvm::hash_combine(port.name, port.type,
                            static_cast<unsigned>(port.dir));
}

/// The keyword of a port direction: "in", "out" or "inout".
llvm::StringRef stringifyPortDirection(ModulePort::Direction dir);

namespace detail {
struct ModuleTypeStorage;
} // namespace detail

} // namespace hw
} // namespace orvix

#define GET_TYPEDEF_CLASSES
#include "orvix/Dialect/HW/HWTypes.h.inc"

namespace orvix {
namespace hw {

/// Looks through every type alias to the type underneath.
mlir::Type getCanonicalType(mlir::Type type);

/// True when `type` (through aliases) is a `BaseTy`.
template <typename BaseTy>
bool type_isa(mlir::Type type) {
  if (!type)
    return false;
  if (llvm::isa<BaseTy>(type))
    return true;
  if (auto alias = llvm::dyn_cast<TypeAliasType>(type))
    return type_isa<BaseTy>(alias.getInnerType());
  return false;
}

template <typename BaseTy, typename... Rest>
bool type_isa_and_nonnull(mlir::Type type) {
  return type && (type_isa<BaseTy>(type) || (type_isa<Rest>(type) || ...));
}

/// Casts `type`, looking through aliases; asserts that it is a `BaseTy`.
template <typename BaseTy>
BaseTy type_cast(mlir::Type type) {
  assert(type_isa<BaseTy>(type) && "type_cast to the wrong type");
  if (llvm::isa<BaseTy>(type))
    return llvm::cast<BaseTy>(type);
  return type_cast<BaseTy>(llvm::cast<TypeAliasType>(type).getInnerType());
}

/// Casts `type` looking through aliases, or returns null.
template <typename BaseTy>
BaseTy type_dyn_cast(mlir::Type type) {
  if (!type_isa<BaseTy>(type))
    return BaseTy();
  return type_cast<BaseTy>(type);
}

/// The number of bits of a value type, or -1 when it is not known (for
/// example a width given by a parameter).
int64_t getBitWidth(mlir::Type type);

/// A signless builtin integer or an `!hw.int`.
bool isHWIntegerType(mlir::Type type);
/// A type that a hardware value may have (no inout, no module type).
bool isHWValueType(mlir::Type type);
/// An array, unpacked array, struct or union (through aliases).
bool isHWAggregateType(mlir::Type type);
/// True for an `!hw.enum` (through aliases).
bool isHWEnumType(mlir::Type type);

/// Parses a packed dimension size: an integer, or a typed parameter
/// attribute. Shared by the array types and their users in other dialects.
mlir::ParseResult parseDimensionSize(mlir::AsmParser &parser,
                                     mlir::Attribute &size);
void printDimensionSize(mlir::AsmPrinter &printer, mlir::Attribute size);

} // namespace hw
} // namespace orvix

#endif // ORVIX_DIALECT_HW_HWTYPES_H

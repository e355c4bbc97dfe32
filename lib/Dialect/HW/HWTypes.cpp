//===- HWTypes.cpp - Types of the hw dialect ------------------------------===//
#include "orvix/Dialect/HW/HWTypes.h"
#include "orvix/Dialect/HW/HWDialect.h"
#include "orvix/Dialect/HW/HWOps.h"
#include "orvix/Dialect/HW/HWSymCache.h"

#include "mlir/IR/Builders.h"
#include "mlir/IR/DialectImplementation.h"
#include "mlir/IR/SymbolTable.h"
#include "llvm/ADT/SmallSet.h"
#include "llvm/ADT/StringSet.h"
#include "llvm/ADT/TypeSwitch.h"
#include "llvm/Support/MathExtras.h"

using namespace mlir;
using namespace orvix;
using namespace orvix::hw;

namespace orvix::hw::detail {
/// The ports of a module type, with the index tables built once when the
/// type is made: modules with many ports look indices up per port.
struct ModuleTypeStorage : public mlir::TypeStorage {
  using KeyTy = std::tuple<ArrayRef<ModulePort>>;

  // Stores views without copying, so the arrays passed in must already live in the type allocator,
  // as construct arranges.
  ModuleTypeStorage(ArrayRef<ModulePort> ports, ArrayRef<uint32_t> idOfKind,
                    ArrayRef<uint32_t> inputPorts,
                    ArrayRef<uint32_t> outputPorts)
      : ports(ports), idOfKind(idOfKind), inputPorts(inputPorts),
        outputPorts(outputPorts) {}

  // The ports alone identify the type. The three tables are derived from them, so they take no
  // part in equality or hashing.
  bool operator==(const KeyTy &key) const { return ports == std::get<0>(key); }
  static llvm::hash_code hashKey(const KeyTy &key) {
    return llvm::hash_combine(std::get<0>(key));
  }

  static ModuleTypeStorage *construct(mlir::TypeStorageAllocator &allocator,
                                      KeyTy &&key) {
    // The key refers to memory of the caller, while the storage lives as long as the context, so
    // the ports are copied first. The tables are copied below for the same reason: the vectors
    // they are built in die with this call.
    ArrayRef<ModulePort> ports = allocator.copyInto(std::get<0>(key));
    SmallVector<uint32_t> idOfKind, inputPorts, outputPorts;
    idOfKind.reserve(ports.size());
    for (auto [portId, port] : llvm::enumerate(ports)) {
      // InOut ports are filed with the inputs. The ports `in a, out b, inout c` give inputPorts =
      // [0, 2], outputPorts = [1] and idOfKind = [0, 0, 1]. The size is read before the push, so
      // it is the zero-based index this port is about to take.
      auto &ofKind = port.dir == ModulePort::Output ? outputPorts : inputPorts;
      idOfKind.push_back(ofKind.size());
      ofKind.push_back(portId);
    }
    return new (allocator.allocate<ModuleTypeStorage>())
        ModuleTypeStorage(ports, allocator.copyInto(ArrayRef(idOfKind)),
                          allocator.copyInto(ArrayRef(inputPorts)),
                          allocator.copyInto(ArrayRef(outputPorts)));
  }

  ArrayRef<ModulePort> ports;
  /// Per port: its index among the inputs, or among the outputs.
  ArrayRef<uint32_t> idOfKind;
  /// The port index of each input, and of each output.
  ArrayRef<uint32_t> inputPorts;
  ArrayRef<uint32_t> outputPorts;
};
} // namespace orvix::hw::detail

#define GET_TYPEDEF_CLASSES
#include "orvix/Dialect/HW/HWTypes.cpp.inc"

// addTypes needs the complete type and storage classes, so registration sits next to the generated
// definitions and ModuleTypeStorage.
void HWDialect::registerTypes() {
  addTypes<
#define GET_TYPEDEF_LIST
#include "orvix/Dialect/HW/HWTypes.cpp.inc"
      >();
}

StringRef hw::stringifyPortDirection(ModulePort::Direction dir) {
  switch (dir) {
  case ModulePort::Input:
    return "in";
  case ModulePort::Output:
    return "out";
  case ModulePort::InOut:
    return "inout";
  }
  // Reached only for a value outside the three enumerators.
  return "in";
}

//===----------------------------------------------------------------------===//
// Free helpers
//===----------------------------------------------------------------------===//

/// A struct or union with the canonical type of every field; the type itself
/// when no field changes.
template <typename AggregateTy>
static Type getCanonicalAggregate(AggregateTy type) {
  // Works on a copy, as the elements of a uniqued type are immutable. Just the type of a field is
  // replaced, so names and, for unions, offsets carry over.
  SmallVector<typename AggregateTy::FieldInfo> fields(type.getElements());
  bool changed = false;
  for (auto &field : fields) {
    Type canon = hw::getCanonicalType(field.type);
    changed |= canon != field.type;
    field.type = canon;
  }
  return changed ? AggregateTy::get(type.getContext(), fields) : Type(type);
}

// Strips aliases at any depth of arrays, inouts, structs and unions. Types are uniqued, so
// comparing handles is enough to see whether an element changed, and an unchanged type is returned
// as it is. Null passes through. A module type is returned unchanged, with any aliases in its port
// types left in place.
Type hw::getCanonicalType(Type type) {
  if (!type)
    return type;
  if (auto alias = dyn_cast<TypeAliasType>(type))
    return alias.getCanonicalType();
  if (auto array = dyn_cast<ArrayType>(type)) {
    // An array of 4 elements whose type is an alias of i8 becomes a plain array of 4 i8. The size
    // attribute is reused, so parametric sizes survive.
    Type elt = getCanonicalType(array.getElementType());
    return elt == array.getElementType()
               ? type
               : ArrayType::get(type.getContext(), elt, array.getSizeAttr());
  }
  if (auto array = dyn_cast<UnpackedArrayType>(type)) {
    Type elt = getCanonicalType(array.getElementType());
    return elt == array.getElementType()
               ? type
               : UnpackedArrayType::get(type.getContext(), elt,
                                        array.getSizeAttr());
  }
  if (auto inout = dyn_cast<InOutType>(type)) {
    Type elt = getCanonicalType(inout.getElementType());
    return elt == inout.getElementType() ? type : InOutType::get(elt);
  }
  if (auto st = dyn_cast<StructType>(type))
    return getCanonicalAggregate(st);
  if (auto un = dyn_cast<UnionType>(type))
    return getCanonicalAggregate(un);
  return type;
}

// Returns -1 when the width is not known, and an unknown width anywhere inside an aggregate makes
// the whole result -1. Types without a case here, such as IntType, InOutType and ModuleType, also
// give -1, so callers have to test for a negative result before doing arithmetic with it.
int64_t hw::getBitWidth(Type type) {
  return llvm::TypeSwitch<Type, int64_t>(type)
      .Case<IntegerType>(
          [](IntegerType t) { return static_cast<int64_t>(t.getWidth()); })
      .Case<ArrayType, UnpackedArrayType>([](auto t) -> int64_t {
        // Must come before the multiplication: getNumElements returns 0 for a parametric size,
        // which would turn an unknown width into a width of 0.
        if (t.hasParametricSize())
          return -1;
        int64_t elt = getBitWidth(t.getElementType());
        if (elt < 0)
          return -1;
        return elt * static_cast<int64_t>(t.getNumElements());
      })
      .Case<StructType>([](StructType t) -> int64_t {
        // Fields add up without padding: an i3 next to an array of 4 i2 gives 3 + 8 = 11. A struct
        // without fields has width 0.
        int64_t total = 0;
        for (auto &field : t.getElements()) {
          int64_t w = getBitWidth(field.type);
          if (w < 0)
            return -1;
          total += w;
        }
        return total;
      })
      .Case<UnionType>([](UnionType t) -> int64_t {
        int64_t widest = 0;
        for (auto &field : t.getElements()) {
          int64_t w = getBitWidth(field.type);
          if (w < 0)
            return -1;
          // A union is as wide as the furthest end of a field. With an i8 at offset 0 and an i4 at
          // offset 6 the ends are 8 and 10, so the width is 10.
          widest = std::max<int64_t>(widest, w + field.offset);
        }
        return widest;
      })
      .Case<EnumType>(
          [](EnumType t) { return static_cast<int64_t>(t.getBitWidth()); })
      .Case<TypeAliasType>(
          [](TypeAliasType t) { return getBitWidth(t.getCanonicalType()); })
      .Default([](Type) { return -1; });
}

// Accepts signless integers and the parametric IntType; si8 and ui8 are refused. The casts look at
// the type as given, so an alias of an integer is refused as well. Null gives false.
bool hw::isHWIntegerType(Type type) {
  if (auto intTy = dyn_cast_or_null<IntegerType>(type))
    return intTy.isSignless();
  return isa_and_nonnull<IntType>(type);
}

bool hw::isHWEnumType(Type type) { return type_isa<EnumType>(type); }

// Recurses until it reaches integers or enums. Inout and module types end in the final false, and
// so does an aggregate that holds one at any depth. A struct or union without fields counts as a
// value type, since all_of holds for an empty list.
bool hw::isHWValueType(Type type) {
  if (!type)
    return false;
  if (isHWIntegerType(type) || isa<EnumType>(type))
    return true;
  if (auto array = dyn_cast<ArrayType>(type))
    return isHWValueType(array.getElementType());
  if (auto array = dyn_cast<UnpackedArrayType>(type))
    return isHWValueType(array.getElementType());
  if (auto st = dyn_cast<StructType>(type))
    return llvm::all_of(st.getElements(), [](const hw::detail::FieldInfo &f) {
      return isHWValueType(f.type);
    });
  if (auto un = dyn_cast<UnionType>(type))
    return llvm::all_of(un.getElements(),
                        [](const hw::detail::OffsetFieldInfo &f) {
                          return isHWValueType(f.type);
                        });
  if (auto alias = dyn_cast<TypeAliasType>(type))
    return isHWValueType(alias.getInnerType());
  return false;
}

bool hw::isHWAggregateType(Type type) {
  return type_isa<ArrayType>(type) || type_isa<UnpackedArrayType>(type) ||
         type_isa<StructType>(type) || type_isa<UnionType>(type);
}

/// Sizes are constants or typed attributes of integer type.
static LogicalResult verifySize(function_ref<InFlightDiagnostic()> emitError,
                                Attribute size) {
  if (auto intAttr = dyn_cast_or_null<IntegerAttr>(size)) {
    // isNegative looks just at the top bit, so 200 in an 8-bit unsigned attribute would appear
    // negative. Unsigned types are therefore exempt. A size of 0 is accepted.
    if (intAttr.getValue().isNegative() &&
        !intAttr.getType().isUnsignedInteger())
      return emitError() << "array size must not be negative";
    return success();
  }
  // Anything that is not a constant has to carry an integer type, which is how parameter
  // expressions pass. A null size fails here too.
  auto typed = dyn_cast_or_null<TypedAttr>(size);
  if (!typed || !isa<IntegerType>(typed.getType()))
    return emitError() << "array size must be an integer or an integer "
                          "parameter expression";
  return success();
}

/// Element types that no container may hold.
static LogicalResult
verifyElementType(function_ref<InFlightDiagnostic()> emitError, Type element,
                  StringRef what) {
  if (!element)
    return emitError() << what << " needs an element type";
  if (isa<InOutType>(element) || isa<ModuleType>(element))
    return emitError() << what << " cannot contain " << element;
  return success();
}

// Reads a bare number such as `4` as an i64 attribute, or else a size attribute.
// parseDimensionList succeeds with an empty list when no number follows, and that is the signal to
// try an attribute. `4x8` yields two dimensions and is an error, and `?` is refused because
// dynamic sizes are off.
ParseResult hw::parseDimensionSize(AsmParser &parser, Attribute &size) {
  SmallVector<int64_t, 1> dims;
  auto loc = parser.getCurrentLocation();
  if (parser.parseDimensionList(dims, /*allowDynamic=*/false,
                                /*withTrailingX=*/false))
    return failure();
  if (dims.size() == 1) {
    size = parser.getBuilder().getI64IntegerAttr(dims[0]);
    return success();
  }
  if (!dims.empty())
    return parser.emitError(loc, "expected a single dimension");
  if (parser.parseAttribute(size))
    return failure();
  return success();
}

// Constants print as a bare number without their type, the form parseDimensionSize reads back as
// i64. The size must not be null.
void hw::printDimensionSize(AsmPrinter &printer, Attribute size) {
  if (auto intAttr = dyn_cast<IntegerAttr>(size))
    printer << intAttr.getValue().getZExtValue();
  else
    printer.printAttribute(size);
}

//===----------------------------------------------------------------------===//
// IntType
//===----------------------------------------------------------------------===//

Type IntType::get(TypedAttr width) {
  // A constant width collapses to the builtin integer type, so a width of 8 gives i8 and not an
  // IntType. This is why the return type is Type, and why code that finds an IntType from here can
  // take its width to be parametric.
  if (auto cst = dyn_cast<IntegerAttr>(width))
    return IntegerType::get(width.getContext(),
                            cst.getValue().getZExtValue());
  return Base::get(width.getContext(), width);
}

Type IntType::parse(AsmParser &p) {
  Attribute width;
  auto loc = p.getCurrentLocation();
  if (p.parseLess() || p.parseAttribute(width) || p.parseGreater())
    return {};
  auto typed = dyn_cast<TypedAttr>(width);
  if (!typed || !isa<IntegerType>(typed.getType())) {
    p.emitError(loc, "width of !hw.int must be a typed integer parameter");
    return {};
  }
  // Has to run before get, which would pass the constant straight to IntegerType. 24 active bits
  // allow widths up to 16777215, the largest a builtin integer accepts. The sign needs its own
  // test because -1 in an i8 attribute has just 8 active bits.
  if (auto cst = dyn_cast<IntegerAttr>(typed)) {
    if (cst.getValue().isNegative() ||
        cst.getValue().getActiveBits() > 24) {
      p.emitError(loc, "width of !hw.int out of range");
      return {};
    }
  }
  return IntType::get(typed);
}

void IntType::print(AsmPrinter &p) const {
  p << '<';
  p.printAttribute(getWidth());
  p << '>';
}

//===----------------------------------------------------------------------===//
// Packed and unpacked arrays
//===----------------------------------------------------------------------===//

/// Parses `NxMx...xT`, where a size may also be a parameter attribute
/// followed by ` x `; returns the sizes outermost first.
template <typename ArrayTy>
static Type parseArrayLike(AsmParser &p) {
  SmallVector<Attribute> sizes;
  Type element;
  if (p.parseLess())
    return {};
  // Each round takes a run of literal sizes, then one attribute or the element type. `4x8xi1`
  // finishes in one round; a parameter size starts another, since more literal sizes may follow
  // it.
  while (true) {
    SmallVector<int64_t> dims;
    if (p.parseDimensionList(dims, /*allowDynamic=*/false,
                             /*withTrailingX=*/true))
      return {};
    for (int64_t d : dims)
      sizes.push_back(p.getBuilder().getI64IntegerAttr(d));
    auto loc = p.getCurrentLocation();
    Attribute attr;
    auto result = p.parseOptionalAttribute(attr);
    // No value means that the next token starts no attribute, so it has to be the element type.
    if (!result.has_value()) {
      if (p.parseType(element))
        return {};
      break;
    }
    if (failed(*result))
      return {};
    // A type in attribute position is parsed as a TypeAttr, so most element types arrive through
    // here and end the list.
    if (auto typeAttr = dyn_cast<TypeAttr>(attr)) {
      element = typeAttr.getValue();
      break;
    }
    if (!isa<TypedAttr>(attr)) {
      p.emitError(loc, "expected an array size");
      return {};
    }
    sizes.push_back(attr);
    // The `x` has to stand alone as a keyword. Written as `xi8` it would be lexed as one word,
    // hence the spaces that printArrayLike puts around it.
    if (p.parseKeyword("x"))
      return {};
  }
  if (p.parseGreater())
    return {};
  if (sizes.empty()) {
    p.emitError(p.getNameLoc(), "expected an array size");
    return {};
  }
  Type result = element;
  auto *ctx = p.getContext();
  // Builds from the innermost array outwards. For `4x8xi1` the sizes are [4, 8], so i1 is first
  // wrapped in an array of 8 and that in an array of 4.
  for (Attribute size : llvm::reverse(sizes)) {
    // getChecked runs the verifier of the array type and returns null after reporting an error, so
    // the loop stops before it wraps a null element.
    result = ArrayTy::getChecked([&] { return p.emitError(p.getNameLoc()); },
                                 ctx, result, size);
    if (!result)
      return {};
  }
  return result;
}

template <typename ArrayTy>
static void printArrayLike(AsmPrinter &p, ArrayTy type) {
  p << '<';
  Type element = type;
  // Nested arrays of the same kind print as one dimension list.
  while (auto array = dyn_cast<ArrayTy>(element)) {
    Attribute size = array.getSizeAttr();
    // A literal size can touch its `x`, because the dimension list parser splits `4x`. An
    // attribute needs the spaced form that parseArrayLike expects as a keyword.
    if (isa<IntegerAttr>(size)) {
      printDimensionSize(p, size);
      p << 'x';
    } else {
      p.printAttribute(size);
      p << " x ";
    }
    element = array.getElementType();
  }
  p.printType(element);
  p << '>';
}

// Returns 0 for a parametric size, the same value as for an array of no elements. Ask
// hasParametricSize first when the difference matters.
size_t ArrayType::getNumElements() const {
  if (auto cst = dyn_cast<IntegerAttr>(getSizeAttr()))
    return cst.getValue().getZExtValue();
  return 0;
}
bool ArrayType::hasParametricSize() const {
  return !isa<IntegerAttr>(getSizeAttr());
}
Type ArrayType::parse(AsmParser &p) { return parseArrayLike<ArrayType>(p); }
void ArrayType::print(AsmPrinter &p) const { printArrayLike(p, *this); }
LogicalResult ArrayType::verify(function_ref<InFlightDiagnostic()> emitError,
                                Type elementType, Attribute sizeAttr) {
  if (failed(verifyElementType(emitError, elementType, "!hw.array")))
    return failure();
  // Refuses an unpacked array as the direct element. The opposite nesting, packed inside unpacked,
  // is allowed by UnpackedArrayType::verify.
  if (isa<UnpackedArrayType>(elementType))
    return emitError() << "a packed array cannot contain the unpacked array "
                       << elementType;
  return verifySize(emitError, sizeAttr);
}

// As with packed arrays, 0 stands for a parametric size as well as for an empty array.
size_t UnpackedArrayType::getNumElements() const {
  if (auto cst = dyn_cast<IntegerAttr>(getSizeAttr()))
    return cst.getValue().getZExtValue();
  return 0;
}
bool UnpackedArrayType::hasParametricSize() const {
  return !isa<IntegerAttr>(getSizeAttr());
}
Type UnpackedArrayType::parse(AsmParser &p) {
  return parseArrayLike<UnpackedArrayType>(p);
}
void UnpackedArrayType::print(AsmPrinter &p) const {
  printArrayLike(p, *this);
}
LogicalResult
UnpackedArrayType::verify(function_ref<InFlightDiagnostic()> emitError,
                          Type elementType, Attribute sizeAttr) {
  if (failed(verifyElementType(emitError, elementType, "!hw.uarray")))
    return failure();
  // Needs no check on the kind of array inside: both packed and unpacked elements are valid here.
  return verifySize(emitError, sizeAttr);
}

//===----------------------------------------------------------------------===//
// InOutType
//===----------------------------------------------------------------------===//

Type InOutType::parse(AsmParser &p) {
  Type element;
  if (p.parseLess() || p.parseType(element) || p.parseGreater())
    return {};
  // getChecked turns a rejected element type into a parse error and a null result, where plain get
  // would assert on it.
  return getChecked([&] { return p.emitError(p.getNameLoc()); },
                    p.getContext(), element);
}
void InOutType::print(AsmPrinter &p) const {
  p << '<';
  p.printType(getElementType());
  p << '>';
}
LogicalResult InOutType::verify(function_ref<InFlightDiagnostic()> emitError,
                                Type elementType) {
  // The null test comes first because isa must not be given a null type.
  if (!elementType)
    return emitError() << "!hw.inout needs an element type";
  if (isa<InOutType>(elementType))
    return emitError() << "!hw.inout cannot be nested";
  if (isa<ModuleType>(elementType))
    return emitError() << "!hw.inout cannot hold a module type";
  return success();
}

//===----------------------------------------------------------------------===//
// StructType and UnionType
//===----------------------------------------------------------------------===//

/// Parses `<name: type [offset N], ...>`.
static ParseResult
parseFields(AsmParser &p, bool withOffsets,
            SmallVectorImpl<hw::detail::OffsetFieldInfo> &fields) {
  // Shared by structs and unions. An empty `<>` is accepted and yields no fields. Names may be
  // quoted strings, so a field name need not be a valid keyword.
  return p.parseCommaSeparatedList(
      AsmParser::Delimiter::LessGreater, [&]() -> ParseResult {
        std::string name;
        Type type;
        if (p.parseKeywordOrString(&name) || p.parseColon() ||
            p.parseType(type))
          return failure();
        uint64_t offset = 0;
        // Without an `offset` word the offset stays 0. For structs the word is not consumed, so
        // the list parser then fails on it, as it expects a comma or the closing bracket.
        if (withOffsets && succeeded(p.parseOptionalKeyword("offset")))
          if (p.parseInteger(offset))
            return failure();
        fields.push_back({StringAttr::get(p.getContext(), name), type,
                          static_cast<size_t>(offset)});
        return success();
      });
}

template <typename FieldInfoTy>
static LogicalResult
verifyFieldNames(function_ref<InFlightDiagnostic()> emitError,
                 ArrayRef<FieldInfoTy> fields, StringRef what) {
  // The set holds the names met so far; insert reports false for a repeat. Uniqueness matters
  // because findFieldIndex stops at the first match and could not reach a second field of the same
  // name.
  llvm::StringSet<> seen;
  for (const FieldInfoTy &field : fields) {
    StringAttr name = field.name;
    Type type = field.type;
    // The null test has to precede getValue. Quoted names let the parser produce an empty string,
    // which is refused here.
    if (!name || name.getValue().empty())
      return emitError() << what << " field names must not be empty";
    if (!seen.insert(name.getValue()).second)
      return emitError() << what << " has two fields named '"
                         << name.getValue() << "'";
    if (failed(verifyElementType(emitError, type, what)))
      return failure();
  }
  return success();
}

// Linear search that returns the position in declaration order, or nullopt when no field has the
// name.
template <typename FieldInfoTy>
static std::optional<uint32_t> findFieldIndex(ArrayRef<FieldInfoTy> fields,
                                              StringRef name) {
  for (auto [index, field] : llvm::enumerate(fields))
    if (field.name.getValue() == name)
      return index;
  return std::nullopt;
}

Type StructType::parse(AsmParser &p) {
  SmallVector<hw::detail::OffsetFieldInfo> parsed;
  // A ParseResult converts to true on failure, so this branch is the error path.
  if (parseFields(p, /*withOffsets=*/false, parsed))
    return {};
  SmallVector<FieldInfo> fields;
  // Struct fields have no offset, so the zero offsets filled in by parseFields are dropped.
  for (auto &f : parsed)
    fields.push_back({f.name, f.type});
  return getChecked([&] { return p.emitError(p.getNameLoc()); },
                    p.getContext(), fields);
}

void StructType::print(AsmPrinter &p) const {
  p << '<';
  llvm::interleaveComma(getElements(), p, [&](const FieldInfo &field) {
    // Quotes a name that is not a valid keyword, matching parseKeywordOrString on the way back in.
    p.printKeywordOrString(field.name.getValue());
    p << ": ";
    p.printType(field.type);
  });
  p << '>';
}

LogicalResult StructType::verify(function_ref<InFlightDiagnostic()> emitError,
                                 ArrayRef<FieldInfo> elements) {
  return verifyFieldNames(emitError, elements, "!hw.struct");
}

// Returns a null type when there is no such field, so the result has to be tested before use.
Type StructType::getFieldType(StringRef name) const {
  auto index = getFieldIndex(name);
  return index ? getElements()[*index].type : Type();
}

std::optional<uint32_t> StructType::getFieldIndex(StringRef name) const {
  return findFieldIndex(getElements(), name);
}

std::optional<uint32_t> StructType::getFieldIndex(StringAttr name) const {
  return getFieldIndex(name.getValue());
}

// Appends to the vector without clearing it, and goes one level deep: a nested struct is added as
// a single type.
void StructType::getInnerTypes(SmallVectorImpl<Type> &types) const {
  for (auto &field : getElements())
    types.push_back(field.type);
}

Type UnionType::parse(AsmParser &p) {
  SmallVector<FieldInfo> fields;
  if (parseFields(p, /*withOffsets=*/true, fields))
    return {};
  return getChecked([&] { return p.emitError(p.getNameLoc()); },
                    p.getContext(), fields);
}

void UnionType::print(AsmPrinter &p) const {
  p << '<';
  llvm::interleaveComma(getElements(), p, [&](const FieldInfo &field) {
    p.printKeywordOrString(field.name.getValue());
    p << ": ";
    p.printType(field.type);
    // An offset of 0 is left out, and the parser fills in 0 when the word is absent, so the text
    // reads back to the same type.
    if (field.offset)
      p << " offset " << field.offset;
  });
  p << '>';
}

LogicalResult UnionType::verify(function_ref<InFlightDiagnostic()> emitError,
                                ArrayRef<FieldInfo> elements) {
  // Checks names and field types. Offsets are not looked at, and fields may overlap, as is normal
  // for a union.
  return verifyFieldNames(emitError, elements, "!hw.union");
}

std::optional<uint32_t> UnionType::getFieldIndex(StringRef name) const {
  return findFieldIndex(getElements(), name);
}

std::optional<uint32_t> UnionType::getFieldIndex(StringAttr name) const {
  return getFieldIndex(name.getValue());
}

// Gives a null type for an unknown name, like the struct version.
Type UnionType::getFieldType(StringRef name) const {
  auto index = getFieldIndex(name);
  return index ? getElements()[*index].type : Type();
}

//===----------------------------------------------------------------------===//
// EnumType
//===----------------------------------------------------------------------===//

Type EnumType::parse(AsmParser &p) {
  SmallVector<Attribute> fields;
  if (p.parseCommaSeparatedList(
          AsmParser::Delimiter::LessGreater, [&]() -> ParseResult {
            std::string name;
            if (p.parseKeywordOrString(&name))
              return failure();
            fields.push_back(StringAttr::get(p.getContext(), name));
            return success();
          }))
    return {};
  // The callback collects names without judging them; empty and repeated names are caught by
  // verify through getChecked.
  return getChecked([&] { return p.emitError(p.getNameLoc()); },
                    p.getContext(), ArrayAttr::get(p.getContext(), fields));
}

void EnumType::print(AsmPrinter &p) const {
  p << '<';
  llvm::interleaveComma(getFields(), p, [&](Attribute field) {
    // The cast relies on verify, which lets nothing but non-empty string attributes into the field
    // list.
    p.printKeywordOrString(cast<StringAttr>(field).getValue());
  });
  p << '>';
}

LogicalResult EnumType::verify(function_ref<InFlightDiagnostic()> emitError,
                               ArrayAttr fields) {
  if (!fields)
    return emitError() << "!hw.enum needs a field list";
  llvm::StringSet<> seen;
  for (Attribute field : fields) {
    auto name = dyn_cast<StringAttr>(field);
    if (!name || name.getValue().empty())
      return emitError() << "!hw.enum fields must be non-empty names";
    // indexOf returns the first match, so a repeated name would leave the later position
    // unreachable.
    if (!seen.insert(name.getValue()).second)
      return emitError() << "!hw.enum has two fields named '"
                         << name.getValue() << "'";
  }
  return success();
}

// Bits needed to number the fields: 2 fields take 1 bit, 3 or 4 take 2, and 5 take 3. One field
// still takes 1 bit, which needs the special case because the logarithm of 1 is 0. No fields give
// 0.
size_t EnumType::getBitWidth() const {
  size_t count = getFields().size();
  if (count <= 1)
    return count;
  return llvm::Log2_64_Ceil(count);
}

bool EnumType::contains(StringRef field) const {
  return indexOf(field).has_value();
}

// The result is the position in the field list, so reordering the fields changes the index of a
// name.
std::optional<size_t> EnumType::indexOf(StringRef field) const {
  for (auto [index, attr] : llvm::enumerate(getFields()))
    if (cast<StringAttr>(attr).getValue() == field)
      return index;
  return std::nullopt;
}

//===----------------------------------------------------------------------===//
// TypeAliasType
//===----------------------------------------------------------------------===//

TypeAliasType TypeAliasType::get(SymbolRefAttr ref, Type innerType) {
  // The canonical type is worked out once here and stored, so hw::getCanonicalType can answer for
  // an alias without walking its inner type. An alias of an alias takes over the canonical type of
  // the inner one. The symbol is part of the key, so two names for i8 are distinct types with the
  // same canonical type.
  return Base::get(ref.getContext(), ref, innerType,
                   hw::getCanonicalType(innerType));
}

Type TypeAliasType::parse(AsmParser &p) {
  SymbolRefAttr ref;
  Type inner;
  if (p.parseLess() || p.parseAttribute(ref) || p.parseComma() ||
      p.parseType(inner) || p.parseGreater())
    return {};
  // The canonical type does not appear in the text; get computes it again from the inner type.
  return get(ref, inner);
}

void TypeAliasType::print(AsmPrinter &p) const {
  p << '<';
  p.printAttributeWithoutType(getRef());
  p << ", ";
  p.printType(getInnerType());
  p << '>';
}

/// Resolves `@scope::@decl` inside the scope found by `findScope`.
static TypedeclOp lookupTypedecl(SymbolRefAttr ref, Operation *scopeOp) {
  auto scope = dyn_cast_or_null<TypeScopeOp>(scopeOp);
  // The reference must have exactly one nested part. `@decl` alone and `@a::@b::@c` both give a
  // null op, as does a root symbol that is not a type scope.
  if (!scope || ref.getNestedReferences().size() != 1)
    return {};
  return dyn_cast_or_null<TypedeclOp>(SymbolTable::lookupSymbolIn(
      scope, ref.getNestedReferences().front().getAttr()));
}

// The cache has to be frozen, as getDefinition asserts. It replaces the outward search of the
// Operation overload with one table lookup for the scope.
TypedeclOp TypeAliasType::getTypeDecl(const HWSymbolCache &cache) const {
  SymbolRefAttr ref = getRef();
  return lookupTypedecl(ref, cache.getDefinition(ref.getRootReference()));
}

// A null cache gives a null op, the same result as a declaration that is not found.
TypedeclOp TypeAliasType::getTypeDecl(const HWSymbolCache *cache) const {
  return cache ? getTypeDecl(*cache) : TypedeclOp();
}

TypedeclOp TypeAliasType::getTypeDecl(Operation *from) const {
  SymbolRefAttr ref = getRef();
  // Starts at `from` itself if it is a symbol table, otherwise at the closest enclosing one.
  Operation *table = SymbolTable::getNearestSymbolTable(from);
  while (table) {
    // The innermost table that defines the root name decides. If that symbol is not a type scope,
    // or lacks the declaration, the result is null and outer tables are not tried.
    if (Operation *scope =
            SymbolTable::lookupSymbolIn(table, ref.getRootReference()))
      return lookupTypedecl(ref, scope);
    // The search has to go on from the parent: getNearestSymbolTable returns its argument when
    // that is already a symbol table, so passing `table` would loop forever. At the top operation
    // there is no parent and the loop ends.
    table = table->getParentOp()
                ? SymbolTable::getNearestSymbolTable(table->getParentOp())
                : nullptr;
  }
  return {};
}

//===----------------------------------------------------------------------===//
// ModuleType
//===----------------------------------------------------------------------===//

Type ModuleType::parse(AsmParser &p) {
  SmallVector<ModulePort> ports;
  if (p.parseCommaSeparatedList(
          AsmParser::Delimiter::LessGreater, [&]() -> ParseResult {
            StringRef dirWord;
            // Taken before the keyword is read, so that the error for an unknown direction points
            // at the word itself.
            auto loc = p.getCurrentLocation();
            if (p.parseKeyword(&dirWord))
              return failure();
            ModulePort::Direction dir;
            if (dirWord == "in")
              dir = ModulePort::Input;
            else if (dirWord == "out")
              dir = ModulePort::Output;
            else if (dirWord == "inout")
              dir = ModulePort::InOut;
            else
              return p.emitError(loc, "expected 'in', 'out' or 'inout'");
            std::string name;
            Type type;
            if (p.parseKeywordOrString(&name) || p.parseColon() ||
                p.parseType(type))
              return failure();
            ports.push_back({StringAttr::get(p.getContext(), name), type,
                             dir});
            return success();
          }))
    return {};
  // Creating the type also builds the index tables in ModuleTypeStorage::construct, once per
  // distinct port list.
  return getChecked([&] { return p.emitError(p.getNameLoc()); },
                    p.getContext(), ports);
}

void ModuleType::print(AsmPrinter &p) const {
  p << '<';
  llvm::interleaveComma(getPorts(), p, [&](const ModulePort &port) {
    // The direction words must stay the same three that parse compares against.
    p << stringifyPortDirection(port.dir) << ' ';
    p.printKeywordOrString(port.name.getValue());
    p << ": ";
    p.printType(port.type);
  });
  p << '>';
}

LogicalResult ModuleType::verify(function_ref<InFlightDiagnostic()> emitError,
                                 ArrayRef<ModulePort> ports) {
  // Rejects null names and null types. Unlike struct fields, ports may repeat a name as far as
  // this check goes.
  for (auto &port : ports) {
    if (!port.name)
      return emitError() << "module port without a name";
    if (!port.type)
      return emitError() << "module port '" << port.name.getValue()
                         << "' without a type";
  }
  return success();
}

// InOut counts as an input. This has to agree with the split in ModuleTypeStorage::construct, or
// the index tables and the filtered lists below would number ports differently.
static bool isInputDir(ModulePort::Direction dir) {
  return dir != ModulePort::Output;
}

// Selects ports for the list helpers. Input covers InOut ports too, and Any keeps the whole list.
enum class PortKind { Input, Output, Any };

static bool isPortOfKind(const ModulePort &port, PortKind kind) {
  switch (kind) {
  case PortKind::Input:
    return isInputDir(port.dir);
  case PortKind::Output:
    return !isInputDir(port.dir);
  case PortKind::Any:
    return true;
  }
  return true;
}

// Keeps declaration order, so entry i of the input list belongs to input index i as used by
// getPortIdForInputId.
static SmallVector<Type> getPortTypesOfKind(ArrayRef<ModulePort> ports,
                                            PortKind kind) {
  SmallVector<Type> types;
  for (auto &port : ports)
    if (isPortOfKind(port, kind))
      types.push_back(port.type);
  return types;
}

// Returns Attribute rather than StringAttr elements, in the same order as the types, so both lists
// can be indexed together.
static SmallVector<Attribute> getPortNamesOfKind(ArrayRef<ModulePort> ports,
                                                 PortKind kind) {
  SmallVector<Attribute> names;
  for (auto &port : ports)
    if (isPortOfKind(port, kind))
      names.push_back(port.name);
  return names;
}

// A view into the uniqued storage; it stays valid as long as the context does.
ArrayRef<ModulePort> ModuleType::getPorts() const {
  return getImpl()->ports;
}
// Includes InOut ports.
size_t ModuleType::getNumInputs() const {
  return getImpl()->inputPorts.size();
}
size_t ModuleType::getNumOutputs() const {
  return getImpl()->outputPorts.size();
}
// Takes an index over all ports, not an input or output index, and the caller has to keep it below
// the number of ports.
StringAttr ModuleType::getPortNameAttr(size_t portId) const {
  return getPorts()[portId].name;
}
StringRef ModuleType::getPortName(size_t portId) const {
  return getPortNameAttr(portId).getValue();
}
Type ModuleType::getPortType(size_t portId) const {
  return getPorts()[portId].type;
}
ModulePort::Direction ModuleType::getPortDirection(size_t portId) const {
  return getPorts()[portId].dir;
}
SmallVector<Type> ModuleType::getInputTypes() const {
  return getPortTypesOfKind(getPorts(), PortKind::Input);
}
SmallVector<Type> ModuleType::getOutputTypes() const {
  return getPortTypesOfKind(getPorts(), PortKind::Output);
}
SmallVector<Type> ModuleType::getPortTypes() const {
  return getPortTypesOfKind(getPorts(), PortKind::Any);
}
SmallVector<Attribute> ModuleType::getInputNames() const {
  return getPortNamesOfKind(getPorts(), PortKind::Input);
}
SmallVector<Attribute> ModuleType::getOutputNames() const {
  return getPortNamesOfKind(getPorts(), PortKind::Output);
}
// Translates the input index to a port index first. With `in a, out b, inout c`, input 1 is port
// 2, so this returns the type of c.
Type ModuleType::getInputType(size_t inputId) const {
  return getPortType(getPortIdForInputId(inputId));
}
Type ModuleType::getOutputType(size_t outputId) const {
  return getPortType(getPortIdForOutputId(outputId));
}
StringAttr ModuleType::getInputNameAttr(size_t inputId) const {
  return getPortNameAttr(getPortIdForInputId(inputId));
}
StringRef ModuleType::getInputName(size_t inputId) const {
  return getInputNameAttr(inputId).getValue();
}
StringAttr ModuleType::getOutputNameAttr(size_t outputId) const {
  return getPortNameAttr(getPortIdForOutputId(outputId));
}
StringRef ModuleType::getOutputName(size_t outputId) const {
  return getOutputNameAttr(outputId).getValue();
}
// The index is checked by assertion only, so callers must stay within getNumInputs.
size_t ModuleType::getPortIdForInputId(size_t inputId) const {
  assert(inputId < getNumInputs() && "input index out of range");
  return getImpl()->inputPorts[inputId];
}
size_t ModuleType::getPortIdForOutputId(size_t outputId) const {
  assert(outputId < getNumOutputs() && "output index out of range");
  return getImpl()->outputPorts[outputId];
}
// Inverse of getPortIdForInputId, with -1 for an output or an index past the end. The direction
// has to be tested because idOfKind holds one number per port whatever its kind: in `in a, out b`
// both entries are 0.
ssize_t ModuleType::getInputIdForPortId(size_t portId) const {
  if (portId >= getNumPorts() || !isInputDir(getPortDirection(portId)))
    return -1;
  return getImpl()->idOfKind[portId];
}
// Counterpart for outputs: -1 for in and inout ports and for an index past the end.
ssize_t ModuleType::getOutputIdForPortId(size_t portId) const {
  if (portId >= getNumPorts() || isInputDir(getPortDirection(portId)))
    return -1;
  return getImpl()->idOfKind[portId];
}
// InOut ports show up among the function inputs with their declared type, so the function type no
// longer tells them from plain inputs. Names are lost as well.
FunctionType ModuleType::getFuncType() const {
  return FunctionType::get(getContext(), getInputTypes(), getOutputTypes());
}

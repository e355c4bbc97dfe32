//===- SVDeclarations.cpp - Declarations and inout access -----------------===//
#include "SVParseHelpers.h"
#include "orvix/Dialect/HW/HWSymCache.h"
#include "orvix/Dialect/SV/SVOps.h"

#include "mlir/IR/Builders.h"

using namespace mlir;
using namespace orvix;
using namespace orvix::sv;

//===----------------------------------------------------------------------===//
// Declarations
//===----------------------------------------------------------------------===//

static void setNameFromAttr(Value result, StringAttr name,
                            OpAsmSetValueNameFn setNameFn) {
  // Without a suggestion the printer falls back to a number, so a null or empty name is passed
  // over.
  if (name && !name.getValue().empty())
    setNameFn(result, name.getValue());
}

/// The inout type of a declaration built from `type`, which is the stored
/// type or already its inout.
static Type getDeclType(Type type) {
  return hw::type_isa<hw::InOutType>(type) ? type : hw::InOutType::get(type);
}

/// Wires, registers and logic variables store a name and an inner symbol
/// and yield the inout of the declared type.
template <typename OpTy>
static void buildDeclaration(OperationState &state, Type type, StringAttr name,
                             hw::InnerSymAttr innerSym) {
  // Both attributes are stored as given; a null inner symbol means that there is none. The result
  // type for `i8` is the inout of i8, and passing that inout already gives the same result.
  auto &props = state.getOrAddProperties<typename OpTy::Properties>();
  props.name = name;
  props.inner_sym = innerSym;
  state.addTypes(getDeclType(type));
}

void WireOp::build(OpBuilder &builder, OperationState &state, Type type,
                   StringAttr name, hw::InnerSymAttr innerSym) {
  buildDeclaration<WireOp>(state, type, name, innerSym);
}

// Turns the string into an attribute and forwards to the overload above, leaving the inner symbol
// at its default.
void WireOp::build(OpBuilder &builder, OperationState &state, Type type,
                   StringRef name) {
  build(builder, state, type, builder.getStringAttr(name));
}

void WireOp::getAsmResultNames(OpAsmSetValueNameFn setNameFn) {
  setNameFromAttr(getResult(), getNameAttr(), setNameFn);
}

void RegOp::build(OpBuilder &builder, OperationState &state, Type type,
                  StringAttr name, hw::InnerSymAttr innerSym, Value init) {
  // The initial value is the optional operand of a register, so a register without one gets no
  // operands at all.
  if (init)
    state.addOperands(init);
  buildDeclaration<RegOp>(state, type, name, innerSym);
}

void RegOp::build(OpBuilder &builder, OperationState &state, Type type,
                  StringRef name) {
  build(builder, state, type, builder.getStringAttr(name));
}

void RegOp::getAsmResultNames(OpAsmSetValueNameFn setNameFn) {
  setNameFromAttr(getResult(), getNameAttr(), setNameFn);
}

LogicalResult RegOp::verify() {
  // A register holds storage: it cannot be an inout of an inout.
  if (hw::type_isa<hw::InOutType>(getElementType()))
    return emitOpError("cannot hold an inout type");
  // The initial value has the stored type and not the inout: a register of type `!hw.inout<i8>`
  // takes an i8. The two types are compared exactly, without canonicalizing them.
  if (auto init = getInit(); init && init.getType() != getElementType())
    return emitOpError("initial value of type ")
           << init.getType() << " does not match the register type "
           << getElementType();
  return success();
}

void LogicOp::build(OpBuilder &builder, OperationState &state, Type type,
                    StringAttr name, hw::InnerSymAttr innerSym) {
  buildDeclaration<LogicOp>(state, type, name, innerSym);
}

void LogicOp::build(OpBuilder &builder, OperationState &state, Type type,
                    StringRef name) {
  build(builder, state, type, builder.getStringAttr(name));
}

void LogicOp::getAsmResultNames(OpAsmSetValueNameFn setNameFn) {
  setNameFromAttr(getResult(), getNameAttr(), setNameFn);
}

//===----------------------------------------------------------------------===//
// LocalParamOp: %p = sv.localparam [name "p"] <typed value> [attr-dict]
//===----------------------------------------------------------------------===//

ParseResult LocalParamOp::parse(OpAsmParser &parser, OperationState &result) {
  StringAttr name;
  Attribute value;
  auto valueLoc = parser.getCurrentLocation();
  if (parseImplicitSSAName(parser, name) || parser.parseAttribute(value) ||
      parser.parseOptionalAttrDict(result.attributes))
    return failure();
  // The result type is not written separately but taken from the value, so `42 : i8` gives an i8
  // result. An attribute that has no type, such as an array, is refused.
  auto typed = dyn_cast<TypedAttr>(value);
  if (!typed)
    return parser.emitError(valueLoc, "expected a typed parameter value");
  // When no name was set, an empty string is stored, which print treats as no name.
  if (!name)
    name = parser.getBuilder().getStringAttr("");
  result.getOrAddProperties<Properties>().value = typed;
  result.getOrAddProperties<Properties>().name = name;
  result.addTypes(typed.getType());
  return success();
}

void LocalParamOp::print(OpAsmPrinter &p) {
  // The name is left out when it is empty or when isImplicitSSANameElided says that it need not be
  // shown.
  if (!getName().empty() &&
      !isImplicitSSANameElided(p, *this, getNameAttr())) {
    p << " ";
    printImplicitSSAName(p, *this, getNameAttr());
  }
  p << " ";
  p.printAttribute(getValue());
  p.printOptionalAttrDict((*this)->getAttrs(), {"value", "name"});
}

void LocalParamOp::getAsmResultNames(OpAsmSetValueNameFn setNameFn) {
  setNameFromAttr(getResult(), getNameAttr(), setNameFn);
}

// Parsing derives the result type from the value, so a mismatch can only come from an op made in
// another way.
LogicalResult LocalParamOp::verify() {
  if (getValue().getType() != getType())
    return emitOpError("value of type ")
           << getValue().getType() << " does not match the result type "
           << getType();
  return success();
}

//===----------------------------------------------------------------------===//
// Inout access
//===----------------------------------------------------------------------===//

LogicalResult ArrayIndexInOutOp::verify() {
  // The cast relies on the input being an inout; this check looks at what the inout holds. Packed
  // and unpacked arrays are both accepted.
  auto element = hw::type_cast<hw::InOutType>(getInput().getType())
                     .getElementType();
  if (!hw::type_isa<hw::ArrayType>(element) &&
      !hw::type_isa<hw::UnpackedArrayType>(element))
    return emitOpError("indexes an inout of ")
           << element << ", which is not an array";
  return success();
}

/// The integer width of `type`, or -1 when it is not a known-width integer.
static int64_t getIntegerWidth(Type type) {
  if (auto integer = dyn_cast<IntegerType>(hw::getCanonicalType(type)))
    return integer.getWidth();
  return -1;
}

// Works out the result type of a part-select. With `inout` set, one inout layer is taken off the
// input and put back around the result: selecting 4 bits gives i4 from i8, and `!hw.inout<i4>`
// from `!hw.inout<i8>`. `result` is written only once the input has been accepted. Whether the
// width fits is left to verifyPartSelectWidth.
static LogicalResult inferPartSelectType(std::optional<Location> loc,
                                         Type input, uint32_t width,
                                         bool inout, Type &result) {
  Type element = input;
  if (inout) {
    auto inoutType = hw::type_dyn_cast<hw::InOutType>(input);
    if (!inoutType)
      return emitOptionalError(loc, "expected an inout input");
    element = inoutType.getElementType();
  }
  if (getIntegerWidth(element) < 0)
    return emitOptionalError(loc, "part-select of ", element,
                             ", which is not an integer of known width");
  result = IntegerType::get(input.getContext(), width);
  if (inout)
    result = hw::InOutType::get(result);
  return success();
}

// Shared by both part-select ops; `inout` tells them apart. The properties arrive as an untyped
// pointer, so PartSelectOp must be the op whose types are being inferred, or the cast reads the
// wrong struct.
template <typename PartSelectOp>
static LogicalResult inferPartSelect(MLIRContext *, std::optional<Location> loc,
                                     ValueRange operands,
                                     OpaqueProperties properties,
                                     SmallVectorImpl<Type> &results,
                                     bool inout) {
  // Inference can run before the op has been verified, so missing operands and a missing width are
  // handled here and not assumed away.
  if (operands.empty())
    return failure();
  auto *props = properties.as<typename PartSelectOp::Properties *>();
  if (!props || !props->width)
    return emitOptionalError(loc, "missing width");
  Type type;
  // Only the first operand, the value selected from, affects the result type; the other operands
  // are not looked at.
  if (failed(inferPartSelectType(loc, operands[0].getType(),
                                 props->width.getValue().getZExtValue(), inout,
                                 type)))
    return failure();
  results.push_back(type);
  return success();
}

LogicalResult IndexedPartSelectInOutOp::inferReturnTypes(
    MLIRContext *context, std::optional<Location> loc, ValueRange operands,
    DictionaryAttr, OpaqueProperties properties, RegionRange,
    SmallVectorImpl<Type> &results) {
  // `true` makes both the input and the result inouts, so the selected bits can still be used as a
  // storage location.
  return inferPartSelect<IndexedPartSelectInOutOp>(context, loc, operands,
                                                   properties, results, true);
}

LogicalResult IndexedPartSelectOp::inferReturnTypes(
    MLIRContext *context, std::optional<Location> loc, ValueRange operands,
    DictionaryAttr, OpaqueProperties properties, RegionRange,
    SmallVectorImpl<Type> &results) {
  // `false` selects from a plain value and yields a plain integer.
  return inferPartSelect<IndexedPartSelectOp>(context, loc, operands,
                                              properties, results, false);
}

// Checks the width alone, not where the selection starts: 8 bits of an 8-bit value pass and 9
// fail.
static LogicalResult verifyPartSelectWidth(Operation *op, Type element,
                                           uint32_t width) {
  int64_t inputWidth = getIntegerWidth(element);
  // An unknown width is -1, and without the first test every selected width would count as too
  // large for it.
  if (inputWidth >= 0 && width > inputWidth)
    return op->emitOpError("selects ")
           << width << " bits of a " << inputWidth << "-bit value";
  return success();
}

LogicalResult IndexedPartSelectInOutOp::verify() {
  // The bound is the width of the stored value, so the inout is unwrapped first.
  return verifyPartSelectWidth(
      *this,
      hw::type_cast<hw::InOutType>(getInput().getType()).getElementType(),
      getWidth());
}

LogicalResult IndexedPartSelectOp::verify() {
  return verifyPartSelectWidth(*this, getInput().getType(), getWidth());
}

// Selecting a field keeps the access an inout: field `a` of type i4 in an inout of a struct gives
// `!hw.inout<i4>`. The field name comes from the properties, and both it and the operand may still
// be missing at this point.
LogicalResult StructFieldInOutOp::inferReturnTypes(
    MLIRContext *, std::optional<Location> loc, ValueRange operands,
    DictionaryAttr, OpaqueProperties properties, RegionRange,
    SmallVectorImpl<Type> &results) {
  if (operands.empty())
    return failure();
  auto *props = properties.as<Properties *>();
  if (!props || !props->field)
    return emitOptionalError(loc, "missing field name");
  auto inout = hw::type_dyn_cast<hw::InOutType>(operands[0].getType());
  // An input that is not an inout gives a null struct type, so the one check below covers both a
  // wrong wrapper and a wrong content.
  auto structType =
      inout ? hw::type_dyn_cast<hw::StructType>(inout.getElementType())
            : hw::StructType();
  if (!structType)
    return emitOptionalError(loc, "expected an inout of a struct, got ",
                             operands[0].getType());
  // The lookup gives a null type for a name the struct does not have, and this must be caught
  // before an inout is built around it.
  Type field = structType.getFieldType(props->field.getValue());
  if (!field)
    return emitOptionalError(loc, "struct ", structType, " has no field '",
                             props->field.getValue(), "'");
  results.push_back(hw::InOutType::get(field));
  return success();
}

// The checks on the struct and its field are made in inferReturnTypes, so nothing more is tested
// here.
LogicalResult StructFieldInOutOp::verify() { return success(); }

//===----------------------------------------------------------------------===//
// Hierarchical references
//===----------------------------------------------------------------------===//

Operation *XMRRefOp::getReferencedPath(const hw::HWSymbolCache *cache) {
  // Returns whatever operation the symbol leads to, without looking at its kind; verifySymbolUses
  // does that check.
  return lookupSymbol(*this, getRefAttr(), cache);
}

LogicalResult XMRRefOp::verifySymbolUses(SymbolTableCollection &symbolTable) {
  // The search starts at the closest enclosing symbol table and moves outwards. The collection
  // keeps the tables it has built, so many references can be verified without rebuilding them.
  Operation *target = symbolTable.lookupNearestSymbolFrom(*this, getRefAttr());
  if (!target)
    return emitOpError("refers to an undefined path @") << getRef();
  // The symbol may belong to an operation of another kind. The test goes by operation name, so
  // only `hw.hierpath` is accepted.
  if (target->getName().getStringRef() != "hw.hierpath")
    return emitOpError("@")
               << getRef() << " is a '" << target->getName()
               << "', not an 'hw.hierpath'"
           ;
  return success();
}

//===----------------------------------------------------------------------===//
// Declaration syntax, shared by wire, reg, logic and interface instances:
//   %name = sv.wire [init %v] [sym @s] [name "n"] attr-dict : type
//===----------------------------------------------------------------------===//

ParseResult sv::parseDeclaration(OpAsmParser &parser, OperationState &result,
                                 bool allowInit, StringAttr &name,
                                 hw::InnerSymAttr &innerSym) {
  // The initial value comes first in the text but its type comes last, so the operand is only
  // recorded here and resolved at the end.
  OpAsmParser::UnresolvedOperand init;
  bool hasInit = false;
  // RegOp is the one caller that allows an initial value; for the others the keyword is not looked
  // for.
  if (allowInit && succeeded(parser.parseOptionalKeyword("init"))) {
    if (parser.parseOperand(init))
      return failure();
    hasInit = true;
  }
  Type type;
  if (parseInnerSym(parser, innerSym) || parseImplicitSSAName(parser, name) ||
      parser.parseOptionalAttrDict(result.attributes) ||
      parser.parseColonType(type))
    return failure();
  // The written type becomes the result type as it stands. Unlike the builders, the parser does
  // not wrap it, so the text has to spell out the inout.
  result.addTypes(type);
  if (!hasInit)
    return success();
  // The initial value has the type inside the inout, so a type that is not an inout gives nothing
  // to resolve it with. This is checked only when an initial value was written.
  auto inout = hw::type_dyn_cast<hw::InOutType>(type);
  if (!inout)
    return parser.emitError(parser.getNameLoc(),
                            "a declaration with an initial value needs an "
                            "inout type, got ")
           << type;
  // In `init %v : !hw.inout<i8>`, %v is resolved as an i8, the same type that RegOp::verify asks
  // for.
  return parser.resolveOperand(init, inout.getElementType(), result.operands);
}

void sv::printDeclaration(OpAsmPrinter &p, Operation *op, Value init,
                          StringAttr name, hw::InnerSymAttr innerSym) {
  // The parts must be printed in the order in which parseDeclaration reads them: initial value,
  // inner symbol, name, attributes, type. A part that is null is left out.
  if (init) {
    p << " init ";
    p.printOperand(init);
  }
  if (innerSym) {
    p << " ";
    printInnerSym(p, op, innerSym);
  }
  if (name && !isImplicitSSANameElided(p, op, name)) {
    p << " ";
    printImplicitSSAName(p, op, name);
  }
  // Both attributes have their own place in the syntax, so the dictionary must not repeat them. A
  // name elided above is not shown here either.
  p.printOptionalAttrDict(op->getAttrs(), {"name", "inner_sym"});
  p << " : ";
  p.printType(op->getResult(0).getType());
}

ParseResult WireOp::parse(OpAsmParser &parser, OperationState &result) {
  auto &props = result.getOrAddProperties<Properties>();
  // The name and symbol are passed by reference into the op's properties, so parseDeclaration
  // fills them in directly and nothing is copied afterwards.
  return parseDeclaration(parser, result, false, props.name, props.inner_sym);
}

void WireOp::print(OpAsmPrinter &p) {
  printDeclaration(p, *this, {}, getNameAttr(), getInnerSymAttr());
}

ParseResult RegOp::parse(OpAsmParser &parser, OperationState &result) {
  auto &props = result.getOrAddProperties<Properties>();
  // `true` allows `init %v`, which adds the operand that print gets back from getInit.
  return parseDeclaration(parser, result, true, props.name, props.inner_sym);
}

void RegOp::print(OpAsmPrinter &p) {
  printDeclaration(p, *this, getInit(), getNameAttr(), getInnerSymAttr());
}

ParseResult LogicOp::parse(OpAsmParser &parser, OperationState &result) {
  auto &props = result.getOrAddProperties<Properties>();
  // A logic variable has the same syntax as a wire, without an initial value.
  return parseDeclaration(parser, result, false, props.name, props.inner_sym);
}

void LogicOp::print(OpAsmPrinter &p) {
  printDeclaration(p, *this, {}, getNameAttr(), getInnerSymAttr());
}

ParseResult InterfaceInstanceOp::parse(OpAsmParser &parser,
                                       OperationState &result) {
  auto &props = result.getOrAddProperties<Properties>();
  // The result type is taken from the text as written; this parser does not check that it is an
  // interface type.
  if (parseDeclaration(parser, result, false, props.name, props.inner_sym))
    return failure();
  // After a successful parse the name is never null: an instance for which no name was set gets an
  // empty string.
  if (!props.name)
    props.name = parser.getBuilder().getStringAttr("");
  return success();
}

void InterfaceInstanceOp::print(OpAsmPrinter &p) {
  // An empty value stands for the missing initial value, so no `init` is printed, which matches
  // the parser's `false`.
  printDeclaration(p, *this, {}, getNameAttr(), getInnerSymAttr());
}

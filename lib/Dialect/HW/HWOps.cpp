//===- HWOps.cpp - Value operations of the hw dialect ---------------------===//
//
// Constants, wires, casts, parameters, enums, arrays, structs, unions and
// type declarations. Modules and instances live in HWModules.cpp.
//
//===----------------------------------------------------------------------===//
#include "orvix/Dialect/HW/HWOps.h"
#include "HWParseHelpers.h"
#include "orvix/Dialect/HW/HWSymCache.h"

#include "mlir/IR/Builders.h"
#include "mlir/IR/BuiltinTypes.h"
#include "mlir/IR/PatternMatch.h"
#include "llvm/ADT/SmallString.h"
#include "llvm/ADT/StringExtras.h"
#include "llvm/Support/MathExtras.h"

using namespace mlir;
using namespace orvix;
using namespace orvix::hw;

//===----------------------------------------------------------------------===//
// Free functions
//===----------------------------------------------------------------------===//

bool hw::isCombinational(Operation *op) {
  if (!op)
    return false;
  // Every comb operation is a pure function of its operands.
  if (op->getDialect() && op->getDialect()->getNamespace() == "comb")
    return true;
  // An explicit list: an operation added to this dialect counts as non-combinational until it is
  // named here. WireOp is not in the list, so a wire answers false.
  return isa<ConstantOp, AggregateConstantOp, BitcastOp, ParamValueOp,
             EnumConstantOp, EnumCmpOp, ArrayCreateOp, ArrayConcatOp,
             ArraySliceOp, ArrayGetOp, ArrayInjectOp, StructCreateOp,
             StructExtractOp, StructInjectOp, StructExplodeOp, UnionCreateOp,
             UnionExtractOp>(op);
}

// The "verilogName" attribute overrides the symbol name. The result is null for a null module and
// for an operation that carries neither attribute.
StringAttr hw::getVerilogModuleNameAttr(Operation *module) {
  if (!module)
    return {};
  if (auto name = module->getAttrOfType<StringAttr>("verilogName"))
    return name;
  return module->getAttrOfType<StringAttr>(SymbolTable::getSymbolAttrName());
}

bool hw::isAnyModule(Operation *op) {
  return isa_and_nonnull<HWModuleOp, HWModuleExternOp, HWModuleGeneratedOp>(
      op);
}

/// The index type that addresses every element of an array of `size`
/// elements: ceil(log2(size)) bits, i0 for a single element.
static unsigned getIndexWidth(uint64_t size) {
  // Five elements need 3 bits and four need 2. The guard also covers size 0, for which the
  // rounded-up logarithm would wrap around and give 64.
  return size <= 1 ? 0 : llvm::Log2_64_Ceil(size);
}

/// The expected index type of an array type (through aliases), or null when
/// the size is a parameter and any integer is accepted.
static Type getExpectedIndexType(Type arrayType) {
  auto array = type_dyn_cast<ArrayType>(arrayType);
  if (!array || array.hasParametricSize())
    return {};
  return IntegerType::get(arrayType.getContext(),
                          getIndexWidth(array.getNumElements()));
}

// When the expected type is null the check is skipped, so an array of parametric size takes an
// index of any type. Otherwise the match is exact: an array of 5 elements accepts i3 and rejects
// i4, even though i4 could address it.
static LogicalResult verifyIndex(Operation *op, Type arrayType, Value index) {
  Type expected = getExpectedIndexType(arrayType);
  if (expected && index.getType() != expected)
    return op->emitOpError("index must be ")
           << expected << " to address " << arrayType << ", got "
           << index.getType();
  return success();
}

/// `%index` optionally followed by `: type` when the type cannot be implied.
static ParseResult
parseIndex(OpAsmParser &parser, OpAsmParser::UnresolvedOperand &index,
           Type &explicitType) {
  if (parser.parseOperand(index))
    return failure();
  // Without a colon explicitType stays null, which tells resolveIndex to derive the type from the
  // array. That has to wait, because the array type comes later in the text than the index.
  if (succeeded(parser.parseOptionalColon()))
    return parser.parseType(explicitType);
  return success();
}

static void printIndex(OpAsmPrinter &p, Value index, Type arrayType) {
  p << index;
  // For a parametric size the expected type is null and differs from every real type, so the index
  // type is printed. This is the case in which resolveIndex cannot do without it.
  if (index.getType() != getExpectedIndexType(arrayType))
    p << " : " << index.getType();
}

static ParseResult resolveIndex(OpAsmParser &parser, SMLoc loc,
                                OpAsmParser::UnresolvedOperand &index,
                                Type explicitType, Type arrayType,
                                OperationState &result) {
  // A written type wins even if it differs from the implied one; a mismatch is then reported by
  // verifyIndex rather than by the parser.
  Type indexType = explicitType ? explicitType : getExpectedIndexType(arrayType);
  if (!indexType)
    return parser.emitError(loc, "the index type of an array of parametric "
                                 "size must be given as `%i : type`");
  return parser.resolveOperand(index, indexType, result.operands);
}

//===----------------------------------------------------------------------===//
// ConstantOp
//===----------------------------------------------------------------------===//

void ConstantOp::build(OpBuilder &builder, OperationState &state,
                       const APInt &value) {
  auto type = builder.getIntegerType(value.getBitWidth());
  build(builder, state, type, IntegerAttr::get(type, value));
}

// The value is sign-extended to wider types and cut to the low bits for narrower ones. For i8, -1
// becomes 0xFF and 300 (0x12C) becomes 0x2C, which is 44. The type must be an integer type, since
// the cast is unconditional.
void ConstantOp::build(OpBuilder &builder, OperationState &state, Type type,
                       int64_t value) {
  auto width = cast<IntegerType>(type).getWidth();
  build(builder, state, type,
        IntegerAttr::get(type, APInt(width, value, /*isSigned=*/true,
                                     /*implicitTrunc=*/true)));
}

void ConstantOp::build(OpBuilder &builder, OperationState &state,
                       IntegerAttr value) {
  build(builder, state, value.getType(), value);
}

ParseResult ConstantOp::parse(OpAsmParser &parser, OperationState &result) {
  auto &builder = parser.getBuilder();
  // The keywords stand for a complete i1 constant, so no type follows them. An optional keeps
  // "false" apart from "no keyword found", which continues with the integer form.
  std::optional<bool> boolValue;
  if (succeeded(parser.parseOptionalKeyword("true")))
    boolValue = true;
  else if (succeeded(parser.parseOptionalKeyword("false")))
    boolValue = false;
  if (boolValue) {
    if (parser.parseOptionalAttrDict(result.attributes))
      return failure();
    result.addAttribute("value", builder.getIntegerAttr(
                                     builder.getI1Type(), APInt(1, *boolValue)));
    result.addTypes(builder.getI1Type());
    return success();
  }
  APInt value;
  Type type;
  SMLoc loc = parser.getCurrentLocation();
  if (parser.parseInteger(value) ||
      parser.parseOptionalAttrDict(result.attributes) || parser.parseColon() ||
      parser.parseType(type))
    return failure();
  auto intType = dyn_cast<IntegerType>(type);
  if (!intType || !intType.isSignless())
    return parser.emitError(loc, "hw.constant needs a signless integer type, "
                                 "got ")
           << type;
  // For i4 the accepted range is -8 to 15: 15 has 4 active bits and -8 has 4 significant bits,
  // while 16 and -9 need 5. Thus 15 and -1 are two spellings of the same i4 constant.
  unsigned width = intType.getWidth();
  // Accept any literal that fits the width as a signed or unsigned number.
  bool fits = value.isNegative() ? value.getSignificantBits() <= width
                                 : value.getActiveBits() <= width;
  if (!fits)
    return parser.emitError(loc, "constant ")
           << llvm::toString(value, 10, /*Signed=*/true)
           << " does not fit in " << type;
  // The literal is parsed at a width unrelated to the type. Sign extension keeps negative numbers
  // correct in wider types, and truncation drops only redundant upper bits because the fit was
  // checked above.
  result.addAttribute("value",
                      IntegerAttr::get(type, value.sextOrTrunc(width)));
  result.addTypes(type);
  return success();
}

void ConstantOp::print(OpAsmPrinter &p) {
  const APInt &value = getValue();
  // This mirrors the keyword form in parse, which implies i1, so the type is left out here as
  // well.
  if (value.getBitWidth() == 1) {
    p << (value.isOne() ? " true" : " false");
    p.printOptionalAttrDict((*this)->getAttrs(), {"value"});
    return;
  }
  p << ' ';
  // Bit patterns print as unsigned numbers; negative literals are accepted
  // when parsing.
  value.print(p.getStream(), /*isSigned=*/false);
  p.printOptionalAttrDict((*this)->getAttrs(), {"value"});
  p << " : " << getType();
}

// The printer and the result naming take the width from the value in one place and from the type
// in another, so the two have to agree.
LogicalResult ConstantOp::verify() {
  if (getValue().getBitWidth() != cast<IntegerType>(getType()).getWidth())
    return emitOpError("value width ")
           << getValue().getBitWidth() << " differs from the result type "
           << getType();
  return success();
}

// Folding to the own attribute is how users see a constant operand: it is what adaptor.getIndex()
// holds in ArrayGetOp::fold when the index comes from a constant.
OpFoldResult ConstantOp::fold(FoldAdaptor) { return getValueAttr(); }

void ConstantOp::getAsmResultNames(OpAsmSetValueNameFn setNameFn) {
  auto type = cast<IntegerType>(getType());
  if (type.getWidth() == 1) {
    setNameFn(getResult(), getValue().isOne() ? "true" : "false");
    return;
  }
  // The name joins the unsigned value and the width: 10 of type i8 gives "c10_i8", and an i8 of
  // all ones gives "c255_i8", in line with the number that print writes.
  SmallString<32> name("c");
  getValue().toString(name, 10, /*Signed=*/false);
  name += "_i";
  name += std::to_string(type.getWidth());
  setNameFn(getResult(), name);
}

//===----------------------------------------------------------------------===//
// AggregateConstantOp
//===----------------------------------------------------------------------===//

/// Checks that `attr` is a constant of `type`.
static LogicalResult checkAggregateElement(Operation *op, Attribute attr,
                                           Type type) {
  // Cases are chosen on the canonical type, so aliases are accepted at every level of nesting,
  // while the messages still show the type as it was given.
  Type canon = getCanonicalType(type);
  if (auto intType = dyn_cast<IntegerType>(canon)) {
    // Only the width is compared, not the attribute's own type. The width has to match exactly; a
    // narrower constant is not extended.
    auto intAttr = dyn_cast<IntegerAttr>(attr);
    if (!intAttr || intAttr.getValue().getBitWidth() != intType.getWidth())
      return op->emitOpError("expected an integer constant of type ")
             << type << ", got " << attr;
    return success();
  }
  if (auto enumType = dyn_cast<EnumType>(canon)) {
    // The enum type inside the field attribute is made canonical too, so a field taken from an
    // alias of the enum still matches.
    auto field = dyn_cast<EnumFieldAttr>(attr);
    if (!field || getCanonicalType(field.getType().getValue()) != enumType)
      return op->emitOpError("expected a field of ")
             << type << ", got " << attr;
    return success();
  }
  // The cast may give null. That is harmless for the scalar cases, which have returned by now, and
  // checkList reports it for arrays and structs.
  auto list = dyn_cast<ArrayAttr>(attr);
  // Arrays pass a typeAt that ignores the index, structs one that looks up the field. Each element
  // goes back through checkAggregateElement, so a struct of an i1 and an array of two i4 needs a
  // list such as [1-bit, [4-bit, 4-bit]]. The size is checked first, which keeps every index
  // passed to typeAt in range.
  auto checkList = [&](size_t expectedSize,
                       function_ref<Type(size_t)> typeAt) -> LogicalResult {
    if (!list)
      return op->emitOpError("expected a list of constants for ")
             << type << ", got " << attr;
    if (list.size() != expectedSize)
      return op->emitOpError("expected ")
             << expectedSize << " elements for " << type << ", got "
             << list.size();
    for (auto [index, element] : llvm::enumerate(list))
      if (failed(checkAggregateElement(op, element, typeAt(index))))
        return failure();
    return success();
  };
  if (auto array = dyn_cast<ArrayType>(canon)) {
    // A constant needs a definite number of elements to compare the list with, which a parametric
    // size does not give.
    if (array.hasParametricSize())
      return op->emitOpError("cannot build a constant of parametric size ")
             << type;
    return checkList(array.getNumElements(),
                     [&](size_t) { return array.getElementType(); });
  }
  if (auto array = dyn_cast<UnpackedArrayType>(canon)) {
    if (array.hasParametricSize())
      return op->emitOpError("cannot build a constant of parametric size ")
             << type;
    return checkList(array.getNumElements(),
                     [&](size_t) { return array.getElementType(); });
  }
  // Struct values are listed in field order, the same order in which StructCreateOp takes its
  // operands and StructExtractOp::fold reads them.
  if (auto st = dyn_cast<StructType>(canon))
    return checkList(st.getElements().size(), [&](size_t index) {
      return st.getElements()[index].type;
    });
  return op->emitOpError("unsupported type for an aggregate constant: ")
         << type;
}

LogicalResult AggregateConstantOp::verify() {
  Type type = getType();
  // This gives a union at the top its own message. A union nested in an array or struct reaches
  // the final error of checkAggregateElement instead.
  if (type_isa<UnionType>(type))
    return emitOpError("union constants are not supported");
  return checkAggregateElement(*this, getFieldsAttr(), type);
}

OpFoldResult AggregateConstantOp::fold(FoldAdaptor) { return getFieldsAttr(); }

//===----------------------------------------------------------------------===//
// WireOp
//===----------------------------------------------------------------------===//

ParseResult hw::parseOptionalInnerSym(OpAsmParser &parser, InnerSymAttr &sym) {
  // A missing keyword is a success that leaves sym untouched, so callers have to test sym itself
  // to learn whether a symbol was given.
  if (failed(parser.parseOptionalKeyword("sym")))
    return success();
  StringAttr name;
  // The short form `sym @name` builds the attribute from the name alone. Anything else after the
  // keyword must be a complete inner symbol attribute.
  if (succeeded(parser.parseOptionalSymbolName(name))) {
    sym = InnerSymAttr::get(name);
    return success();
  }
  return parser.parseAttribute(sym);
}

void hw::printOptionalInnerSym(OpAsmPrinter &p, InnerSymAttr sym) {
  if (!sym)
    return;
  p << " sym ";
  auto props = sym.getProps();
  // The short form can carry only a name. It is used just for a single public symbol on field 0;
  // several symbols, another field or another visibility would be lost on reparsing and need the
  // full attribute.
  if (props.size() == 1 && props[0].getFieldID() == 0 &&
      props[0].getSymVisibility().getValue() == "public")
    p.printSymbolName(props[0].getName().getValue());
  else
    p.printAttribute(sym);
}

/// The name of a result as written (without '%'), empty when it is a number.
static StringRef getWrittenResultName(OpAsmParser &parser) {
  // A purely numeric name such as %12 is only a position in the printed text, so it must not turn
  // into the name of a wire.
  StringRef name = parser.getResultName(0).first;
  name.consume_front("%");
  if (name.empty() || llvm::all_of(name, llvm::isDigit))
    return {};
  return name;
}

ParseResult WireOp::parse(OpAsmParser &parser, OperationState &result) {
  OpAsmParser::UnresolvedOperand input;
  InnerSymAttr sym;
  Type type;
  std::string explicitName;
  if (parser.parseOperand(input))
    return failure();
  // Presence is tracked apart from the string so that `name ""` sets an empty name instead of
  // falling back to the result's name.
  bool hasExplicitName = succeeded(parser.parseOptionalKeyword("name"));
  if (hasExplicitName && parser.parseString(&explicitName))
    return failure();
  if (parseOptionalInnerSym(parser, sym) ||
      parser.parseOptionalAttrDict(result.attributes) || parser.parseColon() ||
      parser.parseType(type) ||
      parser.resolveOperand(input, type, result.operands))
    return failure();
  // An explicit name has priority over the name written for the result. With neither, the property
  // stays unset and the wire has no name.
  auto &props = result.getOrAddProperties<Properties>();
  if (hasExplicitName)
    props.name = parser.getBuilder().getStringAttr(explicitName);
  else if (StringRef written = getWrittenResultName(parser); !written.empty())
    props.name = parser.getBuilder().getStringAttr(written);
  if (sym)
    props.inner_sym = sym;
  result.addTypes(type);
  return success();
}

void WireOp::print(OpAsmPrinter &p) {
  p << ' ' << getInput();
  // The name is implied by the result's SSA name when they agree.
  if (auto name = getNameAttr()) {
    // The printer may change an SSA name to keep it unique or to fit the syntax. If a second wire
    // "foo" prints as %foo_0, the comparison fails and `name "foo"` is written, so parsing does
    // not rename the wire to "foo_0".
    std::string printed;
    llvm::raw_string_ostream os(printed);
    p.printOperand(getResult(), os);
    if (printed != ("%" + name.getValue()).str()) {
      p << " name ";
      p.printString(name.getValue());
    }
  }
  printOptionalInnerSym(p, getInnerSymAttr());
  // Both properties have been written above or are implied by the result name, so they are kept
  // out of the attribute dictionary.
  p.printOptionalAttrDict((*this)->getAttrs(), {"name", "inner_sym"});
  p << " : " << getType();
}

void WireOp::getAsmResultNames(OpAsmSetValueNameFn setNameFn) {
  // A wire with a missing or empty name makes no suggestion and gets a number, which parse does
  // not take for a name.
  if (auto name = getNameAttr(); name && !name.getValue().empty())
    setNameFn(getResult(), name.getValue());
}

// The test looks through aliases, so an alias of an inout type is rejected as well.
LogicalResult WireOp::verify() {
  if (type_isa<InOutType>(getType()))
    return emitOpError("cannot carry the inout type ") << getType();
  return success();
}

//===----------------------------------------------------------------------===//
// BitcastOp
//===----------------------------------------------------------------------===//

LogicalResult BitcastOp::verify() {
  // A negative width means that the type has no known size. It is tested before the comparison,
  // since two unknown widths could be equal without the types having the same size.
  int64_t inWidth = getBitWidth(getInput().getType());
  int64_t outWidth = getBitWidth(getType());
  if (inWidth < 0 || outWidth < 0)
    return emitOpError("needs types of known bit width, got ")
           << getInput().getType() << " and " << getType();
  if (inWidth != outWidth)
    return emitOpError("input is ")
           << inWidth << " bits wide but the result is " << outWidth
           << " bits wide";
  return success();
}

// A cast to the same type yields its input. Types are compared exactly, so a cast between an alias
// and the type it stands for is kept.
OpFoldResult BitcastOp::fold(FoldAdaptor) {
  if (getInput().getType() == getType())
    return getInput();
  // bitcast(bitcast(x)) back to x's type is x.
  if (auto inner = getInput().getDefiningOp<BitcastOp>())
    if (inner.getInput().getType() == getType())
      return inner.getInput();
  return {};
}

//===----------------------------------------------------------------------===//
// ParamValueOp
//===----------------------------------------------------------------------===//

static ParseResult parseParamValue(OpAsmParser &parser, Attribute &value, Type type) {
  // The result type is handed to the attribute parser as a default, which is what lets
  // printParamValue leave out the type when both agree.
  return parser.parseAttribute(value, type);
}

static void printParamValue(OpAsmPrinter &p, Operation *, Attribute value, Type type) {
  auto typed = dyn_cast<TypedAttr>(value);
  // The type can be dropped only if it equals the result type. An attribute without a type, or
  // with another one, is printed in full so that nothing is lost on reparsing.
  if (typed && typed.getType() == type)
    p.printAttributeWithoutType(value);
  else
    p.printAttribute(value);
}

LogicalResult ParamValueOp::verify() {
  auto typed = dyn_cast<TypedAttr>(getValue());
  // String attributes are exempt because their own type is normally none, which would not equal
  // the result type. Attributes that carry no type pass this test as well and are left to
  // checkParameterValue.
  if (typed && typed.getType() != getType() && !isa<StringAttr>(typed))
    return emitOpError("value of type ")
           << typed.getType() << " does not match the result type "
           << getType();
  // The list stays null when no HWModuleOp encloses the operation; otherwise the value is checked
  // against the parameters which that module declares.
  ArrayAttr parameters;
  if (auto module = (*this)->getParentOfType<HWModuleOp>())
    parameters = module.getParameters();
  return checkParameterValue(getValue(), parameters,
                             [&] { return emitOpError(); });
}

// A constant-like op must always fold; the parameter value is its constant.
OpFoldResult ParamValueOp::fold(FoldAdaptor) { return getValue(); }

//===----------------------------------------------------------------------===//
// EnumConstantOp
//===----------------------------------------------------------------------===//

ParseResult EnumConstantOp::parse(OpAsmParser &parser,
                                  OperationState &result) {
  std::string field;
  Type type;
  SMLoc loc = parser.getCurrentLocation();
  if (parser.parseKeywordOrString(&field) ||
      parser.parseOptionalAttrDict(result.attributes) || parser.parseColon() ||
      parser.parseType(type))
    return failure();
  // The checked getter reports a wrong field or type at the position of the field name and returns
  // null, so bad input ends in a parse error instead of an assertion.
  auto attr = EnumFieldAttr::getChecked(
      [&] { return parser.emitError(loc); }, parser.getContext(),
      parser.getBuilder().getStringAttr(field), TypeAttr::get(type));
  if (!attr)
    return failure();
  result.getOrAddProperties<Properties>().field = attr;
  result.addTypes(type);
  return success();
}

// The type is printed from the field attribute, which is also where parse and inferReturnTypes get
// the result type. A field name that is not a plain keyword is quoted, and parse accepts both
// spellings.
void EnumConstantOp::print(OpAsmPrinter &p) {
  p << ' ';
  p.printKeywordOrString(getField().getField().getValue());
  p.printOptionalAttrDict((*this)->getAttrs(), {"field"});
  p << " : " << getField().getType().getValue();
}

LogicalResult EnumConstantOp::inferReturnTypes(
    MLIRContext *, std::optional<Location>, ValueRange,
    DictionaryAttr attrs, OpaqueProperties properties, RegionRange,
    SmallVectorImpl<Type> &results) {
  // The field may arrive as a property or, from callers that still pass plain attributes, in the
  // dictionary. The property is preferred; without either the result type cannot be inferred.
  auto *props = properties.as<Properties *>();
  auto field = props ? props->field : EnumFieldAttr();
  if (!field && attrs)
    field = attrs.getAs<EnumFieldAttr>("field");
  if (!field)
    return failure();
  results.push_back(field.getType().getValue());
  return success();
}

OpFoldResult EnumConstantOp::fold(FoldAdaptor) { return getFieldAttr(); }

//===----------------------------------------------------------------------===//
// Arrays
//===----------------------------------------------------------------------===//

void ArrayCreateOp::build(OpBuilder &builder, OperationState &state,
                          ValueRange inputs) {
  // The element type comes from the first input alone. The others are not compared here; a
  // different type shows up in verify.
  assert(!inputs.empty() && "an array needs at least one element");
  build(builder, state, ArrayType::get(inputs[0].getType(), inputs.size()),
        inputs);
}

// The text gives only the element type, and the array size is the number of operands: three
// operands of type i8 give an array of three i8.
ParseResult ArrayCreateOp::parse(OpAsmParser &parser, OperationState &result) {
  SmallVector<OpAsmParser::UnresolvedOperand> operands;
  Type elementType;
  SMLoc loc = parser.getCurrentLocation();
  if (parser.parseOperandList(operands) ||
      parser.parseOptionalAttrDict(result.attributes) || parser.parseColon() ||
      parser.parseType(elementType))
    return failure();
  if (operands.empty())
    return parser.emitError(loc, "hw.array_create needs at least one element");
  if (parser.resolveOperands(operands, elementType, result.operands))
    return failure();
  result.addTypes(ArrayType::get(elementType, operands.size()));
  return success();
}

void ArrayCreateOp::print(OpAsmPrinter &p) {
  p << ' ' << getInputs();
  p.printOptionalAttrDict((*this)->getAttrs());
  p << " : " << getInputs()[0].getType();
}

LogicalResult ArrayCreateOp::verify() {
  if (getInputs().empty())
    return emitOpError("needs at least one element");
  auto array = type_cast<ArrayType>(getType());
  // A parametric size is refused even if it might work out to the right number, because the
  // operand count is always a definite one.
  if (array.hasParametricSize() ||
      array.getNumElements() != getInputs().size())
    return emitOpError("result type ")
           << getType() << " does not hold " << getInputs().size()
           << " elements";
  for (Value input : getInputs())
    if (input.getType() != array.getElementType())
      return emitOpError("element of type ")
             << input.getType() << " does not match the array element type "
             << array.getElementType();
  return success();
}

// Inputs are compared as SSA values, so two separate constants of equal value do not count as
// uniform. An array of one element is uniform by definition, and null means that the elements
// differ or that there are none.
Value ArrayCreateOp::getUniformElement() {
  if (getInputs().empty())
    return {};
  Value first = getInputs()[0];
  if (llvm::all_of(getInputs(), [&](Value v) { return v == first; }))
    return first;
  return {};
}

// The fold needs every input to be constant. Attributes keep the operand order, so the first entry
// belongs to the highest index, as ArrayGetOp::fold expects of both forms.
OpFoldResult ArrayCreateOp::fold(FoldAdaptor adaptor) {
  if (llvm::any_of(adaptor.getInputs(), [](Attribute a) { return !a; }))
    return {};
  return ArrayAttr::get(getContext(), adaptor.getInputs());
}

// Inputs must be arrays of known size, since their element counts are added up: arrays of 2 and 3
// elements give one of 5. The element type is taken from the first input and verify compares the
// rest.
void ArrayConcatOp::build(OpBuilder &builder, OperationState &state,
                          ValueRange inputs) {
  assert(!inputs.empty() && "concatenation of no arrays");
  size_t total = 0;
  for (Value input : inputs)
    total += type_cast<ArrayType>(input.getType()).getNumElements();
  Type element = type_cast<ArrayType>(inputs[0].getType()).getElementType();
  build(builder, state, ArrayType::get(element, total), inputs);
}

ParseResult ArrayConcatOp::parse(OpAsmParser &parser, OperationState &result) {
  SmallVector<OpAsmParser::UnresolvedOperand> operands;
  SmallVector<Type> types;
  SMLoc loc = parser.getCurrentLocation();
  if (parser.parseOperandList(operands) ||
      parser.parseOptionalAttrDict(result.attributes) || parser.parseColon() ||
      parser.parseTypeList(types) ||
      parser.resolveOperands(operands, types, loc, result.operands))
    return failure();
  if (types.empty())
    return parser.emitError(loc, "hw.array_concat needs at least one array");
  size_t total = 0;
  Type element;
  // The result type is not written in the text but summed up from the operand types, which is why
  // parametric sizes are refused here. The element types must be identical; element is null only
  // in the first round.
  for (Type type : types) {
    auto array = type_dyn_cast<ArrayType>(type);
    if (!array || array.hasParametricSize())
      return parser.emitError(loc, "expected arrays of known size, got ")
             << type;
    if (element && element != array.getElementType())
      return parser.emitError(loc, "arrays of different element types: ")
             << element << " and " << array.getElementType();
    element = array.getElementType();
    total += array.getNumElements();
  }
  result.addTypes(ArrayType::get(element, total));
  return success();
}

void ArrayConcatOp::print(OpAsmPrinter &p) {
  p << ' ' << getInputs();
  p.printOptionalAttrDict((*this)->getAttrs());
  p << " : ";
  llvm::interleaveComma(getInputs().getTypes(), p);
}

LogicalResult ArrayConcatOp::verify() {
  if (getInputs().empty())
    return emitOpError("needs at least one array");
  auto result = type_cast<ArrayType>(getType());
  size_t total = 0;
  // This repeats the checks of the parser for operations built in code, this time against the
  // stored result type, whose size must equal the sum of the operands.
  for (Value input : getInputs()) {
    auto array = type_cast<ArrayType>(input.getType());
    if (array.getElementType() != result.getElementType())
      return emitOpError("operand element type ")
             << array.getElementType() << " differs from the result's "
             << result.getElementType();
    total += array.getNumElements();
  }
  if (total != result.getNumElements())
    return emitOpError("result has ")
           << result.getNumElements() << " elements but the operands hold "
           << total;
  return success();
}

ParseResult ArraySliceOp::parse(OpAsmParser &parser, OperationState &result) {
  OpAsmParser::UnresolvedOperand input, index;
  Type indexType, inputType, resultType;
  SMLoc loc = parser.getCurrentLocation();
  // Input and result type are both spelled out, because the number of elements taken cannot be
  // derived from the operands. The input is resolved before the index, giving the operand order
  // input, low index.
  if (parser.parseOperand(input) || parser.parseLSquare() ||
      parseIndex(parser, index, indexType) || parser.parseRSquare() ||
      parser.parseOptionalAttrDict(result.attributes) || parser.parseColon() ||
      parser.parseLParen() || parser.parseType(inputType) ||
      parser.parseRParen() || parser.parseArrow() ||
      parser.parseType(resultType) ||
      parser.resolveOperand(input, inputType, result.operands) ||
      resolveIndex(parser, loc, index, indexType, inputType, result))
    return failure();
  result.addTypes(resultType);
  return success();
}

void ArraySliceOp::print(OpAsmPrinter &p) {
  p << ' ' << getInput() << '[';
  printIndex(p, getLowIndex(), getInput().getType());
  p << ']';
  p.printOptionalAttrDict((*this)->getAttrs());
  p << " : (" << getInput().getType() << ") -> " << getType();
}

LogicalResult ArraySliceOp::verify() {
  auto input = type_cast<ArrayType>(getInput().getType());
  auto dst = type_cast<ArrayType>(getType());
  if (input.getElementType() != dst.getElementType())
    return emitOpError("slice element type ")
           << dst.getElementType() << " differs from the input's "
           << input.getElementType();
  // Sizes are compared only when both are known. The low index is a run-time value, so this does
  // not establish that low index plus slice size stays within the input.
  if (!input.hasParametricSize() && !dst.hasParametricSize() &&
      dst.getNumElements() > input.getNumElements())
    return emitOpError("slice of ")
           << dst.getNumElements() << " elements is larger than the input of "
           << input.getNumElements();
  // The index is sized by the input, not by the slice: taking 4 elements out of 8 needs an i3
  // index.
  return verifyIndex(*this, getInput().getType(), getLowIndex());
}

OpFoldResult ArraySliceOp::fold(FoldAdaptor) {
  // A slice of the whole array is the array.
  if (getInput().getType() == getType())
    if (auto cst = getLowIndex().getDefiningOp<ConstantOp>();
        cst && cst.getValue().isZero())
      return getInput();
  return {};
}

// The result type is read from the input's array type, which may be an alias; any other input type
// breaks the cast.
void ArrayGetOp::build(OpBuilder &builder, OperationState &state, Value input,
                       Value index) {
  build(builder, state, type_cast<ArrayType>(input.getType()).getElementType(),
        input, index);
}

/// `%input[%index] attr-dict : type` for gets, with `, %element` after the
/// index for injects. A get yields the element, an inject the whole array.
static ParseResult parseElementAccess(OpAsmParser &parser,
                                      OperationState &result, bool isInject) {
  // The index type may be implied by the array and the element type always is, so operands are
  // only collected at first and resolved once the array type has been parsed. They are added in
  // the order input, index, element.
  OpAsmParser::UnresolvedOperand input, index, element;
  Type indexType, inputType;
  SMLoc loc = parser.getCurrentLocation();
  if (parser.parseOperand(input) || parser.parseLSquare() ||
      parseIndex(parser, index, indexType) || parser.parseRSquare())
    return failure();
  // Only an inject has a value after the index. For a get, element stays unset and must not be
  // resolved below.
  if (isInject && (parser.parseComma() || parser.parseOperand(element)))
    return failure();
  if (parser.parseOptionalAttrDict(result.attributes) || parser.parseColon() ||
      parser.parseType(inputType))
    return failure();
  auto array = type_dyn_cast<ArrayType>(inputType);
  if (!array)
    return parser.emitError(loc, "expected an array type, got ") << inputType;
  if (parser.resolveOperand(input, inputType, result.operands) ||
      resolveIndex(parser, loc, index, indexType, inputType, result))
    return failure();
  if (isInject &&
      parser.resolveOperand(element, array.getElementType(), result.operands))
    return failure();
  // An inject keeps the type exactly as written, including an alias, which ArrayInjectOp::verify
  // relies on when it compares the result with the input type.
  result.addTypes(isInject ? inputType : array.getElementType());
  return success();
}

// A null element selects the form of a get. Only the input type is printed, because the parser
// derives the other types from it.
template <typename OpTy>
static void printElementAccess(OpAsmPrinter &p, OpTy op, Value element = {}) {
  p << ' ' << op.getInput() << '[';
  printIndex(p, op.getIndex(), op.getInput().getType());
  p << ']';
  if (element)
    p << ", " << element;
  p.printOptionalAttrDict(op->getAttrs());
  p << " : " << op.getInput().getType();
}

ParseResult ArrayGetOp::parse(OpAsmParser &parser, OperationState &result) {
  return parseElementAccess(parser, result, /*isInject=*/false);
}

void ArrayGetOp::print(OpAsmPrinter &p) { printElementAccess(p, *this); }

LogicalResult ArrayGetOp::verify() {
  auto array = type_cast<ArrayType>(getInput().getType());
  if (array.getElementType() != getType())
    return emitOpError("result type ")
           << getType() << " differs from the element type "
           << array.getElementType();
  return verifyIndex(*this, getInput().getType(), getIndex());
}

OpFoldResult ArrayGetOp::fold(FoldAdaptor adaptor) {
  // The adaptor gives null for an index that is not constant, and nothing can be selected then.
  auto index = dyn_cast_or_null<IntegerAttr>(adaptor.getIndex());
  if (!index)
    return {};
  uint64_t i = index.getValue().getZExtValue();
  // Elements are listed from the highest index down.
  if (auto create = getInput().getDefiningOp<ArrayCreateOp>()) {
    // With inputs (a, b, c), index 0 picks position 2, which is c, and index 2 picks a. The range
    // test matters because a 2-bit index can also hold 3; such an access is left unfolded. This
    // path works for non-constant elements too, as it returns the operand itself.
    auto inputs = create.getInputs();
    if (i < inputs.size())
      return inputs[inputs.size() - 1 - i];
  }
  // A constant array is a list in the same order as the operands of ArrayCreateOp, so the index is
  // mirrored in the same way.
  if (auto list = dyn_cast_or_null<ArrayAttr>(adaptor.getInput()))
    if (i < list.size())
      return list[list.size() - 1 - i];
  return {};
}

ParseResult ArrayInjectOp::parse(OpAsmParser &parser, OperationState &result) {
  return parseElementAccess(parser, result, /*isInject=*/true);
}

void ArrayInjectOp::print(OpAsmPrinter &p) {
  printElementAccess(p, *this, getElement());
}

// The result must have the very type of the input, so an alias on one side only is an error. The
// new element must match the element type exactly.
LogicalResult ArrayInjectOp::verify() {
  auto array = type_cast<ArrayType>(getInput().getType());
  if (getType() != getInput().getType())
    return emitOpError("result type ")
           << getType() << " differs from the input type "
           << getInput().getType();
  if (array.getElementType() != getElement().getType())
    return emitOpError("element of type ")
           << getElement().getType() << " does not match the array element "
           << array.getElementType();
  return verifyIndex(*this, getInput().getType(), getIndex());
}

//===----------------------------------------------------------------------===//
// Structs
//===----------------------------------------------------------------------===//

ParseResult StructCreateOp::parse(OpAsmParser &parser, OperationState &result) {
  SmallVector<OpAsmParser::UnresolvedOperand> operands;
  Type type;
  SMLoc loc = parser.getCurrentLocation();
  if (parser.parseLParen() || parser.parseOperandList(operands) ||
      parser.parseRParen() || parser.parseOptionalAttrDict(result.attributes) ||
      parser.parseColon() || parser.parseType(type))
    return failure();
  auto st = type_dyn_cast<StructType>(type);
  if (!st)
    return parser.emitError(loc, "expected a struct type, got ") << type;
  SmallVector<Type> fieldTypes;
  // The struct type alone determines the operand types, in field order. The counts are compared
  // before resolving so that the message can name the struct and both numbers.
  st.getInnerTypes(fieldTypes);
  if (fieldTypes.size() != operands.size())
    return parser.emitError(loc, "struct ")
           << type << " has " << fieldTypes.size() << " fields but "
           << operands.size() << " values were given";
  if (parser.resolveOperands(operands, fieldTypes, loc, result.operands))
    return failure();
  result.addTypes(type);
  return success();
}

void StructCreateOp::print(OpAsmPrinter &p) {
  p << " (" << getInput() << ')';
  p.printOptionalAttrDict((*this)->getAttrs());
  p << " : " << getType();
}

LogicalResult StructCreateOp::verify() {
  auto st = type_cast<StructType>(getType());
  auto fields = st.getElements();
  // This check has to come before the loop: zip stops at the shorter range, so a missing or
  // surplus value would pass unnoticed.
  if (fields.size() != getInput().size())
    return emitOpError("struct has ")
           << fields.size() << " fields but " << getInput().size()
           << " values were given";
  for (auto [field, value] : llvm::zip(fields, getInput()))
    if (field.type != value.getType())
      return emitOpError("field '")
             << field.name.getValue() << "' has type " << field.type
             << " but the value has type " << value.getType();
  return success();
}

// Entries keep field order, so field i is entry i, unlike the mirrored order of arrays. A struct
// without fields has no non-constant input and folds to an empty list.
OpFoldResult StructCreateOp::fold(FoldAdaptor adaptor) {
  if (llvm::any_of(adaptor.getInput(), [](Attribute a) { return !a; }))
    return {};
  return ArrayAttr::get(getContext(), adaptor.getInput());
}

// Shared by structs and unions. On success it gives both the index that the operation stores and
// the field's type, which the callers need for an operand or a result. On failure the outputs are
// not set.
template <typename AggregateTy>
static ParseResult resolveField(OpAsmParser &parser, SMLoc loc, Type type,
                                StringRef field, uint32_t &fieldIndex,
                                Type &fieldType) {
  auto aggregate = type_dyn_cast<AggregateTy>(type);
  if (!aggregate)
    return parser.emitError(loc, "expected a ")
           << (std::is_same_v<AggregateTy, StructType> ? "struct" : "union")
           << " type, got " << type;
  auto index = aggregate.getFieldIndex(field);
  if (!index)
    return parser.emitError(loc, "no field '") << field << "' in " << type;
  fieldIndex = *index;
  fieldType = aggregate.getElements()[*index].type;
  return success();
}

// The range test comes first because the name and type lookups below index the field list
// directly. A null fieldValueType limits the check to the range.
template <typename AggregateTy>
static LogicalResult verifyFieldIndex(Operation *op, Type type,
                                      uint32_t fieldIndex, Type fieldValueType) {
  auto aggregate = type_cast<AggregateTy>(type);
  if (fieldIndex >= aggregate.getElements().size())
    return op->emitOpError("field index ")
           << fieldIndex << " is out of range for " << type;
  Type fieldType = aggregate.getElements()[fieldIndex].type;
  if (fieldValueType && fieldValueType != fieldType)
    return op->emitOpError("field '")
           << aggregate.getElements()[fieldIndex].name.getValue()
           << "' has type " << fieldType << " but the value has type "
           << fieldValueType;
  return success();
}

// An index out of range gives null instead of an invalid access, so an operation that fails
// verification can still be printed, with an empty field name.
template <typename AggregateTy>
static StringAttr getFieldNameAt(Type type, uint32_t index) {
  auto aggregate = type_cast<AggregateTy>(type);
  if (index >= aggregate.getElements().size())
    return {};
  return aggregate.getElements()[index].name;
}

/// `%input["field"] attr-dict : type` for extracts, with `, %value` after
/// the field name for injects. An extract yields the field, an inject the
/// whole aggregate.
template <typename AggregateTy, typename OpTy>
static ParseResult parseFieldAccess(OpAsmParser &parser, OperationState &result,
                                    bool isInject) {
  OpAsmParser::UnresolvedOperand input, value;
  std::string field;
  Type type, fieldType;
  uint32_t index;
  SMLoc loc = parser.getCurrentLocation();
  if (parser.parseOperand(input) || parser.parseLSquare() ||
      parser.parseString(&field) || parser.parseRSquare())
    return failure();
  if (isInject && (parser.parseComma() || parser.parseOperand(value)))
    return failure();
  // The order of this chain matters: the aggregate type must be known before the field can be
  // looked up, and resolveField sets index and fieldType, which the lines below use.
  if (parser.parseOptionalAttrDict(result.attributes) || parser.parseColon() ||
      parser.parseType(type) ||
      resolveField<AggregateTy>(parser, loc, type, field, index, fieldType) ||
      parser.resolveOperand(input, type, result.operands))
    return failure();
  if (isInject && parser.resolveOperand(value, fieldType, result.operands))
    return failure();
  // The text names the field but the operation stores its position as an i32. Reordering the
  // fields of a type therefore changes what existing operations refer to, while their text would
  // follow the name.
  result.getOrAddProperties<typename OpTy::Properties>().fieldIndex =
      parser.getBuilder().getI32IntegerAttr(index);
  result.addTypes(isInject ? type : fieldType);
  return success();
}

template <typename OpTy>
static void printFieldAccess(OpAsmPrinter &p, OpTy op, Value newValue = {}) {
  p << ' ' << op.getInput() << '[';
  // The name is looked up from the stored index. The index itself is then left out of the
  // attribute dictionary, since parsing the name brings it back.
  StringAttr name = op.getFieldNameAttr();
  p.printString(name ? name.getValue() : "");
  p << ']';
  if (newValue)
    p << ", " << newValue;
  p.printOptionalAttrDict(op->getAttrs(), {"fieldIndex"});
  p << " : " << op.getInput().getType();
}

// The name is turned into an index and the index overload does the rest. The field must exist;
// this is only asserted.
void StructExtractOp::build(OpBuilder &builder, OperationState &state,
                            Value input, StringRef field) {
  auto st = type_cast<StructType>(input.getType());
  auto index = st.getFieldIndex(field);
  assert(index && "no such struct field");
  build(builder, state, input, *index);
}

// The index is used on the field list without a check, so the caller has to pass one in range.
void StructExtractOp::build(OpBuilder &builder, OperationState &state,
                            Value input, unsigned fieldIndex) {
  auto st = type_cast<StructType>(input.getType());
  build(builder, state, st.getElements()[fieldIndex].type, input,
        builder.getI32IntegerAttr(fieldIndex));
}

ParseResult StructExtractOp::parse(OpAsmParser &parser,
                                   OperationState &result) {
  return parseFieldAccess<StructType, StructExtractOp>(parser, result,
                                                       /*isInject=*/false);
}

void StructExtractOp::print(OpAsmPrinter &p) { printFieldAccess(p, *this); }

// For an extract the value compared with the field's type is the result.
LogicalResult StructExtractOp::verify() {
  return verifyFieldIndex<StructType>(*this, getInput().getType(),
                                      getFieldIndex(), getType());
}

StringAttr StructExtractOp::getFieldNameAttr() {
  return getFieldNameAt<StructType>(getInput().getType(), getFieldIndex());
}

OpFoldResult StructExtractOp::fold(FoldAdaptor adaptor) {
  // Extracting from a struct built in place gives the matching operand, constant or not: field 1
  // of (a, b) is b.
  if (auto create = getInput().getDefiningOp<StructCreateOp>())
    if (getFieldIndex() < create.getInput().size())
      return create.getInput()[getFieldIndex()];
  // Only an inject into the same field is resolved. One into another field is not looked through,
  // and the extract stays as it is.
  if (auto inject = getInput().getDefiningOp<StructInjectOp>())
    if (inject.getFieldIndex() == getFieldIndex())
      return inject.getNewValue();
  // For a constant struct the entry is found by the field index directly, as the list is in field
  // order.
  if (auto list = dyn_cast_or_null<ArrayAttr>(adaptor.getInput()))
    if (getFieldIndex() < list.size())
      return list[getFieldIndex()];
  return {};
}

ParseResult StructInjectOp::parse(OpAsmParser &parser,
                                  OperationState &result) {
  return parseFieldAccess<StructType, StructInjectOp>(parser, result,
                                                      /*isInject=*/true);
}

void StructInjectOp::print(OpAsmPrinter &p) {
  printFieldAccess(p, *this, getNewValue());
}

// Here the new value is what has to match the field's type, not the result, which is the whole
// struct.
LogicalResult StructInjectOp::verify() {
  return verifyFieldIndex<StructType>(*this, getInput().getType(),
                                      getFieldIndex(),
                                      getNewValue().getType());
}

StringAttr StructInjectOp::getFieldNameAttr() {
  return getFieldNameAt<StructType>(getInput().getType(), getFieldIndex());
}

// There is one result per field, in field order, and verify demands the same list.
void StructExplodeOp::build(OpBuilder &builder, OperationState &state,
                            Value input) {
  SmallVector<Type> types;
  type_cast<StructType>(input.getType()).getInnerTypes(types);
  build(builder, state, types, input);
}

ParseResult StructExplodeOp::parse(OpAsmParser &parser,
                                   OperationState &result) {
  OpAsmParser::UnresolvedOperand input;
  Type type;
  SMLoc loc = parser.getCurrentLocation();
  if (parser.parseOperand(input) ||
      parser.parseOptionalAttrDict(result.attributes) || parser.parseColon() ||
      parser.parseType(type))
    return failure();
  auto st = type_dyn_cast<StructType>(type);
  if (!st)
    return parser.emitError(loc, "expected a struct type, got ") << type;
  SmallVector<Type> types;
  st.getInnerTypes(types);
  // The results follow from the struct type, so the text does not list them. A struct without
  // fields leaves the operation with no results.
  result.addTypes(types);
  return parser.resolveOperand(input, type, result.operands);
}

void StructExplodeOp::print(OpAsmPrinter &p) {
  p << ' ' << getInput();
  p.printOptionalAttrDict((*this)->getAttrs());
  p << " : " << getInput().getType();
}

LogicalResult StructExplodeOp::verify() {
  SmallVector<Type> types;
  type_cast<StructType>(getInput().getType()).getInnerTypes(types);
  // Number, order and exact types are compared at once; an alias in place of a field's type is a
  // mismatch.
  if (TypeRange(types) != getResultTypes())
    return emitOpError("results must be the field types of ")
           << getInput().getType();
  return success();
}

//===----------------------------------------------------------------------===//
// Unions
//===----------------------------------------------------------------------===//

ParseResult UnionCreateOp::parse(OpAsmParser &parser, OperationState &result) {
  OpAsmParser::UnresolvedOperand input;
  std::string field;
  Type type, fieldType;
  uint32_t index;
  SMLoc loc = parser.getCurrentLocation();
  // The field name and the value precede the union type, so the value can be resolved only at the
  // end, with the type that resolveField found for the field.
  if (parser.parseString(&field) || parser.parseComma() ||
      parser.parseOperand(input) ||
      parser.parseOptionalAttrDict(result.attributes) || parser.parseColon() ||
      parser.parseType(type) ||
      resolveField<UnionType>(parser, loc, type, field, index, fieldType) ||
      parser.resolveOperand(input, fieldType, result.operands))
    return failure();
  result.getOrAddProperties<Properties>().fieldIndex =
      parser.getBuilder().getI32IntegerAttr(index);
  result.addTypes(type);
  return success();
}

void UnionCreateOp::print(OpAsmPrinter &p) {
  p << ' ';
  auto name = getFieldNameAttr();
  p.printString(name ? name.getValue() : "");
  p << ", " << getInput();
  p.printOptionalAttrDict((*this)->getAttrs(), {"fieldIndex"});
  p << " : " << getType();
}

// The input is checked against the chosen field only. Its width need not equal that of the union's
// other fields.
LogicalResult UnionCreateOp::verify() {
  return verifyFieldIndex<UnionType>(*this, getType(), getFieldIndex(),
                                     getInput().getType());
}

// The union type is that of the result here, while UnionExtractOp looks at its input; the operand
// of a create is just the field's value.
StringAttr UnionCreateOp::getFieldNameAttr() {
  return getFieldNameAt<UnionType>(getType(), getFieldIndex());
}

ParseResult UnionExtractOp::parse(OpAsmParser &parser,
                                  OperationState &result) {
  return parseFieldAccess<UnionType, UnionExtractOp>(parser, result,
                                                     /*isInject=*/false);
}

void UnionExtractOp::print(OpAsmPrinter &p) { printFieldAccess(p, *this); }

// The result must have the type of the selected field. Whether that field was the one last written
// is not checked.
LogicalResult UnionExtractOp::verify() {
  return verifyFieldIndex<UnionType>(*this, getInput().getType(),
                                     getFieldIndex(), getType());
}

StringAttr UnionExtractOp::getFieldNameAttr() {
  return getFieldNameAt<UnionType>(getInput().getType(), getFieldIndex());
}

//===----------------------------------------------------------------------===//
// TypeScopeOp and TypedeclOp
//===----------------------------------------------------------------------===//

LogicalResult TypeScopeOp::verify() {
  // Only operations of this dialect other than TypedeclOp are rejected; those of other dialects
  // may stand between the declarations. The error is placed on the offending operation, and just
  // the direct children of the body are visited.
  for (Operation &op : *getBodyBlock())
    if (op.getDialect() == getOperation()->getDialect() && !isa<TypedeclOp>(op))
      return op.emitOpError("is not allowed in an hw.type_scope");
  return success();
}

// An explicit Verilog name takes priority over the symbol name, which stays the key for references
// such as the one getAliasType builds.
StringRef TypedeclOp::getPreferredName() {
  if (auto name = getVerilogNameAttr())
    return name.getValue();
  return getSymName();
}

TypeAliasType TypedeclOp::getAliasType() {
  // The declaration must lie inside a TypeScopeOp, since the scope's name is used without a test.
  // The alias refers to the type by a nested symbol, @scope::@name, so renaming either one makes
  // existing aliases point elsewhere.
  auto scope = getOperation()->getParentOfType<TypeScopeOp>();
  auto ref = SymbolRefAttr::get(scope.getSymNameAttr(),
                                {FlatSymbolRefAttr::get(getSymNameAttr())});
  return TypeAliasType::get(ref, getType());
}


#define GET_OP_CLASSES
#include "orvix/Dialect/HW/HW.cpp.inc"

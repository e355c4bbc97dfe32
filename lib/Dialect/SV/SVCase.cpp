//===- SVCase.cpp - Case statements and their patterns --------------------===//
#include "SVParseHelpers.h"
#include "orvix/Dialect/SV/SVOps.h"

#include "mlir/IR/Builders.h"

using namespace mlir;
using namespace orvix;
using namespace orvix::sv;

//===----------------------------------------------------------------------===//
// Patterns
//===----------------------------------------------------------------------===//

char sv::getLetter(CasePatternBit bit) {
  // These are the letters that CaseOp::parse accepts after the `b`, so a printed pattern can be
  // read back.
  switch (bit) {
  case CasePatternBit::Zero:
    return '0';
  case CasePatternBit::One:
    return '1';
  case CasePatternBit::AnyX:
    return 'x';
  case CasePatternBit::AnyZ:
    return 'z';
  }
  llvm_unreachable("unknown case pattern bit");
}

// Packs each pattern bit into two integer bits, with index 0 in the lowest pair. Bit i takes
// integer bits 2i and 2i+1, so a three-bit pattern becomes an i6 whose top pair holds pattern bit
// 2. getBit relies on this layout.
static IntegerAttr encodeBits(ArrayRef<CasePatternBit> bits,
                              MLIRContext *context) {
  APInt value(2 * bits.size(), 0);
  for (auto [index, bit] : llvm::enumerate(bits))
    value.insertBits(APInt(2, static_cast<unsigned>(bit)), 2 * index);
  return IntegerAttr::get(IntegerType::get(context, 2 * bits.size()), value);
}

CaseBitPattern::CaseBitPattern(ArrayRef<CasePatternBit> bits,
                               MLIRContext *context)
    : CasePattern(BitPatternKind), intAttr(encodeBits(bits, context)) {}

CaseBitPattern::CaseBitPattern(const APInt &value, MLIRContext *context)
    : CasePattern(BitPatternKind) {
  // Widens a plain integer to the two-bit encoding: bit i of the value becomes One or Zero at
  // index i. The 4-bit value 0101 becomes an i8 that prints as `b0101`, and the result has no x or
  // z.
  SmallVector<CasePatternBit> bits;
  for (unsigned i = 0, e = value.getBitWidth(); i != e; ++i)
    bits.push_back(value[i] ? CasePatternBit::One : CasePatternBit::Zero);
  intAttr = encodeBits(bits, context);
}

// Reads back the pair written by encodeBits, counting from the lowest bit: bit 3 comes from
// integer bits 6 and 7. The range check is an assertion, so callers must stay below getWidth
// themselves.
CasePatternBit CaseBitPattern::getBit(size_t bitNumber) const {
  assert(bitNumber < getWidth() && "pattern bit out of range");
  return static_cast<CasePatternBit>(
      intAttr.getValue().extractBitsAsZExtValue(2, 2 * bitNumber));
}

// Stops at the first x found; a pattern without bits gives false.
bool CaseBitPattern::hasX() const {
  for (size_t i = 0, e = getWidth(); i != e; ++i)
    if (getBit(i) == CasePatternBit::AnyX)
      return true;
  return false;
}

bool CaseBitPattern::hasZ() const {
  for (size_t i = 0, e = getWidth(); i != e; ++i)
    if (getBit(i) == CasePatternBit::AnyZ)
      return true;
  return false;
}

// The pattern holds only a marker. The value to compare with is an operand of the case op, and the
// n-th marker belongs to the n-th case value.
CaseExprPattern::CaseExprPattern(MLIRContext *context)
    : CasePattern(ExprPatternKind), marker(CaseExprPatternAttr::get(context)) {}

// A unit attribute stands for the default case, and decodePattern recognises it by that kind
// alone.
CaseDefaultPattern::CaseDefaultPattern(MLIRContext *context)
    : CasePattern(DefaultPatternKind), unit(UnitAttr::get(context)) {}

/// The pattern stored as `attr`, or null for an attribute that is none.
static std::unique_ptr<CasePattern> decodePattern(Attribute attr) {
  // The kind of attribute alone picks the pattern class. An integer is accepted here at any width;
  // CaseOp::verify checks that the width is even and fits the condition.
  if (auto bits = dyn_cast<IntegerAttr>(attr))
    return std::make_unique<CaseBitPattern>(bits);
  if (auto field = dyn_cast<hw::EnumFieldAttr>(attr))
    return std::make_unique<CaseEnumPattern>(field);
  if (isa<CaseExprPatternAttr>(attr))
    return std::make_unique<CaseExprPattern>(attr.getContext());
  if (isa<UnitAttr>(attr))
    return std::make_unique<CaseDefaultPattern>(attr.getContext());
  return nullptr;
}

// Pairs each decoded pattern with the first block of its region. Entries with an unknown pattern
// or an empty region are skipped, so the list can be shorter than the op's regions and its indices
// need not match theirs. The blocks still belong to the op.
SmallVector<CaseInfo, 4> CaseOp::getCases() {
  SmallVector<CaseInfo, 4> cases;
  for (auto [pattern, region] :
       llvm::zip(getCasePatterns(), getCaseRegions())) {
    auto decoded = decodePattern(pattern);
    if (!decoded || region.empty())
      continue;
    cases.push_back(CaseInfo{std::move(decoded), &region.front()});
  }
  return cases;
}

//===----------------------------------------------------------------------===//
// Syntax
//
//   sv.case [unique|unique0|priority] [casex|casez] %cond attr-dict : type
//   case b01x: { ... }        bit pattern, highest bit first
//   case %value: { ... }      expression
//   case #hw.enum.field<...>: { ... }
//   case default: { ... }
//===----------------------------------------------------------------------===//

ParseResult CaseOp::parse(OpAsmParser &parser, OperationState &result) {
  auto *context = parser.getContext();
  auto &props = result.getOrAddProperties<Properties>();
  StringRef keyword;
  if (succeeded(parser.parseOptionalKeyword(
          &keyword, {"unique", "unique0", "priority"})))
    props.validationQualifier = ValidationQualifierTypeEnumAttr::get(
        context, *symbolizeValidationQualifierTypeEnum(keyword));
  // The style keyword is read before the condition, so a `case` at this point is a style and not
  // the start of an arm.
  if (succeeded(parser.parseOptionalKeyword(&keyword,
                                            {"case", "casex", "casez"})))
    props.caseStyle =
        CaseStmtTypeAttr::get(context, *symbolizeCaseStmtType(keyword));

  OpAsmParser::UnresolvedOperand cond;
  Type condType;
  // The condition is resolved before any arm is read, which makes it the first operand; the case
  // values are appended after it.
  if (parser.parseOperand(cond) ||
      parser.parseOptionalAttrDict(result.attributes) ||
      parser.parseColonType(condType) ||
      parser.resolveOperand(cond, condType, result.operands))
    return failure();

  SmallVector<Attribute> patterns;
  SmallVector<OpAsmParser::UnresolvedOperand> values;
  while (succeeded(parser.parseOptionalKeyword("case"))) {
    auto patternLoc = parser.getCurrentLocation();
    OpAsmParser::UnresolvedOperand value;
    // The result has three states: no value means that the arm does not start with an operand and
    // another form is tried, a failure ends the parse, and a success is an expression arm.
    auto valueParsed = parser.parseOptionalOperand(value);
    if (valueParsed.has_value()) {
      if (failed(*valueParsed))
        return failure();
      // The value and its marker are pushed together, which keeps the number of markers equal to
      // the number of case values, as verify demands.
      values.push_back(value);
      patterns.push_back(CaseExprPatternAttr::get(context));
    } else if (succeeded(parser.parseOptionalKeyword("enum"))) {
      // Written without the #hw.enum.field prefix, which would take the
      // following ':' for the start of a type.
      hw::EnumFieldAttr field;
      if (parser.parseCustomAttributeWithFallback(field))
        return failure();
      patterns.push_back(field);
    } else if (succeeded(parser.parseOptionalKeyword(&keyword))) {
      if (keyword == "default") {
        patterns.push_back(UnitAttr::get(context));
      } else {
        // The leading `b` lets a pattern be read as one keyword, since a keyword cannot start with
        // a digit. It is cut off before the letters are checked.
        StringRef letters = keyword.drop_front();
        if (!keyword.starts_with("b") ||
            letters.find_first_not_of("01xz") != StringRef::npos)
          return parser.emitError(patternLoc,
                                  "expected a bit pattern like b01xz, "
                                  "'enum', 'default' or a value");
        SmallVector<CasePatternBit> bits;
        // Text has the highest bit first but index 0 is the lowest, so the letters are walked
        // backwards: `b01x` gives AnyX at 0, One at 1 and Zero at 2. Other letters were refused
        // above, so the last choice can only be 'z'.
        for (char letter : llvm::reverse(letters))
          bits.push_back(letter == '0'   ? CasePatternBit::Zero
                         : letter == '1' ? CasePatternBit::One
                         : letter == 'x' ? CasePatternBit::AnyX
                                         : CasePatternBit::AnyZ);
        patterns.push_back(CaseBitPattern(bits, context).attr());
      }
    } else {
      return parser.emitError(patternLoc,
                              "expected a bit pattern like b01xz, 'enum', "
                              "'default' or a value");
    }
    // Each arm adds exactly one region after its one pattern, so patterns and regions match by
    // index.
    if (parser.parseColon() || parseBlockRegion(parser, *result.addRegion()))
      return failure();
  }
  // Case values have no type of their own in the text; they all take the condition's type. Their
  // order follows the expression arms, and print hands them out in that same order.
  if (parser.resolveOperands(values, condType, result.operands))
    return failure();
  props.casePatterns = parser.getBuilder().getArrayAttr(patterns);
  return success();
}

void CaseOp::print(OpAsmPrinter &p) {
  // The plain qualifier and the plain case style are not printed; an op shows a keyword only when
  // it differs from them.
  if (getValidationQualifier() !=
      ValidationQualifierTypeEnum::ValidationQualifierPlain)
    p << " " << stringifyValidationQualifierTypeEnum(getValidationQualifier());
  if (getCaseStyle() != CaseStmtType::CaseStmt)
    p << " " << stringifyCaseStmtType(getCaseStyle());
  p << " ";
  p.printOperand(getCond());
  p.printOptionalAttrDict((*this)->getAttrs(),
                          {"caseStyle", "casePatterns", "validationQualifier"});
  p << " : ";
  p.printType(getCond().getType());
  auto values = getCaseValues();
  // Index of the next case value to print; it moves only on expression arms. If the values run
  // out, as they can in an op that fails verification, the marker is printed as a plain attribute
  // instead of reading past the end.
  size_t nextValue = 0;
  for (auto [pattern, region] :
       llvm::zip(getCasePatterns(), getCaseRegions())) {
    p.printNewline();
    p << "case ";
    if (auto bits = dyn_cast<IntegerAttr>(pattern)) {
      CaseBitPattern decoded(bits);
      p << "b";
      // Counts down to print the highest bit first. The index is unsigned, so the loop stops at 0
      // and reads i - 1: a width of 3 reads bits 2, 1 and 0.
      for (size_t i = decoded.getWidth(); i != 0; --i)
        p << getLetter(decoded.getBit(i - 1));
    } else if (isa<CaseExprPatternAttr>(pattern) &&
               nextValue < values.size()) {
      p.printOperand(values[nextValue++]);
    } else if (isa<UnitAttr>(pattern)) {
      p << "default";
    } else if (auto field = dyn_cast<hw::EnumFieldAttr>(pattern)) {
      p << "enum ";
      p.printStrippedAttrOrType(field);
    } else {
      p.printAttribute(pattern);
    }
    p << ": ";
    p.printRegion(region, /*printEntryBlockArgs=*/false);
  }
}

// Patterns and regions are matched by index wherever they are walked together, so their counts are
// compared before anything else.
LogicalResult CaseOp::verify() {
  if (getCasePatterns().size() != getCaseRegions().size())
    return emitOpError("has ")
           << getCasePatterns().size() << " patterns for "
           << getCaseRegions().size() << " regions";
  // A negative width means that the condition has no known bit width, and the width comparison
  // below is then skipped.
  int64_t condWidth = hw::getBitWidth(getCond().getType());
  size_t numExprPatterns = 0, numDefaults = 0;
  for (auto [index, pattern] : llvm::enumerate(getCasePatterns())) {
    auto decoded = decodePattern(pattern);
    if (!decoded)
      return emitOpError("case ") << index << " has an invalid pattern "
                                  << pattern;
    if (auto *bits = dyn_cast<CaseBitPattern>(decoded.get())) {
      // Two integer bits make one pattern bit, so an odd width cannot be decoded. An i8 holds four
      // pattern bits and needs a 4-bit condition. This check comes first because the next one uses
      // the pattern width.
      if (bits->getIntAttr().getValue().getBitWidth() % 2 != 0)
        return emitOpError("case ")
               << index << ": a bit pattern needs an even-width integer";
      if (condWidth >= 0 && static_cast<int64_t>(bits->getWidth()) != condWidth)
        return emitOpError("case ")
               << index << ": the pattern has " << bits->getWidth()
               << " bits but the condition has " << condWidth;
    } else if (auto *field = dyn_cast<CaseEnumPattern>(decoded.get())) {
      Type fieldType = field->getEnumFieldAttr().getType().getValue();
      // Both types are brought to canonical form before the comparison, so they do not have to be
      // written the same way.
      if (hw::getCanonicalType(fieldType) !=
          hw::getCanonicalType(getCond().getType()))
        return emitOpError("case ")
               << index << ": enum field of type " << fieldType
               << " does not match the condition type "
               << getCond().getType();
    } else if (isa<CaseExprPattern>(decoded.get())) {
      ++numExprPatterns;
    } else if (++numDefaults > 1) {
      // decodePattern yields four kinds and the other three are handled above, so what is counted
      // here is a default. One is allowed, at any position among the cases.
      return emitOpError("has more than one default case");
    }
  }
  // Expression arms find their values by counting markers, so a different number of values would
  // leave an arm without one or a value without an arm.
  if (numExprPatterns != getCaseValues().size())
    return emitOpError("has ")
           << numExprPatterns << " value patterns but "
           << getCaseValues().size() << " case values";
  // The custom syntax gives the values the condition's type by itself; an op built in code or read
  // in generic form has to be checked.
  for (Value value : getCaseValues())
    if (value.getType() != getCond().getType())
      return emitOpError("case value of type ")
             << value.getType() << " does not match the condition type "
             << getCond().getType();
  return success();
}

//===- SVGenerate.cpp - Generate constructs -------------------------------===//
#include "SVParseHelpers.h"
#include "orvix/Dialect/SV/SVOps.h"

#include "mlir/IR/Builders.h"

using namespace mlir;
using namespace orvix;
using namespace orvix::sv;

// Reads, prints and checks the textual form of two generate constructs, a case selection and a
// counted loop. Both parsers store what they read in the operation's properties and take constants
// through parseTypedValue, which rejects an attribute that carries no type. The printers write the
// same syntax back and name the properties they have already spelled out, so that the trailing
// attribute dictionary does not repeat them. The verifiers then check what the grammar cannot,
// such as matching counts of patterns, names and regions, or a common type for the loop bounds and
// step.
static ParseResult parseTypedValue(OpAsmParser &parser, TypedAttr &value) {
  Attribute attr;
  auto loc = parser.getCurrentLocation();
  if (parser.parseAttribute(attr))
    return failure();
  value = dyn_cast<TypedAttr>(attr);
  if (!value)
    return parser.emitError(loc, "expected a typed parameter value, got ")
           << attr;
  return success();
}

//===----------------------------------------------------------------------===//
// GenerateCaseOp:
//   sv.generate.case <value> [ case <value> "name" {...} default "name" {...} ]
//===----------------------------------------------------------------------===//

ParseResult GenerateCaseOp::parse(OpAsmParser &parser, OperationState &result) {
  auto &props = result.getOrAddProperties<Properties>();
  TypedAttr cond;
  if (parseTypedValue(parser, cond) || parser.parseLSquare())
    return failure();
  props.cond = cond;
  SmallVector<Attribute> patterns, names;
  while (true) {
    if (succeeded(parser.parseOptionalKeyword("default"))) {
      // A unit attribute marks the default arm. It is not a TypedAttr, so print and verify can
      // tell it from a case value with a cast alone.
      patterns.push_back(parser.getBuilder().getUnitAttr());
    } else if (succeeded(parser.parseOptionalKeyword("case"))) {
      TypedAttr pattern;
      if (parseTypedValue(parser, pattern))
        return failure();
      patterns.push_back(pattern);
    } else {
      // Any other token ends the list, so `[]` parses to a case with no arms; a stray token is
      // then reported by the check for the closing bracket.
      break;
    }
    std::string name;
    // Pattern, name and region are added once per arm in the same order, so one index refers to
    // the same arm in all three lists.
    if (parser.parseString(&name) ||
        parseBlockRegion(parser, *result.addRegion()))
      return failure();
    names.push_back(parser.getBuilder().getStringAttr(name));
  }
  if (parser.parseRSquare() ||
      parser.parseOptionalAttrDict(result.attributes))
    return failure();
  props.casePatterns = parser.getBuilder().getArrayAttr(patterns);
  props.caseNames = parser.getBuilder().getArrayAttr(names);
  return success();
}

void GenerateCaseOp::print(OpAsmPrinter &p) {
  p << " ";
  p.printAttribute(getCond());
  p << " [";
  p.increaseIndent();
  // zip stops at the shortest range, so the equal lengths that verify demands are what ensures no
  // arm is dropped from the output.
  for (auto [pattern, name, region] :
       llvm::zip(getCasePatterns(), getCaseNames(), getCaseRegions())) {
    p.printNewline();
    if (isa<TypedAttr>(pattern)) {
      p << "case ";
      p.printAttribute(pattern);
    } else {
      p << "default";
    }
    p << " ";
    p.printAttributeWithoutType(name);
    p << " ";
    p.printRegion(region, /*printEntryBlockArgs=*/false);
  }
  p.decreaseIndent();
  p.printNewline();
  p << "]";
  p.printOptionalAttrDict((*this)->getAttrs(),
                          {"cond", "casePatterns", "caseNames"});
}

LogicalResult GenerateCaseOp::verify() {
  size_t numRegions = getCaseRegions().size();
  if (getCasePatterns().size() != numRegions ||
      getCaseNames().size() != numRegions)
    return emitOpError("has ")
           << getCasePatterns().size() << " patterns and "
           << getCaseNames().size() << " names for " << numRegions
           << " regions";
  Type condType = getCond().getType();
  // Default arms fail the cast and are skipped. With a condition of type i32, a first pattern `1 :
  // i8` is reported as case 0, since the index counts from zero and includes default arms.
  for (auto [index, pattern] : llvm::enumerate(getCasePatterns()))
    if (auto typed = dyn_cast<TypedAttr>(pattern))
      if (typed.getType() != condType)
        return emitOpError("case ")
               << index << " has type " << typed.getType()
               << " but the condition has type " << condType;
  return success();
}

//===----------------------------------------------------------------------===//
// GenerateForOp:
//   sv.generate.for "i" = <lb> to <ub> step <step> [block "name"] { ... }
//===----------------------------------------------------------------------===//

ParseResult GenerateForOp::parse(OpAsmParser &parser, OperationState &result) {
  auto &props = result.getOrAddProperties<Properties>();
  std::string genvar;
  TypedAttr lowerBound, upperBound, step;
  if (parser.parseString(&genvar) || parser.parseEqual() ||
      parseTypedValue(parser, lowerBound) || parser.parseKeyword("to") ||
      parseTypedValue(parser, upperBound) || parser.parseKeyword("step") ||
      parseTypedValue(parser, step))
    return failure();
  auto &builder = parser.getBuilder();
  props.genvarName = builder.getStringAttr(genvar);
  props.lowerBound = lowerBound;
  props.upperBound = upperBound;
  props.step = step;
  std::string blockName;
  if (succeeded(parser.parseOptionalKeyword("block")) &&
      parser.parseString(&blockName))
    return failure();
  // Without the `block` keyword the name is still empty here; print tests for that and leaves the
  // clause out.
  props.genBlockName = builder.getStringAttr(blockName);
  if (parseBlockRegion(parser, *result.addRegion()) ||
      parser.parseOptionalAttrDict(result.attributes))
    return failure();
  return success();
}

void GenerateForOp::print(OpAsmPrinter &p) {
  p << " ";
  p.printString(getGenvarName());
  p << " = ";
  p.printAttribute(getLowerBound());
  p << " to ";
  p.printAttribute(getUpperBound());
  p << " step ";
  p.printAttribute(getStep());
  if (!getGenBlockName().empty()) {
    p << " block ";
    p.printString(getGenBlockName());
  }
  p << " ";
  p.printRegion(getBody(), /*printEntryBlockArgs=*/false);
  p.printOptionalAttrDict((*this)->getAttrs(),
                          {"genvarName", "lowerBound", "upperBound", "step",
                           "genBlockName"});
}

LogicalResult GenerateForOp::verify() {
  // The lower bound's type is the reference for the other two: `0 : i32 to 8 : i32 step 1 : i8`
  // fails because of the step.
  Type type = getLowerBound().getType();
  if (getUpperBound().getType() != type || getStep().getType() != type)
    return emitOpError("bounds and step must have one type, got ")
           << type << ", " << getUpperBound().getType() << " and "
           << getStep().getType();
  // The parser accepts any quoted string, including an empty one, so the name is checked here.
  if (getGenvarName().empty())
    return emitOpError("needs a genvar name");
  return success();
}

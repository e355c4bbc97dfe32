//===- SVAttributes.cpp - Attributes of the sv dialect --------------------===//
#include "orvix/Dialect/SV/SVAttributes.h"
#include "SVParseHelpers.h"
#include "orvix/Dialect/SV/SVDialect.h"

#include "mlir/IR/Builders.h"
#include "mlir/IR/DialectImplementation.h"
#include "llvm/ADT/SetVector.h"
#include "llvm/ADT/TypeSwitch.h"

using namespace mlir;
using namespace orvix;
using namespace orvix::sv;

#include "orvix/Dialect/SV/SVEnums.cpp.inc"

#define GET_ATTRDEF_CLASSES
#include "orvix/Dialect/SV/SVAttributes.cpp.inc"

// Instantiating addAttributes needs the complete storage classes, which the GET_ATTRDEF_CLASSES
// include above defines, so the registration stays in this source file.
void SVDialect::registerAttributes() {
  addAttributes<
#define GET_ATTRDEF_LIST
#include "orvix/Dialect/SV/SVAttributes.cpp.inc"
      >();
}

//===----------------------------------------------------------------------===//
// SVAttributeAttr: #sv.attribute<"name" [= "expr"] [, emitAsComment]>
//===----------------------------------------------------------------------===//

Attribute SVAttributeAttr::parse(AsmParser &parser, Type) {
  std::string name, expression;
  // Kept apart from the string so that `"a" = ""` yields an empty expression, while plain `"a"`
  // yields a null one.
  bool hasExpression = false, emitAsComment = false;
  if (parser.parseLess() || parser.parseString(&name))
    return {};
  if (succeeded(parser.parseOptionalEqual())) {
    hasExpression = true;
    if (parser.parseString(&expression))
      return {};
  }
  // A comma commits to the keyword: `<"a",>` is a parse error.
  if (succeeded(parser.parseOptionalComma())) {
    if (parser.parseKeyword("emitAsComment"))
      return {};
    emitAsComment = true;
  }
  if (parser.parseGreater())
    return {};
  auto *context = parser.getContext();
  return SVAttributeAttr::get(
      context, StringAttr::get(context, name),
      hasExpression ? StringAttr::get(context, expression) : StringAttr(),
      BoolAttr::get(context, emitAsComment));
}

// Mirrors parse, with printString quoting and escaping both strings so that they read back
// unchanged.
void SVAttributeAttr::print(AsmPrinter &p) const {
  p << "<";
  p.printString(getName().getValue());
  if (auto expression = getExpression()) {
    p << " = ";
    p.printString(expression.getValue());
  }
  // A null flag prints like a false one, and parse reads both back as false.
  if (getEmitAsComment() && getEmitAsComment().getValue())
    p << ", emitAsComment";
  p << ">";
}

//===----------------------------------------------------------------------===//
// SV attributes of operations
//===----------------------------------------------------------------------===//

ArrayAttr sv::getSVAttributes(Operation *op) {
  // A dotted name is never inherent: the discardable attributes alone are
  // asked, which spares reading the context (through the location) for
  // every operation printed.
  auto attrs = dyn_cast_or_null<ArrayAttr>(
      op->getDiscardableAttr(getSVAttributesAttrName()));
  // An empty list counts as none, so callers need to test only for null.
  if (!attrs || attrs.empty())
    return {};
  return attrs;
}

bool sv::hasSVAttributes(Operation *op) {
  return static_cast<bool>(getSVAttributes(op));
}

// A null or empty list removes the attribute instead of storing an empty array.
void sv::setSVAttributes(Operation *op, ArrayAttr attrs) {
  if (!attrs || attrs.empty())
    op->removeAttr(getSVAttributesAttrName());
  else
    op->setAttr(getSVAttributesAttrName(), attrs);
}

// ArrayAttr::get takes generic attributes, hence the copy. An empty `attrs` clears the list
// through the overload above.
void sv::setSVAttributes(Operation *op, ArrayRef<SVAttributeAttr> attrs) {
  SmallVector<Attribute> list(attrs.begin(), attrs.end());
  setSVAttributes(op, ArrayAttr::get(op->getContext(), list));
}

// Merges in order, existing entries first: [a, b] plus [b, c] gives [a, b, c]. Attributes are
// uniqued, so only exact duplicates drop out; the same name with another expression stays as a
// second entry.
void sv::addSVAttributes(Operation *op, ArrayRef<SVAttributeAttr> attrs) {
  if (attrs.empty())
    return;
  llvm::SmallSetVector<Attribute, 4> list;
  if (auto existing = getSVAttributes(op))
    list.insert(existing.begin(), existing.end());
  list.insert(attrs.begin(), attrs.end());
  setSVAttributes(op, ArrayAttr::get(op->getContext(), list.getArrayRef()));
}

//===- LTLTypes.cpp - Types of the ltl dialect ----------------------------===//
#include "orvix/Dialect/LTL/LTLTypes.h"

#include "mlir/IR/Builders.h"
#include "mlir/IR/DialectImplementation.h"
#include "llvm/ADT/TypeSwitch.h"

using namespace mlir;
using namespace orvix::ltl;

#define GET_TYPEDEF_CLASSES
#include "orvix/Dialect/LTL/LTLTypes.cpp.inc"

// Registers the generated ltl types and gives them their textual form. Parsing hands the mnemonic
// to the generated parser and then refuses a parameter list; printing hands the type to the
// generated printer.
void LTLDialect::registerTypes() {
  addTypes<
#define GET_TYPEDEF_LIST
#include "orvix/Dialect/LTL/LTLTypes.cpp.inc"
      >();
}

Type LTLDialect::parseType(DialectAsmParser &parser) const {
  SMLoc loc = parser.getCurrentLocation();
  StringRef mnemonic;
  Type type;
  OptionalParseResult parsed = generatedTypeParser(parser, &mnemonic, type);
  // No value means that no ltl type has this mnemonic, so the error is raised here. A value that
  // holds a failure returns below without a second message.
  if (!parsed.has_value()) {
    parser.emitError(loc, "unknown type `") << mnemonic << "` in dialect `ltl`";
    return {};
  }
  if (failed(*parsed))
    return {};
  // Sequences and properties carry no parameters.
  if (succeeded(parser.parseOptionalLess())) {
    parser.emitError(loc) << type << " takes no parameters";
    return {};
  }
  return type;
}

void LTLDialect::printType(Type type, DialectAsmPrinter &printer) const {
  if (failed(generatedTypePrinter(type, printer)))
    llvm_unreachable("every ltl type has a printer");
}

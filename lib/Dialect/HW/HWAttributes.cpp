//===- HWAttributes.cpp - Attributes of the hw dialect --------------------===//
#include "orvix/Dialect/HW/HWAttributes.h"
#include "orvix/Dialect/HW/HWDialect.h"

#include "mlir/IR/Builders.h"
#include "mlir/IR/Diagnostics.h"
#include "mlir/IR/DialectImplementation.h"
#include "llvm/ADT/SmallString.h"
#include "llvm/ADT/StringExtras.h"
#include "llvm/ADT/TypeSwitch.h"
#include "llvm/Support/Path.h"

using namespace mlir;
using namespace orvix;
using namespace orvix::hw;

#include "orvix/Dialect/HW/HWEnums.cpp.inc"

#define GET_ATTRDEF_CLASSES
#include "orvix/Dialect/HW/HWAttributes.cpp.inc"

// Registers the attributes of the hw dialect and defines how they are read, printed and checked.
// Text enters through parseAttribute, which tries the generated mnemonics before the parameter
// expressions, and printAttribute takes the same two routes back. Parsers and printers come in
// pairs, so a change to the syntax of one needs the same change in the other, or printed IR can no
// longer be read. Output file paths are normalised in getFromFilename, which the other factories
// and the parser go through. Lists of inner symbols and enum fields are parsed through getChecked,
// so bad text ends in a diagnostic and a null attribute.
void HWDialect::registerAttributes() {
  addAttributes<
#define GET_ATTRDEF_LIST
#include "orvix/Dialect/HW/HWAttributes.cpp.inc"
      >();
}

// Shared by the parser and the printer, so that the two cannot disagree about the prefix.
static constexpr StringLiteral kParamExprPrefix = "param.expr.";

Attribute HWDialect::parseAttribute(DialectAsmParser &parser,
                                    Type type) const {
  SMLoc loc = parser.getCurrentLocation();
  StringRef mnemonic;
  Attribute attr;
  // The result has three states. No value means that no generated mnemonic matched, with the word
  // that was read left in `mnemonic`. A value means that one matched, and `attr` is then null if
  // its own parser failed and has reported the error.
  auto result = generatedAttributeParser(parser, &mnemonic, type, attr);
  if (result.has_value())
    return attr;
  // Parameter expressions carry their opcode in the mnemonic.
  if (mnemonic.starts_with(kParamExprPrefix)) {
    // The prefix is 11 characters long, and whatever follows it must be the name of an opcode.
    StringRef opcodeName = mnemonic.drop_front(kParamExprPrefix.size());
    auto opcode = symbolizePEO(opcodeName);
    if (!opcode) {
      parser.emitError(loc, "unknown parameter expression opcode '")
          << opcodeName << "'";
      return {};
    }
    // The opcode is already known from the mnemonic, so the rest of the text holds just the
    // remaining parts of the expression.
    return ParamExprAttr::parseWithOpcode(parser, *opcode, type);
  }
  parser.emitError(loc, "unknown attribute `")
      << mnemonic << "` in dialect `hw`";
  return {};
}

void HWDialect::printAttribute(Attribute attr,
                               DialectAsmPrinter &printer) const {
  // Expressions must be caught before the generated printer, because their opcode is part of the
  // mnemonic. expr.print then adds what parseWithOpcode reads.
  if (auto expr = dyn_cast<ParamExprAttr>(attr)) {
    printer << kParamExprPrefix << stringifyPEO(expr.getOpcode());
    expr.print(printer);
    return;
  }
  (void)generatedAttributePrinter(attr, printer);
}

/// Typed parameter attributes take the type that follows them (`: type`);
/// without one (as printed for `none`) the type is none.
static Type requireType(AsmParser &p, Type type, StringRef) {
  return type ? type : NoneType::get(p.getContext());
}

//===----------------------------------------------------------------------===//
// OutputFileAttr
//===----------------------------------------------------------------------===//

static std::string normalizePath(StringRef path) {
  // remove_dots drops a trailing separator, so it is noted first and put back afterwards.
  // `out/./gen/` becomes `out/gen` and then `out/gen/`; without the last step isDirectory would
  // take it for a file.
  bool isDir = !path.empty() && llvm::sys::path::is_separator(path.back());
  SmallString<128> buf(path);
  llvm::sys::path::remove_dots(buf, /*remove_dot_dot=*/true);
  std::string result(buf);
  if (isDir && (result.empty() ||
                !llvm::sys::path::is_separator(result.back())))
    result += '/';
  return result;
}

OutputFileAttr OutputFileAttr::getFromFilename(MLIRContext *context,
                                               const Twine &filename,
                                               bool excludeFromFilelist,
                                               bool includeReplicatedOps) {
  // Attributes are uniqued by content, so normalising first makes `a/./b.sv` and `a/b.sv` the same
  // attribute, and comparing two attributes compares the paths they stand for.
  return get(StringAttr::get(context, normalizePath(filename.str())),
             excludeFromFilelist, includeReplicatedOps);
}

OutputFileAttr OutputFileAttr::getFromDirectoryAndFilename(
    MLIRContext *context, const Twine &directory, const Twine &filename,
    bool excludeFromFilelist, bool includeReplicatedOps) {
  SmallString<128> path;
  std::string file = filename.str();
  // An absolute file name wins over the directory. With the directory `out`, the name `a/b.sv`
  // gives `out/a/b.sv`, while `/tmp/b.sv` stays as it is.
  if (!llvm::sys::path::is_absolute(file))
    path = directory.str();
  llvm::sys::path::append(path, file);
  return getFromFilename(context, path, excludeFromFilelist,
                         includeReplicatedOps);
}

OutputFileAttr OutputFileAttr::getAsDirectory(MLIRContext *context,
                                              const Twine &directory,
                                              bool excludeFromFilelist,
                                              bool includeReplicatedOps) {
  std::string dir = directory.str();
  // A trailing separator is what marks a directory, so `gen` becomes `gen/` before normalizePath
  // runs, which then keeps the mark.
  if (dir.empty() || !llvm::sys::path::is_separator(dir.back()))
    dir += '/';
  return getFromFilename(context, dir, excludeFromFilelist,
                         includeReplicatedOps);
}

// Goes by the text alone and does not ask the file system: `out/` is a directory and `out` is a
// file name.
bool OutputFileAttr::isDirectory() const {
  StringRef name = getFilename().getValue();
  return !name.empty() && llvm::sys::path::is_separator(name.back());
}

StringRef OutputFileAttr::getDirectory() const {
  StringRef name = getFilename().getValue();
  // Cuts after the last separator of either style: `out/a.sv` gives `out/`, `a.sv` gives an empty
  // string, and a directory gives itself. The result points into the string owned by the
  // attribute, so it needs no copy while the context lives.
  size_t pos = name.find_last_of("/\\");
  return pos == StringRef::npos ? StringRef() : name.take_front(pos + 1);
}

Attribute OutputFileAttr::parse(AsmParser &p, Type) {
  std::string filename;
  bool exclude = false, include = false;
  if (p.parseLess() || p.parseString(&filename))
    return {};
  // Flags may come in any order, and repeating one has no further effect.
  while (succeeded(p.parseOptionalComma())) {
    auto loc = p.getCurrentLocation();
    StringRef flag;
    if (p.parseKeyword(&flag))
      return {};
    if (flag == "excludeFromFileList")
      exclude = true;
    else if (flag == "includeReplicatedOps")
      include = true;
    else {
      p.emitError(loc, "expected 'excludeFromFileList' or "
                       "'includeReplicatedOps'");
      return {};
    }
  }
  if (p.parseGreater())
    return {};
  // Hand-written paths are normalised like built ones, so both end up as the same attribute.
  return getFromFilename(p.getContext(), filename, exclude, include);
}

void OutputFileAttr::print(AsmPrinter &p) const {
  p << '<';
  p.printString(getFilename().getValue());
  // Flags appear only when set and in a fixed order, so equal attributes print as equal text.
  if (getExcludeFromFilelist())
    p << ", excludeFromFileList";
  if (getIncludeReplicatedOps())
    p << ", includeReplicatedOps";
  p << '>';
}

//===----------------------------------------------------------------------===//
// Inner symbols
//===----------------------------------------------------------------------===//

Attribute InnerRefAttr::parse(AsmParser &p, Type) {
  // `@module::@name` has the syntax of an ordinary nested symbol reference, so it is read as one
  // and then split into its two parts.
  SymbolRefAttr ref;
  auto loc = p.getCurrentLocation();
  if (p.parseLess() || p.parseAttribute(ref) || p.parseGreater())
    return {};
  // Exactly one nested name is needed: `@m` has none and `@a::@b::@c` has two, and both are
  // refused.
  if (ref.getNestedReferences().size() != 1) {
    p.emitError(loc, "expected @module::@name");
    return {};
  }
  return get(ref.getRootReference(), ref.getLeafReference());
}

void InnerRefAttr::print(AsmPrinter &p) const {
  p << '<';
  p.printSymbolName(getModuleRef().getValue());
  p << "::";
  p.printSymbolName(getName().getValue());
  p << '>';
}

static bool isValidVisibility(StringRef vis) {
  return vis == "public" || vis == "private" || vis == "nested";
}

// The field ID is left unnamed because any number is accepted for a single symbol. That two
// symbols may not share a field is a rule of the list, which InnerSymAttr::verify checks.
LogicalResult InnerSymPropertiesAttr::verify(
    function_ref<InFlightDiagnostic()> emitError, StringAttr name,
    uint64_t, StringAttr symVisibility) {
  if (!name || name.getValue().empty())
    return emitError() << "inner symbol must have a non-empty name";
  if (!symVisibility || !isValidVisibility(symVisibility.getValue()))
    return emitError() << "inner symbol visibility must be public, private "
                          "or nested";
  return success();
}

/// `@name, fieldID, visibility` (the part between the angle brackets).
static InnerSymPropertiesAttr parseInnerSymProps(AsmParser &p) {
  StringAttr name;
  uint64_t fieldID = 0;
  StringRef visibility;
  auto loc = p.getCurrentLocation();
  if (p.parseSymbolName(name) || p.parseComma() || p.parseInteger(fieldID) ||
      p.parseComma() || p.parseKeyword(&visibility))
    return {};
  // Tested before get, which asserts that the attribute verifies. Here the mistake can still be
  // reported at its place in the text.
  if (!isValidVisibility(visibility)) {
    p.emitError(loc, "visibility must be public, private or nested");
    return {};
  }
  return InnerSymPropertiesAttr::get(p.getContext(), name, fieldID,
                                     p.getBuilder().getStringAttr(visibility));
}

static void printInnerSymProps(AsmPrinter &p, InnerSymPropertiesAttr props) {
  p.printSymbolName(props.getName().getValue());
  p << ", " << props.getFieldID() << ", "
    << props.getSymVisibility().getValue();
}

Attribute InnerSymPropertiesAttr::parse(AsmParser &p, Type) {
  InnerSymPropertiesAttr props;
  if (p.parseLess() || !(props = parseInnerSymProps(p)) || p.parseGreater())
    return {};
  return props;
}

void InnerSymPropertiesAttr::print(AsmPrinter &p) const {
  p << '<';
  printInnerSymProps(p, *this);
  p << '>';
}

Attribute InnerSymAttr::parse(AsmParser &p, Type) {
  if (p.parseLess())
    return {};
  StringAttr name;
  // The common case: one public symbol on the whole value.
  if (succeeded(p.parseOptionalSymbolName(name))) {
    if (p.parseGreater())
      return {};
    return InnerSymAttr::get(name);
  }
  SmallVector<InnerSymPropertiesAttr> props;
  auto loc = p.getCurrentLocation();
  // The long form, `[<@a, 0, public>, <@b, 1, private>]`. An empty list is accepted too.
  if (p.parseCommaSeparatedList(
          AsmParser::Delimiter::Square, [&]() -> ParseResult {
            InnerSymPropertiesAttr prop;
            if (p.parseLess() || !(prop = parseInnerSymProps(p)) ||
                p.parseGreater())
              return failure();
            props.push_back(prop);
            return success();
          }) ||
      p.parseGreater())
    return {};
  // Runs verify over the complete list, so a field or name used twice is reported at the start of
  // the list and gives a null attribute.
  return getChecked([&] { return p.emitError(loc); }, p.getContext(), props);
}

void InnerSymAttr::print(AsmPrinter &p) const {
  p << '<';
  auto props = getProps();
  // The short form `<@name>` carries neither field ID nor visibility, so it is used just for one
  // public symbol on field 0. Anything else would lose information when read back.
  if (props.size() == 1 && props[0].getFieldID() == 0 &&
      props[0].getSymVisibility().getValue() == "public") {
    p.printSymbolName(props[0].getName().getValue());
  } else {
    p << '[';
    llvm::interleaveComma(props, p, [&](InnerSymPropertiesAttr prop) {
      p << '<';
      printInnerSymProps(p, prop);
      p << '>';
    });
    p << ']';
  }
  p << '>';
}

LogicalResult InnerSymAttr::verify(function_ref<InFlightDiagnostic()> emitError,
                                   ArrayRef<InnerSymPropertiesAttr> props) {
  // Both the fields and the names must be distinct. `<@a, 0, public>, <@b, 0, public>` fails at
  // the second entry because field 0 is taken, although the names differ.
  llvm::SmallDenseSet<uint64_t> fields;
  llvm::SmallDenseSet<Attribute> names;
  for (auto prop : props) {
    if (!fields.insert(prop.getFieldID()).second)
      return emitError() << "two inner symbols on field " << prop.getFieldID();
    if (!names.insert(prop.getName()).second)
      return emitError() << "inner symbol '" << prop.getName().getValue()
                         << "' appears twice";
  }
  return success();
}

// verify allows one symbol per field, so the first match is the sole one. The result is null when
// the field has no symbol.
StringAttr InnerSymAttr::getSymIfExists(uint64_t fieldID) const {
  for (auto prop : getProps())
    if (prop.getFieldID() == fieldID)
      return prop.getName();
  return {};
}

// Attributes are immutable, so this returns a new one and the caller has to store it. Erasing the
// last symbol gives an attribute with an empty list, not a null one, and a field without a symbol
// changes nothing.
InnerSymAttr InnerSymAttr::erase(uint64_t fieldID) const {
  SmallVector<InnerSymPropertiesAttr> kept;
  for (auto prop : getProps())
    if (prop.getFieldID() != fieldID)
      kept.push_back(prop);
  return get(getContext(), kept);
}

//===----------------------------------------------------------------------===//
// EnumFieldAttr
//===----------------------------------------------------------------------===//

LogicalResult EnumFieldAttr::verify(function_ref<InFlightDiagnostic()> emitError,
                                    StringAttr field, TypeAttr type) {
  // The type is tested for null before it is unwrapped, and the enum before it is searched, so the
  // order of these checks matters.
  if (!type)
    return emitError() << "enum field needs an enum type";
  auto enumType = type_dyn_cast<EnumType>(type.getValue());
  if (!enumType)
    return emitError() << "enum field type must be an !hw.enum, got "
                       << type.getValue();
  if (!field || !enumType.contains(field.getValue()))
    return emitError() << "field '" << (field ? field.getValue() : "")
                       << "' is not a member of " << type.getValue();
  return success();
}

// A value that is not a member of the enum gives an error at `loc` and a null attribute, so
// callers must test the result.
EnumFieldAttr EnumFieldAttr::get(Location loc, StringAttr value, Type type) {
  return getChecked([&] { return emitError(loc); }, loc.getContext(), value,
                    TypeAttr::get(type));
}

Attribute EnumFieldAttr::parse(AsmParser &p, Type) {
  std::string field;
  Type type;
  auto loc = p.getCurrentLocation();
  if (p.parseLess() || p.parseKeywordOrString(&field) || p.parseComma() ||
      p.parseType(type) || p.parseGreater())
    return {};
  return getChecked([&] { return p.emitError(loc); }, p.getContext(),
                    p.getBuilder().getStringAttr(field), TypeAttr::get(type));
}

void EnumFieldAttr::print(AsmPrinter &p) const {
  p << '<';
  p.printKeywordOrString(getField().getValue());
  p << ", ";
  p.printType(getType().getValue());
  p << '>';
}

//===----------------------------------------------------------------------===//
// ParamDeclAttr, ParamDeclRefAttr, ParamVerbatimAttr
//===----------------------------------------------------------------------===//

ParamDeclAttr ParamDeclAttr::parseBody(AsmParser &p) {
  // Reads the part without angle brackets. parse wraps it in `<...>`, while the parameter lists of
  // modules and instances put several of these in one pair of brackets.
  std::string name;
  Type type;
  Attribute value;
  if (p.parseKeywordOrString(&name) || p.parseColon() || p.parseType(type))
    return {};
  // The value is optional, and null stands for a parameter declared without one. The declared type
  // is handed to the attribute parser, so `W: i32 = 8` need not repeat `i32` after the 8.
  if (succeeded(p.parseOptionalEqual()))
    if (p.parseAttribute(value, type))
      return {};
  return get(p.getContext(), p.getBuilder().getStringAttr(name), type, value);
}

void ParamDeclAttr::printBody(AsmPrinter &p) const {
  p.printKeywordOrString(getName().getValue());
  p << ": ";
  p.printType(getType());
  if (Attribute value = getValue()) {
    p << " = ";
    // The type is left out only when it equals the declared one, which is what parseBody will
    // assume. A value of another type keeps its own, so that the mismatch survives printing.
    auto typed = dyn_cast<TypedAttr>(value);
    if (typed && typed.getType() == getType())
      p.printAttributeWithoutType(value);
    else
      p.printAttribute(value);
  }
}

Attribute ParamDeclAttr::parse(AsmParser &p, Type) {
  ParamDeclAttr attr;
  if (p.parseLess() || !(attr = parseBody(p)) || p.parseGreater())
    return {};
  return attr;
}

void ParamDeclAttr::print(AsmPrinter &p) const {
  p << '<';
  printBody(p);
  p << '>';
}

Attribute ParamDeclRefAttr::parse(AsmParser &p, Type type) {
  std::string name;
  if (p.parseLess() || p.parseKeywordOrString(&name) || p.parseGreater())
    return {};
  type = requireType(p, type, "#hw.param.decl.ref");
  return get(p.getBuilder().getStringAttr(name), type);
}

void ParamDeclRefAttr::print(AsmPrinter &p) const {
  p << '<';
  p.printString(getName().getValue());
  p << '>';
}

Attribute ParamVerbatimAttr::parse(AsmParser &p, Type type) {
  std::string text;
  if (p.parseLess() || p.parseString(&text) || p.parseGreater())
    return {};
  type = requireType(p, type, "#hw.param.verbatim");
  return get(p.getBuilder().getStringAttr(text), type);
}

void ParamVerbatimAttr::print(AsmPrinter &p) const {
  p << '<';
  p.printString(getValue().getValue());
  p << '>';
}

// Builds the expression exactly as given, without simplifying it. Context and result type both
// come from the first operand, so there must be at least one.
ParamExprAttr ParamExprAttr::getRaw(PEO opcode, ArrayRef<TypedAttr> operands) {
  assert(!operands.empty() && "parameter expression without operands");
  return Base::get(operands[0].getContext(), opcode, operands,
                   operands[0].getType());
}

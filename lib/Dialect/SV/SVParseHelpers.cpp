//===- SVParseHelpers.cpp - Custom directives of sv assembly --------------===//
#include "SVParseHelpers.h"

#include "orvix/Dialect/HW/HWSymCache.h"

#include "llvm/ADT/STLExtras.h"
#include "llvm/ADT/StringExtras.h"
#include "llvm/Support/raw_ostream.h"

using namespace mlir;
using namespace orvix;
using namespace orvix::sv;

//===----------------------------------------------------------------------===//
// Inner symbols and references
//===----------------------------------------------------------------------===//

/// True when `sym` is a single public symbol on the whole value, which
/// prints as `@name`.
static bool isSimpleInnerSym(hw::InnerSymAttr sym) {
  // parseInnerSym rebuilds the short form from a name alone. Several symbols, a nonzero field ID
  // or another visibility would be lost that way, so such attributes must take the long form. The
  // size test also has to precede the dereference of begin() below.
  if (sym.size() != 1)
    return false;
  auto props = *sym.begin();
  return props.getFieldID() == 0 && props.getSymVisibility() &&
         props.getSymVisibility().getValue() == "public";
}

ParseResult sv::parseInnerSym(OpAsmParser &parser, hw::InnerSymAttr &sym) {
  // The clause is optional: without the keyword this succeeds and leaves `sym` as the caller set
  // it.
  if (failed(parser.parseOptionalKeyword("sym")))
    return success();
  StringAttr name;
  if (succeeded(parser.parseOptionalSymbolName(name))) {
    sym = hw::InnerSymAttr::get(name);
    return success();
  }
  // The general form is written without its `#hw.innerSym` prefix, which
  // would make the parser read the `: type` that follows as its type.
  return parser.parseCustomAttributeWithFallback(sym);
}

void sv::printInnerSym(OpAsmPrinter &p, Operation *, hw::InnerSymAttr sym) {
  if (!sym)
    return;
  p << "sym ";
  // The two branches mirror the two forms in parseInnerSym: a bare `@name`, or the attribute body
  // without its prefix.
  if (isSimpleInnerSym(sym))
    p.printSymbolName(sym.getSymName().getValue());
  else
    p.printStrippedAttrOrType(sym);
}

ParseResult sv::parseInnerRef(OpAsmParser &parser, hw::InnerRefAttr &ref) {
  SymbolRefAttr symbol;
  auto loc = parser.getCurrentLocation();
  if (parser.parseAttribute(symbol))
    return failure();
  // Exactly one nested reference is accepted: `@m::@x` has one, while `@m` has none and
  // `@m::@x::@y` has two. The location was taken before parsing, so the error points at the start
  // of the reference.
  if (symbol.getNestedReferences().size() != 1)
    return parser.emitError(loc, "expected an inner reference @module::@name");
  ref = hw::InnerRefAttr::get(symbol.getRootReference(),
                              symbol.getLeafReference());
  return success();
}

void sv::printInnerRef(OpAsmPrinter &p, Operation *, hw::InnerRefAttr ref) {
  // Rebuilds the nested symbol reference that parseInnerRef takes apart, so the text reads back to
  // the same pair.
  p.printAttributeWithoutType(SymbolRefAttr::get(
      ref.getModule(), {FlatSymbolRefAttr::get(ref.getName())}));
}

//===----------------------------------------------------------------------===//
// Implicit names
//===----------------------------------------------------------------------===//

ParseResult sv::parseImplicitSSAName(OpAsmParser &parser, StringAttr &name) {
  // An explicit `name "..."` wins over the result's own name.
  if (succeeded(parser.parseOptionalKeyword("name"))) {
    std::string text;
    if (parser.parseString(&text))
      return failure();
    name = parser.getBuilder().getStringAttr(text);
    return success();
  }
  StringRef ssaName = parser.getResultName(0).first;
  // A result written `%foo` supplies the name `foo`. One that starts with a digit, such as `%0`,
  // is only a number and leaves `name` untouched.
  if (!ssaName.empty() && !llvm::isDigit(ssaName.front()))
    name = parser.getBuilder().getStringAttr(ssaName);
  return success();
}

bool sv::isImplicitSSANameElided(OpAsmPrinter &p, Operation *op,
                                 StringAttr name) {
  // The parser could not recover these names from the result, because it ignores an empty or
  // digit-first SSA name and needs a result to read one from. They are reported as not elided and
  // get printed in full.
  if (!name || name.getValue().empty() ||
      llvm::isDigit(name.getValue().front()) || op->getNumResults() == 0)
    return false;
  // The printed name can differ from the stored one, since the printer makes names unique. If a
  // second `foo` comes out as `%foo_0`, the comparison fails and the clause is written. Printing
  // the operand to a string shows the actual choice.
  std::string printed;
  llvm::raw_string_ostream os(printed);
  p.printOperand(op->getResult(0), os);
  // drop_front removes the leading `%`.
  return StringRef(printed).drop_front() == name.getValue();
}

void sv::printImplicitSSAName(OpAsmPrinter &p, Operation *op,
                              StringAttr name) {
  // A non-null empty name is not elided, so it prints as `name ""` and keeps the parser from
  // taking the SSA name in its place.
  if (!name || isImplicitSSANameElided(p, op, name))
    return;
  p << "name ";
  p.printString(name.getValue());
}

//===----------------------------------------------------------------------===//
// Part-selects and hierarchical paths
//===----------------------------------------------------------------------===//

ParseResult sv::parsePartSelectDirection(OpAsmParser &parser,
                                         UnitAttr &decrement) {
  // The sign and the colon are parsed as separate tokens. `+:` leaves `decrement` unset, and only
  // `-:` sets the unit attribute.
  if (succeeded(parser.parseOptionalPlus()))
    return parser.parseColon();
  if (succeeded(parser.parseOptionalMinus())) {
    decrement = parser.getBuilder().getUnitAttr();
    return parser.parseColon();
  }
  return parser.emitError(parser.getCurrentLocation(), "expected '+:' or '-:'");
}

void sv::printPartSelectDirection(OpAsmPrinter &p, Operation *,
                                  UnitAttr decrement) {
  p << (decrement ? "-:" : "+:");
}

ParseResult sv::parseXMRPath(OpAsmParser &parser, ArrayAttr &path,
                             StringAttr &terminal) {
  SmallVector<Attribute> names;
  auto parseOne = [&]() -> ParseResult {
    std::string name;
    if (parser.parseString(&name))
      return failure();
    names.push_back(parser.getBuilder().getStringAttr(name));
    return success();
  };
  if (parser.parseCommaSeparatedList(parseOne))
    return failure();
  // A list without delimiters needs at least one element, so there is always a last name to take
  // off. `"a", "b", "c"` gives the path [a, b] and the terminal c; a lone `"c"` gives an empty
  // path.
  terminal = cast<StringAttr>(names.pop_back_val());
  path = parser.getBuilder().getArrayAttr(names);
  return success();
}

void sv::printXMRPath(OpAsmPrinter &p, Operation *, ArrayAttr path,
                      StringAttr terminal) {
  // Each path element brings its own trailing comma, so an empty path prints just the terminal.
  for (auto element : path.getAsRange<StringAttr>()) {
    p.printString(element.getValue());
    p << ", ";
  }
  p.printString(terminal.getValue());
}

//===----------------------------------------------------------------------===//
// Implied operand types
//===----------------------------------------------------------------------===//

ParseResult
sv::parseElementTypes(OpAsmParser &parser, Type &resultType,
                      SmallVectorImpl<Type> &types,
                      ArrayRef<OpAsmParser::UnresolvedOperand> operands) {
  auto loc = parser.getCurrentLocation();
  if (parser.parseType(resultType))
    return failure();
  auto array = hw::type_dyn_cast<hw::UnpackedArrayType>(resultType);
  if (!array)
    return parser.emitError(loc, "expected an unpacked array type, got ")
           << resultType;
  // Operand types are not written in the text. Each operand gets the array's element type, so
  // three operands of an i8 array add i8 three times. The operands must already be parsed, because
  // their number sets how many types are added.
  types.append(operands.size(), array.getElementType());
  return success();
}

void sv::printElementTypes(OpAsmPrinter &p, Operation *, Type resultType,
                           TypeRange, ValueRange) {
  // The operand types are left out because parseElementTypes derives them from this one.
  p.printType(resultType);
}

ParseResult
sv::parseSameTypes(OpAsmParser &parser, Type &resultType,
                   SmallVectorImpl<Type> &types,
                   ArrayRef<OpAsmParser::UnresolvedOperand> operands) {
  if (parser.parseType(resultType))
    return failure();
  // Every operand takes the result type itself, again one entry per operand already parsed.
  types.append(operands.size(), resultType);
  return success();
}

void sv::printSameTypes(OpAsmPrinter &p, Operation *, Type resultType,
                        TypeRange, ValueRange) {
  p.printType(resultType);
}

//===----------------------------------------------------------------------===//
// Regions
//===----------------------------------------------------------------------===//

ParseResult
sv::parseBlockRegion(OpAsmParser &parser, Region &region,
                     ArrayRef<OpAsmParser::Argument> args) {
  if (parser.parseRegion(region, args))
    return failure();
  // `{}` can parse to a region with no block at all. Adding one here lets callers rely on an entry
  // block, with the expected arguments, after a successful parse.
  if (region.empty()) {
    auto &block = region.emplaceBlock();
    for (auto &arg : args)
      block.addArgument(arg.type, arg.sourceLoc ? *arg.sourceLoc
                                                : parser.getBuilder().getUnknownLoc());
  }
  return success();
}

ParseResult sv::parseImplicitBlock(OpAsmParser &parser, Region &region) {
  return parseBlockRegion(parser, region);
}

void sv::printImplicitBlock(OpAsmPrinter &p, Operation *, Region &region) {
  // Terminators are printed because parseBlockRegion does not add any that the text leaves out.
  p.printRegion(region, /*printEntryBlockArgs=*/false,
                /*printBlockTerminators=*/true);
}

ParseResult sv::parseThenElseRegions(OpAsmParser &parser, Region &thenRegion,
                                     Region &elseRegion) {
  if (parseBlockRegion(parser, thenRegion))
    return failure();
  // Without `else` the region keeps no blocks, while `else {}` gets an empty block from
  // parseBlockRegion. The printer relies on this difference to decide whether to write the
  // keyword.
  if (failed(parser.parseOptionalKeyword("else")))
    return success();
  return parseBlockRegion(parser, elseRegion);
}

void sv::printThenElseRegions(OpAsmPrinter &p, Operation *,
                              Region &thenRegion, Region &elseRegion) {
  p.printRegion(thenRegion, /*printEntryBlockArgs=*/false);
  if (elseRegion.empty())
    return;
  p << " else ";
  p.printRegion(elseRegion, /*printEntryBlockArgs=*/false);
}

//===----------------------------------------------------------------------===//
// Macros and modports
//===----------------------------------------------------------------------===//

ParseResult sv::parseMacroIdent(OpAsmParser &parser, MacroIdentAttr &ident) {
  FlatSymbolRefAttr ref;
  // Parsing into a FlatSymbolRefAttr makes a nested reference such as `@a::@b` an error.
  if (parser.parseAttribute(ref))
    return failure();
  ident = MacroIdentAttr::get(parser.getContext(), ref);
  return success();
}

void sv::printMacroIdent(OpAsmPrinter &p, Operation *, MacroIdentAttr ident) {
  p.printAttributeWithoutType(ident.getIdent());
}

ParseResult sv::parseModportDirection(AsmParser &parser,
                                      ModportDirectionAttr &direction) {
  StringRef keyword;
  auto loc = parser.getCurrentLocation();
  if (parser.parseKeyword(&keyword))
    return failure();
  // Any keyword is read first and then matched against the enum, so an unknown word gets the error
  // below, placed at the word itself.
  auto value = symbolizeModportDirection(keyword);
  if (!value)
    return parser.emitError(loc, "expected 'input', 'output' or 'inout'");
  direction = ModportDirectionAttr::get(parser.getContext(), *value);
  return success();
}

void sv::printModportDirection(AsmPrinter &p, ModportDirectionAttr direction) {
  p << stringifyModportDirection(direction.getValue());
}

ParseResult sv::parseModportPorts(OpAsmParser &parser, ArrayAttr &ports) {
  SmallVector<Attribute> list;
  auto parseOne = [&]() -> ParseResult {
    ModportDirectionAttr direction;
    FlatSymbolRefAttr signal;
    if (parseModportDirection(parser, direction) ||
        parser.parseAttribute(signal))
      return failure();
    list.push_back(ModportStructAttr::get(parser.getContext(), direction,
                                          signal));
    return success();
  };
  // The parentheses are required but may be empty, which gives an empty array. `(input @a, output
  // @b)` gives two entries in that order.
  if (parser.parseCommaSeparatedList(OpAsmParser::Delimiter::Paren, parseOne))
    return failure();
  ports = parser.getBuilder().getArrayAttr(list);
  return success();
}

void sv::printModportPorts(OpAsmPrinter &p, Operation *, ArrayAttr ports) {
  p << "(";
  llvm::interleaveComma(ports, p, [&](Attribute attr) {
    auto port = cast<ModportStructAttr>(attr);
    printModportDirection(p, port.getDirection());
    p << " ";
    p.printAttributeWithoutType(port.getSignal());
  });
  p << ")";
}

//===----------------------------------------------------------------------===//
// Symbol lookup
//===----------------------------------------------------------------------===//

Operation *sv::lookupSymbol(Operation *from, Attribute symbol,
                            const hw::HWSymbolCache *cache) {
  if (!symbol)
    return nullptr;
  StringAttr name;
  // Three spellings of a symbol are reduced to one name. A nested reference contributes only its
  // root, so `@bus::@master` looks up `bus`, and finding the inner part is left to the caller.
  if (auto flat = dyn_cast<FlatSymbolRefAttr>(symbol))
    name = flat.getAttr();
  else if (auto ref = dyn_cast<SymbolRefAttr>(symbol))
    name = ref.getRootReference();
  else
    name = dyn_cast<StringAttr>(symbol);
  if (!name)
    return nullptr;
  // A cache's answer is returned as it is, with no fallback to the walk below. That walk starts at
  // the parent of `from`, so a table held by `from` itself is not searched.
  if (cache)
    return cache->getDefinition(name);
  // Design symbols live in the innermost enclosing table that has them.
  for (Operation *op = from->getParentOp(); op; op = op->getParentOp())
    if (op->hasTrait<OpTrait::SymbolTable>())
      if (Operation *found = SymbolTable::lookupSymbolIn(op, name))
        return found;
  return nullptr;
}

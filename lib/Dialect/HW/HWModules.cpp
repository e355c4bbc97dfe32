//===- HWModules.cpp - Modules, instances and hierarchical paths ----------===//
#include "HWParseHelpers.h"
#include "orvix/Dialect/HW/HWOps.h"
#include "orvix/Dialect/HW/HWPortHelpers.h"
#include "orvix/Dialect/HW/HWSymCache.h"

#include "mlir/IR/Builders.h"
#include "mlir/IR/SymbolTable.h"
#include "llvm/ADT/StringSet.h"

using namespace mlir;
using namespace orvix;
using namespace orvix::hw;

//===----------------------------------------------------------------------===//
// Port attributes and locations, shared by the module-like operations
//===----------------------------------------------------------------------===//

static LogicalResult verifyPortAttrs(Operation *op, ModuleType type,
                                     ArrayAttr attrs) {
  // Null means that no port has attributes. setAllPortAttrs removes the property in that case, so
  // its absence is as valid as a full list.
  if (!attrs)
    return success();
  // Entries are matched to ports by position, in module type order with inputs and outputs
  // together. Three ports of which one has attributes still need three dictionaries, two of them
  // empty.
  if (attrs.size() != type.getNumPorts())
    return op->emitOpError("has ")
           << attrs.size() << " port attribute dictionaries for "
           << type.getNumPorts() << " ports";
  for (Attribute attr : attrs)
    if (!isa<DictionaryAttr>(attr))
      return op->emitOpError("port attributes must be dictionaries, got ")
             << attr;
  return success();
}

/// Module-like operations write inout ports as inputs of !hw.inout type, so
/// that every port that is not an output is a block argument of that type.
static LogicalResult verifyNoInOutDirection(Operation *op, ModuleType type) {
  for (auto &port : type.getPorts())
    if (port.dir == ModulePort::InOut)
      return op->emitOpError("port '")
             << port.name.getValue()
             << "' has direction inout; a module writes inout ports as "
                "inputs of !hw.inout type";
  return success();
}

/// Inner symbols name one thing each within a module: a port or an
/// operation of the body.
static LogicalResult verifyUniqueInnerSyms(Operation *module,
                                           ArrayAttr portAttrs) {
  // Remembers where each name was first seen, so that a clash can be reported at the second place
  // with a note at the first.
  llvm::DenseMap<StringAttr, Location> seen;
  auto add = [&](InnerSymAttr sym, Location loc) -> LogicalResult {
    // One attribute can name several fields of the same value, so its entries are added one by
    // one.
    for (auto prop : sym.getProps()) {
      auto [it, inserted] = seen.try_emplace(prop.getName(), loc);
      if (!inserted)
        return emitError(loc, "inner symbol @")
                   .append(prop.getName().getValue(),
                           " is already defined in this module")
                   .attachNote(it->second)
               << "first defined here";
    }
    return success();
  };
  // An inner symbol counts whatever key it is stored under. A port has no operation of its own, so
  // a clash on one is reported at the location of the module.
  if (portAttrs)
    for (Attribute attr : portAttrs)
      if (auto dict = dyn_cast<DictionaryAttr>(attr))
        for (NamedAttribute entry : dict)
          if (auto sym = dyn_cast<InnerSymAttr>(entry.getValue()))
            if (failed(add(sym, module->getLoc())))
              return failure();
  // The walk enters nested regions and looks for the attribute by its name `inner_sym`, so
  // operations of other dialects take part too. Modules built without a body have no region, and
  // for them just the ports are compared.
  for (Region &region : module->getRegions()) {
    auto result = region.walk([&](Operation *op) {
      if (auto sym = op->getAttrOfType<InnerSymAttr>("inner_sym"))
        if (failed(add(sym, op->getLoc())))
          return WalkResult::interrupt();
      return WalkResult::advance();
    });
    if (result.wasInterrupted())
      return failure();
  }
  return success();
}

/// Parameters: ParamDeclAttrs with distinct names and well-formed values.
static LogicalResult verifyParameters(Operation *op, ArrayAttr parameters,
                                      bool requireValues = false) {
  llvm::StringSet<> names;
  for (Attribute attr : parameters) {
    auto decl = dyn_cast<ParamDeclAttr>(attr);
    if (!decl)
      return op->emitOpError("parameters must be #hw.param.decl, got ")
             << attr;
    if (!names.insert(decl.getName().getValue()).second)
      return op->emitOpError("has two parameters named '")
             << decl.getName().getValue() << "'";
    // InstanceOp::verify asks for this. A module may declare a parameter without a default, but an
    // instance that lists a parameter has to say what it is.
    if (requireValues && !decl.getValue())
      return op->emitOpError("parameter '")
             << decl.getName().getValue() << "' needs a value";
    if (Attribute value = decl.getValue()) {
      auto typed = dyn_cast<TypedAttr>(value);
      // String attributes are left out of the comparison because they normally carry the type
      // none, whatever type the parameter was declared with. Other typed values must match: `8 :
      // i8` is refused for a parameter of type i32.
      if (typed && !isa<StringAttr>(value) && typed.getType() != decl.getType())
        return op->emitOpError("parameter '")
               << decl.getName().getValue() << "' of type " << decl.getType()
               << " has a value of type " << typed.getType();
      if (failed(checkParameterValue(value, parameters,
                                     [&] { return op->emitOpError(); })))
        return failure();
    }
  }
  return success();
}

//===----------------------------------------------------------------------===//
// Module headers
//===----------------------------------------------------------------------===//

static ParseResult parseParameterList(OpAsmParser &parser,
                                      ArrayAttr &parameters) {
  SmallVector<Attribute> params;
  // A missing list and an empty `<>` are both accepted and give the same result.
  if (succeeded(parser.parseOptionalLess())) {
    if (failed(parser.parseOptionalGreater())) {
      if (parser.parseCommaSeparatedList([&]() -> ParseResult {
            auto decl = ParamDeclAttr::parseBody(parser);
            if (!decl)
              return failure();
            params.push_back(decl);
            return success();
          }) ||
          parser.parseGreater())
        return failure();
    }
  }
  // Stores an empty array rather than null when nothing was written, so the verifiers can loop
  // over the parameters without a null test.
  parameters = ArrayAttr::get(parser.getContext(), params);
  return success();
}

static void printParameterList(OpAsmPrinter &p, ArrayAttr parameters) {
  // Nothing is printed for an empty list, which parseParameterList reads back as an empty array.
  if (!parameters || parameters.empty())
    return;
  p << '<';
  llvm::interleaveComma(parameters, p, [&](Attribute attr) {
    // Other attributes are invalid here but are still printed, so that an operation that fails
    // verifyParameters can be shown in full.
    if (auto decl = dyn_cast<ParamDeclAttr>(attr))
      decl.printBody(p);
    else
      p.printAttribute(attr);
  });
  p << '>';
}

/// `(in %a : i8 {attrs}, inout %b : i4, out c : i1)`; without SSA names
/// (`in a : i8`) for modules that have no body.
static ParseResult parsePortList(OpAsmParser &parser, bool withSSANames,
                                 SmallVectorImpl<ParsedPort> &ports) {
  return parseModulePorts(parser, ports, [&](ParsedPort &port) -> ParseResult {
    // Only inputs of a module with a body have an SSA name, since they become block arguments.
    // Outputs are values passed to `hw.output`, so they have just a plain name.
    if (port.dir != ModulePort::Input || !withSSANames)
      return parser.parseKeywordOrString(&port.name);
    std::string explicitName;
    // A string ahead of the argument gives the port a name that differs from its SSA name. `in %a:
    // i8` names the port `a`, and `in "my port" %a: i8` names it `my port`.
    bool named = succeeded(parser.parseOptionalString(&explicitName));
    if (parser.parseArgument(port.arg))
      return failure();
    // The SSA name is stored with its `%`, which drop_front removes.
    port.name = named ? explicitName : port.arg.ssaName.name.drop_front().str();
    return success();
  });
}

static void printPort(OpAsmPrinter &p, const PortInfo &port,
                      Value blockArg) {
  // A port written as `inout` was stored as an input of !hw.inout type, so it is printed as `in`
  // with the full type. Both spellings parse to the same module.
  p << (port.isOutput() ? "out " : "in ");
  ArrayRef<NamedAttribute> attrs;
  if (port.attrs)
    attrs = port.attrs.getValue();
  if (blockArg) {
    // The port name is the SSA name unless written before it.
    std::string printed;
    // The printer may have changed the SSA name to make it unique or valid, so the name it really
    // uses is captured and compared. If port `a` prints as `%a_0`, the string `"a"` is written
    // before it, and parsing restores the port name.
    llvm::raw_string_ostream os(printed);
    p.printOperand(blockArg, os);
    if (printed != ("%" + port.getName()).str()) {
      p.printString(port.getName());
      p << ' ';
    }
    p.printRegionArgument(cast<BlockArgument>(blockArg), attrs);
    return;
  }
  p.printKeywordOrString(port.getName());
  p << ": ";
  p.printType(port.type);
  p.printOptionalAttrDict(attrs);
}

static void printPortList(OpAsmPrinter &p, const ModulePortInfo &ports,
                          Block *body) {
  p << '(';
  llvm::interleaveComma(ports, p, [&](const PortInfo &port) {
    Value arg;
    // For an input, argNum counts among the inputs, which is also the number of its block
    // argument. With the ports (in a, out b, in c), `c` is argument 1. Without a body the value
    // stays null and printPort writes plain names.
    if (body && !port.isOutput())
      arg = body->getArgument(port.argNum);
    printPort(p, port, arg);
  });
  p << ')';
}

/// Locations of the ports selected by `select`, null when none was written.
static ArrayAttr buildParsedLocs(OpAsmParser &parser,
                                 ArrayRef<ParsedPort> ports,
                                 function_ref<bool(const ParsedPort &)> select) {
  SmallVector<Attribute> locs;
  bool any = false;
  for (auto &port : ports) {
    if (!select(port))
      continue;
    // One written location is enough to keep the list. Ports without one then get an unknown
    // location, so that entries still line up with the selected ports.
    any |= port.loc.has_value();
    locs.push_back(port.loc ? LocationAttr(*port.loc)
                            : LocationAttr(UnknownLoc::get(parser.getContext())));
  }
  // Null tells the caller to leave the property unset, which the location accessors answer with
  // the location of the module.
  return any ? ArrayAttr::get(parser.getContext(), locs) : ArrayAttr();
}

// Port locations stay in the attribute dictionary: they are only stored
// when written or built explicitly.
static const StringRef kElidedModuleAttrs[] = {
    "sym_name",   "module_type",    "per_port_attrs",
    "parameters", "sym_visibility", "generatorKind"};

ParseResult hw::detail::parseVisibility(OpAsmParser &parser,
                                        StringAttr &visibility) {
  StringRef keyword;
  // The keyword is optional: if none of the three words comes next, nothing is consumed,
  // `visibility` stays null and parsing goes on with the symbol name.
  if (succeeded(parser.parseOptionalKeyword(&keyword,
                                            {"public", "private", "nested"})))
    visibility = parser.getBuilder().getStringAttr(keyword);
  return success();
}

void hw::detail::printVisibility(OpAsmPrinter &p, Operation *,
                                 StringAttr visibility) {
  if (visibility)
    p << visibility.getValue();
}

/// The common head: `[visibility] @name`.
static ParseResult parseModuleHead(OpAsmParser &parser, StringAttr &name,
                                   StringAttr &visibility) {
  if (hw::detail::parseVisibility(parser, visibility) ||
      parser.parseSymbolName(name))
    return failure();
  return success();
}

static void printModuleHead(OpAsmPrinter &p, StringAttr name,
                            StringAttr visibility) {
  p << ' ';
  if (visibility)
    p << visibility.getValue() << ' ';
  p.printSymbolName(name.getValue());
}

ParseResult
hw::parseModulePorts(OpAsmParser &parser, SmallVectorImpl<ParsedPort> &ports,
                     function_ref<ParseResult(ParsedPort &)> parseName) {
  // Handles everything about a port except its name, which the callback reads, because the syntax
  // of the name depends on the kind of port and module.
  return parser.parseCommaSeparatedList(
      OpAsmParser::Delimiter::Paren, [&]() -> ParseResult {
        ParsedPort port;
        StringRef dirWord;
        SMLoc loc = parser.getCurrentLocation();
        if (parser.parseKeyword(&dirWord))
          return failure();
        bool isInOut = dirWord == "inout";
        // `inout` is recorded as an input and its type is wrapped further down. Storing the inout
        // direction itself would be refused by verifyNoInOutDirection.
        if (dirWord == "in" || isInOut)
          port.dir = ModulePort::Input;
        else if (dirWord == "out")
          port.dir = ModulePort::Output;
        else
          return parser.emitError(loc, "expected 'in', 'out' or 'inout'");
        if (parseName(port) || parser.parseColon() ||
            parser.parseType(port.type) ||
            parser.parseOptionalAttrDict(port.attrs) ||
            parser.parseOptionalLocationSpecifier(port.loc))
          return failure();
        // `inout %x : T` stands for an input of type !hw.inout<T>.
        if (isInOut) {
          // The checked form reports an element type that cannot be wrapped at the start of the
          // port and gives null, which ends the parse.
          port.type = InOutType::getChecked(
              [&] { return parser.emitError(loc); }, port.type);
          if (!port.type)
            return failure();
        }
        // The argument is filled in last because an inout port needs the wrapped type. The region
        // parser later creates the block argument from this type and location.
        port.arg.type = port.type;
        port.arg.sourceLoc = port.loc;
        ports.push_back(std::move(port));
        return success();
      });
}

/// Stores the parsed parts every module header has: name, visibility,
/// parameters, the module type and the port attributes.
template <typename PropertiesTy>
static void setParsedHeader(PropertiesTy &props, MLIRContext *ctx,
                            StringAttr name, StringAttr visibility,
                            ArrayAttr parameters, ArrayRef<ParsedPort> ports) {
  props.sym_name = name;
  // Optional properties are set only when there is something to store, so that an absent
  // visibility or attribute list stays absent when printed and parsed again.
  if (visibility)
    props.sym_visibility = visibility;
  props.parameters = parameters;
  props.module_type = TypeAttr::get(buildModuleType(ctx, ports));
  if (auto attrs = buildParsedPortAttrs(ctx, ports))
    props.per_port_attrs = attrs;
}

//===----------------------------------------------------------------------===//
// HWModuleOp
//===----------------------------------------------------------------------===//

void HWModuleOp::build(OpBuilder &builder, OperationState &state,
                       StringAttr name, const ModulePortInfo &ports,
                       ArrayAttr parameters, StringAttr comment) {
  auto *ctx = builder.getContext();
  auto &props = state.getOrAddProperties<Properties>();
  props.sym_name = name;
  props.module_type = TypeAttr::get(ports.getModuleType(ctx));
  // Null is turned into an empty array, as in the parser, so later code finds the property set.
  props.parameters = parameters ? parameters : builder.getArrayAttr({});
  if (comment)
    props.comment = comment;
  SmallVector<Attribute> attrs, resultLocs;
  bool anyResultLoc = false;
  for (auto &port : ports) {
    attrs.push_back(port.attrs);
    if (port.isOutput()) {
      // Just the outputs need a stored location. That of an input is kept on its block argument,
      // which is created further down.
      anyResultLoc |= (bool)port.loc;
      resultLocs.push_back(port.loc ? port.loc
                                    : LocationAttr(UnknownLoc::get(ctx)));
    }
  }
  if (auto list = buildPortAttrList(ctx, attrs, ports.size()))
    props.per_port_attrs = list;
  if (anyResultLoc)
    props.result_locs = builder.getArrayAttr(resultLocs);
  Region *body = state.addRegion();
  Block *block = new Block();
  body->push_back(block);
  // Arguments are added in port order with outputs skipped, so argument i belongs to input i. The
  // verifier, the printer and getAllPortLocs depend on this numbering.
  for (auto &port : ports)
    if (!port.isOutput())
      block->addArgument(port.type, port.loc ? Location(port.loc) : state.location);
  // Adds an `hw.output` without operands if the block has no terminator. A module with outputs
  // still has to be given one with matching operands before it verifies.
  HWModuleOp::ensureTerminator(*body, builder, state.location);
}

void HWModuleOp::build(OpBuilder &builder, OperationState &state,
                       StringAttr name, ArrayRef<PortInfo> ports,
                       ArrayAttr parameters) {
  build(builder, state, name, ModulePortInfo(ports), parameters, {});
}

ParseResult HWModuleOp::parse(OpAsmParser &parser, OperationState &result) {
  StringAttr name, visibility;
  ArrayAttr parameters;
  SmallVector<ParsedPort> ports;
  if (parseModuleHead(parser, name, visibility) ||
      parseParameterList(parser, parameters) ||
      parsePortList(parser, /*withSSANames=*/true, ports) ||
      parser.parseOptionalAttrDictWithKeyword(result.attributes))
    return failure();
  auto &props = result.getOrAddProperties<Properties>();
  setParsedHeader(props, parser.getContext(), name, visibility, parameters,
                  ports);
  // Written locations of inputs travel with the block arguments, so just those of the outputs are
  // stored as a property.
  if (auto locs = buildParsedLocs(parser, ports, [](const ParsedPort &port) {
        return port.dir == ModulePort::Output;
      }))
    props.result_locs = locs;
  // Inputs keep their order from the port list, which makes their position here the block argument
  // number that the module type expects.
  SmallVector<OpAsmParser::Argument> args;
  for (auto &port : ports)
    if (port.dir != ModulePort::Output)
      args.push_back(port.arg);
  Region *body = result.addRegion();
  if (parser.parseRegion(*body, args))
    return failure();
  // The printer leaves out an empty `hw.output`, so a body without a terminator is normal input
  // and gets one here.
  HWModuleOp::ensureTerminator(*body, parser.getBuilder(), result.location);
  return success();
}

void HWModuleOp::print(OpAsmPrinter &p) {
  printModuleHead(p, getSymNameAttr(), getSymVisibilityAttr());
  printParameterList(p, getParameters());
  printPortList(p, getPortList(), getBodyBlock());
  p.printOptionalAttrDictWithKeyword((*this)->getAttrs(), kElidedModuleAttrs);
  p << ' ';
  // The terminator can be left out just when it has neither operands nor attributes, because parse
  // would then create the same one again.
  bool printTerminator = !getOutputOp().getOutputs().empty() ||
                         !getOutputOp()->getAttrs().empty();
  // The entry block arguments were already written in the port list, so the region must not print
  // them a second time.
  p.printRegion(getBody(), /*printEntryBlockArgs=*/false, printTerminator);
}

void HWModuleOp::getAsmBlockArgumentNames(Region &region,
                                          OpAsmSetValueNameFn setNameFn) {
  // Names are asked for when an operation is printed, which can happen before it has a block or
  // passes the verifier.
  if (region.empty())
    return;
  ModuleType type = getModuleType();
  for (auto [index, arg] : llvm::enumerate(region.front().getArguments())) {
    // An unverified body may have more arguments than the module has inputs, and the extra ones
    // get no suggested name.
    if (index >= type.getNumInputs())
      break;
    StringRef name = type.getInputName(index);
    // The name is a suggestion that the printer may alter. printPort compares the outcome with the
    // port name and writes the latter out if they differ.
    if (!name.empty())
      setNameFn(arg, name);
  }
}

LogicalResult HWModuleOp::verify() {
  ModuleType type = getModuleType();
  if (failed(verifyNoInOutDirection(*this, type)) ||
      failed(verifyPortAttrs(*this, type, getPerPortAttrsAttr())) ||
      failed(verifyParameters(*this, getParameters())))
    return failure();
  // The list counts outputs, not ports: a module with two inputs and one output has one entry
  // here.
  if (auto locs = getResultLocsAttr())
    if (locs.size() != type.getNumOutputs())
      return emitOpError("has ") << locs.size() << " output locations for "
                                 << type.getNumOutputs() << " outputs";
  Block *body = getBodyBlock();
  auto inputTypes = type.getInputTypes();
  // The counts must agree before the loop, which uses the argument number as an index into the
  // input types.
  if (body->getNumArguments() != inputTypes.size())
    return emitOpError("body has ")
           << body->getNumArguments() << " arguments but the module has "
           << inputTypes.size() << " inputs";
  for (auto [index, arg] : llvm::enumerate(body->getArguments()))
    if (arg.getType() != inputTypes[index])
      return emitOpError("body argument ")
             << index << " has type " << arg.getType() << " but input '"
             << type.getInputName(index) << "' has type " << inputTypes[index];
  return verifyUniqueInnerSyms(*this, getPerPortAttrsAttr());
}

/// Checks every type alias inside `type` against its declaration.
static LogicalResult verifyTypeAliases(Operation *op, Type type,
                                       SymbolTableCollection &symbolTable,
                                       DenseSet<Type> &checked) {
  // A type that is already in the set has passed or is being checked further up, since a failure
  // ends the whole verification. This keeps a type used by thousands of operations from being
  // looked up each time.
  if (!type || !checked.insert(type).second)
    return success();
  if (auto alias = dyn_cast<TypeAliasType>(type)) {
    Operation *decl = symbolTable.lookupNearestSymbolFrom(op, alias.getRef());
    auto typedecl = dyn_cast_or_null<TypedeclOp>(decl);
    if (!typedecl)
      return op->emitOpError("uses the type alias ")
             << alias << " whose declaration " << alias.getRef()
             << " does not exist";
    // An alias carries its own copy of the type it stands for. The copy and the declaration must
    // agree, or code that reads one would see a different type from code that reads the other.
    if (typedecl.getType() != alias.getInnerType())
      return op->emitOpError("uses the type alias ")
                 .append(alias, " but the declaration has type ",
                         typedecl.getType())
                 .attachNote(typedecl.getLoc())
             << "declared here";
    // The inner type can contain further aliases, so it is checked in turn.
    return verifyTypeAliases(op, alias.getInnerType(), symbolTable, checked);
  }
  // Gathers the types one level down, and the recursion does the rest. For an array of structs
  // with an aliased field, the steps are array, struct and then alias. Types with nothing to look
  // into leave the list empty and pass.
  SmallVector<Type> inner;
  if (auto array = dyn_cast<ArrayType>(type))
    inner.push_back(array.getElementType());
  else if (auto array = dyn_cast<UnpackedArrayType>(type))
    inner.push_back(array.getElementType());
  else if (auto inout = dyn_cast<InOutType>(type))
    inner.push_back(inout.getElementType());
  else if (auto st = dyn_cast<StructType>(type))
    st.getInnerTypes(inner);
  else if (auto un = dyn_cast<UnionType>(type))
    for (auto &field : un.getElements())
      inner.push_back(field.type);
  for (Type t : inner)
    if (failed(verifyTypeAliases(op, t, symbolTable, checked)))
      return failure();
  return success();
}

LogicalResult HWModuleOp::verifySymbolUses(SymbolTableCollection &symbolTable) {
  // One set serves the ports and the body, so a type that occurs in both is looked up once.
  DenseSet<Type> checked;
  for (Type type : getModuleType().getPortTypes())
    if (failed(verifyTypeAliases(*this, type, symbolTable, checked)))
      return failure();
  // Each type is resolved from the operation that uses it, which also puts the error on that
  // operation. Interrupting the walk stops at the first bad alias.
  auto result = getBodyBlock()->walk([&](Operation *op) {
    for (Type type : op->getResultTypes())
      if (failed(verifyTypeAliases(op, type, symbolTable, checked)))
        return WalkResult::interrupt();
    return WalkResult::advance();
  });
  return failure(result.wasInterrupted());
}

OutputOp HWModuleOp::getOutputOp() {
  // Relies on the terminator that the builder and the parser add; the cast asserts if the block
  // ends in another operation.
  return cast<OutputOp>(getBodyBlock()->getTerminator());
}

//===----------------------------------------------------------------------===//
// Interface methods of the module-like operations
//===----------------------------------------------------------------------===//

#define MODULE_PORT_ACCESSORS(OP, LOCS)                                        \
  ModulePortInfo OP::getPortList() {                                           \
    return buildPortList(getModuleType(), getAllPortAttrs(),                   \
                         getAllPortLocs());                                    \
  }                                                                            \
  PortInfo OP::getPort(size_t index) { return getPortList().at(index); }       \
  SmallVector<Attribute> OP::getAllPortAttrs() {                               \
    return getPortAttrList(getPerPortAttrsAttr());                             \
  }                                                                            \
  void OP::setAllPortAttrs(ArrayRef<Attribute> attrs) {                        \
    if (auto list =                                                            \
            buildPortAttrList(getContext(), attrs, getNumPorts()))             \
      setPerPortAttrsAttr(list);                                               \
    else                                                                       \
      removePerPortAttrsAttr();                                                \
  }                                                                            \
  void OP::removeAllPortAttrs() { removePerPortAttrsAttr(); }                  \
  SmallVector<Location> OP::getAllPortLocs() { LOCS }

// The location of an output comes from `result_locs` and that of an input from its block argument.
// Where one is missing, the location of the module stands in, so the result has an entry for every
// port, in port order.
MODULE_PORT_ACCESSORS(HWModuleOp, {
  SmallVector<Location> locs;
  ModuleType type = getModuleType();
  auto resultLocs = getResultLocsAttr();
  size_t outputId = 0;
  for (auto [portId, port] : llvm::enumerate(type.getPorts())) {
    // With the ports (in a, out b, in c), `a` takes argument 0, `b` takes entry 0 of `result_locs`
    // and `c` takes argument 1.
    if (port.dir == ModulePort::Output) {
      if (resultLocs && outputId < resultLocs.size())
        locs.push_back(cast<LocationAttr>(resultLocs[outputId]));
      else
        locs.push_back(getLoc());
      // Counted even when the stored list is missing or too short, so that the following outputs
      // keep their own index.
      ++outputId;
    } else {
      // The port number is not the argument number once an output comes before an input. Both
      // bounds are tested because the accessor may run on a body that has not been verified.
      auto inputId = type.getInputIdForPortId(portId);
      if (inputId >= 0 &&
          static_cast<size_t>(inputId) < getBodyBlock()->getNumArguments())
        locs.push_back(getBodyBlock()->getArgument(inputId).getLoc());
      else
        locs.push_back(getLoc());
    }
  }
  return locs;
})

// Operations without a body store their port locations.
MODULE_PORT_ACCESSORS(HWModuleExternOp, {
  return getStoredPortLocs(getPortLocsAttr(), getNumPorts(), getLoc());
})
MODULE_PORT_ACCESSORS(HWModuleGeneratedOp, {
  return getStoredPortLocs(getPortLocsAttr(), getNumPorts(), getLoc());
})

#undef MODULE_PORT_ACCESSORS

//===----------------------------------------------------------------------===//
// HWModuleExternOp and HWModuleGeneratedOp
//===----------------------------------------------------------------------===//

template <typename OpTy>
static void buildBodiless(OpBuilder &builder, OperationState &state,
                          StringAttr name, const ModulePortInfo &ports,
                          StringRef verilogName, ArrayAttr parameters) {
  auto *ctx = builder.getContext();
  auto &props = state.getOrAddProperties<typename OpTy::Properties>();
  props.sym_name = name;
  props.module_type = TypeAttr::get(ports.getModuleType(ctx));
  props.parameters = parameters ? parameters : builder.getArrayAttr({});
  // An empty name leaves the property unset, which is different from storing an empty string.
  if (!verilogName.empty())
    props.verilogName = builder.getStringAttr(verilogName);
  SmallVector<Attribute> attrs, locs;
  bool anyLoc = false;
  for (auto &port : ports) {
    attrs.push_back(port.attrs);
    // All ports are recorded here, not just the outputs, because there are no block arguments to
    // hold the locations of the inputs.
    anyLoc |= (bool)port.loc;
    locs.push_back(port.loc ? port.loc : LocationAttr(UnknownLoc::get(ctx)));
  }
  if (auto list = buildPortAttrList(ctx, attrs, ports.size()))
    props.per_port_attrs = list;
  if (anyLoc)
    props.port_locs = builder.getArrayAttr(locs);
}

void HWModuleExternOp::build(OpBuilder &builder, OperationState &state,
                             StringAttr name, const ModulePortInfo &ports,
                             StringRef verilogName, ArrayAttr parameters) {
  buildBodiless<HWModuleExternOp>(builder, state, name, ports, verilogName,
                                  parameters);
}

void HWModuleGeneratedOp::build(OpBuilder &builder, OperationState &state,
                                FlatSymbolRefAttr generatorKind,
                                StringAttr name, const ModulePortInfo &ports,
                                StringRef verilogName, ArrayAttr parameters) {
  buildBodiless<HWModuleGeneratedOp>(builder, state, name, ports, verilogName,
                                     parameters);
  // The properties were already created by buildBodiless, and the same object is returned here, so
  // this adds to what is stored.
  state.getOrAddProperties<Properties>().generatorKind = generatorKind;
}

template <typename OpTy>
static ParseResult parseBodiless(OpAsmParser &parser, OperationState &result,
                                 bool withGenerator) {
  StringAttr name, visibility;
  ArrayAttr parameters;
  FlatSymbolRefAttr generator;
  SmallVector<ParsedPort> ports;
  if (parseModuleHead(parser, name, visibility))
    return failure();
  // The generator stands between the name and the parameters, as in `@name, @schema<...>(...)`.
  // printBodiless has to write it in the same place.
  if (withGenerator &&
      (parser.parseComma() || parser.parseAttribute(generator)))
    return failure();
  // There are no block arguments to name, so the ports are written as `in a: i8`, without a `%`.
  if (parseParameterList(parser, parameters) ||
      parsePortList(parser, /*withSSANames=*/false, ports) ||
      parser.parseOptionalAttrDictWithKeyword(result.attributes))
    return failure();
  auto &props = result.getOrAddProperties<typename OpTy::Properties>();
  setParsedHeader(props, parser.getContext(), name, visibility, parameters,
                  ports);
  if (auto locs = buildParsedLocs(parser, ports,
                                  [](const ParsedPort &) { return true; }))
    props.port_locs = locs;
  // The assignment names a member of the operation's own properties, so it is compiled only for
  // the kind that takes a generator; the runtime flag could not do that.
  if constexpr (std::is_same_v<OpTy, HWModuleGeneratedOp>)
    props.generatorKind = generator;
  return success();
}

template <typename OpTy>
static void printBodiless(OpAsmPrinter &p, OpTy op) {
  printModuleHead(p, op.getSymNameAttr(), op.getSymVisibilityAttr());
  if constexpr (std::is_same_v<OpTy, HWModuleGeneratedOp>) {
    p << ", ";
    p.printAttribute(op.getGeneratorKindAttr());
  }
  printParameterList(p, op.getParameters());
  // The null body makes printPort write plain names, the form that parsePortList expects without
  // SSA names.
  printPortList(p, op.getPortList(), nullptr);
  p.printOptionalAttrDictWithKeyword(op->getAttrs(), kElidedModuleAttrs);
}

template <typename OpTy>
static LogicalResult verifyBodiless(OpTy op) {
  ModuleType type = op.getModuleType();
  // The checks stop at the first failure, so one mistake gives one error. The symbol check comes
  // after the attribute check, which has by then made sure that the entries are dictionaries.
  if (failed(verifyNoInOutDirection(op, type)) ||
      failed(verifyPortAttrs(op, type, op.getPerPortAttrsAttr())) ||
      failed(verifyParameters(op, op.getParameters())) ||
      failed(verifyUniqueInnerSyms(op, op.getPerPortAttrsAttr())))
    return failure();
  // These locations cover inputs and outputs alike, unlike `result_locs` of a module with a body,
  // so the count is that of all ports.
  if (auto locs = op.getPortLocsAttr())
    if (locs.size() != type.getNumPorts())
      return op.emitOpError("has ") << locs.size() << " port locations for "
                                    << type.getNumPorts() << " ports";
  return success();
}

ParseResult HWModuleExternOp::parse(OpAsmParser &parser,
                                    OperationState &result) {
  return parseBodiless<HWModuleExternOp>(parser, result, false);
}
void HWModuleExternOp::print(OpAsmPrinter &p) { printBodiless(p, *this); }
LogicalResult HWModuleExternOp::verify() { return verifyBodiless(*this); }

ParseResult HWModuleGeneratedOp::parse(OpAsmParser &parser,
                                       OperationState &result) {
  return parseBodiless<HWModuleGeneratedOp>(parser, result, true);
}
void HWModuleGeneratedOp::print(OpAsmPrinter &p) { printBodiless(p, *this); }
LogicalResult HWModuleGeneratedOp::verify() { return verifyBodiless(*this); }

StringAttr HWModuleGeneratedOp::getVerilogModuleNameAttr() {
  return hw::getVerilogModuleNameAttr(*this);
}

Operation *HWModuleGeneratedOp::getGeneratorKindOp() {
  // Searches the symbol table afresh on each call and gives null for an undefined name. The
  // verifier uses the shared collection instead, which is cheaper for many lookups.
  return SymbolTable::lookupNearestSymbolFrom(*this, getGeneratorKindAttr());
}

LogicalResult
HWModuleGeneratedOp::verifySymbolUses(SymbolTableCollection &symbolTable) {
  Operation *schema =
      symbolTable.lookupNearestSymbolFrom(*this, getGeneratorKindAttr());
  if (!schema)
    return emitOpError("references the undefined generator schema ")
           << getGeneratorKindAttr();
  if (!isa<HWGeneratorSchemaOp>(schema))
    return emitOpError("generator kind ")
               .append(getGeneratorKindAttr(), " is not an hw.generator.schema")
               .attachNote(schema->getLoc())
           << "symbol defined here";
  return success();
}

//===----------------------------------------------------------------------===//
// OutputOp
//===----------------------------------------------------------------------===//

LogicalResult OutputOp::verify() {
  auto module = (*this)->getParentOfType<HWModuleOp>();
  auto expected = module.getModuleType().getOutputTypes();
  // Comparing the counts first keeps the index in the loop within range. A module with two outputs
  // whose body got the automatic, empty `hw.output` is reported here as 0 operands against 2
  // outputs.
  if (expected.size() != getNumOperands())
    return emitOpError("has ")
               .append(getNumOperands(), " operands but the module has ",
                       expected.size(), " outputs")
               .attachNote(module.getLoc())
           << "module declared here";
  for (auto [index, value] : llvm::enumerate(getOperands()))
    if (value.getType() != expected[index])
      return emitOpError("operand ")
                 .append(index, " has type ", value.getType(),
                         " but output '",
                         module.getModuleType().getOutputName(index),
                         "' has type ", expected[index])
                 .attachNote(module.getLoc())
             << "module declared here";
  return success();
}

//===----------------------------------------------------------------------===//
// InstanceOp
//===----------------------------------------------------------------------===//

void InstanceOp::build(OpBuilder &builder, OperationState &state,
                       Operation *module, StringAttr name, ValueRange inputs,
                       ArrayAttr parameters, InnerSymAttr innerSym) {
  // The caller must pass a module-like operation, as the cast asserts otherwise.
  auto moduleLike = cast<HWModuleLike>(module);
  ModuleType type = moduleLike.getHWModuleType();
  // Port names are copied from the module type so that the instance can be read and printed
  // without a lookup. verifySymbolUses later compares the copies with the module, so renaming a
  // port means updating its instances.
  build(builder, state, type.getOutputTypes(), name,
        FlatSymbolRefAttr::get(SymbolTable::getSymbolName(module)), inputs,
        builder.getArrayAttr(type.getInputNames()),
        builder.getArrayAttr(type.getOutputNames()),
        parameters ? parameters : builder.getArrayAttr({}), innerSym,
        UnitAttr());
}

ParseResult InstanceOp::parse(OpAsmParser &parser, OperationState &result) {
  auto &builder = parser.getBuilder();
  std::string instanceName;
  InnerSymAttr sym;
  FlatSymbolRefAttr module;
  ArrayAttr parameters;
  SmallVector<OpAsmParser::UnresolvedOperand> inputs;
  SmallVector<Type> inputTypes, resultTypes;
  SmallVector<Attribute> argNames, resultNames;
  SMLoc loc = parser.getCurrentLocation();
  if (parser.parseString(&instanceName))
    return failure();
  if (parseOptionalInnerSym(parser, sym) || parser.parseAttribute(module) ||
      parseParameterList(parser, parameters))
    return failure();
  // Reads one entry of either port list: `name: %value: type` for an input and `name: type` for an
  // output. The names and types are collected in step, so position i means the same port in all
  // the lists.
  auto parseNamed = [&](SmallVectorImpl<Attribute> &names,
                        bool withOperand) -> ParseResult {
    std::string name;
    if (parser.parseKeywordOrString(&name) || parser.parseColon())
      return failure();
    names.push_back(builder.getStringAttr(name));
    if (withOperand) {
      OpAsmParser::UnresolvedOperand operand;
      Type type;
      if (parser.parseOperand(operand) || parser.parseColon() ||
          parser.parseType(type))
        return failure();
      inputs.push_back(operand);
      inputTypes.push_back(type);
      return success();
    }
    Type type;
    if (parser.parseType(type))
      return failure();
    resultTypes.push_back(type);
    return success();
  };
  // Operands are resolved after both lists and the attributes have been read, when the type of
  // each operand is known.
  if (parser.parseCommaSeparatedList(OpAsmParser::Delimiter::Paren, [&] {
        return parseNamed(argNames, true);
      }) ||
      parser.parseArrow() ||
      parser.parseCommaSeparatedList(OpAsmParser::Delimiter::Paren, [&] {
        return parseNamed(resultNames, false);
      }) ||
      parser.parseOptionalAttrDict(result.attributes) ||
      parser.resolveOperands(inputs, inputTypes, loc, result.operands))
    return failure();
  auto &props = result.getOrAddProperties<Properties>();
  props.instanceName = builder.getStringAttr(instanceName);
  props.moduleName = module;
  props.argNames = builder.getArrayAttr(argNames);
  props.resultNames = builder.getArrayAttr(resultNames);
  props.parameters = parameters;
  if (sym)
    props.inner_sym = sym;
  result.addTypes(resultTypes);
  return success();
}

void InstanceOp::print(OpAsmPrinter &p) {
  p << ' ';
  p.printString(getInstanceName());
  printOptionalInnerSym(p, getInnerSymAttr());
  p << ' ';
  p.printAttribute(getModuleNameAttr());
  printParameterList(p, getParameters());
  p << '(';
  for (auto [index, input] : llvm::enumerate(getInputs())) {
    if (index)
      p << ", ";
    auto name = getInputName(index);
    // A missing name is printed as an empty string, so an instance whose name lists are too short
    // can still be shown in a diagnostic.
    p.printKeywordOrString(name ? name.getValue() : "");
    p << ": " << input << ": " << input.getType();
  }
  p << ") -> (";
  for (auto [index, result] : llvm::enumerate(getResults())) {
    if (index)
      p << ", ";
    auto name = getOutputName(index);
    p.printKeywordOrString(name ? name.getValue() : "");
    p << ": " << result.getType();
  }
  p << ')';
  p.printOptionalAttrDict((*this)->getAttrs(),
                          {"instanceName", "moduleName", "argNames",
                           "resultNames", "parameters", "inner_sym"});
}

void InstanceOp::getAsmResultNames(OpAsmSetValueNameFn setNameFn) {
  for (auto [index, result] : llvm::enumerate(getResults())) {
    auto name = getOutputName(index);
    // Output `q` of the instance `u0` is suggested as `%u0.q`, which tells the results of several
    // instances of one module apart.
    if (name && !name.getValue().empty())
      setNameFn(result, (getInstanceName() + "." + name.getValue()).str());
  }
}

StringAttr InstanceOp::getInputName(size_t index) {
  auto names = getArgNames();
  // Gives null when the index is too large or the entry is not a string. The printer calls this
  // before the verifier has had its say, so callers there test the result.
  return index < names.size() ? dyn_cast<StringAttr>(names[index])
                              : StringAttr();
}

StringAttr InstanceOp::getOutputName(size_t index) {
  auto names = getResultNames();
  return index < names.size() ? dyn_cast<StringAttr>(names[index])
                              : StringAttr();
}

Operation *InstanceOp::getReferencedModule() {
  // This searches the symbol table on each call. Code that visits many instances can use the
  // overload that takes a cache.
  return SymbolTable::lookupNearestSymbolFrom(*this, getModuleNameAttr());
}

Operation *InstanceOp::getReferencedModule(const HWSymbolCache &cache) {
  return cache.getDefinition(getModuleNameAttr());
}

SmallVector<Value> InstanceOp::getValues(const ModulePortInfo &ports) {
  // The values come back in the order of `ports`, though operands and results are numbered
  // separately. For (in a, out b, in c) the list is input 0, result 0, input 1. Where the instance
  // has too few, the entry is a null value, so the length still equals the number of ports.
  SmallVector<Value> values;
  size_t nextInput = 0, nextOutput = 0;
  for (auto &port : ports) {
    if (port.isOutput())
      values.push_back(nextOutput < getNumResults()
                           ? getResult(nextOutput++)
                           : Value());
    else
      values.push_back(nextInput < getInputs().size()
                           ? getInputs()[nextInput++]
                           : Value());
  }
  return values;
}

ModulePortInfo InstanceOp::getPortList() {
  // Built from the instance alone, without looking up the module. Inputs come first and outputs
  // after them, so the order can differ from that of a module that mixes the two. The second
  // number restarts at 0 for the outputs.
  SmallVector<PortInfo> ports;
  for (auto [index, input] : llvm::enumerate(getInputs()))
    ports.push_back(
        PortInfo({getInputName(index), input.getType(), ModulePort::Input},
                 index));
  for (auto [index, result] : llvm::enumerate(getResults()))
    ports.push_back(
        PortInfo({getOutputName(index), result.getType(), ModulePort::Output},
                 index));
  return ModulePortInfo(ports);
}

LogicalResult InstanceOp::verify() {
  // Covers what can be checked on the instance itself. verifySymbolUses depends on it: it indexes
  // the names by port number and casts them to strings.
  if (getArgNames().size() != getInputs().size())
    return emitOpError("has ") << getArgNames().size() << " input names for "
                               << getInputs().size() << " inputs";
  if (getResultNames().size() != getNumResults())
    return emitOpError("has ") << getResultNames().size()
                               << " output names for " << getNumResults()
                               << " outputs";
  for (auto names : {getArgNames(), getResultNames()})
    for (Attribute name : names)
      if (!isa<StringAttr>(name))
        return emitOpError("port names must be strings, got ") << name;
  return verifyParameters(*this, getParameters(), /*requireValues=*/true);
}

/// A module port type with the instance's parameter values filled in.
static FailureOr<Type> resolveParametricType(Type type, ArrayAttr parameters,
                                             function_ref<InFlightDiagnostic()> emitError) {
  // A number is already final. Anything else is an expression in which the parameters are replaced
  // by their values for this instance.
  auto resolveSize = [&](Attribute size) -> FailureOr<Attribute> {
    if (isa<IntegerAttr>(size))
      return size;
    auto value = substituteParams(size, parameters, emitError);
    if (failed(value))
      return failure();
    return *value;
  };
  if (auto intType = dyn_cast<IntType>(type)) {
    auto width = resolveSize(intType.getWidth());
    if (failed(width))
      return failure();
    auto typed = dyn_cast<TypedAttr>(*width);
    if (!typed)
      return type;
    // The width must not be negative and must fit in 24 bits, so 16777215 is the largest. The sign
    // needs its own test: -1 as an i8 has 8 active bits and would pass the second condition.
    if (auto cst = dyn_cast<IntegerAttr>(typed);
        cst && (cst.getValue().isNegative() ||
                cst.getValue().getActiveBits() > 24)) {
      emitError() << "parameter width " << cst << " is out of range";
      return failure();
    }
    return IntType::get(typed);
  }
  // Packed and unpacked arrays alike.
  auto resolveArray = [&](auto array) -> FailureOr<Type> {
    using ArrayTy = decltype(array);
    // Elements are resolved first and recursively, so an array of arrays may use a parameter at
    // each level.
    auto element = resolveParametricType(array.getElementType(), parameters,
                                         emitError);
    auto size = resolveSize(array.getSizeAttr());
    // Tested after both parts were tried, so errors in the element type and in the size can both
    // be reported.
    if (failed(element) || failed(size))
      return failure();
    // A size that has become a number is passed on as one, and one that is still an expression
    // stays an attribute.
    if (auto cst = dyn_cast<IntegerAttr>(*size))
      return Type(ArrayTy::get(*element, cst.getValue().getZExtValue()));
    return Type(ArrayTy::get(type.getContext(), *element, *size));
  };
  if (auto array = dyn_cast<ArrayType>(type))
    return resolveArray(array);
  if (auto array = dyn_cast<UnpackedArrayType>(type))
    return resolveArray(array);
  // Just the element can depend on a parameter, so it is resolved and wrapped again.
  if (auto inout = dyn_cast<InOutType>(type)) {
    auto element =
        resolveParametricType(inout.getElementType(), parameters, emitError);
    if (failed(element))
      return failure();
    return Type(InOutType::get(*element));
  }
  // Other types, structs and unions among them, are returned as they are.
  return type;
}

LogicalResult InstanceOp::verifySymbolUses(SymbolTableCollection &symbolTable) {
  // This check is separate from verify because it reads another operation. MLIR runs it from the
  // enclosing symbol table, once the operations inside have been verified themselves.
  Operation *target =
      symbolTable.lookupNearestSymbolFrom(*this, getModuleNameAttr());
  if (!target)
    return emitOpError("references the undefined module ")
           << getModuleNameAttr();
  auto module = dyn_cast<HWModuleLike>(target);
  if (!module)
    return emitOpError("target ")
               .append(getModuleNameAttr(), " is not a module")
               .attachNote(target->getLoc())
           << "symbol defined here";
  // Adds a pointer to the module to an error and turns it into failure, so that mismatches show
  // both sides.
  auto note = [&](InFlightDiagnostic &&diag) -> LogicalResult {
    diag.attachNote(target->getLoc()) << "module declared here";
    return diag;
  };

  // Parameters: every instance parameter must be declared by the module
  // with the same type; undeclared ones fall back to the module defaults.
  auto moduleParams = target->getAttrOfType<ArrayAttr>("parameters");
  SmallVector<Attribute> effective;
  if (moduleParams) {
    for (Attribute attr : moduleParams) {
      auto decl = dyn_cast<ParamDeclAttr>(attr);
      if (!decl)
        continue;
      // Starts from the module's default and lets the instance override it. If the module declares
      // W = 8 and D = 4 and the instance gives W = 16, the effective list is W = 16, D = 4, in the
      // order of the module.
      ParamDeclAttr chosen = decl;
      for (Attribute given : getParameters())
        if (auto g = dyn_cast<ParamDeclAttr>(given);
            g && g.getName() == decl.getName())
          chosen = g;
      effective.push_back(chosen);
    }
  }
  // The loop above goes by the module's names and would silently skip a name that just the
  // instance knows, so the instance's parameters are gone through as well.
  for (Attribute given : getParameters()) {
    auto g = dyn_cast<ParamDeclAttr>(given);
    if (!g)
      continue;
    ParamDeclAttr declared;
    if (moduleParams)
      for (Attribute attr : moduleParams)
        if (auto d = dyn_cast<ParamDeclAttr>(attr); d && d.getName() == g.getName())
          declared = d;
    if (!declared)
      return note(emitOpError("parameter '")
                  << g.getName().getValue() << "' is not declared by "
                  << getModuleNameAttr());
    // A value of another type could not take the place of the declared parameter in the port
    // types.
    if (declared.getType() != g.getType())
      return note(emitOpError("parameter '")
                  << g.getName().getValue() << "' has type " << g.getType()
                  << " but the module declares it as " << declared.getType());
  }
  // The port types are resolved with this merged list, so a parameter that the instance leaves out
  // counts with its default.
  auto paramArray = ArrayAttr::get(getContext(), effective);

  ModuleType type = module.getHWModuleType();
  auto checkPorts = [&](StringRef kind, size_t count, TypeRange types,
                        ArrayAttr names, function_ref<StringAttr(size_t)> expectedName,
                        function_ref<Type(size_t)> expectedType,
                        size_t expectedCount) -> LogicalResult {
    // A wrong count is reported by itself, before names and types are compared position by
    // position.
    if (count != expectedCount)
      return note(emitOpError("has ")
                  << count << " " << kind << "s but " << getModuleNameAttr()
                  << " has " << expectedCount);
    for (size_t i = 0; i < count; ++i) {
      StringAttr want = expectedName(i);
      // Ports are matched by position and must also agree in name. Strings are uniqued, so
      // comparing the attributes compares the text.
      if (names[i] != want)
        return note(emitOpError(kind)
                    << " " << i << " is named '"
                    << cast<StringAttr>(names[i]).getValue()
                    << "' but the module calls it '" << want.getValue()
                    << "'");
      // The module states its port types in terms of its parameters, while the instance has the
      // final ones. A port of width W must be 16 bits wide on an instance that sets W = 16.
      auto resolved = resolveParametricType(
          expectedType(i), paramArray, [&] { return emitOpError(); });
      if (failed(resolved))
        return failure();
      if (types[i] != *resolved)
        return note(emitOpError(kind)
                    << " '" << want.getValue() << "' has type " << types[i]
                    << " but the module expects " << *resolved);
    }
    return success();
  };
  // Outputs are checked only if the inputs are right, which keeps one changed port list from
  // giving two errors.
  if (failed(checkPorts(
          "input", getInputs().size(), getInputs().getTypes(), getArgNames(),
          [&](size_t i) { return type.getInputNameAttr(i); },
          [&](size_t i) { return type.getInputType(i); }, type.getNumInputs())))
    return failure();
  return checkPorts(
      "output", getNumResults(), getResultTypes(), getResultNames(),
      [&](size_t i) { return type.getOutputNameAttr(i); },
      [&](size_t i) { return type.getOutputType(i); }, type.getNumOutputs());
}

//===----------------------------------------------------------------------===//
// HierPathOp
//===----------------------------------------------------------------------===//

ParseResult hw::detail::parseNamePath(OpAsmParser &parser, ArrayAttr &namepath) {
  SmallVector<Attribute> elements;
  if (parser.parseCommaSeparatedList(
          OpAsmParser::Delimiter::Square, [&]() -> ParseResult {
            // Both kinds of element have the syntax of a symbol reference, so each is read as one
            // and sorted by its depth. `[@top::@u0, @leaf]` becomes an InnerRefAttr followed by a
            // FlatSymbolRefAttr.
            SymbolRefAttr ref;
            SMLoc loc = parser.getCurrentLocation();
            if (parser.parseAttribute(ref))
              return failure();
            if (ref.getNestedReferences().empty())
              elements.push_back(FlatSymbolRefAttr::get(ref.getRootReference()));
            else if (ref.getNestedReferences().size() == 1)
              elements.push_back(InnerRefAttr::get(ref.getRootReference(),
                                                   ref.getLeafReference()));
            else
              return parser.emitError(loc, "expected @module or "
                                           "@module::@name");
            return success();
          }))
    return failure();
  namepath = parser.getBuilder().getArrayAttr(elements);
  return success();
}

void hw::detail::printNamePath(OpAsmPrinter &p, Operation *, ArrayAttr namepath) {
  p << '[';
  llvm::interleaveComma(namepath, p, [&](Attribute element) {
    // Printed by hand as `@module::@name`. The attribute's own form has a mnemonic and angle
    // brackets, which parseNamePath does not read.
    if (auto ref = dyn_cast<InnerRefAttr>(element)) {
      p.printSymbolName(ref.getModule().getValue());
      p << "::";
      p.printSymbolName(ref.getName().getValue());
    } else {
      p.printAttribute(element);
    }
  });
  p << ']';
}

ParseResult HierPathOp::parse(OpAsmParser &parser, OperationState &result) {
  StringAttr visibility, name;
  ArrayAttr namepath;
  if (hw::detail::parseVisibility(parser, visibility) ||
      parser.parseSymbolName(name) ||
      hw::detail::parseNamePath(parser, namepath) ||
      parser.parseOptionalAttrDict(result.attributes))
    return failure();
  auto &props = result.getOrAddProperties<Properties>();
  props.sym_name = name;
  props.namepath = namepath;
  if (visibility)
    props.sym_visibility = visibility;
  return success();
}

void HierPathOp::print(OpAsmPrinter &p) {
  p << ' ';
  if (auto vis = getSymVisibilityAttr())
    p << vis.getValue() << ' ';
  p.printSymbolName(getSymName());
  p << ' ';
  hw::detail::printNamePath(p, *this, getNamepathAttr());
  p.printOptionalAttrDict((*this)->getAttrs(),
                          {"sym_name", "namepath", "sym_visibility"});
}

LogicalResult HierPathOp::verify() {
  auto path = getNamepath();
  // root, leafMod and ref take the first or last element without a test, so an empty path has to
  // be refused here.
  if (path.empty())
    return emitOpError("path must not be empty");
  for (auto [index, element] : llvm::enumerate(path)) {
    // A path goes down through named things inside modules, and just its end may be a module as a
    // whole. `[@top::@u0, @leaf]` is valid, while `[@top, @leaf::@w]` fails at element 0.
    bool isLast = index + 1 == path.size();
    if (isa<InnerRefAttr>(element))
      continue;
    if (isLast && isa<FlatSymbolRefAttr>(element))
      continue;
    return emitOpError("path element ")
           << index << " must be an inner reference @module::@name"
           << (isLast ? " or a module @name" : "");
  }
  return success();
}

LogicalResult HierPathOp::verifySymbolUses(SymbolTableCollection &symbolTable) {
  for (Attribute element : getNamepath()) {
    StringAttr moduleName;
    // The cast in the other branch holds because verify has let through nothing but these two
    // kinds. Just the module part is looked up here, not the name inside it.
    if (auto ref = dyn_cast<InnerRefAttr>(element))
      moduleName = ref.getModule();
    else
      moduleName = cast<FlatSymbolRefAttr>(element).getAttr();
    Operation *module = symbolTable.lookupNearestSymbolFrom(
        *this, FlatSymbolRefAttr::get(moduleName));
    if (!module)
      return emitOpError("references the undefined module @")
             << moduleName.getValue();
    // The symbol may exist and still be something else, such as a type declaration or another
    // path.
    if (!isa<HWModuleLike>(module))
      return emitOpError("path element @")
                 .append(moduleName.getValue(), " is not a module")
                 .attachNote(module->getLoc())
             << "symbol defined here";
  }
  return success();
}

// The module in which the path starts: `top` for `[@top::@u0, @leaf]`. A path with a single
// element has the same root and leaf module.
StringAttr HierPathOp::root() {
  Attribute first = getNamepath()[0];
  if (auto ref = dyn_cast<InnerRefAttr>(first))
    return ref.getModule();
  return cast<FlatSymbolRefAttr>(first).getAttr();
}

// The module in which the path ends: `leaf` both for `[@top::@u0, @leaf]` and for `[@top::@u0,
// @leaf::@w]`.
StringAttr HierPathOp::leafMod() {
  Attribute last = getNamepath()[getNamepath().size() - 1];
  if (auto ref = dyn_cast<InnerRefAttr>(last))
    return ref.getModule();
  return cast<FlatSymbolRefAttr>(last).getAttr();
}

// The name inside the leaf module: `w` for a path that ends in `@leaf::@w`. Null means that the
// path ends at the module itself, so callers can use it to tell the two forms apart.
StringAttr HierPathOp::ref() {
  Attribute last = getNamepath()[getNamepath().size() - 1];
  if (auto ref = dyn_cast<InnerRefAttr>(last))
    return ref.getName();
  return {};
}

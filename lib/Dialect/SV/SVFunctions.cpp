//===- SVFunctions.cpp - Functions, DPI imports and verbatim modules ------===//
#include "SVParseHelpers.h"
#include "SVSymbolUses.h"
#include "orvix/Dialect/HW/HWPortHelpers.h"
#include "orvix/Dialect/HW/HWSymCache.h"
#include "orvix/Dialect/SV/SVOps.h"

#include "mlir/IR/Builders.h"
#include "llvm/Support/raw_ostream.h"

using namespace mlir;
using namespace orvix;
using namespace orvix::sv;

//===----------------------------------------------------------------------===//
// Port lists: (in %a : i8 {attrs}, inout %b : i1, out c : i8)
//===----------------------------------------------------------------------===//

using hw::ParsedPort;

// Reads a port list for both FuncOp and SVVerbatimModuleOp; the lambda supplies the name part of
// each port. FuncOp asks for SSA names because its inputs become body arguments, while a verbatim
// module has no body to use them. printPorts writes the same syntax, so a change to one needs a
// matching change to the other.
static ParseResult parsePorts(OpAsmParser &parser, bool withSSANames,
                              SmallVectorImpl<ParsedPort> &ports) {
  // An input's SSA name, when given, comes first and names the port unless
  // a string follows it.
  return hw::parseModulePorts(
      parser, ports, [&](ParsedPort &port) -> ParseResult {
        // The result has three states: no value when no SSA name was tried or found, failure when
        // one was started but is malformed, and success when port.arg has been filled in.
        OptionalParseResult hasArg =
            port.dir == hw::ModulePort::Input && withSSANames
                ? parser.parseOptionalArgument(port.arg)
                : OptionalParseResult(std::nullopt);
        // Without an SSA name the port must still be named, so a keyword or string is required
        // here. An input of a function can therefore be written as "in a : i8" too.
        if (!hasArg.has_value())
          return parser.parseKeywordOrString(&port.name);
        if (failed(*hasArg))
          return failure();
        // The stored SSA name includes its '%', which is dropped: "%a" names the port "a".
        port.name = port.arg.ssaName.name.drop_front().str();
        // A string after the SSA name wins over it, so %0 "data" gives the argument %0 and the
        // port name "data".
        std::string explicitName;
        if (succeeded(parser.parseOptionalString(&explicitName)))
          port.name = explicitName;
        return success();
      });
}

// Writes the port list in the form parsePorts reads. With a body, non-output ports are shown
// through their block arguments; with a null body, ports are shown by name alone.
static void printPorts(OpAsmPrinter &p, const hw::ModulePortInfo &ports,
                       Block *body) {
  p << '(';
  // Counts block arguments, not ports, because outputs have none. For the ports (in a, out c, in
  // b), b is port 2 but uses argument 1.
  size_t nextArg = 0;
  llvm::interleaveComma(ports, p, [&](const hw::PortInfo &port) {
    Type type = port.type;
    if (port.isOutput()) {
      p << "out ";
    } else if (auto inout = dyn_cast<hw::InOutType>(type)) {
      p << "inout ";
      // The keyword already says inout, so only the element type is printed after the colon.
      type = inout.getElementType();
    } else {
      p << "in ";
    }
    // The bound keeps printing usable on a body with fewer arguments than input ports; the
    // remaining ports fall back to their plain names.
    if (body && !port.isOutput() && nextArg < body->getNumArguments()) {
      // The operand goes to a string first, since the printer may have picked an SSA name that
      // differs from the port name and the two have to be compared.
      std::string printed;
      llvm::raw_string_ostream os(printed);
      p.printOperand(body->getArgument(nextArg++), os);
      p << printed;
      // The port name is added only when the SSA name does not carry it. Port "a" printed as %a
      // needs nothing more, but printed as %a_0 it is followed by "a", which parsePorts then takes
      // as the name.
      if (printed != ("%" + port.getName()).str()) {
        p << ' ';
        p.printString(port.getName());
      }
    } else {
      p.printKeywordOrString(port.getName());
    }
    p << " : ";
    p.printType(type);
    if (port.attrs && !port.attrs.empty())
      p.printOptionalAttrDict(port.attrs.getValue());
  });
  p << ')';
}

static LogicalResult verifyPortAttrs(Operation *op, hw::ModuleType type,
                                     ArrayAttr attrs) {
  // A missing list is fine, but a list that is present needs one entry per port, because entries
  // are matched to ports by index. Three ports with two dictionaries is an error.
  if (attrs && attrs.size() != type.getNumPorts())
    return op->emitOpError("has ")
           << attrs.size() << " port attribute dictionaries for "
           << type.getNumPorts() << " ports";
  return success();
}

//===----------------------------------------------------------------------===//
// FuncOp
//===----------------------------------------------------------------------===//

void FuncOp::build(OpBuilder &builder, OperationState &state, StringAttr name,
                   ArrayRef<hw::PortInfo> ports, bool withBody) {
  auto *context = builder.getContext();
  auto &props = state.getOrAddProperties<Properties>();
  props.sym_name = name;
  SmallVector<hw::ModulePort> modulePorts;
  SmallVector<Attribute> attrs;
  // Splits each port into its signature part and its attributes. Both lists keep the port order,
  // so one index serves for both.
  for (auto &port : ports) {
    modulePorts.push_back(port);
    attrs.push_back(port.attrs);
  }
  props.module_type = TypeAttr::get(hw::ModuleType::get(context, modulePorts));
  props.per_port_attrs = hw::buildPortAttrList(context, attrs, ports.size());
  // The region is added even without a body. Leaving it empty is what marks the function as a
  // declaration.
  Region *body = state.addRegion();
  if (!withBody)
    return;
  auto *block = new Block();
  body->push_back(block);
  // Only non-output ports become block arguments, in port order, as verifyRegions demands. A port
  // without a location takes that of the function.
  for (auto &port : ports)
    if (!port.isOutput())
      block->addArgument(port.type, port.loc ? Location(port.loc)
                                             : state.location);
}

ParseResult FuncOp::parse(OpAsmParser &parser, OperationState &result) {
  auto *context = parser.getContext();
  auto &props = result.getOrAddProperties<Properties>();
  std::string visibility;
  // The symbol name starts with '@', so a keyword or string in front of it can only be the
  // visibility.
  if (succeeded(parser.parseOptionalKeywordOrString(&visibility)))
    props.sym_visibility = parser.getBuilder().getStringAttr(visibility);
  StringAttr name;
  SmallVector<ParsedPort> ports;
  // Each parse call converts to true on failure, so the chain stops at the first error. The
  // attribute dictionary needs its keyword because a bare '{' here could also open the body.
  if (parser.parseSymbolName(name) ||
      parsePorts(parser, /*withSSANames=*/true, ports) ||
      parser.parseOptionalAttrDictWithKeyword(result.attributes))
    return failure();
  props.sym_name = name;
  props.module_type = TypeAttr::get(hw::buildModuleType(context, ports));
  props.per_port_attrs = hw::buildParsedPortAttrs(context, ports);
  // One location is kept per port, with an unknown location filling the gaps so that indices still
  // match the ports. If no port has a location, the property stays unset.
  SmallVector<Attribute> locs;
  bool anyLoc = false;
  for (auto &port : ports) {
    anyLoc |= port.loc.has_value();
    locs.push_back(port.loc ? LocationAttr(*port.loc)
                            : LocationAttr(UnknownLoc::get(context)));
  }
  if (anyLoc)
    props.port_locs = ArrayAttr::get(context, locs);

  Region *body = result.addRegion();
  SmallVector<OpAsmParser::Argument> args;
  // These become the entry block's arguments, so outputs are skipped just as in build.
  for (auto &port : ports)
    if (port.dir != hw::ModulePort::Output)
      args.push_back(port.arg);
  // No value means that no body was written, which is legal and leaves the region empty as a
  // declaration. Only a body that was started and failed to parse is an error.
  auto parsed = parser.parseOptionalRegion(*body, args);
  if (parsed.has_value() && failed(*parsed))
    return failure();
  return success();
}

void FuncOp::print(OpAsmPrinter &p) {
  p << ' ';
  if (auto visibility = getSymVisibility())
    p << *visibility << ' ';
  p.printSymbolName(getSymName());
  printPorts(p, getPortList(), getBodyBlock());
  // The elided attributes are held back because the custom syntax stands in for them; whatever
  // else is set goes into the dictionary.
  p.printOptionalAttrDictWithKeyword(
      (*this)->getAttrs(), {"sym_name", "sym_visibility", "module_type",
                            "per_port_attrs", "port_locs"});
  if (!isDeclaration()) {
    p << ' ';
    // The entry block arguments are left out because printPorts has already written them in the
    // signature.
    p.printRegion(getBody(), /*printEntryBlockArgs=*/false);
  }
}

// Suggests the input port names as SSA names for the arguments. When the printer can use a
// suggestion unchanged, printPorts has no need to repeat the port name.
void FuncOp::getAsmBlockArgumentNames(Region &region,
                                      OpAsmSetValueNameFn setNameFn) {
  if (region.empty())
    return;
  auto type = getHWModuleType();
  // Takes the smaller count so that neither list is indexed past its end when the body and the
  // signature disagree. Ports with empty names get no suggestion.
  for (size_t i = 0, e = std::min<size_t>(type.getNumInputs(),
                                          region.getNumArguments());
       i < e; ++i)
    if (!type.getInputName(i).empty())
      setNameFn(region.getArgument(i), type.getInputName(i));
}

hw::ModuleType FuncOp::getHWModuleType() {
  return cast<hw::ModuleType>(getModuleType());
}
void FuncOp::setHWModuleType(hw::ModuleType type) { setModuleType(type); }
SmallVector<Attribute> FuncOp::getAllPortAttrs() {
  return hw::getPortAttrList(getPerPortAttrsAttr());
}
void FuncOp::setAllPortAttrs(ArrayRef<Attribute> attrs) {
  // When there is no list to store, the property is removed, so attributes set earlier do not
  // linger.
  if (auto list = hw::buildPortAttrList(getContext(), attrs, getNumPorts()))
    setPerPortAttrsAttr(list);
  else
    removePerPortAttrsAttr();
}
void FuncOp::removeAllPortAttrs() { removePerPortAttrsAttr(); }
SmallVector<Location> FuncOp::getAllPortLocs() {
  return hw::getStoredPortLocs(getPortLocsAttr(), getNumPorts(), getLoc());
}
hw::ModulePortInfo FuncOp::getPortList() {
  // Joins the signature, the attributes and the locations by port index. The list is built anew on
  // each call, so a caller that needs several ports should keep the result.
  return hw::buildPortList(getHWModuleType(), getAllPortAttrs(),
                           getAllPortLocs());
}
// Builds the complete port list to fetch a single entry, which matters inside a loop.
hw::PortInfo FuncOp::getPort(size_t index) { return getPortList().at(index); }
size_t FuncOp::getNumPorts() { return getHWModuleType().getNumPorts(); }
size_t FuncOp::getNumInputPorts() { return getHWModuleType().getNumInputs(); }
size_t FuncOp::getNumOutputPorts() { return getHWModuleType().getNumOutputs(); }

// The index returned counts outputs, not ports, so it fits getOutputType and the results of a
// call. For (in a, out b, out c) with c marked, the loop stops at port 2 and returns 1. Without a
// marked output there is no value.
std::optional<size_t> FuncOp::getExplicitlyReturnedOutputIndex() {
  auto attrs = getAllPortAttrs();
  auto type = getHWModuleType();
  size_t outputId = 0;
  for (size_t portId = 0, e = type.getNumPorts(); portId < e; ++portId) {
    if (type.getPortDirection(portId) != hw::ModulePort::Output)
      continue;
    // Attributes are optional, so the list can be shorter than the port list and an entry can be
    // null; both count as unmarked.
    if (portId < attrs.size())
      if (auto dict = dyn_cast_or_null<DictionaryAttr>(attrs[portId]))
        if (dict.contains(getExplicitlyReturnedAttrName()))
          return outputId;
    ++outputId;
  }
  return std::nullopt;
}

// Gives a null type when no output is marked, which callers have to test for.
Type FuncOp::getExplicitlyReturnedType() {
  if (auto index = getExplicitlyReturnedOutputIndex())
    return getHWModuleType().getOutputType(*index);
  return {};
}

// With the flag set, the marked output is filtered out and the other ports keep their order: (in
// a, out b, out c) with c marked becomes (a, b).
hw::ModulePortInfo FuncOp::getPortList(bool excludeExplicitReturn) {
  auto ports = getPortList();
  if (!excludeExplicitReturn)
    return ports;
  SmallVector<hw::PortInfo> kept;
  for (auto &port : ports)
    if (!(port.isOutput() && port.attrs &&
          port.attrs.contains(getExplicitlyReturnedAttrName())))
      kept.push_back(port);
  return hw::ModulePortInfo(kept);
}

LogicalResult FuncOp::verify() {
  auto type = getHWModuleType();
  // This has to run first: the loop below uses positions in the attribute list as port indices,
  // which is only valid when the two sizes agree.
  if (failed(verifyPortAttrs(*this, type, getPerPortAttrsAttr())))
    return failure();
  auto attrs = getAllPortAttrs();
  size_t numExplicit = 0;
  for (size_t portId = 0; portId < attrs.size(); ++portId) {
    auto dict = dyn_cast_or_null<DictionaryAttr>(attrs[portId]);
    if (!dict || !dict.contains(getExplicitlyReturnedAttrName()))
      continue;
    if (type.getPortDirection(portId) != hw::ModulePort::Output)
      return emitOpError("port '")
             << type.getPortName(portId)
             << "' is an input; only an output can be the return value";
    // The counter is raised before the comparison, so the second marked output triggers the error.
    // This is what lets getExplicitlyReturnedOutputIndex stop at its first match.
    if (++numExplicit > 1)
      return emitOpError("has more than one explicitly returned output");
  }
  return success();
}

LogicalResult FuncOp::verifyRegions() {
  Block *body = getBodyBlock();
  // A declaration has no body block and so nothing to compare.
  if (!body)
    return success();
  auto inputs = getHWModuleType().getInputTypes();
  // Compares number, order and exact types in one step. Other methods rely on argument i belonging
  // to input port i.
  if (body->getArgumentTypes() != ArrayRef<Type>(inputs))
    return emitOpError("body arguments do not match the input ports");
  return success();
}

LogicalResult ReturnOp::verify() {
  auto func = (*this)->getParentOfType<FuncOp>();
  auto outputs = func.getHWModuleType().getOutputTypes();
  // The count is tested before the types because zip stops at the shorter list and would miss
  // extra values. An explicitly returned output is included, so it needs an operand like the
  // others.
  if (getOperands().size() != outputs.size())
    return emitOpError("returns ")
           << getOperands().size() << " values but the function has "
           << outputs.size() << " outputs";
  for (auto [index, pair] : llvm::enumerate(llvm::zip(getOperands(), outputs)))
    if (std::get<0>(pair).getType() != std::get<1>(pair))
      return emitOpError("value ")
             << index << " has type " << std::get<0>(pair).getType()
             << " but output " << index << " has type " << std::get<1>(pair);
  return success();
}

//===----------------------------------------------------------------------===//
// Calls
//===----------------------------------------------------------------------===//

static LogicalResult verifyCall(Operation *op, FlatSymbolRefAttr callee,
                                ValueRange inputs, TypeRange results,
                                SymbolTableCollection &symbolTable) {
  Operation *target = lookupDesignSymbol(op, symbolTable, callee.getAttr());
  // Gives null for an undefined symbol as well as for one of another kind; target is kept so that
  // the message can tell the two apart.
  auto func = dyn_cast_or_null<FuncOp>(target);
  if (!func)
    return op->emitOpError("calls ")
           << (target ? "a symbol that is not an sv.func: "
                      : "an undefined function ")
           << callee;
  auto type = func.getHWModuleType();
  auto inputTypes = type.getInputTypes();
  auto outputTypes = type.getOutputTypes();
  // Inputs and results must match exactly in number, order and type. The results cover all
  // outputs, including the explicitly returned one, which is why an output index can be used as a
  // result index.
  if (TypeRange(inputs) != TypeRange(inputTypes) ||
      results != TypeRange(outputTypes)) {
    auto diag = op->emitOpError("does not match the signature of ")
                << callee << ": expected " << type.getFuncType();
    diag.attachNote(func.getLoc()) << "function declared here";
    return diag;
  }
  return success();
}

// A template because the two call operations are separate classes that need the same lookup. It
// returns null when the callee is null or has no marked output.
template <typename CallOp>
static Value getExplicitlyReturned(CallOp call, FuncOp callee) {
  if (!callee)
    return {};
  auto index = callee.getExplicitlyReturnedOutputIndex();
  // The bound covers a call whose results do not match this callee, for which getResult would be
  // out of range.
  if (!index || *index >= call->getNumResults())
    return {};
  return call->getResult(*index);
}

Value FuncCallOp::getExplicitlyReturnedValue(FuncOp callee) {
  return getExplicitlyReturned(*this, callee);
}

Value FuncCallProceduralOp::getExplicitlyReturnedValue(FuncOp callee) {
  return getExplicitlyReturned(*this, callee);
}

FuncOp FuncCallOp::getReferencedFunction(const hw::HWSymbolCache *cache) {
  // Null covers both an unresolved name and a symbol that is not a function, and
  // getExplicitlyReturnedValue accepts such a null callee.
  return dyn_cast_or_null<FuncOp>(lookupSymbol(*this, getCalleeAttr(), cache));
}

FuncOp
FuncCallProceduralOp::getReferencedFunction(const hw::HWSymbolCache *cache) {
  return dyn_cast_or_null<FuncOp>(lookupSymbol(*this, getCalleeAttr(), cache));
}

LogicalResult FuncCallOp::verifySymbolUses(SymbolTableCollection &symbolTable) {
  return verifyCall(*this, getCalleeAttr(), getInputs(), getResultTypes(),
                    symbolTable);
}

LogicalResult
FuncCallProceduralOp::verifySymbolUses(SymbolTableCollection &symbolTable) {
  // Procedural calls go through the same signature check as FuncCallOp.
  return verifyCall(*this, getCalleeAttr(), getInputs(), getResultTypes(),
                    symbolTable);
}

LogicalResult
FuncDPIImportOp::verifySymbolUses(SymbolTableCollection &symbolTable) {
  Operation *target = lookupDesignSymbol(*this, symbolTable,
                                         getCalleeAttr().getAttr());
  auto func = dyn_cast_or_null<FuncOp>(target);
  if (!func)
    return emitOpError("imports ")
           << (target ? "a symbol that is not an sv.func: "
                      : "an undefined function ")
           << getCalleeAttr();
  // The implementation of a DPI import comes from foreign code, so the function named here may
  // only declare the signature. The note points to the body that breaks this rule.
  if (!func.isDeclaration()) {
    auto diag = emitOpError("imports ")
                << getCalleeAttr()
                << ", which has a body; a DPI import names a declaration";
    diag.attachNote(func.getLoc()) << "function defined here";
    return diag;
  }
  return success();
}

//===----------------------------------------------------------------------===//
// SVVerbatimModuleOp: sv.verbatim.module @M(in a : i1, out b : i1)
//                       [source @text] attr-dict
//===----------------------------------------------------------------------===//

ParseResult SVVerbatimModuleOp::parse(OpAsmParser &parser,
                                      OperationState &result) {
  auto *context = parser.getContext();
  auto &props = result.getOrAddProperties<Properties>();
  StringAttr name;
  SmallVector<ParsedPort> ports;
  // With SSA names turned off, ports are read by keyword or string, since there is no body whose
  // arguments they could name.
  if (parser.parseSymbolName(name) ||
      parsePorts(parser, /*withSSANames=*/false, ports))
    return failure();
  props.sym_name = name;
  props.module_type = TypeAttr::get(hw::buildModuleType(context, ports));
  props.per_port_attrs = hw::buildParsedPortAttrs(context, ports);
  // Starts out as an empty array, so a module written without parameters still has the property
  // set. print leaves an empty array out, which leads back to this same default.
  props.parameters = parser.getBuilder().getArrayAttr({});
  // The source clause may be absent, but once the keyword is there a symbol reference has to
  // follow.
  if (succeeded(parser.parseOptionalKeyword("source"))) {
    FlatSymbolRefAttr source;
    if (parser.parseAttribute(source))
      return failure();
    props.source = source;
  }
  return parser.parseOptionalAttrDict(result.attributes);
}

void SVVerbatimModuleOp::print(OpAsmPrinter &p) {
  p << ' ';
  p.printSymbolName(getSymName());
  // The null body makes printPorts write plain port names, matching the way parse reads them.
  printPorts(p, getPortList(), nullptr);
  if (auto source = getSourceAttr()) {
    p << " source ";
    p.printAttributeWithoutType(source);
  }
  SmallVector<StringRef> elided = {"sym_name", "module_type",
                                   "per_port_attrs", "port_locs", "source"};
  // Parameters have no syntax of their own, so they appear in the attribute dictionary unless they
  // are empty.
  if (getParameters().empty())
    elided.push_back("parameters");
  p.printOptionalAttrDict((*this)->getAttrs(), elided);
}

hw::ModuleType SVVerbatimModuleOp::getHWModuleType() {
  return cast<hw::ModuleType>(getModuleType());
}
void SVVerbatimModuleOp::setHWModuleType(hw::ModuleType type) {
  setModuleType(type);
}
SmallVector<Attribute> SVVerbatimModuleOp::getAllPortAttrs() {
  return hw::getPortAttrList(getPerPortAttrsAttr());
}
void SVVerbatimModuleOp::setAllPortAttrs(ArrayRef<Attribute> attrs) {
  // Follows the same rule as FuncOp: if no list is built, the stored one is removed.
  if (auto list = hw::buildPortAttrList(getContext(), attrs, getNumPorts()))
    setPerPortAttrsAttr(list);
  else
    removePerPortAttrsAttr();
}
void SVVerbatimModuleOp::removeAllPortAttrs() { removePerPortAttrsAttr(); }
SmallVector<Location> SVVerbatimModuleOp::getAllPortLocs() {
  return hw::getStoredPortLocs(getPortLocsAttr(), getNumPorts(), getLoc());
}
hw::ModulePortInfo SVVerbatimModuleOp::getPortList() {
  return hw::buildPortList(getHWModuleType(), getAllPortAttrs(),
                           getAllPortLocs());
}
hw::PortInfo SVVerbatimModuleOp::getPort(size_t index) {
  // As in FuncOp, the whole list is built for one port.
  return getPortList().at(index);
}
size_t SVVerbatimModuleOp::getNumPorts() {
  return getHWModuleType().getNumPorts();
}
size_t SVVerbatimModuleOp::getNumInputPorts() {
  return getHWModuleType().getNumInputs();
}
size_t SVVerbatimModuleOp::getNumOutputPorts() {
  return getHWModuleType().getNumOutputs();
}

LogicalResult
SVVerbatimModuleOp::verifySymbolUses(SymbolTableCollection &symbolTable) {
  // The attribute count is checked here, along with the symbol, before the early exit for modules
  // without a source, so it applies to them too.
  if (failed(verifyPortAttrs(*this, getHWModuleType(), getPerPortAttrsAttr())))
    return failure();
  auto source = getSourceAttr();
  if (!source)
    return success();
  Operation *target = lookupDesignSymbol(*this, symbolTable, source.getAttr());
  // A missing symbol and a symbol of the wrong kind both fail this test and share one message.
  if (!isa_and_nonnull<SVVerbatimSourceOp>(target))
    return emitOpError("source ")
           << source << " is not an sv.verbatim.source";
  return success();
}

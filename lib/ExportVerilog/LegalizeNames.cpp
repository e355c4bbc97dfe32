//===- LegalizeNames.cpp - Legal, unique Verilog names --------------------===//
//
// Global names (modules, interfaces and their members, module parameters,
// names reserved by the design) and module-local names (ports, declarations,
// instances, loop variables, assertion labels). Every chosen name is written
// into the IR, where the emitters read it back.
//
//===----------------------------------------------------------------------===//

#include "ExportVerilogInternals.h"

#include "orvix/Dialect/SV/SVNames.h"
#include "orvix/Dialect/Verif/VerifOps.h"

#include "mlir/IR/Threading.h"
#include "llvm/ADT/TypeSwitch.h"

using namespace mlir;
using namespace orvix;
using namespace orvix::ExportVerilog;

//===----------------------------------------------------------------------===//
// Name tables
//===----------------------------------------------------------------------===//

StringRef NameCollisionResolver::getLegalName(StringRef name) {
  return sv::legalizeName(name, takenNames, options.nameLegalizerMode);
}

void GlobalNameTable::addReservedNames(NameCollisionResolver &resolver) const {
  for (StringAttr name : designReservedNames)
    resolver.reserveName(name.getValue());
}

StringAttr FieldNameResolver::getRenamedFieldName(StringAttr fieldName) {
  auto it = fieldNameMap.find(fieldName);
  if (it != fieldNameMap.end())
    return it->second;

  if (sv::isNameValid(fieldName.getValue(), options.nameLegalizerMode) &&
      !takenFieldNames.count(fieldName.getValue())) {
    setRenamedFieldName(fieldName, fieldName);
    return fieldName;
  }
  StringRef legal = sv::legalizeName(fieldName.getValue(), takenFieldNames,
                                     options.nameLegalizerMode);
  auto newName = StringAttr::get(fieldName.getContext(), legal);
  setRenamedFieldName(fieldName, newName);
  return newName;
}

void FieldNameResolver::setRenamedFieldName(StringAttr fieldName,
                                            StringAttr newFieldName) {
  fieldNameMap[fieldName] = newFieldName;
  takenFieldNames.try_emplace(newFieldName.getValue(), 0);
}

std::string FieldNameResolver::getEnumFieldName(hw::EnumFieldAttr attr) {
  Type type = attr.getType().getValue();
  std::string name = attr.getField().getValue().str();
  if (auto alias = dyn_cast<hw::TypeAliasType>(type))
    if (StringAttr prefix = globalNames.lookupEnumPrefix(alias))
      return (prefix.getValue() + "_" + name).str();
  return name;
}

//===----------------------------------------------------------------------===//
// Module-local names
//===----------------------------------------------------------------------===//

static StringRef getVerilogNameAttrName() { return "hw.verilogName"; }

/// The attribute holding the name a declaration prints under when it has no
/// "hw.verilogName": the same fallbacks as getSymOpName, but returning the
/// attribute itself so that no string is uniqued again per declaration.
static StringAttr getDeclarationNameAttr(Operation *op) {
  for (StringRef attrName : {"name", "instanceName", "sv.namehint", "sym_name"}) {
    StringAttr attr;
    std::optional<Attribute> inherent;
    if (op->getPropertiesStorageSize() &&
        (inherent = op->getInherentAttr(attrName)))
      attr = dyn_cast_or_null<StringAttr>(*inherent);
    else
      attr = dyn_cast_or_null<StringAttr>(op->getDiscardableAttr(attrName));
    if (attr)
      return attr;
  }
  return StringAttr::get(op->getContext(), "");
}

/// The name of the loop variable of a procedural or generate for loop.
static StringAttr getLoopVariableName(Operation *op) {
  if (auto forOp = dyn_cast<sv::ForOp>(op))
    return forOp.getInductionVarNameAttr();
  if (auto genFor = dyn_cast<sv::GenerateForOp>(op))
    return genFor.getGenvarNameAttr();
  return {};
}

/// The word used for an unlabeled assertion-like operation, or empty.
static StringRef getAssertionKindWord(Operation *op) {
  return TypeSwitch<Operation *, StringRef>(op)
      .Case<sv::AssertOp, sv::AssertConcurrentOp, sv::AssertPropertyOp,
            verif::AssertOp>([](auto) { return "assert"; })
      .Case<sv::AssumeOp, sv::AssumeConcurrentOp, sv::AssumePropertyOp,
            verif::AssumeOp>([](auto) { return "assume"; })
      .Case<sv::CoverOp, sv::CoverConcurrentOp, sv::CoverPropertyOp,
            verif::CoverOp>([](auto) { return "cover"; })
      .Default([](auto) { return StringRef(); });
}

static LogicalResult
legalizeModuleLocalNames(hw::HWEmittableModuleLike module,
                         const LoweringOptions &options,
                         const GlobalNameTable &globalNames) {
  NameCollisionResolver nameResolver(options);
  globalNames.addReservedNames(nameResolver);
  MLIRContext *ctx = module->getContext();

  // Parameter names belong to the module's scope too.
  if (auto hwModule = dyn_cast<hw::HWModuleOp>(module.getOperation()))
    if (ArrayAttr params = hwModule.getParameters())
      for (auto param : params.getAsRange<hw::ParamDeclAttr>())
        nameResolver.reserveName(
            globalNames.lookupParameterName(hwModule, param.getName())
                .getValue());

  // Ports come first, so that they keep their names.
  SmallVector<Attribute> portNames;
  bool changed = false;
  hw::ModulePortInfo ports = module.getPortList();
  bool isFunc = isa<sv::FuncOp>(module.getOperation());
  for (const hw::PortInfo &port : ports) {
    Attribute newName;
    if (isFunc && port.attrs &&
        port.attrs.get("sv.func.explicitly_returned")) {
      newName = StringAttr::get(ctx, getSymOpName(module));
      changed = true;
    } else if (auto fixed = port.attrs ? port.attrs.getAs<StringAttr>(
                                             getVerilogNameAttrName())
                                       : StringAttr()) {
      auto legal =
          StringAttr::get(ctx, nameResolver.getLegalName(fixed.getValue()));
      newName = legal;
      changed |= legal != fixed;
    } else {
      StringRef legal = nameResolver.getLegalName(port.getName());
      if (legal != port.getName()) {
        newName = StringAttr::get(ctx, legal);
        changed = true;
      }
    }
    portNames.push_back(newName);
  }
  if (changed)
    module.setPortAttrs(StringAttr::get(ctx, getVerilogNameAttrName()),
                        portNames);

  // Names fixed in advance anywhere in the body are reserved before any
  // other local name is handed out.
  SmallVector<std::pair<Operation *, StringAttr>> queue;
  module.walk([&](Operation *op) {
    if (op == module.getOperation())
      return;
    if (auto fixed = op->getAttrOfType<StringAttr>(getVerilogNameAttrName())) {
      nameResolver.reserveName(fixed.getValue());
      return;
    }
    if (isa<hw::WireOp, sv::WireOp, sv::RegOp, sv::LogicOp, sv::LocalParamOp,
            hw::InstanceOp, sv::InterfaceInstanceOp, sv::GenerateOp>(op)) {
      queue.push_back({op, getDeclarationNameAttr(op)});
      return;
    }
    if (StringAttr loopVar = getLoopVariableName(op)) {
      queue.push_back({op, loopVar});
      return;
    }
    StringRef kind = getAssertionKindWord(op);
    if (kind.empty())
      return;
    if (auto label = op->getAttrOfType<StringAttr>("label"))
      queue.push_back({op, label});
    else if (options.labelUnlabeledAssertions)
      queue.push_back({op, StringAttr::get(ctx, kind)});
  });

  auto verilogNameAttrName = StringAttr::get(ctx, getVerilogNameAttrName());
  for (auto [op, name] : queue) {
    StringRef legal = nameResolver.getLegalName(name.getValue());
    op->setAttr(verilogNameAttrName,
                legal == name.getValue() ? name : StringAttr::get(ctx, legal));
  }
  return success();
}

//===----------------------------------------------------------------------===//
// Global names
//===----------------------------------------------------------------------===//

GlobalNameResolver::GlobalNameResolver(ModuleOp topLevel,
                                       const LoweringOptions &options)
    : globalScope(options), options(options) {
  Block *body = topLevel.getBody();

  // External names are fixed: reserve them before anything else is named.
  for (Operation &op : *body) {
    if (isa<hw::HWModuleExternOp, hw::HWModuleGeneratedOp>(op)) {
      StringAttr name = hw::getVerilogModuleNameAttr(&op);
      if (!sv::isNameValid(name.getValue(), options.nameLegalizerMode))
        op.emitError("name \"")
            << name.getValue() << "\" is not allowed in Verilog output";
      globalScope.reserveName(name.getValue());
      continue;
    }
    if (auto reserve = dyn_cast<sv::ReserveNamesOp>(op)) {
      for (auto name : reserve.getReservedNames().getAsRange<StringAttr>()) {
        table.designReservedNames.insert(name);
        globalScope.reserveName(name.getValue());
      }
    }
  }

  for (Operation &op : *body) {
    if (auto module = dyn_cast<hw::HWModuleOp>(op))
      legalizeModuleNames(module);
    else if (auto interface = dyn_cast<sv::InterfaceOp>(op))
      legalizeInterfaceNames(interface);
  }

  SmallVector<hw::HWEmittableModuleLike> modules(
      body->getOps<hw::HWEmittableModuleLike>());
  parallelForInRuns(topLevel.getContext(), modules.size(), [&](size_t i) {
    (void)legalizeModuleLocalNames(modules[i], options, table);
  });

  gatherEnumPrefixes(topLevel);
}

void GlobalNameResolver::legalizeModuleNames(hw::HWModuleOp module) {
  MLIRContext *ctx = module.getContext();
  StringAttr symName = module.getSymNameAttr();
  StringRef legal = globalScope.getLegalName(symName.getValue());
  if (legal != symName.getValue())
    module->setAttr("verilogName", StringAttr::get(ctx, legal));

  NameCollisionResolver paramScope(options);
  if (ArrayAttr params = module.getParameters())
    for (auto param : params.getAsRange<hw::ParamDeclAttr>()) {
      StringRef legalParam = paramScope.getLegalName(param.getName());
      if (legalParam != param.getName().getValue())
        table.paramNameOverrides[{module, param.getName()}] =
            StringAttr::get(ctx, legalParam);
    }
}

void GlobalNameResolver::legalizeInterfaceNames(sv::InterfaceOp interface) {
  MLIRContext *ctx = interface.getContext();
  StringRef name = interface.getSymName();
  StringRef legal = globalScope.getLegalName(name);
  if (legal != name)
    interface->setAttr("hw.verilogName", StringAttr::get(ctx, legal));

  NameCollisionResolver memberScope(options);
  for (Operation &op : *interface.getBodyBlock()) {
    if (!isa<sv::InterfaceSignalOp, sv::InterfaceModportOp>(op))
      continue;
    StringAttr memberName = SymbolTable::getSymbolName(&op);
    StringRef legalMember = memberScope.getLegalName(memberName.getValue());
    if (legalMember != memberName.getValue())
      op.setAttr("hw.verilogName", StringAttr::get(ctx, legalMember));
  }
}

void GlobalNameResolver::legalizeFunctionNames(sv::FuncOp func) {
  if (auto verilogName = func.getVerilogName()) {
    globalScope.reserveName(*verilogName);
    return;
  }
  StringRef name = func.getSymName();
  StringRef legal = globalScope.getLegalName(name);
  if (legal != name)
    func.setVerilogName(legal);
}

void GlobalNameResolver::gatherEnumPrefixes(ModuleOp topLevel) {
  for (auto scope : topLevel.getOps<hw::TypeScopeOp>())
    for (auto typedecl : scope.getBodyBlock()->getOps<hw::TypedeclOp>())
      if (isa<hw::EnumType>(typedecl.getType()))
        table.enumConstantPrefixes[typedecl.getAliasType()] =
            StringAttr::get(typedecl.getContext(),
                            typedecl.getPreferredName());
}

GlobalNameTable ExportVerilog::legalizeGlobalNames(ModuleOp topLevel,
                                                   const LoweringOptions &options) {
  GlobalNameResolver resolver(topLevel, options);
  return resolver.takeGlobalNameTable();
}

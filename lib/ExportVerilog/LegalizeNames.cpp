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
  bool strict = strictMode || options.nameLegalizerMode;
  StringRef legal = sv::legalizeName(name, takenNames, strict);
  // Asking again hands out the next candidate. Most designs declare nothing
  // in the compilation unit: an empty set is not even hashed against.
  while (outerNames && !outerNames->empty() && outerNames->contains(legal))
    legal = sv::legalizeName(name, takenNames, strict);
  return legal;
}

void GlobalNameTable::addReservedNames(NameCollisionResolver &resolver) const {
  for (StringAttr name : designReservedNames)
    resolver.reserveName(name.getValue());
  addUnitScopeNames(resolver);
}

void GlobalNameTable::addUnitScopeNames(NameCollisionResolver &resolver) const {
  resolver.setOuterNames(&unitScopeNames);
}

/// Calls `fn(field, legalName)` for every constant of `enumType`, in
/// declaration order. The constants of one enum are named together, so that
/// the body of the type and every use agree and the names stay distinct.
static void forEachLegalEnumConstant(
    hw::EnumType enumType, bool strictMode,
    llvm::function_ref<void(StringAttr, StringRef)> fn) {
  ArrayAttr fields = enumType.getFields();
  bool allValid = llvm::all_of(fields.getAsRange<StringAttr>(), [&](auto f) {
    return sv::isNameValid(f.getValue(), strictMode);
  });
  llvm::StringMap<uint64_t> taken;
  for (auto field : fields.getAsRange<StringAttr>())
    fn(field, allValid ? field.getValue()
                       : sv::legalizeName(field.getValue(), taken, strictMode));
}

StringAttr FieldNameResolver::getRenamedFieldName(StringAttr fieldName) {
  auto it = fieldNameMap.find(fieldName);
  if (it != fieldNameMap.end())
    return it->second;

  // Readers take a type's name for the type even as a field name.
  const llvm::StringSet<> &unitNames = globalNames.unitScopeNames;
  if (sv::isNameValid(fieldName.getValue(), options.nameLegalizerMode) &&
      !takenFieldNames.count(fieldName.getValue()) &&
      !unitNames.contains(fieldName.getValue())) {
    setRenamedFieldName(fieldName, fieldName);
    return fieldName;
  }
  StringRef legal;
  do {
    legal = sv::legalizeName(fieldName.getValue(), takenFieldNames,
                             options.nameLegalizerMode);
  } while (unitNames.contains(legal));
  auto newName = StringAttr::get(fieldName.getContext(), legal);
  setRenamedFieldName(fieldName, newName);
  return newName;
}

void FieldNameResolver::setRenamedFieldName(StringAttr fieldName,
                                            StringAttr newFieldName) {
  fieldNameMap[fieldName] = newFieldName;
  takenFieldNames.try_emplace(newFieldName.getValue(), 0);
}

StringRef FieldNameResolver::getLegalEnumConstant(Type type, StringAttr field) {
  auto enumType = hw::type_dyn_cast<hw::EnumType>(type);
  if (!enumType)
    return field.getValue();
  auto [it, inserted] = enumConstantNames.try_emplace(enumType);
  if (inserted)
    forEachLegalEnumConstant(
        enumType, options.nameLegalizerMode, [&](StringAttr f, StringRef legal) {
          if (legal != f.getValue())
            it->second[f] = StringAttr::get(f.getContext(), legal);
        });
  if (StringAttr legal = it->second.lookup(field))
    return legal.getValue();
  return field.getValue();
}

std::string FieldNameResolver::getEnumFieldName(hw::EnumFieldAttr attr) {
  Type type = attr.getType().getValue();
  std::string name = getLegalEnumConstant(type, attr.getField()).str();
  if (auto alias = dyn_cast<hw::TypeAliasType>(type))
    if (StringAttr prefix = globalNames.lookupEnumPrefix(alias))
      return (prefix.getValue() + "_" + name).str();
  return name;
}

//===----------------------------------------------------------------------===//
// Module-local names
//===----------------------------------------------------------------------===//

static StringRef getVerilogNameAttrName() { return "hw.verilogName"; }

/// The attributes a declaration may print under when it has no
/// "hw.verilogName", in the order getSymOpName tries them.
static constexpr llvm::StringLiteral declarationNameAttrs[] = {
    "name", "instanceName", "sv.namehint", "sym_name"};

/// For an operation kind, bit i set when declarationNameAttrs[i] is one of
/// its inherent attributes: the others need not be asked for by name.
static unsigned getInherentDeclarationNameMask(Operation *op) {
  if (!op->getPropertiesStorageSize())
    return 0;
  unsigned mask = 0;
  ArrayRef<StringAttr> inherentNames = op->getName().getAttributeNames();
  for (auto [i, attrName] : llvm::enumerate(declarationNameAttrs))
    if (llvm::any_of(inherentNames,
                     [&](StringAttr name) { return name == attrName; }))
      mask |= 1u << i;
  return mask;
}

/// `op->getInherentAttr(name)`, reading the properties of the declarations
/// that make most of a body directly: the generic lookup reads the context
/// through the operation's location, a cache miss per operation there.
static std::optional<Attribute> getInherentAttrIn(MLIRContext *ctx,
                                                  Operation *op,
                                                  StringRef name) {
  if (auto wire = dyn_cast<sv::WireOp>(op))
    return sv::WireOp::getInherentAttr(ctx, wire.getProperties(), name);
  if (auto reg = dyn_cast<sv::RegOp>(op))
    return sv::RegOp::getInherentAttr(ctx, reg.getProperties(), name);
  if (auto logic = dyn_cast<sv::LogicOp>(op))
    return sv::LogicOp::getInherentAttr(ctx, logic.getProperties(), name);
  if (auto wire = dyn_cast<hw::WireOp>(op))
    return hw::WireOp::getInherentAttr(ctx, wire.getProperties(), name);
  if (auto instance = dyn_cast<hw::InstanceOp>(op))
    return hw::InstanceOp::getInherentAttr(ctx, instance.getProperties(),
                                           name);
  return op->getInherentAttr(name);
}

/// The attribute holding the name a declaration prints under when it has no
/// "hw.verilogName": the same fallbacks as getSymOpName, but returning the
/// attribute itself so that no string is uniqued again per declaration.
/// `inherentMask` tells which fallbacks are inherent attributes of the
/// operation's kind; `emptyName` is returned when none is set.
static StringAttr getDeclarationNameAttr(MLIRContext *ctx, Operation *op,
                                         unsigned inherentMask,
                                         StringAttr emptyName) {
  for (auto [i, attrName] : llvm::enumerate(declarationNameAttrs)) {
    StringAttr attr;
    std::optional<Attribute> inherent;
    if ((inherentMask >> i & 1) &&
        (inherent = getInherentAttrIn(ctx, op, attrName)))
      attr = dyn_cast_or_null<StringAttr>(*inherent);
    else
      attr = dyn_cast_or_null<StringAttr>(op->getDiscardableAttr(attrName));
    if (attr)
      return attr;
  }
  return emptyName;
}

namespace {
/// What module-local naming does with an operation of a given kind.
enum class LocalNameKind { Declaration, LoopVariable, Assert, Assume, Cover };

/// The kinds of operation that take a module-local name, by TypeID: the
/// walk over a body asks this of every operation, and nearly all of them
/// are expressions and assignments that take none.
class LocalNameKinds {
public:
  LocalNameKinds() {
    add<hw::WireOp, sv::WireOp, sv::RegOp, sv::LogicOp, sv::LocalParamOp,
        hw::InstanceOp, sv::InterfaceInstanceOp, sv::GenerateOp>(
        LocalNameKind::Declaration);
    add<sv::ForOp, sv::GenerateForOp>(LocalNameKind::LoopVariable);
    add<sv::AssertOp, sv::AssertConcurrentOp, sv::AssertPropertyOp,
        verif::AssertOp>(LocalNameKind::Assert);
    add<sv::AssumeOp, sv::AssumeConcurrentOp, sv::AssumePropertyOp,
        verif::AssumeOp>(LocalNameKind::Assume);
    add<sv::CoverOp, sv::CoverConcurrentOp, sv::CoverPropertyOp,
        verif::CoverOp>(LocalNameKind::Cover);
  }
  std::optional<LocalNameKind> lookup(Operation *op) const {
    auto it = kinds.find(op->getName().getTypeID());
    if (it == kinds.end())
      return std::nullopt;
    return it->second;
  }

private:
  template <typename... OpTys>
  void add(LocalNameKind kind) {
    (kinds.try_emplace(TypeID::get<OpTys>(), kind), ...);
  }
  llvm::DenseMap<TypeID, LocalNameKind> kinds;
};
} // namespace

/// The name of the loop variable of a procedural or generate for loop.
static StringAttr getLoopVariableName(Operation *op) {
  if (auto forOp = dyn_cast<sv::ForOp>(op))
    return forOp.getInductionVarNameAttr();
  if (auto genFor = dyn_cast<sv::GenerateForOp>(op))
    return genFor.getGenvarNameAttr();
  return {};
}

/// The word used for an unlabeled assertion-like operation.
static StringRef getAssertionKindWord(LocalNameKind kind) {
  switch (kind) {
  case LocalNameKind::Assert:
    return "assert";
  case LocalNameKind::Assume:
    return "assume";
  case LocalNameKind::Cover:
    return "cover";
  default:
    return "";
  }
}

/// Whether `name`, fixed by the user, may be printed as it is. A name that
/// may not is reported on `op`: it is printed in places (declarations,
/// references, file names) where other text could change the design.
static bool checkFixedName(Operation *op, StringRef name, bool strictMode) {
  if (sv::isNameValid(name, strictMode))
    return true;
  op->emitOpError("name \"")
      << name << "\" is not allowed in Verilog output";
  return false;
}

namespace {
/// The attributes that store chosen names, shared by the modules named one
/// after the other on a thread. Small modules take the same generated names
/// ("_GEN_3") again and again; each would otherwise unique the name and a
/// dictionary holding only it anew.
class NameAttrCache {
public:
  /// Without `shared`, nothing is kept: the names of a single module are all
  /// distinct, a cache would only cost.
  NameAttrCache(MLIRContext *ctx, StringAttr verilogNameAttrName, bool shared)
      : ctx(ctx), verilogNameAttrName(verilogNameAttrName), shared(shared) {}

  /// The name attribute of `name`.
  StringAttr getName(StringRef name) {
    return shared ? lookup(name).name : StringAttr::get(ctx, name);
  }

  /// The discardable attributes of an operation that has none but the name
  /// `name`.
  DictionaryAttr getNameOnlyDictionary(StringRef name) {
    if (!shared)
      return DictionaryAttr::getWithSorted(
          ctx, {NamedAttribute(verilogNameAttrName, getName(name))});
    Entry &entry = lookup(name);
    if (!entry.nameOnly)
      entry.nameOnly = DictionaryAttr::getWithSorted(
          ctx, {NamedAttribute(verilogNameAttrName, entry.name)});
    return entry.nameOnly;
  }

private:
  struct Entry {
    StringAttr name;
    DictionaryAttr nameOnly;
  };
  Entry &lookup(StringRef name) {
    auto [it, inserted] = entries.try_emplace(name);
    if (inserted)
      it->second.name = StringAttr::get(ctx, name);
    return it->second;
  }

  MLIRContext *ctx;
  StringAttr verilogNameAttrName;
  bool shared;
  llvm::StringMap<Entry, llvm::BumpPtrAllocator> entries;
};
} // namespace

/// The inner symbol an operation defines, from its inherent "inner_sym" when
/// its kind has one, else from its discardable attributes.
static StringAttr getInnerSymbolName(MLIRContext *ctx, Operation *op,
                                     bool hasInherentInnerSym,
                                     StringAttr innerSymAttrName) {
  Attribute attr;
  if (hasInherentInnerSym) {
    if (std::optional<Attribute> inherent =
            getInherentAttrIn(ctx, op, innerSymAttrName))
      attr = *inherent;
    else
      attr = op->getDiscardableAttr(innerSymAttrName);
  } else {
    attr = op->getDiscardableAttr(innerSymAttrName);
  }
  if (auto sym = dyn_cast_or_null<hw::InnerSymAttr>(attr))
    return sym.getSymName();
  return {};
}

static LogicalResult legalizeModuleLocalNames(
    hw::HWEmittableModuleLike module, const LoweringOptions &options,
    const GlobalNameTable &globalNames, NameAttrCache &nameAttrs,
    GlobalNameTable::BodyScan *bodyScan, WalkAhead *bodyOrder) {
  MLIRContext *ctx = module->getContext();

  // Names fixed in advance anywhere in the body are reserved before any
  // other local name is handed out, but after the ports. The body is walked
  // first, so that the name table is sized once for every name it takes.
  static const LocalNameKinds localNameKinds;
  auto verilogNameAttrName = StringAttr::get(ctx, getVerilogNameAttrName());
  auto innerSymAttrName = StringAttr::get(ctx, "inner_sym");
  SmallVector<StringRef> fixedNames;
  SmallVector<std::pair<Operation *, StringAttr>> queue;
  LogicalResult result = success();
  // What each kind of operation met in the body is, looked up once per kind.
  struct KindInfo {
    std::optional<LocalNameKind> kind;
    bool hasInherentInnerSym;
    unsigned inherentDeclarationNames;
    /// Whether the kind prints as an expression, where it is used.
    bool expression;
  };
  auto emptyName = StringAttr::get(ctx, "");
  llvm::SmallDenseMap<OperationName, KindInfo, 16> kindInfos;
  Region &bodyRegion = module->getRegion(0);
  Block *body =
      bodyScan && !bodyRegion.empty() ? &bodyRegion.front() : nullptr;
  Block *orderedBody = bodyOrder ? &bodyRegion.front() : nullptr;
  if (bodyOrder)
    bodyOrder->startWalk(/*record=*/false);
  // The order tells how large the body is: a small one's list of every
  // operation is sized at once.
  if (body && bodyOrder &&
      bodyOrder->getExpectedSize() <= GlobalNameTable::kMaxListedOps)
    bodyScan->listing.ops.reserve(bodyOrder->getExpectedSize());
  size_t numBodyOps = 0;
  walkWithoutRecursion(module, [&](Operation *op) {
    if (op->getBlock() == orderedBody)
      bodyOrder->visit(op);
    auto [it, inserted] = kindInfos.try_emplace(op->getName());
    if (inserted)
      it->second = {localNameKinds.lookup(op),
                    op->getPropertiesStorageSize() &&
                        llvm::is_contained(op->getName().getAttributeNames(),
                                           innerSymAttrName),
                    getInherentDeclarationNameMask(op),
                    isVerilogExpression(op)};
    const KindInfo &info = it->second;
    // The post-order walk meets the operations of the body block itself in
    // order. Its statements are listed, and every operation until the body
    // outgrows that list.
    if (body && op->getBlock() == body) {
      GlobalNameTable::BodyScan::Listing &listing = bodyScan->listing;
      if (++numBodyOps <= GlobalNameTable::kMaxListedOps)
        listing.ops.push_back(op);
      if (!info.expression)
        listing.statements.push_back(op);
    }
    // Most operations carry no discardable attribute at all: one look at
    // the dictionary rules out both lookups by name below.
    bool mayHaveAttrs = !op->getRawDictionaryAttrs().empty();
    if (bodyScan) {
      if (info.hasInherentInnerSym || mayHaveAttrs)
        if (StringAttr sym = getInnerSymbolName(
                ctx, op, info.hasInherentInnerSym, innerSymAttrName))
          bodyScan->innerSymbols.emplace_back(sym, op);
      if (isa<sv::BindOp>(op))
        bodyScan->holdsBind = true;
    }
    if (op == module.getOperation())
      return;
    // "hw.verilogName" is never an inherent attribute.
    if (auto fixed = mayHaveAttrs
                         ? dyn_cast_or_null<StringAttr>(
                               op->getDiscardableAttr(verilogNameAttrName))
                         : StringAttr()) {
      if (!checkFixedName(op, fixed.getValue(), options.nameLegalizerMode)) {
        // Refused, and renamed with the others for the failing output.
        result = failure();
        queue.push_back({op, fixed});
        return;
      }
      // A name of the compilation unit cannot be hidden: renamed.
      if (globalNames.unitScopeNames.contains(fixed.getValue())) {
        queue.push_back({op, fixed});
        return;
      }
      fixedNames.push_back(fixed.getValue());
      return;
    }
    std::optional<LocalNameKind> kind = info.kind;
    if (!kind)
      return;
    switch (*kind) {
    case LocalNameKind::Declaration:
      queue.push_back({op, getDeclarationNameAttr(ctx, op,
                                                  info.inherentDeclarationNames,
                                                  emptyName)});
      return;
    case LocalNameKind::LoopVariable:
      if (StringAttr loopVar = getLoopVariableName(op))
        queue.push_back({op, loopVar});
      return;
    default:
      break;
    }
    if (auto label = op->getAttrOfType<StringAttr>("label"))
      queue.push_back({op, label});
    else if (options.labelUnlabeledAssertions)
      queue.push_back({op, StringAttr::get(ctx, getAssertionKindWord(*kind))});
  });

  // No walk follows the order any more: its memory goes back for the
  // allocations still to come.
  if (bodyOrder)
    bodyOrder->reset();

  // A small body's lists are kept at their sizes: a design of many small
  // modules keeps them for each.
  if (body) {
    GlobalNameTable::BodyScan::Listing &listing = bodyScan->listing;
    if (numBodyOps > GlobalNameTable::kMaxListedOps) {
      listing.ops = {};
    } else {
      if (listing.ops.capacity() != listing.ops.size())
        listing.ops = SmallVector<Operation *, 0>(listing.ops);
      listing.statements = SmallVector<Operation *, 0>(listing.statements);
    }
  }

  // The ports are read from the module type and the port dictionaries: the
  // full port list (with locations) is not needed here.
  ArrayRef<hw::ModulePort> ports = module.getHWModuleType().getPorts();
  SmallVector<Attribute> portAttrs = module.getAllPortAttrs();
  auto hwModule = dyn_cast<hw::HWModuleOp>(module.getOperation());
  ArrayAttr params = hwModule ? hwModule.getParameters() : ArrayAttr();

  NameCollisionResolver nameResolver(options);
  nameResolver.reserve(globalNames.designReservedNames.size() +
                       (params ? params.size() : 0) + 1 + ports.size() +
                       fixedNames.size() + queue.size());
  globalNames.addReservedNames(nameResolver);

  // Parameter names belong to the module's scope too.
  if (params)
    for (auto param : params.getAsRange<hw::ParamDeclAttr>())
      nameResolver.reserveName(
          globalNames.lookupParameterName(hwModule, param.getName())
              .getValue());

  // Ports come first, so that they keep their names.
  SmallVector<Attribute> portNames;
  portNames.reserve(ports.size());
  bool changed = false;
  bool isFunc = isa<sv::FuncOp>(module.getOperation());
  // The explicitly returned port is named like the function: no argument
  // may take that name.
  if (isFunc)
    nameResolver.reserveName(getSymOpName(module));
  for (auto [index, port] : llvm::enumerate(ports)) {
    DictionaryAttr attrs =
        index < portAttrs.size()
            ? dyn_cast_or_null<DictionaryAttr>(portAttrs[index])
            : DictionaryAttr();
    StringRef portName = port.name ? port.name.getValue() : StringRef();
    Attribute newName;
    if (isFunc && attrs && attrs.get("sv.func.explicitly_returned")) {
      newName = StringAttr::get(ctx, getSymOpName(module));
      changed = true;
    } else if (auto fixed = attrs ? attrs.getAs<StringAttr>(verilogNameAttrName)
                                  : StringAttr()) {
      auto legal =
          StringAttr::get(ctx, nameResolver.getLegalName(fixed.getValue()));
      newName = legal;
      changed |= legal != fixed;
    } else {
      StringRef legal = nameResolver.getLegalName(portName);
      if (legal != portName) {
        newName = StringAttr::get(ctx, legal);
        changed = true;
      }
    }
    portNames.push_back(newName);
  }
  if (changed)
    module.setPortAttrs(verilogNameAttrName, portNames);

  for (StringRef fixed : fixedNames)
    nameResolver.reserveName(fixed);

  // Each name is written once, straight into the operation's discardable
  // attributes: the dictionary is built sorted, without an attribute list
  // in between.
  SmallVector<NamedAttribute, 8> attrs;
  for (auto [op, name] : queue) {
    StringRef legal = nameResolver.getLegalName(name.getValue());
    DictionaryAttr current = op->getDiscardableAttrDictionary();
    // Most declarations carry no other discardable attribute. A name kept
    // as given is stored as the very attribute it came from.
    if (current.empty() &&
        (legal != name.getValue() || nameAttrs.getName(legal) == name)) {
      op->setDiscardableAttrs(nameAttrs.getNameOnlyDictionary(legal));
      continue;
    }
    NamedAttribute named(verilogNameAttrName, legal == name.getValue()
                                                  ? name
                                                  : nameAttrs.getName(legal));
    attrs.assign(current.begin(), current.end());
    auto *pos = llvm::lower_bound(attrs, named);
    if (pos != attrs.end() && pos->getName() == verilogNameAttrName) {
      if (pos->getValue() == named.getValue())
        continue;
      pos->setValue(named.getValue());
    } else {
      attrs.insert(pos, named);
    }
    op->setDiscardableAttrs(DictionaryAttr::getWithSorted(ctx, attrs));
  }
  return result;
}

//===----------------------------------------------------------------------===//
// Global names
//===----------------------------------------------------------------------===//

void GlobalNameResolver::checkExternalPortNames(Operation &op) {
  // The ports of a module defined elsewhere are named there: instances
  // print them as they are.
  auto module = dyn_cast<hw::HWModuleLike>(op);
  if (!module)
    return;
  MLIRContext *ctx = op.getContext();
  auto verilogNameAttr = StringAttr::get(ctx, "hw.verilogName");
  NameCollisionResolver portScope(options);
  SmallVector<Attribute> names;
  bool renamed = false;
  for (const hw::PortInfo &port : module.getPortList()) {
    StringRef name = port.getVerilogName();
    Attribute newName =
        port.attrs ? port.attrs.get(verilogNameAttr) : Attribute();
    if (!checkFixedName(&op, name, options.nameLegalizerMode)) {
      table.failed = renamed = true;
      newName = StringAttr::get(ctx, portScope.getLegalName(name));
    }
    names.push_back(newName);
  }
  if (renamed)
    module.setPortAttrs(verilogNameAttr, names);
}

GlobalNameResolver::GlobalNameResolver(ModuleOp topLevel,
                                       const LoweringOptions &options,
                                       WalkAheadByBody *bodyOrders)
    : globalScope(options), options(options) {
  Block *body = topLevel.getBody();
  MLIRContext *ctx = topLevel.getContext();
  bool strict = options.nameLegalizerMode;

  // Names given by the user are fixed: check them and reserve them before
  // anything else is named. A name that cannot be printed is reported and
  // replaced, so that the failing output holds no trace of it.
  auto fixName = [&](Operation &op, StringRef name, StringRef attrName) {
    if (checkFixedName(&op, name, strict)) {
      globalScope.reserveName(name);
      return;
    }
    table.failed = true;
    op.setAttr(attrName, StringAttr::get(ctx, globalScope.getLegalName(name)));
  };
  for (Operation &op : *body) {
    if (isa<hw::HWModuleExternOp, hw::HWModuleGeneratedOp,
            sv::SVVerbatimModuleOp>(op) ||
        (isa<hw::HWModuleOp>(op) && op.hasAttr("verilogName"))) {
      fixName(op, hw::getVerilogModuleNameAttr(&op).getValue(),
              "verilogName");
      if (!isa<hw::HWModuleOp>(op))
        checkExternalPortNames(op);
      // The parameters of a module defined elsewhere are named there.
      if (!isa<hw::HWModuleOp>(op))
        if (auto params = op.getAttrOfType<ArrayAttr>("parameters")) {
          NameCollisionResolver paramScope(options);
          for (auto param : params.getAsRange<hw::ParamDeclAttr>()) {
            StringRef name = param.getName().getValue();
            if (checkFixedName(&op, name, strict)) {
              paramScope.reserveName(name);
              continue;
            }
            table.failed = true;
            table.paramNameOverrides[{&op, param.getName()}] =
                StringAttr::get(ctx, paramScope.getLegalName(name));
          }
        }
      continue;
    }
    if (auto func = dyn_cast<sv::FuncOp>(op)) {
      if (auto verilogName = func.getVerilogName())
        fixName(op, *verilogName, "verilogName");
      continue;
    }
    if (auto reserve = dyn_cast<sv::ReserveNamesOp>(op)) {
      for (auto name : reserve.getReservedNames().getAsRange<StringAttr>()) {
        table.designReservedNames.insert(name);
        globalScope.reserveName(name.getValue());
      }
    }
  }

  // Names of the compilation unit first: every later scope avoids them.
  legalizeTextLevelNames(topLevel);
  for (auto func : topLevel.getOps<sv::FuncOp>())
    legalizeFunctionNames(func);
  for (Operation &op : *body) {
    if (auto module = dyn_cast<hw::HWModuleOp>(op))
      legalizeModuleNames(module);
    else if (auto interface = dyn_cast<sv::InterfaceOp>(op))
      legalizeInterfaceNames(interface);
  }

  SmallVector<hw::HWEmittableModuleLike> modules(
      body->getOps<hw::HWEmittableModuleLike>());
  std::atomic<bool> localNamesFailed = false;
  auto verilogNameAttrName = StringAttr::get(ctx, getVerilogNameAttrName());
  // The bodies of hw.modules are scanned for what output files need while
  // they are walked for names.
  std::vector<GlobalNameTable::BodyScan> bodyScans(modules.size());
  auto nameModules = [&](size_t begin, size_t end) {
    NameAttrCache nameAttrs(ctx, verilogNameAttrName,
                            /*shared=*/end - begin > 1);
    for (size_t i = begin; i != end; ++i) {
      bool isHWModule = isa<hw::HWModuleOp>(modules[i].getOperation());
      // Only the preparation's walks write to the orders: reading the map
      // from several threads is safe.
      WalkAhead *bodyOrder = nullptr;
      Region &bodyRegion = modules[i]->getRegion(0);
      if (bodyOrders && !bodyRegion.empty()) {
        auto it = bodyOrders->find(&bodyRegion.front());
        if (it != bodyOrders->end())
          bodyOrder = &it->second;
      }
      if (failed(legalizeModuleLocalNames(modules[i], options, table, nameAttrs,
                                          isHWModule ? &bodyScans[i] : nullptr,
                                          bodyOrder)))
        localNamesFailed = true;
    }
  };
  // Single-threaded, every module shares one cache of name attributes. On
  // threads the modules are handed out in runs (each hand-out takes locks
  // for the order of diagnostics), a cache per run.
  if (!ctx->isMultithreadingEnabled()) {
    nameModules(0, modules.size());
  } else {
    constexpr size_t runLength = 16;
    size_t numRuns = (modules.size() + runLength - 1) / runLength;
    mlir::parallelFor(ctx, 0, numRuns, [&](size_t run) {
      nameModules(run * runLength,
                  std::min(modules.size(), (run + 1) * runLength));
    });
  }
  table.failed |= localNamesFailed;
  table.bodyListings.reserve(modules.size());
  for (size_t i = 0, e = modules.size(); i != e; ++i) {
    Region &bodyRegion = modules[i]->getRegion(0);
    if (isa<hw::HWModuleOp>(modules[i].getOperation()) &&
        !bodyRegion.empty()) {
      table.bodyListings.try_emplace(&bodyRegion.front(),
                                     std::move(bodyScans[i].listing));
    }
    if (!bodyScans[i].innerSymbols.empty() || bodyScans[i].holdsBind)
      table.bodyScans.try_emplace(modules[i], std::move(bodyScans[i]));
  }

  gatherEnumPrefixes(topLevel);
}

void GlobalNameResolver::legalizeModuleNames(hw::HWModuleOp module) {
  MLIRContext *ctx = module.getContext();
  // A name the user gave was checked and reserved with the fixed names.
  if (!module->hasAttr("verilogName")) {
    StringAttr symName = module.getSymNameAttr();
    StringRef legal = globalScope.getLegalName(symName.getValue());
    if (legal != symName.getValue())
      module->setAttr("verilogName", StringAttr::get(ctx, legal));
  }

  NameCollisionResolver paramScope(options);
  table.addUnitScopeNames(paramScope);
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
  // The printed name is legalized, a Verilog name given in advance too.
  StringRef name = getSymOpName(interface);
  StringRef legal = globalScope.getLegalName(name);
  if (legal != name)
    interface->setAttr("hw.verilogName", StringAttr::get(ctx, legal));

  NameCollisionResolver memberScope(options);
  table.addUnitScopeNames(memberScope);
  for (Operation &op : *interface.getBodyBlock()) {
    if (!isa<sv::InterfaceSignalOp, sv::InterfaceModportOp>(op))
      continue;
    StringRef memberName = getSymOpName(&op);
    StringRef legalMember = memberScope.getLegalName(memberName);
    if (legalMember != memberName)
      op.setAttr("hw.verilogName", StringAttr::get(ctx, legalMember));
  }
}

void GlobalNameResolver::legalizeFunctionNames(sv::FuncOp func) {
  // A name the user gave was checked and reserved with the fixed names.
  if (auto verilogName = func.getVerilogNameAttr()) {
    table.unitScopeNames.insert(verilogName.getValue());
    return;
  }
  StringRef name = func.getSymName();
  StringRef legal = globalScope.getLegalName(name);
  if (legal != name)
    func.setVerilogName(legal);
  table.unitScopeNames.insert(legal);
}

void GlobalNameResolver::legalizeTextLevelNames(ModuleOp topLevel) {
  MLIRContext *ctx = topLevel.getContext();
  auto verilogNameAttr = StringAttr::get(ctx, "hw.verilogName");

  // Macro names share one scope with the include guards of type scopes.
  // Directive names (`define, `line, ...) cannot name a macro, and macro
  // names never hold '$': they are always checked in strict mode.
  NameCollisionResolver macroScope(options, /*strictMode=*/true);
  SmallVector<std::pair<Operation *, std::string>> unnamedMacros;
  for (Operation &op : *topLevel.getBody()) {
    if (auto decl = dyn_cast<sv::MacroDeclOp>(op)) {
      StringRef name = decl.getMacroIdentifier();
      if (sv::isNameValid(name, /*strictMode=*/true)) {
        macroScope.reserveName(name);
      } else {
        if (decl.getVerilogName() &&
            !checkFixedName(decl, name, /*strictMode=*/true))
          table.failed = true;
        unnamedMacros.push_back({decl, name.str()});
      }
      // A macro body names its arguments in raw text: they cannot be
      // renamed, only refused (and replaced, for the failing output).
      if (auto args = decl.getArgs()) {
        bool argsValid = true;
        for (auto arg : args->getAsRange<StringAttr>())
          argsValid &= checkFixedName(decl, arg.getValue(), /*strictMode=*/true);
        if (!argsValid) {
          table.failed = true;
          NameCollisionResolver argScope(options, /*strictMode=*/true);
          SmallVector<Attribute> legalArgs;
          for (auto arg : args->getAsRange<StringAttr>())
            legalArgs.push_back(
                StringAttr::get(ctx, argScope.getLegalName(arg.getValue())));
          decl.setArgsAttr(ArrayAttr::get(ctx, legalArgs));
        }
      }
    } else if (auto scope = dyn_cast<hw::TypeScopeOp>(op)) {
      std::string guard = ("_TYPESCOPE_" + scope.getSymName()).str();
      if (sv::isNameValid(guard, /*strictMode=*/true))
        macroScope.reserveName(guard);
      else
        unnamedMacros.push_back({scope, guard});
    }
  }
  for (auto &[op, name] : unnamedMacros)
    op->setAttr(verilogNameAttr,
                StringAttr::get(ctx, macroScope.getLegalName(name)));

  // Type names and the constants of typedef'd enums are declared in the
  // compilation unit: they share the global scope (some readers take every
  // later use of a type's name for the type), and no local name may hide
  // them.
  bool strict = options.nameLegalizerMode;
  SmallVector<hw::TypedeclOp> typedecls;
  for (auto scope : topLevel.getOps<hw::TypeScopeOp>())
    for (auto typedecl : scope.getBodyBlock()->getOps<hw::TypedeclOp>())
      typedecls.push_back(typedecl);
  for (hw::TypedeclOp typedecl : typedecls) {
    StringRef name = typedecl.getPreferredName();
    if (typedecl.getVerilogName() && !checkFixedName(typedecl, name, strict))
      table.failed = true;
    auto legal = StringAttr::get(ctx, globalScope.getLegalName(name));
    if (legal.getValue() != name)
      typedecl.setVerilogNameAttr(legal);
    table.unitScopeNames.insert(legal.getValue());
  }
  for (hw::TypedeclOp typedecl : typedecls)
    if (auto enumType = dyn_cast<hw::EnumType>(typedecl.getType()))
      forEachLegalEnumConstant(enumType, strict, [&](StringAttr, StringRef f) {
        std::string constant = (typedecl.getPreferredName() + "_" + f).str();
        globalScope.reserveName(constant);
        table.unitScopeNames.insert(constant);
      });

  // A DPI linkage name is a C identifier chosen by the user.
  for (auto import : topLevel.getOps<sv::FuncDPIImportOp>())
    if (auto linkage = import.getLinkageName())
      if (!checkFixedName(import, *linkage, /*strictMode=*/true)) {
        table.failed = true;
        import.setLinkageNameAttr(
            StringAttr::get(ctx, macroScope.getLegalName(*linkage)));
      }
}

void GlobalNameResolver::gatherEnumPrefixes(ModuleOp topLevel) {
  for (auto scope : topLevel.getOps<hw::TypeScopeOp>())
    for (auto typedecl : scope.getBodyBlock()->getOps<hw::TypedeclOp>())
      if (isa<hw::EnumType>(typedecl.getType()))
        table.enumConstantPrefixes[typedecl.getAliasType()] =
            StringAttr::get(typedecl.getContext(),
                            typedecl.getPreferredName());
}

GlobalNameTable
ExportVerilog::legalizeGlobalNames(ModuleOp topLevel,
                                   const LoweringOptions &options,
                                   WalkAheadByBody *bodyOrders) {
  GlobalNameResolver resolver(topLevel, options, bodyOrders);
  return resolver.takeGlobalNameTable();
}

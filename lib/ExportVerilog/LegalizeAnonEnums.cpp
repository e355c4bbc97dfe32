//===- LegalizeAnonEnums.cpp - Typedefs for anonymous enums ---------------===//
//
// An enum type used without a type alias has no name the output could refer
// to. This pass declares each such type once in a type scope "Enums" and
// replaces every use, however deeply nested, by an alias to it.
//
//===----------------------------------------------------------------------===//

#include "ExportVerilogInternals.h"

#include "mlir/IR/Builders.h"
#include "llvm/ADT/TypeSwitch.h"

using namespace mlir;
using namespace orvix;
using namespace orvix::ExportVerilog;

namespace orvix {
#define GEN_PASS_DEF_LEGALIZEANONENUMS
#include "orvix/ExportVerilog/Passes.h.inc"
} // namespace orvix

namespace {
/// One run over one top module.
struct LegalizeAnonEnums {
  explicit LegalizeAnonEnums(ModuleOp module) : module(module) {}

  /// The replacement of `type`, or null when nothing changes.
  Type processType(Type type);
  Type processTypeOnThisStack(Type type);

  /// `needed` holds, for each top-level operation in order, whether
  /// anything at or below it may need rewriting.
  void run(ArrayRef<char> needed);

private:
  hw::TypeAliasType getEnumTypeDecl(hw::EnumType type);

  ModuleOp module;
  unsigned enumCount = 0;
  hw::TypeScopeOp typeScope;
  DenseMap<Type, hw::TypeAliasType> enumCache;
};
} // namespace

hw::TypeAliasType LegalizeAnonEnums::getEnumTypeDecl(hw::EnumType type) {
  auto it = enumCache.find(type);
  if (it != enumCache.end())
    return it->second;

  MLIRContext *ctx = module.getContext();
  if (!typeScope) {
    // Built detached, so that the symbol table renames it when the design
    // already has a symbol "Enums".
    OpBuilder builder(ctx);
    typeScope = hw::TypeScopeOp::create(builder, module.getLoc(), "Enums");
    typeScope.getBodyRegion().push_back(new Block());
    SymbolTable(module).insert(typeScope, module.getBody()->begin());
  }

  OpBuilder builder = OpBuilder::atBlockEnd(typeScope.getBodyBlock());
  std::string name = "enum" + std::to_string(enumCount++);
  auto typedecl = hw::TypedeclOp::create(builder, UnknownLoc::get(ctx), name,
                                         type, /*verilogName=*/StringAttr());
  auto ref = SymbolRefAttr::get(typeScope.getSymNameAttr(),
                                {FlatSymbolRefAttr::get(typedecl)});
  auto alias = hw::TypeAliasType::get(ref, type);
  enumCache[type] = alias;
  return alias;
}

Type LegalizeAnonEnums::processType(Type type) {
  // Types nest as deep as their element types.
  return withSufficientStack([&] { return processTypeOnThisStack(type); });
}

Type LegalizeAnonEnums::processTypeOnThisStack(Type type) {
  auto processList = [&](auto types, SmallVectorImpl<Type> &out) {
    bool changed = false;
    for (Type element : types) {
      Type newType = processType(element);
      changed |= bool(newType);
      out.push_back(newType ? newType : element);
    }
    return changed;
  };

  return TypeSwitch<Type, Type>(type)
      .Case<hw::StructType>([&](hw::StructType structType) -> Type {
        SmallVector<hw::detail::FieldInfo> fields;
        bool changed = false;
        for (auto field : structType.getElements()) {
          Type newType = processType(field.type);
          changed |= bool(newType);
          fields.push_back({field.name, newType ? newType : field.type});
        }
        return changed ? hw::StructType::get(type.getContext(), fields)
                       : Type();
      })
      .Case<hw::ArrayType>([&](hw::ArrayType array) -> Type {
        if (Type element = processType(array.getElementType()))
          return hw::ArrayType::get(type.getContext(), element,
                                    array.getSizeAttr());
        return {};
      })
      .Case<hw::UnionType>([&](hw::UnionType unionType) -> Type {
        SmallVector<hw::detail::OffsetFieldInfo> fields;
        bool changed = false;
        for (auto field : unionType.getElements()) {
          Type newType = processType(field.type);
          changed |= bool(newType);
          fields.push_back(
              {field.name, newType ? newType : field.type, field.offset});
        }
        return changed ? hw::UnionType::get(type.getContext(), fields)
                       : Type();
      })
      .Case<hw::TypeAliasType>([&](hw::TypeAliasType alias) -> Type {
        if (isa<hw::EnumType>(alias.getInnerType()))
          return {};
        return processType(alias.getInnerType());
      })
      .Case<hw::InOutType>([&](hw::InOutType inout) -> Type {
        if (Type element = processType(inout.getElementType()))
          return hw::InOutType::get(element);
        return {};
      })
      .Case<hw::EnumType>(
          [&](hw::EnumType enumType) -> Type { return getEnumTypeDecl(enumType); })
      .Case<FunctionType>([&](FunctionType func) -> Type {
        SmallVector<Type> inputs, results;
        bool changed = processList(func.getInputs(), inputs);
        changed |= processList(func.getResults(), results);
        return changed ? FunctionType::get(type.getContext(), inputs, results)
                       : Type();
      })
      .Case<hw::ModuleType>([&](hw::ModuleType moduleType) -> Type {
        SmallVector<hw::ModulePort> ports(moduleType.getPorts());
        bool changed = false;
        for (hw::ModulePort &port : ports)
          if (Type newType = processType(port.type)) {
            port.type = newType;
            changed = true;
          }
        return changed ? hw::ModuleType::get(type.getContext(), ports) : Type();
      })
      .Default([](Type) { return Type(); });
}

static bool mayHoldAnonEnumOnThisStack(Type type);

/// Whether `type` has a part that `processType` could replace.
static bool mayHoldAnonEnum(Type type) {
  // Most values are plain integers: answer those without the stack check.
  if (isa<IntegerType>(type))
    return false;
  // Types nest as deep as their element types.
  return withSufficientStack(
      [&] { return mayHoldAnonEnumOnThisStack(type); });
}

static bool mayHoldAnonEnumOnThisStack(Type type) {
  auto anyType = [](auto types) { return llvm::any_of(types, mayHoldAnonEnum); };
  auto anyField = [](auto fields) {
    return llvm::any_of(fields,
                        [](auto field) { return mayHoldAnonEnum(field.type); });
  };
  return TypeSwitch<Type, bool>(type)
      .Case<hw::EnumType>([](auto) { return true; })
      .Case<hw::StructType, hw::UnionType>(
          [&](auto aggregate) { return anyField(aggregate.getElements()); })
      .Case<hw::ArrayType, hw::InOutType>(
          [](auto wrapper) { return mayHoldAnonEnum(wrapper.getElementType()); })
      .Case<hw::TypeAliasType>([](hw::TypeAliasType alias) {
        return mayHoldAnonEnum(alias.getInnerType());
      })
      .Case<FunctionType>([&](FunctionType func) {
        return anyType(func.getInputs()) || anyType(func.getResults());
      })
      .Case<hw::ModuleType>(
          [&](hw::ModuleType module) { return anyField(module.getPorts()); })
      .Default([](Type) { return false; });
}

bool ExportVerilog::mayNeedAnonEnumLegalization(Operation *op) {
  // Most operations of a design are comb operations, which are neither
  // declarations nor modules: their types alone count. The module test is
  // an interface lookup.
  if (!isa_and_nonnull<comb::CombDialect>(op->getDialect())) {
    if (isa<hw::EnumConstantOp, sv::CaseOp>(op))
      return true;
    if (auto typedecl = dyn_cast<hw::TypedeclOp>(op))
      if (!isa<hw::EnumType>(typedecl.getType()) &&
          mayHoldAnonEnum(typedecl.getType()))
        return true;
    if (auto module = dyn_cast<hw::HWModuleLike>(op))
      if (mayHoldAnonEnum(module.getHWModuleType()))
        return true;
  }
  if (anyResultType(op, mayHoldAnonEnum))
    return true;
  return anyRegionArgument(
      op, [](BlockArgument arg) { return mayHoldAnonEnum(arg.getType()); });
}

/// Whether the pass could change anything in or below `root`.
static bool mayNeedLegalization(Operation *root) {
  return walkWithoutRecursionUntil(root, [](Operation *op) -> WalkResult {
    return mayNeedAnonEnumLegalization(op) ? WalkResult::interrupt()
                                           : WalkResult::advance();
  });
}

void LegalizeAnonEnums::run(ArrayRef<char> needed) {
  // Only the top-level operations that could hold an enum are rewritten,
  // in order, so that the declarations are numbered as in one walk of the
  // whole module.
  SmallVector<Operation *> topLevelOps;
  for (Operation &op : *module.getBody())
    topLevelOps.push_back(&op);
  assert(needed.size() == topLevelOps.size() && "one flag per operation");

  auto legalize = [&](Operation *op) {
    if (auto constant = dyn_cast<hw::EnumConstantOp>(op)) {
      hw::EnumFieldAttr field = constant.getField();
      if (Type newType = processType(field.getType().getValue()))
        constant.setFieldAttr(
            hw::EnumFieldAttr::get(op->getLoc(), field.getField(), newType));
    }
    // Enum patterns of a case name their fields through the enum type too.
    if (auto caseOp = dyn_cast<sv::CaseOp>(op)) {
      SmallVector<Attribute> patterns(caseOp.getCasePatterns().getValue());
      bool changed = false;
      for (Attribute &pattern : patterns)
        if (auto field = dyn_cast<hw::EnumFieldAttr>(pattern))
          if (Type newType = processType(field.getType().getValue())) {
            pattern = hw::EnumFieldAttr::get(op->getLoc(), field.getField(),
                                             newType);
            changed = true;
          }
      if (changed)
        caseOp.setCasePatternsAttr(ArrayAttr::get(op->getContext(), patterns));
    }
    // A typedef of an enum names it; an enum nested in another typedef
    // (an array or struct of it) gets a name of its own, so that its
    // constants are declared once and an array of it can be spelled.
    if (auto typedecl = dyn_cast<hw::TypedeclOp>(op))
      if (!isa<hw::EnumType>(typedecl.getType()))
        if (Type newType = processType(typedecl.getType()))
          typedecl.setType(newType);
    if (auto module = dyn_cast<hw::HWModuleLike>(op))
      if (Type newType = processType(module.getHWModuleType()))
        module.setHWModuleType(cast<hw::ModuleType>(newType));
    for (Value result : op->getResults())
      if (Type newType = processType(result.getType()))
        result.setType(newType);
    for (Region &region : op->getRegions())
      for (Block &block : region)
        for (BlockArgument arg : block.getArguments())
          if (Type newType = processType(arg.getType()))
            arg.setType(newType);
  };
  for (size_t i = 0, e = topLevelOps.size(); i != e; ++i)
    if (needed[i])
      walkWithoutRecursion(topLevelOps[i], legalize);
  legalize(module);
  enumCache.clear();
}

void ExportVerilog::legalizeAnonEnums(ModuleOp module) {
  // Most designs have no enum at all: find, concurrently, the top-level
  // operations that could hold one.
  SmallVector<Operation *> topLevelOps;
  for (Operation &op : *module.getBody())
    topLevelOps.push_back(&op);
  std::vector<char> needed(topLevelOps.size());
  ExportVerilog::parallelForInRuns(
      module.getContext(), topLevelOps.size(),
      [&](size_t i) { needed[i] = mayNeedLegalization(topLevelOps[i]); });
  LegalizeAnonEnums(module).run(needed);
}

void ExportVerilog::legalizeAnonEnums(ModuleOp module, ArrayRef<char> needed) {
  LegalizeAnonEnums(module).run(needed);
}

namespace {
struct LegalizeAnonEnumsPass
    : public orvix::impl::LegalizeAnonEnumsBase<LegalizeAnonEnumsPass> {
  void runOnOperation() override { legalizeAnonEnums(getOperation()); }
};
} // namespace

std::unique_ptr<Pass> orvix::createLegalizeAnonEnums() {
  return std::make_unique<LegalizeAnonEnumsPass>();
}

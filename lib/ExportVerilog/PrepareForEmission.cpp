//===- PrepareForEmission.cpp - Make modules printable --------------------===//
//
// Rewrites an emittable module so that every remaining operation has a direct
// SystemVerilog form: hw.wire becomes a declaration, instance and call
// results get wires, expressions that cannot be printed inline get names,
// code leaves procedural blocks where asked, variadic operators become binary
// trees and every name is declared before it is used. Then expressions that
// would print too large are spilled. Also holds the pass that does this
// inside a pipeline.
//
//===----------------------------------------------------------------------===//

#include "AddressTables.h"
#include "ExportVerilogInternals.h"
#include "WalkAhead.h"

#include "orvix/Dialect/SV/SVAttributes.h"
#include "orvix/Dialect/SV/SVTraits.h"
#include "orvix/Dialect/SV/SVTypes.h"
#include "orvix/Dialect/Verif/VerifOps.h"

#include "mlir/IR/Builders.h"
#include "mlir/IR/ImplicitLocOpBuilder.h"
#include "mlir/Interfaces/CallInterfaces.h"
#include "mlir/Interfaces/SideEffectInterfaces.h"
#include "llvm/ADT/DenseSet.h"
#include "llvm/ADT/SmallPtrSet.h"

using namespace mlir;
using namespace orvix;
using namespace orvix::ExportVerilog;

//===----------------------------------------------------------------------===//
// Small predicates
//===----------------------------------------------------------------------===//

/// Whether the operation owning `block` holds procedural code.
static bool isProceduralBlock(Block &block) {
  Operation *owner = block.getParentOp();
  return owner && owner->hasTrait<sv::ProceduralRegion>();
}

/// Operations that only read or address storage. They never get wires; they
/// sit right before each of their users instead.
static bool isAlwaysInline(Operation *op) {
  return isa<sv::ReadInterfaceSignalOp, sv::GetModportOp, sv::ReadInOutOp,
             sv::IndexedPartSelectInOutOp, sv::ArrayIndexInOutOp,
             sv::StructFieldInOutOp, sv::SampledOp, sv::XMROp, sv::XMRRefOp>(
      op);
}

static bool isConstantLike(Operation *op) {
  return isa_and_nonnull<hw::ConstantOp, sv::ConstantXOp, sv::ConstantZOp,
                         sv::ConstantStrOp>(op);
}

namespace {
/// What the walks make of an operation's dialect. The dialects are found
/// once per walk, so that an operation's dialect compares by pointer
/// instead of by namespace.
class DialectKinds {
public:
  enum Kind { Unsupported, Supported, LTL, Debug };

  explicit DialectKinds(MLIRContext *context)
      : ltl(context->getLoadedDialect("ltl")),
        debug(context->getLoadedDialect("debug")),
        supported{context->getLoadedDialect("hw"),
                  context->getLoadedDialect("comb"),
                  context->getLoadedDialect("sv"),
                  context->getLoadedDialect("verif")} {}

  Kind classify(Operation &op) const {
    Dialect *dialect = op.getDialect();
    if (!dialect)
      return classify(op.getName().getDialectNamespace());
    if (dialect == ltl)
      return LTL;
    if (dialect == debug)
      return Debug;
    return llvm::is_contained(supported, dialect) ? Supported : Unsupported;
  }

  /// ltl and debug operations, which the walks step over.
  bool isSkipped(Operation &op) const {
    Kind kind = classify(op);
    return kind == LTL || kind == Debug;
  }

private:
  static Kind classify(StringRef ns) {
    if (ns == "ltl")
      return LTL;
    if (ns == "debug")
      return Debug;
    return ns == "verif" || ns == "hw" || ns == "comb" || ns == "sv"
               ? Supported
               : Unsupported;
  }

  Dialect *ltl, *debug;
  Dialect *supported[4];
};
} // namespace

namespace {
/// What the main walk asks of every operation that only depends on its
/// kind: the interface casts search the kind's interfaces (and then its
/// dialect's), the traits are searched one by one. Asked once per kind.
struct KindFacts {
  DialectKinds::Kind dialect;
  bool instanceLike, call, expression, alwaysInline, commutative;
};

class KindFactsCache {
public:
  explicit KindFactsCache(MLIRContext *context) : dialects(context) {}

  KindFacts get(Operation &op) {
    auto [it, isNew] = facts.try_emplace(op.getName());
    if (isNew)
      it->second = {dialects.classify(op),
                    isa<hw::HWInstanceLike>(op),
                    isa<CallOpInterface>(op),
                    isVerilogExpression(&op),
                    isAlwaysInline(&op),
                    op.hasTrait<OpTrait::IsCommutative>()};
    return it->second;
  }

private:
  DialectKinds dialects;
  llvm::SmallDenseMap<OperationName, KindFacts, 32> facts;
};
} // namespace

// Use queries result by result: the range of all results walks their uses
// out of line.

/// The first use of any result of `op`, as `op->getUses().begin()`.
static OpOperand *getFirstUse(Operation *op) {
  for (Value result : op->getResults())
    if (!result.use_empty())
      return &*result.use_begin();
  return nullptr;
}

/// Whether the results of `op` have exactly one use between them.
static bool hasOneUseOverall(Operation *op) {
  bool seen = false;
  for (Value result : op->getResults()) {
    if (result.use_empty())
      continue;
    if (seen || !result.hasOneUse())
      return false;
    seen = true;
  }
  return seen;
}

/// A declaration that may be moved anywhere in its block: one inout or
/// interface result and only constant operands.
static bool isMovableDeclaration(Operation *op) {
  if (op->getNumResults() != 1)
    return false;
  Type type = op->getResult(0).getType();
  if (!isa<hw::InOutType, sv::InterfaceType>(type))
    return false;
  return llvm::all_of(op->getOperands(), [](Value operand) {
    return isConstantLike(operand.getDefiningOp());
  });
}

bool ExportVerilog::isSimpleReadOrPort(Value value) {
  if (isa<BlockArgument>(value))
    return true;
  Operation *op = value.getDefiningOp();
  if (isa<hw::InOutType>(value.getType()) && isa<sv::WireOp>(op))
    return true;
  auto read = dyn_cast<sv::ReadInOutOp>(op);
  if (!read)
    return false;
  return isa_and_nonnull<sv::WireOp, sv::RegOp, sv::LogicOp, sv::XMROp,
                         sv::XMRRefOp>(read.getInput().getDefiningOp());
}

/// The outermost procedural construct around `op` that sits in
/// non-procedural code (an always or initial block, say).
static Operation *findParentInNonProceduralRegion(Operation *op) {
  Operation *parent = op->getParentOp();
  while (Operation *grandParent = parent->getParentOp()) {
    if (!grandParent->hasTrait<sv::ProceduralRegion>())
      break;
    parent = grandParent;
  }
  return parent;
}

namespace {
/// A place between two operations of a block.
struct InsertionPoint {
  Block *block;
  Block::iterator position;
};
} // namespace

/// Where the procedural declarations of `op`'s block gather: the start of
/// the nearest enclosing block that is not the body of a procedural ifdef.
static InsertionPoint findLogicOpInsertionPoint(Operation *op) {
  while (auto ifdef = dyn_cast<sv::IfDefProceduralOp>(op->getParentOp()))
    op = ifdef;
  return {op->getBlock(), op->getBlock()->begin()};
}

/// A declaration of `type`: a variable in procedural code, a net elsewhere.
/// Builds an `OpTy` at the insertion point of `builder`. The generated
/// `create` looks the operation up by its name string; spilling makes
/// several operations per spilled expression, so this looks it up by TypeID.
template <typename OpTy, typename... Args>
static OpTy createOp(OpBuilder &builder, Location loc, Args &&...args) {
  std::optional<RegisteredOperationName> name =
      RegisteredOperationName::lookup(TypeID::get<OpTy>(), loc.getContext());
  assert(name && "operation of a loaded dialect");
  OperationState state(loc, *name);
  OpTy::build(builder, state, std::forward<Args>(args)...);
  return cast<OpTy>(builder.create(state));
}

static Value createDeclaration(OpBuilder &builder, Location loc, Type type,
                               StringAttr name, bool procedural,
                               hw::InnerSymAttr innerSym = {}) {
  if (procedural)
    return createOp<sv::LogicOp>(builder, loc, type, name, innerSym);
  return createOp<sv::WireOp>(builder, loc, type, name, innerSym);
}

/// `dest = src`: blocking in procedural code, continuous elsewhere.
static Operation *createAssignment(OpBuilder &builder, Location loc,
                                   Value dest, Value src, bool procedural) {
  if (procedural)
    return createOp<sv::BPAssignOp>(builder, loc, dest, src);
  return createOp<sv::AssignOp>(builder, loc, dest, src);
}

namespace {
/// Creates the declarations, assignments and reads that the rewrites make by
/// the thousand straight from their parts, at an insertion point kept like
/// an OpBuilder's. The generated builders go through an OperationState,
/// whose attribute list and dictionary, and the look-up of the operation's
/// name, cost more than the operation itself; here each name is looked up
/// once per builder. The operations are the same.
class DirectBuilder {
public:
  explicit DirectBuilder(MLIRContext *context)
      : context(context), noAttributes(DictionaryAttr::get(context)) {}

  void setInsertionPoint(Block *newBlock, Block::iterator newPoint) {
    block = newBlock;
    point = newPoint;
  }
  void setInsertionPoint(Operation *op) {
    setInsertionPoint(op->getBlock(), op->getIterator());
  }
  void setInsertionPointAfter(Operation *op) {
    setInsertionPoint(op->getBlock(), std::next(op->getIterator()));
  }
  Block *getBlock() const { return block; }
  Block::iterator getPoint() const { return point; }

  /// An sv.read_inout of `inout`.
  Value read(Location loc, Value inout) {
    Type type =
        hw::type_cast<hw::InOutType>(inout.getType()).getElementType();
    return insert(loc, getName<sv::ReadInOutOp>(readName), type, inout)
        ->getResult(0);
  }

  /// A declaration of `type`: a variable in procedural code, a net
  /// elsewhere.
  Value declaration(Location loc, Type type, StringAttr name,
                    bool procedural, hw::InnerSymAttr innerSym = {}) {
    // A body declares many values of few types; the inout types are
    // uniqued under a lock.
    auto [it, isNew] = declTypes.try_emplace(type);
    if (isNew)
      it->second =
          hw::type_isa<hw::InOutType>(type) ? type : hw::InOutType::get(type);
    Type declType = it->second;
    if (procedural)
      return declare<sv::LogicOp>(loc, logicName, declType, name, innerSym);
    return declare<sv::WireOp>(loc, wireName, declType, name, innerSym);
  }

  /// `dest = src`: blocking in procedural code, continuous elsewhere.
  Operation *assignment(Location loc, Value dest, Value src,
                        bool procedural) {
    Value operands[] = {dest, src};
    if (procedural)
      return insert(loc, getName<sv::BPAssignOp>(bpassignName), {}, operands);
    return insert(loc, getName<sv::AssignOp>(assignName), {}, operands);
  }

  /// Whether `body` holds procedural code. The parent's traits are searched
  /// one by one, and a walk asks for the same block again and again: the
  /// last answer is kept.
  bool isProcedural(Block *body) {
    if (body != proceduralBlock) {
      proceduralBlock = body;
      procedural = isProceduralBlock(*body);
    }
    return procedural;
  }

private:
  template <typename OpTy>
  RegisteredOperationName
  getName(std::optional<RegisteredOperationName> &slot) {
    if (!slot)
      slot = RegisteredOperationName::lookup(TypeID::get<OpTy>(), context);
    assert(slot && "operation of a loaded dialect");
    return *slot;
  }

  template <typename OpTy>
  Value declare(Location loc, std::optional<RegisteredOperationName> &slot,
                Type declType, StringAttr name, hw::InnerSymAttr innerSym) {
    typename OpTy::Properties properties;
    properties.name = name;
    properties.inner_sym = innerSym;
    return insert(loc, getName<OpTy>(slot), declType, {},
                  OpaqueProperties(&properties))
        ->getResult(0);
  }

  Operation *insert(Location loc, OperationName name, TypeRange types,
                    ValueRange operands,
                    OpaqueProperties properties = OpaqueProperties(nullptr)) {
    Operation *op =
        Operation::create(loc, name, types, operands, noAttributes, properties,
                          /*successors=*/{}, /*numRegions=*/0);
    block->getOperations().insert(point, op);
    return op;
  }

  MLIRContext *context;
  DictionaryAttr noAttributes;
  Block *block = nullptr;
  Block::iterator point;
  std::optional<RegisteredOperationName> readName, wireName, logicName,
      assignName, bpassignName;
  Block *proceduralBlock = nullptr;
  bool procedural = false;
  llvm::SmallDenseMap<Type, Type, 8> declTypes;
};
} // namespace

/// Makes every use of `value` (but those of `except`) a fresh read of `decl`,
/// placed right before its user. The builder's insertion point is kept.
static void replaceUsesWithReads(DirectBuilder &builder, Value value,
                                 Value decl, Location loc,
                                 Operation *except = nullptr) {
  if (value.use_empty())
    return;
  Block *savedBlock = builder.getBlock();
  Block::iterator savedPoint = builder.getPoint();
  for (OpOperand &use : llvm::make_early_inc_range(value.getUses())) {
    if (use.getOwner() == except)
      continue;
    builder.setInsertionPoint(use.getOwner());
    use.set(builder.read(loc, decl));
  }
  builder.setInsertionPoint(savedBlock, savedPoint);
}

static StringAttr joinName(MLIRContext *ctx, StringRef prefix, StringAttr name,
                           size_t index) {
  if (name && !name.getValue().empty())
    return StringAttr::get(ctx, prefix + name.getValue());
  return StringAttr::get(ctx, prefix + Twine(index));
}

//===----------------------------------------------------------------------===//
// Rewrites shared by the phases
//===----------------------------------------------------------------------===//

/// Gives every result of `op` a declaration holding it, and makes the users
/// read the declaration. Without `declareAtBlockStart` the text reads: op's
/// expression, the declaration, the assignment.
static void lowerUsersToTemporaryWire(Operation &op, DirectBuilder &builder,
                                      bool declareAtBlockStart = false) {
  Block *block = op.getBlock();
  bool procedural = builder.isProcedural(block);
  // Declarations at the block start go before the operation that is first
  // now, in the order they are made.
  Block::iterator blockStart = block->begin();
  Location loc = op.getLoc();

  // Each new operation is created where it stays: the declaration right
  // after `op` (or at the block start), then the read of an inout result,
  // then the assignment.
  auto spill = [&](Value result, StringAttr name) {
    Type type = result.getType();
    bool isInOut = false;
    if (auto inout = hw::type_dyn_cast<hw::InOutType>(type)) {
      type = inout.getElementType();
      isInOut = true;
    }
    builder.setInsertionPointAfter(&op);
    Value decl;
    if (declareAtBlockStart) {
      Block::iterator afterOp = builder.getPoint();
      builder.setInsertionPoint(block, blockStart);
      decl = builder.declaration(loc, type, name, procedural);
      builder.setInsertionPoint(block, afterOp);
    } else {
      decl = builder.declaration(loc, type, name, procedural);
      builder.setInsertionPointAfter(decl.getDefiningOp());
    }

    if (isInOut) {
      result.replaceAllUsesWith(decl);
      Value read = builder.read(loc, result);
      builder.assignment(loc, decl, read, procedural);
      return;
    }
    Operation *assign = builder.assignment(loc, decl, result, procedural);
    replaceUsesWithReads(builder, result, decl, loc, /*except=*/assign);
  };

  if (op.getNumResults() == 1) {
    StringAttr name = inferStructuralNameForTemporary(op.getResult(0));
    // Most temporaries carry no hint: look before naming the attribute.
    if (op.getDiscardableAttrDictionary().contains("sv.namehint"))
      op.removeDiscardableAttr("sv.namehint");
    spill(op.getResult(0), name);
    return;
  }
  for (Value result : op.getResults())
    spill(result, {});
}

static void lowerAlwaysInlineOperation(Operation *op,
                                       const LoweringOptions &options,
                                       DirectBuilder &builder,
                                       KindFactsCache &kinds);

/// Puts the always-inline operations feeding `op` next to it and names the
/// operands that cannot be inlined.
static void lowerAlwaysInlineOperands(Operation *op,
                                      const LoweringOptions &options,
                                      DirectBuilder &builder,
                                      KindFactsCache &kinds) {
  for (Value operand : op->getOperands()) {
    Operation *def = operand.getDefiningOp();
    if (!def)
      continue;
    KindFacts facts = kinds.get(*def);
    if (facts.alwaysInline)
      lowerAlwaysInlineOperation(def, options, builder, kinds);
    else if (facts.expression && !isExpressionEmittedInline(def, options))
      lowerUsersToTemporaryWire(*def, builder);
  }
}

/// Where a copy of an always-inline operation serving `use` goes: before the
/// user, or before the declaration an assignment directly follows, so that
/// the assignment can still fold into the declaration.
static Operation *getAlwaysInlinePlacement(OpOperand &use) {
  Operation *user = use.getOwner();
  if (isa<sv::BPAssignOp, sv::AssignOp>(user))
    if (Operation *decl = user->getOperand(0).getDefiningOp())
      if (decl->getNextNode() == user)
        return decl;
  return user;
}

/// Clones `op` right before each of its users (the last user gets `op`
/// itself).
static void lowerAlwaysInlineOperation(Operation *op,
                                       const LoweringOptions &options,
                                       DirectBuilder &builder,
                                       KindFactsCache &kinds) {
  while (getFirstUse(op) && !hasOneUseOverall(op)) {
    OpOperand &use = *getFirstUse(op);
    Operation *placement = getAlwaysInlinePlacement(use);
    OpBuilder cloneBuilder(placement);
    Operation *clone = cloneBuilder.clone(*op);
    use.set(clone->getResult(cast<OpResult>(use.get()).getResultNumber()));
    lowerAlwaysInlineOperands(clone, options, builder, kinds);
  }
  OpOperand *onlyUse = getFirstUse(op);
  if (!onlyUse)
    return;
  Operation *placement = getAlwaysInlinePlacement(*onlyUse);
  if (placement != op)
    op->moveBefore(placement);
  lowerAlwaysInlineOperands(op, options, builder, kinds);
}

/// When `op` feeds one continuous assignment of a module body and has other
/// users too, those users read the assigned declaration instead.
static bool reuseExistingInOut(Operation *op, const LoweringOptions &options,
                               DirectBuilder &builder, KindFactsCache &kinds) {
  if (isa<hw::ConstantOp>(op))
    return false;
  sv::AssignOp assign;
  unsigned numUses = 0;
  for (Value result : op->getResults())
    for (OpOperand &use : result.getUses()) {
      ++numUses;
      auto user = dyn_cast<sv::AssignOp>(use.getOwner());
      if (!user)
        continue;
      // Only a use as the assigned value counts; two such uses leave the
      // choice open.
      if (assign || use.getOperandNumber() != 1)
        return false;
      assign = user;
    }
  if (!assign || numUses < 2 || !isa<hw::HWModuleOp>(assign->getParentOp()))
    return false;

  Value dest = assign.getDest();
  for (Value result : op->getResults())
    for (OpOperand &use : llvm::make_early_inc_range(result.getUses())) {
      if (use.getOwner() == assign)
        continue;
      builder.setInsertionPoint(use.getOwner());
      use.set(builder.read(dest.getLoc(), dest));
    }
  if (Operation *destOp = dest.getDefiningOp(); destOp && isAlwaysInline(destOp))
    lowerAlwaysInlineOperation(destOp, options, builder, kinds);
  return true;
}

/// Moves a side-effect-free expression out of procedural code, as far out as
/// its operands allow. Returns true when it moved the operation.
static bool hoistNonSideEffectExpr(Operation *op) {
  if (isAlwaysInline(op) && !isa<sv::ReadInOutOp>(op) &&
      !hw::type_isa<hw::InOutType>(op->getResult(0).getType()))
    return false;

  Operation *top = findParentInNonProceduralRegion(op);
  bool blocked = false, stuck = false;
  for (Value operand : op->getOperands()) {
    if (auto arg = dyn_cast<BlockArgument>(operand)) {
      if (isa<hw::HWModuleOp>(arg.getOwner()->getParentOp()))
        continue;
      blocked = stuck = true;
      break;
    }
    Operation *def = operand.getDefiningOp();
    if (sv::isInProceduralRegion(def)) {
      blocked = true;
      stuck = def->getBlock() == op->getBlock();
      break;
    }
  }
  if (!blocked) {
    op->moveBefore(top);
    return true;
  }
  if (stuck)
    return false;
  op->moveBefore(op->getParentOp());
  return true;
}

/// Builds a balanced binary tree of `op`'s kind over `operands`; the new
/// operations go before `op` and into `newOps`.
static Value buildAssociativeTree(Operation &op, ArrayRef<Value> operands,
                                  SmallVectorImpl<Operation *> &newOps) {
  if (operands.size() == 1)
    return operands.front();
  Value lhs, rhs;
  if (operands.size() == 2) {
    lhs = operands[0];
    rhs = operands[1];
  } else {
    size_t half = operands.size() / 2;
    lhs = buildAssociativeTree(op, operands.take_front(half), newOps);
    rhs = buildAssociativeTree(op, operands.drop_front(half), newOps);
  }
  OpBuilder builder(&op);
  OperationState state(op.getLoc(), op.getName());
  state.addOperands({lhs, rhs});
  state.addTypes(op.getResult(0).getType());
  Operation *binary = builder.create(state);
  if (Attribute twoState = op.getAttr("twoState"))
    binary->setAttr("twoState", twoState);
  newOps.push_back(binary);
  return binary->getResult(0);
}

/// Replaces the operands of a variadic commutative operator by a binary tree
/// (a, b, c, d, e -> (a op b) op (c op (d op e))); the root keeps the name
/// hint.
static Value lowerFullyAssociativeOp(Operation &op, OperandRange operands,
                                     SmallVectorImpl<Operation *> &newOps) {
  StringAttr hint = getDiscardableStringAttr(&op, "sv.namehint");
  if (hint)
    op.removeDiscardableAttr("sv.namehint");
  SmallVector<Value> values(operands.begin(), operands.end());
  size_t firstNew = newOps.size();
  Value root = buildAssociativeTree(op, values, newOps);
  if (hint && newOps.size() > firstNew)
    newOps.back()->setAttr("sv.namehint", hint);
  return root;
}

/// x + c with a negative c reads better as x - (-c).
static hw::ConstantOp rewriteAddWithNegativeConstant(comb::AddOp add,
                                                     hw::ConstantOp constant) {
  ImplicitLocOpBuilder builder(add.getLoc(), add);
  APInt negated = -constant.getValue();
  auto negConstant = hw::ConstantOp::create(
      builder, constant.getType(),
      builder.getIntegerAttr(builder.getIntegerType(negated.getBitWidth()),
                             negated));
  auto sub = comb::SubOp::create(builder, add.getOperand(0), negConstant,
                                 add.getTwoState());
  add.replaceAllUsesWith(sub.getResult());
  add.erase();
  if (constant.use_empty())
    constant.erase();
  return negConstant;
}

/// Replaces an explode by one field extract per result.
static hw::StructExtractOp lowerStructExplodeOp(hw::StructExplodeOp explode) {
  ImplicitLocOpBuilder builder(explode.getLoc(), explode);
  auto structType = hw::type_cast<hw::StructType>(explode.getInput().getType());
  hw::StructExtractOp first;
  unsigned index = 0;
  for (auto [field, result] :
       llvm::zip(structType.getElements(), explode.getResults())) {
    (void)field;
    auto extract =
        hw::StructExtractOp::create(builder, explode.getInput(), index++);
    if (!first)
      first = extract;
    result.replaceAllUsesWith(extract.getResult());
  }
  explode.erase();
  return first;
}

//===----------------------------------------------------------------------===//
// Phase 2: hw.wire
//===----------------------------------------------------------------------===//

/// Turns every hw.wire of `block` into a declaration, an assignment and a
/// read. The declaration goes before the earliest user, the assignment after
/// the definition of the wire's input.
/// `found` holds the block's hw.wire operations in block order.
static void lowerHWWires(Block &block, bool procedural,
                         ArrayRef<hw::WireOp> found) {
  struct WireToLower {
    hw::WireOp wire;
    Block::iterator declPoint;
    Block::iterator assignPoint;
  };

  // All positions are found before anything moves, so that comparisons see
  // one stable order.
  SmallVector<WireToLower> wires;
  for (hw::WireOp wire : found) {
    Block::iterator assignPoint = block.begin();
    if (Operation *def = wire.getInput().getDefiningOp();
        def && def->getBlock() == &block)
      assignPoint = std::next(def->getIterator());
    Block::iterator declPoint = assignPoint;
    for (Operation *user : wire->getUsers()) {
      Operation *ancestor = block.findAncestorOpInBlock(*user);
      if (!ancestor)
        continue;
      if (declPoint == block.end() || ancestor->isBeforeInBlock(&*declPoint))
        declPoint = ancestor->getIterator();
    }
    wires.push_back({wire, declPoint, assignPoint});
  }

  ArrayRef<StringRef> inherentNames = hw::WireOp::getAttributeNames();
  for (WireToLower &entry : wires) {
    hw::WireOp wire = entry.wire;
    Location loc = wire.getLoc();
    OpBuilder builder(&block, entry.declPoint);
    Value decl = createDeclaration(builder, loc, wire.getType(),
                                   wire.getNameAttr(), procedural,
                                   wire.getInnerSymAttr());
    Operation *declOp = decl.getDefiningOp();
    for (NamedAttribute attr : wire->getAttrs()) {
      if (llvm::is_contained(inherentNames, attr.getName().getValue()))
        continue;
      if (declOp->getInherentAttr(attr.getName()).has_value())
        declOp->setInherentAttr(attr.getName(), attr.getValue());
      else
        declOp->setDiscardableAttr(attr.getName(), attr.getValue());
    }

    if (entry.assignPoint != entry.declPoint)
      builder.setInsertionPoint(&block, entry.assignPoint);
    else
      builder.setInsertionPointAfter(declOp);
    createAssignment(builder, loc, decl, wire.getInput(), procedural);

    builder.setInsertionPointAfter(declOp);
    auto read = sv::ReadInOutOp::create(builder, loc, decl);
    wire.getResult().replaceAllUsesWith(read.getResult());
  }
  for (WireToLower &entry : wires)
    entry.wire.erase();
}

//===----------------------------------------------------------------------===//
// Phase 3: instances and calls
//===----------------------------------------------------------------------===//

/// Gives instance results that are not used by exactly one output or
/// assignment a wire, and (with wireInstanceInputs) expression inputs too.
static void lowerInstanceResults(hw::HWInstanceLike instance,
                                 const LoweringOptions &options,
                                 DirectBuilder &builder) {
  Operation *op = instance.getOperation();
  auto module = op->getParentOfType<hw::HWModuleOp>();
  if (!module)
    return; // Nowhere to declare wires; the emitter reports such input.
  MLIRContext *ctx = op->getContext();
  Location loc = op->getLoc();
  Block *body = module.getBodyBlock();
  builder.setInsertionPoint(body, body->begin());
  std::string prefix = ("_" + instance.getInstanceName() + "_").str();

  for (OpResult result : op->getResults()) {
    if (result.use_empty() && !isZeroBitType(result.getType()))
      continue;
    if (result.hasOneUse()) {
      Operation *user = *result.user_begin();
      if (isa<hw::OutputOp>(user))
        continue;
      if (isa<sv::AssignOp>(user)) {
        user->moveAfter(op);
        continue;
      }
    }
    size_t index = result.getResultNumber();
    Value wire = builder.declaration(
        loc, result.getType(),
        joinName(ctx, prefix, instance.getOutputName(index), index),
        /*procedural=*/false);
    replaceUsesWithReads(builder, result, wire, loc);
    Operation *assign =
        builder.assignment(loc, wire, result, /*procedural=*/false);
    assign->moveAfter(op);
  }

  if (!options.wireInstanceInputs)
    return;
  for (OpOperand &operand : op->getOpOperands()) {
    Value value = operand.get();
    if (isa<BlockArgument>(value))
      continue;
    // An inout connection is a port binding, not a value: it cannot be
    // assigned to a wire.
    if (hw::type_isa<hw::InOutType>(value.getType()))
      continue;
    if (auto read = value.getDefiningOp<sv::ReadInOutOp>())
      if (isa_and_nonnull<sv::XMRRefOp, sv::XMROp, sv::LogicOp, sv::WireOp,
                          sv::RegOp>(read.getInput().getDefiningOp()))
        continue;
    size_t index = operand.getOperandNumber();
    Value wire = builder.declaration(
        loc, value.getType(),
        joinName(ctx, prefix, instance.getInputName(index), index),
        /*procedural=*/false);
    Value read = builder.read(loc, wire);
    Operation *assign =
        builder.assignment(loc, wire, value, /*procedural=*/false);
    read.getDefiningOp()->moveBefore(op);
    assign->moveBefore(op);
    operand.set(read);
  }
}

/// Gives call results a declaration unless each feeds exactly one
/// assignment, which then moves right after the call.
static void lowerCallResults(CallOpInterface call) {
  Operation *op = call.getOperation();
  auto module = op->getParentOfType<hw::HWModuleLike>();
  if (!module || module->getNumRegions() == 0 || module->getRegion(0).empty())
    return;
  auto callee = op->getAttrOfType<SymbolRefAttr>("callee");
  StringRef calleeName = callee ? callee.getRootReference().getValue() : "";
  bool procedural = sv::isInProceduralRegion(op);
  Location loc = op->getLoc();
  Block *body = &module->getRegion(0).front();
  DirectBuilder builder(op->getContext());

  for (OpResult result : op->getResults()) {
    if (result.hasOneUse() &&
        isa<sv::BPAssignOp, sv::AssignOp>(*result.user_begin())) {
      (*result.user_begin())->moveAfter(op);
      continue;
    }
    auto name = StringAttr::get(op->getContext(),
                                "_" + calleeName + "_" +
                                    Twine(result.getResultNumber()));
    builder.setInsertionPoint(body, body->begin());
    Value decl = builder.declaration(loc, result.getType(), name, procedural);
    replaceUsesWithReads(builder, result, decl, loc);
    Operation *assign = builder.assignment(loc, decl, result, procedural);
    assign->moveAfter(op);
  }
}

//===----------------------------------------------------------------------===//
// Phase 3: structs and arrays
//===----------------------------------------------------------------------===//

/// A struct constant becomes a struct_create of per-field constants.
static void lowerStructConstant(hw::AggregateConstantOp constant) {
  auto structType = hw::type_cast<hw::StructType>(constant.getType());
  ArrayAttr elements = constant.getFields();
  if (elements.size() != structType.getElements().size())
    return;
  // Check every element first so that a malformed constant is left whole.
  for (auto [field, element] :
       llvm::zip(structType.getElements(), elements.getValue()))
    if (!isa<ArrayAttr, IntegerAttr>(element))
      return;

  ImplicitLocOpBuilder builder(constant.getLoc(), constant);
  SmallVector<Value> values;
  for (auto [field, element] :
       llvm::zip(structType.getElements(), elements.getValue())) {
    if (auto array = dyn_cast<ArrayAttr>(element))
      values.push_back(
          hw::AggregateConstantOp::create(builder, field.type, array));
    else
      values.push_back(hw::ConstantOp::create(builder, field.type,
                                              cast<IntegerAttr>(element)));
  }
  auto create =
      hw::StructCreateOp::create(builder, constant.getType(), values);
  constant.replaceAllUsesWith(create.getResult());
  constant.erase();
}

/// A struct_create becomes a declaration assigned field by field.
static void lowerStructCreate(hw::StructCreateOp create, bool procedural) {
  ImplicitLocOpBuilder builder(create.getLoc(), create);
  auto structType = hw::type_cast<hw::StructType>(create.getType());
  Value decl = createDeclaration(builder, builder.getLoc(), create.getType(),
                                 {}, procedural);
  for (auto [field, value] :
       llvm::zip(structType.getElements(), create.getInput())) {
    auto fieldRef = sv::StructFieldInOutOp::create(builder, decl, field.name);
    createAssignment(builder, builder.getLoc(), fieldRef, value, procedural);
  }
  DirectBuilder readBuilder(create.getContext());
  replaceUsesWithReads(readBuilder, create.getResult(), decl, create.getLoc());
  create.erase();
}

/// An array_inject becomes a variable that gets the whole array and then the
/// injected element (inside an always_comb outside procedural code).
static void lowerArrayInject(hw::ArrayInjectOp inject, bool procedural) {
  ImplicitLocOpBuilder builder(inject.getLoc(), inject);
  Type type = inject.getType();
  Value decl = procedural
                   ? sv::LogicOp::create(builder, type).getResult()
                   : sv::RegOp::create(builder, type).getResult();
  DirectBuilder readBuilder(inject.getContext());
  replaceUsesWithReads(readBuilder, inject.getResult(), decl, inject.getLoc());

  auto fill = [&] {
    sv::BPAssignOp::create(builder, decl, inject.getInput());
    auto element =
        sv::ArrayIndexInOutOp::create(builder, decl, inject.getIndex());
    sv::BPAssignOp::create(builder, element, inject.getElement());
  };
  if (procedural) {
    fill();
  } else {
    auto always = sv::AlwaysCombOp::create(builder);
    OpBuilder::InsertionGuard guard(builder);
    builder.setInsertionPointToEnd(always.getBodyBlock());
    fill();
  }
  inject.erase();
}

/// With wireArrayIndices, an index gets a declaration marked "keep".
static void wireArrayIndex(Operation &op, bool procedural) {
  Value index = op.getOperand(1);
  Operation *decl = nullptr;
  if (auto read = index.getDefiningOp<sv::ReadInOutOp>())
    if (isa_and_nonnull<sv::WireOp, sv::LogicOp>(
            read.getInput().getDefiningOp()))
      decl = read.getInput().getDefiningOp();

  if (!decl) {
    ImplicitLocOpBuilder builder(op.getLoc(), &op);
    Value declValue = createDeclaration(
        builder, op.getLoc(), index.getType(),
        builder.getStringAttr("_GEN_ARRAY_IDX"), procedural);
    createAssignment(builder, op.getLoc(), declValue, index, procedural);
    op.setOperand(1, sv::ReadInOutOp::create(builder, declValue));
    decl = declValue.getDefiningOp();
  }
  sv::addSVAttributes(decl, sv::SVAttributeAttr::get(op.getContext(), "keep",
                                                     "\"true\"",
                                                     /*emitAsComment=*/false));
}

/// Whether `op` is a variadic commutative operator that may be split into a
/// tree of binary ones.
static bool isSplittableVariadic(Operation &op, bool commutative) {
  if (op.getNumOperands() == 2 || op.getNumOperands() == 0 ||
      op.getNumResults() != 1 || !commutative || op.getNumRegions() != 0 ||
      op.getNumSuccessors() != 0 || !isMemoryEffectFree(&op))
    return false;
  // Any attribute of the op's own (other than the two-state flag) could
  // change its meaning when split.
  return llvm::all_of(op.getAttrs(), [](NamedAttribute attr) {
    StringRef name = attr.getName().getValue();
    return name.contains('.') || name == "twoState";
  });
}

//===----------------------------------------------------------------------===//
// legalizeHWModule
//===----------------------------------------------------------------------===//

namespace {
/// Finds the operations of a block used before they are defined, for a walk
/// that visits the block in order, by asking each definition whether a user
/// was visited first. Until the walk's first rewrite the visited operations
/// are exactly those before the current one (ltl and debug operations
/// aside), so block order answers without recording every operation; from
/// then on the visited operations are recorded.
class EarlyUsesByOrder {
public:
  EarlyUsesByOrder(Block &block, const DialectKinds &dialects)
      : block(block), dialects(dialects) {}

  /// Visits `op`, next in the walk: whether a visited operation uses it.
  bool visit(Operation &op) {
    if (dialects.isSkipped(op))
      return false;
    bool usedBeforeDefinition = false;
    for (Value result : op.getResults()) {
      for (Operation *user : result.getUsers()) {
        Operation *ancestor = user->getBlock() == &block
                                  ? user
                                  : block.findAncestorOpInBlock(*user);
        if (!ancestor)
          continue;
        if (byOrder ? ancestor->isBeforeInBlock(&op) &&
                          !dialects.isSkipped(*ancestor)
                    : seen.contains(ancestor)) {
          usedBeforeDefinition = true;
          break;
        }
      }
      if (usedBeforeDefinition)
        break;
    }
    if (!byOrder)
      seen.insert(&op);
    // `op` is about to be rewritten.
    if (usedBeforeDefinition && byOrder) {
      for (Operation &visited :
           llvm::make_range(block.begin(), std::next(op.getIterator())))
        if (!dialects.isSkipped(visited))
          seen.insert(&visited);
      byOrder = false;
    }
    return usedBeforeDefinition;
  }

private:
  Block &block;
  DialectKinds dialects;
  bool byOrder = true;
  llvm::DenseSet<Operation *> seen;
};

/// Finds the operations of a block used before they are defined, for a walk
/// that visits the block in order, from the users' side: each visited
/// operation (with those nested in it) reads its operands, and an operand
/// whose definition in this block is not visited yet marks that definition
/// as used early. In a body too large for the cache this saves a miss or
/// two per use: the operands lie in the user's own storage, where the use
/// lists lead to users anywhere, and whether a value was visited is a bit
/// found by its address, so only definitions not visited yet (rare) are
/// touched. The walk's rewrites change only the uses of the operation being
/// rewritten, and what they create ahead of the walk's position is never
/// visited: the operands read on a visit stay the ones that count.
class EarlyUsesByOperands {
public:
  EarlyUsesByOperands(Block &block, const DialectKinds &dialects)
      : block(block), dialects(dialects) {
    for (BlockArgument argument : block.getArguments())
      visited.mark(argument);
  }

  /// Visits `op`, next in the walk: whether a visited operation uses it.
  /// Its results are marked first: a use by itself, or by an operation
  /// nested in it, is not early. An ltl or debug operation counts as no
  /// user, and its results are marked so that its users look nothing up.
  bool visit(Operation &op) {
    markResults(op);
    if (dialects.isSkipped(op))
      return false;
    bool usedBeforeDefinition = !usedEarly.empty() && usedEarly.contains(&op);
    noteOperands(op);
    // Regions nest as deep as the design: no recursion per level.
    if (op.getNumRegions() != 0)
      walkWithoutRecursion(&op, [&](Operation *nested) {
        if (nested == &op)
          return;
        markResults(*nested);
        noteOperands(*nested);
      });
    return usedBeforeDefinition;
  }

private:
  void markResults(Operation &op) {
    for (unsigned i = 0, e = op.getNumResults(); i != e; ++i)
      visited.mark(op.getResult(i));
  }

  void noteOperands(Operation &user) {
    for (OpOperand &operand : user.getOpOperands()) {
      Value value = operand.get();
      if (visited.isMarked(value))
        continue;
      Operation *def = value.getDefiningOp();
      if (def && def->getBlock() == &block)
        usedEarly.insert(def);
    }
  }

  Block &block;
  DialectKinds dialects;
  AddressMarks visited;
  llvm::SmallPtrSet<Operation *, 8> usedEarly;
};
} // namespace

/// Fixes `op`, used before its definition, for the walk of phase 4 whose
/// next operation is `next`: a declaration or a constant moves to the top
/// (a read with its declaration), anything else gets a temporary declared
/// there. Kept out of line: the walks rarely get here.
LLVM_ATTRIBUTE_NOINLINE static void fixEarlyUse(Operation &op, Block &block,
                                                Block::iterator &next,
                                                DirectBuilder &builder) {
  // Moving an operation to the top must not drag the walk with it.
  auto moveToStart = [&](Operation *moved) {
    if (next != block.end() && &*next == moved)
      ++next;
    moved->moveBefore(&block, block.begin());
  };
  if (isMovableDeclaration(&op) || isConstantLike(&op)) {
    moveToStart(&op);
    return;
  }
  if (auto read = dyn_cast<sv::ReadInOutOp>(op)) {
    Operation *decl = read.getInput().getDefiningOp();
    if (decl && decl->getBlock() == &block && isMovableDeclaration(decl)) {
      moveToStart(&op);
      if (next != block.end() && &*next == decl)
        ++next;
      decl->moveBefore(&op);
      return;
    }
  }
  lowerUsersToTemporaryWire(op, builder, /*declareAtBlockStart=*/true);
}

/// The walk of phase 4, with `finder` telling which operations are used
/// before their definition.
template <typename EarlyUseFinder>
static void fixUseBeforeDefinition(Block &block, EarlyUseFinder &finder,
                                   WalkAhead *walkAhead) {
  DirectBuilder builder(block.getParentOp()->getContext());
  Block::iterator next = block.begin();
  while (next != block.end()) {
    Operation &op = *next++;
    if (walkAhead)
      walkAhead->visit(&op);
    if (finder.visit(op))
      fixEarlyUse(op, block, next, builder);
  }
}

/// Phase 4 in a non-procedural block: every operation used before it is
/// defined moves up (declarations and constants) or gets a temporary.
static void fixUseBeforeDefinition(Block &block, size_t numOps,
                                   WalkAhead *walkAhead) {
  DialectKinds dialects(block.getParentOp()->getContext());
  // Block order needs a renumbering pass once the rewrites before this walk
  // moved anything, and the use lists lead to users anywhere in the body:
  // once the body outgrows the caches, both miss on nearly every operation,
  // and from about a thousand operations on the users' side takes less
  // time. In a smaller body, block order takes fewer instructions.
  constexpr size_t kMaxOpsByOrder = 1 << 10;
  if (numOps < kMaxOpsByOrder) {
    EarlyUsesByOrder finder(block, dialects);
    fixUseBeforeDefinition(block, finder, walkAhead);
  } else {
    EarlyUsesByOperands finder(block, dialects);
    fixUseBeforeDefinition(block, finder, walkAhead);
  }
}

LogicalResult ExportVerilog::legalizeHWModule(Block &block,
                                              const LoweringOptions &options,
                                              WalkAhead *walkAhead) {
  // Phase 1: nested blocks first, as deep as the regions nest. The same
  // walk finds this block's hw.wire operations for phase 2: nested
  // legalization neither moves nor erases them, and every wire it could
  // move out of a nested block was lowered there already.
  bool nestedFailed = false;
  SmallVector<hw::WireOp> hwWires;
  size_t numOps = 0;
  // Only a large body's walks that follow this one need its order.
  bool followsEarlierWalk = walkAhead && walkAhead->hasRecord();
  if (followsEarlierWalk)
    walkAhead->startWalk(/*record=*/walkAhead->getRecordSize() >=
                         WalkAhead::kMinOps);
  runWithSufficientStack([&] {
    for (Operation &op : block) {
      ++numOps;
      if (followsEarlierWalk) {
        walkAhead->visit(&op);
      } else if (walkAhead && numOps >= WalkAhead::kMinOps) {
        // Without an order from an earlier walk, this walk records one once
        // the body is large enough to need it.
        if (numOps == WalkAhead::kMinOps) {
          walkAhead->startWalk();
          for (Operation &before :
               llvm::make_range(block.begin(), op.getIterator()))
            walkAhead->visit(&before);
        }
        walkAhead->visit(&op);
      }
      if (auto wire = dyn_cast<hw::WireOp>(op)) {
        hwWires.push_back(wire);
        continue;
      }
      for (Region &region : op.getRegions())
        if (!region.empty() &&
            failed(legalizeHWModule(region.front(), options))) {
          nestedFailed = true;
          return;
        }
    }
  });
  if (nestedFailed)
    return failure();
  // A small body stays in the caches from here to the spill walk.
  if (numOps < WalkAhead::kMinOps)
    walkAhead = nullptr;

  bool procedural = isProceduralBlock(block);

  // Phase 2: hw.wire.
  if (!hwWires.empty())
    lowerHWWires(block, procedural, hwWires);

  // Phase 3: the main walk. The next operation is taken before the current
  // one is rewritten unless a rewrite says where to go on.
  AddressMarks handledAlwaysInline;
  DirectBuilder builder(block.getParentOp()->getContext());
  KindFactsCache kinds(block.getParentOp()->getContext());
  SmallVector<Operation *> debugOps;
  if (walkAhead)
    walkAhead->startWalk();
  Operation *next = block.empty() ? nullptr : &block.front();
  while (next) {
    // A rewrite may, in a graph region, move a later operation into another
    // block; the walk then starts over, which the rewrites tolerate.
    if (next->getBlock() != &block)
      next = &block.front();
    Operation &op = *next;
    next = op.getNextNode();
    if (walkAhead)
      walkAhead->visit(&op);

    KindFacts facts = kinds.get(op);
    DialectKinds::Kind dialect = facts.dialect;
    if (dialect == DialectKinds::Unsupported) {
      auto diag = op.emitError()
                  << "dialect \"" << op.getName().getDialectNamespace()
                  << "\" not supported for direct Verilog emission";
      diag.attachNote() << "ExportVerilog cannot emit this operation; it "
                           "needs to be lowered before running ExportVerilog";
      return failure();
    }
    if (dialect == DialectKinds::LTL)
      continue;
    if (dialect == DialectKinds::Debug) {
      debugOps.push_back(&op);
      continue;
    }

    if (facts.instanceLike)
      lowerInstanceResults(cast<hw::HWInstanceLike>(op), options, builder);
    if (facts.call)
      lowerCallResults(cast<CallOpInterface>(op));

    bool isExpression = facts.expression;

    if (procedural && options.hoistOutOfProceduralCode) {
      if (isa<sv::LogicOp, sv::RegOp>(op)) {
        op.moveBefore(findParentInNonProceduralRegion(&op));
        continue;
      }
      if (isExpression) {
        if (op.getNumResults() == 0 || isMemoryEffectFree(&op) ||
            (op.hasOneUse() && isa<sv::BPAssignOp>(*op.user_begin()))) {
          if (hoistNonSideEffectExpr(&op))
            continue;
        } else {
          // A side-effecting expression stays where it is and hands its
          // value over through a module-level register.
          Value result = op.getResult(0);
          OpBuilder builder(findParentInNonProceduralRegion(&op));
          auto reg = sv::RegOp::create(builder, op.getLoc(), result.getType());
          auto read = sv::ReadInOutOp::create(builder, op.getLoc(), reg);
          result.replaceAllUsesWith(read.getResult());
          builder.setInsertionPointAfter(&op);
          sv::BPAssignOp::create(builder, op.getLoc(), reg, result);
          continue;
        }
      }
    }

    if (facts.alwaysInline) {
      if (llvm::all_of(op.getResults(),
                       [](Value result) { return result.use_empty(); })) {
        op.erase();
        continue;
      }
      if (handledAlwaysInline.mark(&op))
        lowerAlwaysInlineOperation(&op, options, builder, kinds);
      continue;
    }

    if (options.assignStructsFieldByField) {
      if (auto constant = dyn_cast<hw::AggregateConstantOp>(op)) {
        if (hw::type_isa<hw::StructType>(constant.getType())) {
          lowerStructConstant(constant);
          continue;
        }
      }
      if (auto create = dyn_cast<hw::StructCreateOp>(op)) {
        lowerStructCreate(create, procedural);
        continue;
      }
    }

    if (auto inject = dyn_cast<hw::ArrayInjectOp>(op)) {
      lowerArrayInject(inject, procedural);
      continue;
    }

    // The indexed operation itself is still judged below: a slice that
    // feeds another select needs a name whatever its index is.
    if (options.wireArrayIndices &&
        isa<sv::IndexedPartSelectOp, sv::IndexedPartSelectInOutOp,
            sv::ArrayIndexInOutOp, hw::ArraySliceOp, hw::ArrayGetOp>(op))
      wireArrayIndex(op, procedural);

    // A named expression still goes through the rewrites below (splitting,
    // negative constants); only a hoisted one leaves this block's walk. An
    // explode never prints: it becomes extracts below, each judged on its
    // own, so it gets no temporaries of its own.
    if (isExpression && !isa<hw::StructExplodeOp>(op) &&
        !isExpressionEmittedInline(&op, options)) {
      if (!procedural) {
        if (!reuseExistingInOut(&op, options, builder, kinds))
          lowerUsersToTemporaryWire(op, builder);
      } else if (!options.hoistOutOfProceduralCode) {
        lowerUsersToTemporaryWire(op, builder);
      } else if (hoistNonSideEffectExpr(&op)) {
        if (!sv::isInProceduralRegion(&op))
          lowerUsersToTemporaryWire(op, builder);
        continue;
      }
    }

    if (isSplittableVariadic(op, facts.commutative)) {
      SmallVector<Operation *> newOps;
      Value root = lowerFullyAssociativeOp(op, op.getOperands(), newOps);
      op.getResult(0).replaceAllUsesWith(root);
      op.erase();
      if (!newOps.empty())
        next = newOps.front();
      continue;
    }

    if (auto add = dyn_cast<comb::AddOp>(op)) {
      if (add.getNumOperands() == 2)
        if (auto constant = add.getOperand(1).getDefiningOp<hw::ConstantOp>())
          if (constant.getValue().getBitWidth() != 0 &&
              constant.getValue().isNegative()) {
            next = rewriteAddWithNegativeConstant(add, constant);
            continue;
          }
    }
    if (auto explode = dyn_cast<hw::StructExplodeOp>(op)) {
      if (hw::StructExtractOp first = lowerStructExplodeOp(explode))
        next = first;
      continue;
    }
    if (!procedural && isExpression)
      (void)reuseExistingInOut(&op, options, builder, kinds);
  }

  // Phase 4: debug operations go last, but before a terminator.
  for (Operation *debugOp : debugOps) {
    Operation &last = block.back();
    if (&last != debugOp && last.mightHaveTrait<OpTrait::IsTerminator>())
      debugOp->moveBefore(&last);
    else
      debugOp->moveBefore(&block, block.end());
  }

  if (block.empty())
    return success();

  if (procedural) {
    // Procedural declarations gather at the top of the nearest block that
    // is not a procedural ifdef body, in their order.
    InsertionPoint point = findLogicOpInsertionPoint(&block.front());
    for (Operation &op : llvm::make_early_inc_range(block)) {
      if (!isa<sv::LogicOp>(op))
        continue;
      if (point.position != point.block->end() && &*point.position == &op) {
        ++point.position;
        continue;
      }
      op.moveBefore(point.block, point.position);
    }
    return success();
  }

  // The count from phase 1 leaves out the operations phase 3 made; it only
  // sizes the walk's record.
  if (walkAhead)
    walkAhead->startWalk();
  fixUseBeforeDefinition(block, numOps, walkAhead);
  return success();
}

//===----------------------------------------------------------------------===//
// Spilling heuristic
//===----------------------------------------------------------------------===//

EmittedExpressionState
EmittedExpressionStateManager::mergeOperandsStates(Operation *op) {
  EmittedExpressionState state;
  for (Value operand : op->getOperands())
    state.mergeState(getExpressionState(operand));
  return state;
}

/// Known operations: the sum of the operands, a leaf without operands.
static EmittedExpressionState
measureKnown(EmittedExpressionStateManager &manager, Operation *op) {
  if (op->getNumOperands() == 0)
    return EmittedExpressionState::getBaseState();
  return manager.mergeOperandsStates(op);
}

EmittedExpressionState
EmittedExpressionStateManager::visitUnhandledComb(Operation *op) {
  return measureKnown(*this, op);
}
EmittedExpressionState
EmittedExpressionStateManager::visitInvalidComb(Operation *op) {
  return dispatchTypeOpVisitor(op);
}
EmittedExpressionState
EmittedExpressionStateManager::visitUnhandledTypeOp(Operation *op) {
  return measureKnown(*this, op);
}
EmittedExpressionState
EmittedExpressionStateManager::visitInvalidTypeOp(Operation *op) {
  return dispatchSVVisitor(op);
}
EmittedExpressionState
EmittedExpressionStateManager::visitUnhandledSV(Operation *op) {
  return measureKnown(*this, op);
}
EmittedExpressionState
EmittedExpressionStateManager::visitInvalidSV(Operation *op) {
  op->emitOpError("unknown SV node");
  unknownNodeSeen = true;
  return EmittedExpressionState::getBaseState();
}

/// The values whose measures the measure of `value` needs.
static OperandRange getMeasuredOperands(Value value) {
  Operation *def = value.getDefiningOp();
  if (auto contract = dyn_cast<verif::ContractOp>(def)) {
    unsigned index = cast<OpResult>(value).getResultNumber();
    if (index >= contract->getNumOperands())
      return contract->getOperands().slice(0, 0);
    return contract->getOperands().slice(index, 1);
  }
  return def->getOperands();
}

namespace {
/// Whether the measuring visitors know an operation; those that do all
/// measure it the same way.
struct KnownKindVisitor
    : public comb::CombinationalVisitor<KnownKindVisitor, bool>,
      public hw::TypeOpVisitor<KnownKindVisitor, bool>,
      public sv::Visitor<KnownKindVisitor, bool> {
  bool visitUnhandledComb(Operation *) { return true; }
  bool visitInvalidComb(Operation *op) { return dispatchTypeOpVisitor(op); }
  bool visitUnhandledTypeOp(Operation *) { return true; }
  bool visitInvalidTypeOp(Operation *op) { return dispatchSVVisitor(op); }
  bool visitUnhandledSV(Operation *) { return true; }
  bool visitInvalidSV(Operation *) { return false; }
};
} // namespace

bool EmittedExpressionStateManager::isKnownKind(Operation *op) {
  // The visitors test one kind after another; most bodies use a few kinds.
  auto [it, isNew] = knownKinds.try_emplace(op->getName(), false);
  if (isNew)
    it->second = KnownKindVisitor().dispatchCombinationalVisitor(op);
  return it->second;
}

/// A known operation without operands measures 1 whenever it is asked, as
/// does a value still being measured: such values need no cache entry.
bool EmittedExpressionStateManager::isLeaf(Operation *def) {
  return def->getNumOperands() == 0 && !isa<verif::ContractOp>(def) &&
         isKnownKind(def);
}

/// An operand slot of a value that measures 1 without a cache entry.
static constexpr unsigned kCountsOne = ~0u;

// Entries of a large body are found by address; see `enter`.
static_assert(sizeof(mlir::detail::InlineOpResult) >= 16 &&
                  sizeof(mlir::detail::OutOfLineOpResult) >= 16,
              "results may lie closer than the grain of ResultNumbers");

EmittedExpressionStateManager::EmittedExpressionStateManager(
    const LoweringOptions &options)
    : options(options) {}

EmittedExpressionStateManager::~EmittedExpressionStateManager() = default;

std::pair<unsigned, bool> EmittedExpressionStateManager::enter(Value value) {
  // Entry numbers are kept one up, so that 0 means none.
  if (largeIndex) {
    uint32_t &entry = (*largeIndex)[value];
    if (entry != 0)
      return {entry - 1, false};
    entry = states.size() + 1;
    states.emplace_back();
    return {entry - 1, true};
  }
  auto [it, isNew] =
      stateIndex.try_emplace(value.getAsOpaquePointer(), states.size());
  unsigned index = it->second;
  if (isNew) {
    states.emplace_back();
    // Past this size, each lookup in the map is a cache miss, where nearby
    // values share the address table's chunks. A small body keeps the map:
    // the table's chunks would cost it more than they save.
    if (LLVM_UNLIKELY(stateIndex.size() > kMaxMappedEntries)) {
      largeIndex = std::make_unique<ResultNumbers>();
      for (auto [address, entry] : stateIndex)
        (*largeIndex)[Value::getFromOpaquePointer(address)] = entry + 1;
      llvm::DenseMap<const void *, unsigned>().swap(stateIndex);
    }
  }
  return {index, isNew};
}

EmittedExpressionState
EmittedExpressionStateManager::measure(Value value,
                                       ArrayRef<unsigned> operandSlots) {
  Operation *def = value.getDefiningOp();
  bool isContract = isa<verif::ContractOp>(def);
  // An unknown operation is reported by the visitors.
  if (!isContract && !isKnownKind(def))
    return dispatchCombinationalVisitor(def);
  // A contract prints as the value it forwards; another operation without
  // operands is a leaf.
  if (operandSlots.empty())
    return isContract ? EmittedExpressionState()
                      : EmittedExpressionState::getBaseState();
  EmittedExpressionState state;
  for (unsigned slot : operandSlots) {
    if (slot != kCountsOne && states[slot].measured)
      state.mergeState(states[slot].state);
    else
      state.mergeState(EmittedExpressionState::getBaseState());
  }
  return state;
}

EmittedExpressionState
EmittedExpressionStateManager::getExpressionState(Value value) {
  Operation *def = value.getDefiningOp();
  if (!def || isLeaf(def))
    return EmittedExpressionState::getBaseState();
  // One lookup finds the measure, a value being measured, or a new entry.
  auto [index, isNew] = enter(value);
  if (!isNew)
    return states[index].measured ? states[index].state
                                  : EmittedExpressionState::getBaseState();

  // Measure the operands bottom-up with an explicit stack, so that a deep
  // expression chain does not recurse once per level. An operand is
  // entered when it is first met, so that it is measured once, and reads as
  // 1 until then. Each value notes the entries of its operands when it is
  // expanded (in `slots`, a stack as well), so that measuring it looks
  // nothing up.
  struct Frame {
    Value value;
    unsigned index;
    unsigned firstSlot;
    bool expanded;
  };
  SmallVector<Frame> stack{{value, index, 0, false}};
  SmallVector<unsigned> slots;
  while (!stack.empty()) {
    Frame &frame = stack.back();
    if (!frame.expanded) {
      frame.expanded = true;
      frame.firstSlot = slots.size();
      Value expanding = frame.value;
      for (Value operand : getMeasuredOperands(expanding)) {
        Operation *operandDef = operand.getDefiningOp();
        if (!operandDef || isLeaf(operandDef)) {
          slots.push_back(kCountsOne);
          continue;
        }
        auto [operandIndex, operandIsNew] = enter(operand);
        slots.push_back(operandIndex);
        if (operandIsNew)
          stack.push_back({operand, operandIndex, 0, false});
      }
      continue;
    }
    Frame done = frame;
    stack.pop_back();
    EmittedExpressionState state =
        measure(done.value, ArrayRef<unsigned>(slots).drop_front(done.firstSlot));
    slots.truncate(done.firstSlot);
    states[done.index] = {state, /*measured=*/true};
  }
  return states[index].state;
}

bool EmittedExpressionStateManager::dispatchHeuristic(Operation &op) {
  if (!options.spillNamedExpressions)
    return false;
  StringAttr hint = getDiscardableStringAttr(&op, "sv.namehint");
  if (!hint)
    return false;
  if (!hint.getValue().empty() && hint.getValue().starts_with("_"))
    return getExpressionState(op.getResult(0)).termCount >=
           options.tempHintSpillSize;
  return true;
}

bool EmittedExpressionStateManager::shouldSpillWireBasedOnState(Operation &op) {
  if (op.getNumResults() == 0 ||
      hw::type_isa<hw::InOutType>(op.getResult(0).getType()))
    return false;
  if (isa<sv::ReadInOutOp, hw::ConstantOp>(op))
    return false;
  // Most expressions have one result, whose uses are found without going
  // through the range of all results.
  bool hasOneUse = op.getNumResults() == 1 ? op.getResult(0).hasOneUse()
                                           : op.hasOneUse();
  if (hasOneUse) {
    Operation *user = op.getNumResults() == 1
                          ? *op.getResult(0).user_begin()
                          : *op.user_begin();
    if (isa<hw::InstanceOp, sv::BPAssignOp, hw::OutputOp, sv::AssignOp>(user))
      return false;
    if (isa<hw::BitcastOp>(user) && user->hasOneUse() &&
        isa<sv::BPAssignOp, hw::OutputOp, sv::AssignOp>(*user->user_begin()))
      return false;
  }
  if (getExpressionState(op.getResult(0)).termCount >
      options.expressionSizeLimit)
    return true;
  return dispatchHeuristic(op);
}

//===----------------------------------------------------------------------===//
// prettifyAfterLegalization
//===----------------------------------------------------------------------===//

void ExportVerilog::prettifyAfterLegalization(
    Block &block, const LoweringOptions &options,
    EmittedExpressionStateManager &manager, WalkAhead *walkAhead) {
  if (isProceduralBlock(block))
    return;

  // Without bare declarations, the nested blocks are all the second walk
  // needs: the spill walk notes the operations holding them. Spilling only
  // adds operations without regions and never moves or erases one.
  bool moveDeclarations = options.keepDeclarationsBare;
  SmallVector<Operation *> withRegions;
  DirectBuilder builder(block.getParentOp()->getContext());
  if (walkAhead)
    walkAhead->startWalk();
  for (Operation &op : llvm::make_early_inc_range(block)) {
    if (walkAhead)
      walkAhead->visit(&op);
    if (!moveDeclarations && op.getNumRegions() != 0)
      withRegions.push_back(&op);
    // Without results nothing is spilled (assignments, most statements).
    if (op.getNumResults() == 0 || !isVerilogExpression(&op))
      continue;
    if (manager.shouldSpillWireBasedOnState(op))
      lowerUsersToTemporaryWire(op, builder);
    if (manager.sawUnknownNode())
      return;
  }

  if (!moveDeclarations) {
    for (Operation *op : withRegions)
      for (Region &region : op->getRegions())
        if (!region.empty())
          runWithSufficientStack([&] {
            prettifyAfterLegalization(region.front(), options, manager);
          });
    return;
  }

  if (block.empty())
    return;
  Operation *anchor = &block.front();
  for (Operation &op : llvm::make_early_inc_range(block)) {
    for (Region &region : op.getRegions())
      if (!region.empty())
        runWithSufficientStack([&] {
          prettifyAfterLegalization(region.front(), options, manager);
        });
    if (!options.keepDeclarationsBare || !isMovableDeclaration(&op))
      continue;
    if (&op == anchor)
      anchor = anchor->getNextNode();
    else
      op.moveBefore(anchor);
  }
}

//===----------------------------------------------------------------------===//
// prepareHWModule
//===----------------------------------------------------------------------===//

/// Gives an empty module a one-bit wire so that tools do not see an empty
/// body.
static void fixUpEmptyModule(hw::HWEmittableModuleLike module) {
  Block *body = &module->getRegion(0).front();
  auto output = dyn_cast<hw::OutputOp>(body->front());
  if (!output || output.getNumOperands() != 0)
    return;

  Location loc = module.getLoc();
  OpBuilder builder(output);
  auto one = hw::ConstantOp::create(builder, loc, builder.getI1Type(),
                                    builder.getBoolAttr(true));
  auto wire = sv::WireOp::create(builder, loc, builder.getI1Type());
  sv::setSVAttributes(
      wire, sv::SVAttributeAttr::get(
                builder.getContext(),
                "This wire is added to avoid emitting empty modules. See "
                "`fixUpEmptyModules` lowering option in ORVIX.",
                /*emitAsComment=*/true));
  sv::AssignOp::create(builder, loc, wire, one);
}

LogicalResult ExportVerilog::prepareHWModule(hw::HWEmittableModuleLike module,
                                             const LoweringOptions &options) {
  return prepareHWModule(module, options,
                         /*knownFreeOfZeroValuedLogic=*/false);
}

LogicalResult ExportVerilog::prepareHWModule(hw::HWEmittableModuleLike module,
                                             const LoweringOptions &options,
                                             bool knownFreeOfZeroValuedLogic,
                                             WalkAhead *walkAhead) {
  if (module->getNumRegions() == 0 || module->getRegion(0).empty())
    return success();

  if (!knownFreeOfZeroValuedLogic)
    (void)pruneZeroValuedLogic(module);

  Block &body = module->getRegion(0).front();
  if (options.fixUpEmptyModules && !body.empty())
    fixUpEmptyModule(module);

  // The spill walk records the order for the export's walks when the caller
  // keeps it, and follows the legalization's in a large body.
  WalkAhead localWalkAhead;
  WalkAhead *legalizationWalk = walkAhead ? walkAhead : &localWalkAhead;
  if (failed(legalizeHWModule(body, options, legalizationWalk)))
    return failure();

  EmittedExpressionStateManager manager(options);
  prettifyAfterLegalization(
      body, options, manager,
      walkAhead ? walkAhead
                : (localWalkAhead.hasRecord() ? &localWalkAhead : nullptr));
  // The error "unknown SV node" has been reported: stop before anything is
  // printed, as for any other preparation error.
  if (manager.sawUnknownNode())
    return failure();
  return success();
}

//===----------------------------------------------------------------------===//
// Pass
//===----------------------------------------------------------------------===//

namespace orvix {
#define GEN_PASS_DEF_PREPAREFOREMISSION
#include "orvix/ExportVerilog/Passes.h.inc"
} // namespace orvix

namespace {
struct PrepareForEmissionPass
    : public orvix::impl::PrepareForEmissionBase<PrepareForEmissionPass> {
  bool canScheduleOn(RegisteredOperationName opName) const override {
    return opName.hasInterface<hw::HWEmittableModuleLike>();
  }

  void runOnOperation() override {
    auto module = cast<hw::HWEmittableModuleLike>(getOperation());
    auto top = dyn_cast_or_null<ModuleOp>(module->getParentOp());
    LoweringOptions options = top ? LoweringOptions(top) : LoweringOptions();
    if (failed(prepareHWModule(module, options)))
      signalPassFailure();
  }
};
} // namespace

std::unique_ptr<Pass> orvix::createPrepareForEmission() {
  return std::make_unique<PrepareForEmissionPass>();
}

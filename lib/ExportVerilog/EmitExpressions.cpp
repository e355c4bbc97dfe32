//===- EmitExpressions.cpp - Expressions and inlining predicates ----------===//
//
// The predicates that decide whether an operation is an expression and
// whether it is printed inline, the names values are printed under, and the
// expression emitter: precedence- and sign-aware printing of combinational
// operators, constants and aggregate literals.
//
//===----------------------------------------------------------------------===//

#include "ExportVerilogInternals.h"

#include "orvix/Dialect/Comb/CombVisitors.h"
#include "orvix/Dialect/HW/HWVisitors.h"
#include "orvix/Dialect/LTL/LTLOps.h"
#include "orvix/Dialect/SV/SVAttributes.h"
#include "orvix/Dialect/SV/SVNames.h"
#include "orvix/Dialect/SV/SVVisitors.h"
#include "orvix/Dialect/Verif/VerifOps.h"

#include "llvm/ADT/TypeSwitch.h"
#include "llvm/Support/ProgramStack.h"

#include <atomic>
#include <optional>

using namespace mlir;
using namespace orvix;
using namespace orvix::ExportVerilog;
using namespace orvix::pretty;

/// The string attribute `name` of `op`: inherent when the op stores
/// properties, else discardable. Non-string attributes count as absent.
static StringAttr getStringAttr(Operation *op, StringRef name) {
  if (op->getPropertiesStorageSize())
    if (auto inherent = op->getInherentAttr(name))
      return dyn_cast_or_null<StringAttr>(*inherent);
  return getDiscardableStringAttr(op, name);
}

StringRef ExportVerilog::getSymOpName(Operation *op) {
  if (StringAttr name = getDiscardableStringAttr(op, "hw.verilogName"))
    return name.getValue();
  if (isa<hw::HWModuleOp, hw::HWModuleExternOp, hw::HWModuleGeneratedOp,
          sv::SVVerbatimModuleOp, sv::FuncOp, sv::InterfaceOp>(op))
    return hw::getVerilogModuleNameAttr(op).getValue();
  if (auto source = dyn_cast<sv::SVVerbatimSourceOp>(op))
    return source.getSymName();
  // Macros and types are named by their declared Verilog names.
  if (auto macro = dyn_cast<sv::MacroDeclOp>(op))
    return macro.getMacroIdentifier();
  if (auto typedecl = dyn_cast<hw::TypedeclOp>(op))
    return typedecl.getPreferredName();
  if (auto signal = dyn_cast<sv::InterfaceSignalOp>(op))
    return signal.getSymName();
  if (auto modport = dyn_cast<sv::InterfaceModportOp>(op))
    return modport.getSymName();
  for (StringRef attrName : {"name", "instanceName", "sv.namehint", "sym_name"})
    if (StringAttr attr = getStringAttr(op, attrName))
      return attr.getValue();
  return {};
}

namespace {
/// The kinds of operation outside the comb dialect that print as
/// expressions, looked up by TypeID: one hash probe instead of a chain of
/// comparisons, which matters for the many statements of a large body.
class ExpressionKinds {
public:
  ExpressionKinds() {
    // Most operations asked about are not in the set (declarations,
    // assignments, outputs): a sparse table ends their probes at once.
    kinds.reserve(256);
    add<hw::ConstantOp, hw::AggregateConstantOp, hw::BitcastOp,
        hw::ParamValueOp, hw::EnumConstantOp, hw::EnumCmpOp,
        hw::ArrayCreateOp, hw::ArrayConcatOp, hw::ArraySliceOp,
        hw::ArrayGetOp, hw::ArrayInjectOp, hw::StructCreateOp,
        hw::StructExtractOp, hw::StructInjectOp, hw::StructExplodeOp,
        hw::UnionCreateOp, hw::UnionExtractOp>();
    add<sv::ReadInOutOp, sv::ArrayIndexInOutOp, sv::IndexedPartSelectInOutOp,
        sv::IndexedPartSelectOp, sv::StructFieldInOutOp, sv::ConstantXOp,
        sv::ConstantZOp, sv::ConstantStrOp, sv::MacroRefExprOp,
        sv::MacroRefExprSEOp, sv::VerbatimExprOp, sv::VerbatimExprSEOp,
        sv::UnpackedArrayCreateOp, sv::UnpackedOpenArrayCastOp,
        sv::SFormatFOp, sv::ConcatStrOp, sv::XMROp, sv::XMRRefOp,
        sv::SystemFunctionOp, sv::SampledOp, sv::TimeOp, sv::STimeOp,
        sv::GetModportOp, sv::ReadInterfaceSignalOp>();
    add<verif::ContractOp>();
  }
  bool contains(OperationName name) const {
    return kinds.contains(name.getTypeID());
  }

private:
  // The fold over the comma operator inserts one TypeID for each operation class in the argument
  // list.
  template <typename... OpTys>
  void add() {
    (kinds.insert(TypeID::get<OpTys>()), ...);
  }
  llvm::DenseSet<TypeID> kinds;
};
} // namespace

/// The set of expression kinds once it is built; read without a guard by
/// the test below, which runs for nearly every operation.
static std::atomic<const ExpressionKinds *> expressionKinds{nullptr};

/// Builds the set on first use and answers for `name`. Out of line, so that
/// the test itself stays small: building the set takes a large frame.
LLVM_ATTRIBUTE_NOINLINE static bool isOtherExpressionKind(OperationName name) {
  static const ExpressionKinds kinds;
  expressionKinds.store(&kinds, std::memory_order_release);
  return kinds.contains(name);
}

bool ExportVerilog::isVerilogExpression(Operation *op) {
  // Every comb operation is an expression; the other kinds are those that
  // hw::isCombinational and sv::isExpression name, and a few more.
  // The dialect is compared by its TypeID, not by its namespace string:
  // this runs for every operation of a body, several times.
  if (isa_and_nonnull<comb::CombDialect>(op->getDialect()))
    return true;
  const ExpressionKinds *kinds =
      expressionKinds.load(std::memory_order_acquire);
  if (LLVM_UNLIKELY(!kinds))
    return isOtherExpressionKind(op->getName());
  return kinds->contains(op->getName());
}

// The two functions call each other: the public one checks the stack, this one looks at one level
// of the type and goes back through the public one for element types. The check is thus repeated
// at each nesting level.
static bool isZeroBitTypeOnThisStack(Type type);

bool ExportVerilog::isZeroBitType(Type type) {
  // Most declarations and ports are plain integers: no canonical type to
  // look up and no stack to check.
  if (auto intType = dyn_cast<IntegerType>(type))
    return intType.getWidth() == 0;
  // Nor for a wire or register of one.
  if (auto inout = dyn_cast<hw::InOutType>(type))
    if (auto intType = dyn_cast<IntegerType>(inout.getElementType()))
      return intType.getWidth() == 0;
  // Types nest as deep as their element types.
  return withSufficientStack([&] { return isZeroBitTypeOnThisStack(type); });
}

// The type is made canonical first, because the plain dyn_casts below match on the class of the
// type they are given.
static bool isZeroBitTypeOnThisStack(Type type) {
  type = hw::getCanonicalType(type);
  if (auto intType = dyn_cast<IntegerType>(type))
    return intType.getWidth() == 0;
  if (auto inout = dyn_cast<hw::InOutType>(type))
    return isZeroBitType(inout.getElementType());
  // The size is tested for being parametric before the element count is read, so the count is
  // asked for only when it is a number. An array of parametric size still has no bits if its
  // element has none.
  if (auto uarray = dyn_cast<hw::UnpackedArrayType>(type))
    return (!uarray.hasParametricSize() && uarray.getNumElements() == 0) ||
           isZeroBitType(uarray.getElementType());
  if (auto array = dyn_cast<hw::ArrayType>(type))
    return (!array.hasParametricSize() && array.getNumElements() == 0) ||
           isZeroBitType(array.getElementType());
  // A struct has no bits when all its fields have none, which includes a struct without fields.
  // With fields of type i0 and i4 it does have bits.
  if (auto structType = dyn_cast<hw::StructType>(type))
    return llvm::all_of(structType.getElements(),
                        [](auto &field) { return isZeroBitType(field.type); });
  if (auto enumType = dyn_cast<hw::EnumType>(type))
    return enumType.getFields().empty();
  if (auto unionType = dyn_cast<hw::UnionType>(type))
    return hw::getBitWidth(unionType) == 0;
  // Any other kind of type counts as having bits.
  return false;
}

/// An expression cheap enough to be duplicated at each of its uses.
static bool isDuplicatableExpression(Operation *op) {
  // Among operations without operands just the listed kinds may be repeated. A macro reference
  // with arguments does not enter this branch and ends at the final «return false».
  if (op->getNumOperands() == 0) {
    if (isa<hw::ConstantOp, sv::ConstantXOp, sv::ConstantZOp,
            sv::ConstantStrOp, sv::XMRRefOp, sv::MacroRefExprOp>(op))
      return true;
    // The limit of 32 characters is the one isExpressionUnableToInline uses, so a verbatim text
    // short enough to repeat is not refused there for its length.
    if (auto verbatim = dyn_cast<sv::VerbatimExprOp>(op))
      return verbatim.getFormatString().size() <= 32;
    return false;
  }
  // A select adds no more than a short suffix to the text of its input.
  if (isa<comb::ExtractOp, hw::StructExtractOp, hw::UnionExtractOp>(op))
    return true;
  // An array element may be repeated only when its index prints as something short: a block
  // argument, a constant, or a read of a port, wire or logic variable. An index such as «a + b»
  // makes the element a value to be stored once.
  if (auto get = dyn_cast<hw::ArrayGetOp>(op)) {
    Value index = get.getIndex();
    if (isa<BlockArgument>(index))
      return true;
    Operation *def = index.getDefiningOp();
    if (isa<hw::ConstantOp>(def))
      return true;
    if (auto read = dyn_cast<sv::ReadInOutOp>(def)) {
      Value input = read.getInput();
      return isa<BlockArgument>(input) ||
             isa_and_nonnull<sv::WireOp, sv::LogicOp>(input.getDefiningOp());
    }
  }
  return false;
}

/// Whether `use` is the first operand of `range`.
static bool isFirstOf(OpOperand &use, MutableOperandRange range) {
  // The size is tested first because an absent optional operand gives an empty range with no
  // element 0. Addresses of operands are compared, not values, since one value may fill several
  // operand positions of the same user.
  return range.size() != 0 && &use == &range[0];
}

/// Whether `use` is an event, clock or disable position.
static bool isEventOrClockUse(OpOperand &use) {
  // Each operand of these two operations counts as an event, whatever its position.
  Operation *user = use.getOwner();
  if (isa<sv::AlwaysOp, sv::AlwaysFFOp>(user))
    return true;
  // Operand 1 is the clock; operand 0 is ordinary expression text and may be inlined freely.
  if (isa<ltl::ClockOp>(user))
    return use.getOperandNumber() == 1;
  return TypeSwitch<Operation *, bool>(user)
      .Case<sv::AssertConcurrentOp, sv::AssumeConcurrentOp,
            sv::CoverConcurrentOp>(
          [&](auto op) { return isFirstOf(use, op.getClockMutable()); })
      .Case<sv::AssertPropertyOp, sv::AssumePropertyOp, sv::CoverPropertyOp>(
          [&](auto op) {
            // The property forms have a disable operand in addition to the clock, and both are
            // held to the same rule.
            return isFirstOf(use, op.getClockMutable()) ||
                   isFirstOf(use, op.getDisableMutable());
          })
      .Default([](Operation *) { return false; });
}

// Tells whether the text of an operation cannot stand where its users need it, however few users
// there are. isExpressionEmittedInline asks this last, after the case of a direct assignment has
// been accepted.
static bool isExpressionUnableToInline(Operation *op,
                                       const LoweringOptions &options) {
  // A bitcast that changes dimensions is decided here and skips the checks below. It stays inline
  // only when its one use is in a concatenation, where the operand counts as a plain run of bits.
  if (auto bitcast = dyn_cast<hw::BitcastOp>(op))
    if (!haveMatchingDims(bitcast.getInput().getType(),
                          bitcast.getResult().getType(), op->getLoc())) {
      return !(op->hasOneUse() &&
               isa<comb::ConcatOp, hw::ArrayConcatOp>(*op->user_begin()));
    }

  // These need a declared value to be assigned to. Used directly by an assignment or an output
  // they have already been accepted by the caller and do not get here.
  if (isa<hw::AggregateConstantOp, hw::ArrayInjectOp,
          sv::UnpackedArrayCreateOp, hw::StructCreateOp, hw::UnionCreateOp>(
          op))
    return true;
  // A verbatim text of 32 characters may still be inlined, one of 33 may not.
  if (auto verbatim = dyn_cast<sv::VerbatimExprOp>(op))
    if (verbatim.getFormatString().size() > 32)
      return true;

  // One unsuitable use is enough to refuse the operation, so the uses of all results are searched.
  for (Value result : op->getResults())
    for (OpOperand &use : result.getUses()) {
      Operation *user = use.getOwner();
      // Operand 0 is the value being selected from, and Verilog does not allow a select on an
      // arbitrary expression: «(a + b)[3]» is illegal. Only results that themselves print as a
      // name or a select may stay in that place. Index operands have other numbers and are not
      // restricted here.
      if (use.getOperandNumber() == 0 &&
          isa<comb::ExtractOp, hw::ArraySliceOp, hw::ArrayInjectOp,
              hw::ArrayGetOp, hw::StructInjectOp, hw::StructExtractOp,
              hw::UnionExtractOp, hw::StructExplodeOp,
              sv::IndexedPartSelectOp>(user) &&
          !isa<sv::ReadInOutOp, hw::ArrayGetOp, hw::StructExtractOp,
               hw::UnionExtractOp, sv::ReadInterfaceSignalOp>(op))
        return true;

      // Unless the option allows it, an event position accepts just a direct read of a wire or
      // reg. Anything else, for instance «a & b» used as a clock, needs a name of its own.
      if (!options.allowInlineEventExpressions && isEventOrClockUse(use)) {
        auto read = dyn_cast<sv::ReadInOutOp>(op);
        if (!read || !isa_and_nonnull<sv::WireOp, sv::RegOp>(
                         read.getInput().getDefiningOp()))
          return true;
      }
    }
  return false;
}

bool ExportVerilog::isExpressionEmittedInline(Operation *op,
                                              const LoweringOptions &options) {
  if (op->getNumResults() == 0 || op->getResult(0).use_empty())
    return true;

  // Only whether there is exactly one use matters: the walk stops at the
  // second, since each use sits in its user's memory.
  Operation *onlyUser = nullptr;
  bool severalUses = false;
  for (Value result : op->getResults()) {
    for (Operation *user : result.getUsers()) {
      if (onlyUser) {
        severalUses = true;
        break;
      }
      onlyUser = user;
    }
    if (severalUses)
      break;
  }
  if (!severalUses &&
      isa<sv::AssignOp, sv::PAssignOp, sv::BPAssignOp, hw::OutputOp>(onlyUser))
    return true;

  if (options.neverInlineMuxes && isa<comb::MuxOp>(op))
    return false;

  if (!op->getResult(0).hasOneUse() && !isDuplicatableExpression(op))
    return false;

  return !isExpressionUnableToInline(op, options);
}

StringRef orvix::getVerilogValueName(Value value) {
  if (Operation *op = value.getDefiningOp())
    return getSymOpName(op);
  auto arg = dyn_cast<BlockArgument>(value);
  if (!arg)
    return {};
  Operation *owner = arg.getOwner()->getParentOp();
  if (isa<sv::ForOp, sv::GenerateForOp>(owner)) {
    if (StringAttr name = getDiscardableStringAttr(owner, "hw.verilogName"))
      return name.getValue();
    return {};
  }
  auto module = dyn_cast<hw::HWModuleLike>(owner);
  if (!module)
    return {};
  hw::ModuleType type = module.getHWModuleType();
  size_t portId = type.getPortIdForInputId(arg.getArgNumber());
  SmallVector<Attribute> portAttrs = module.getAllPortAttrs();
  if (portId < portAttrs.size())
    if (auto dict = dyn_cast_or_null<DictionaryAttr>(portAttrs[portId]))
      if (auto name = dict.getAs<StringAttr>("hw.verilogName"))
        return name.getValue();
  return type.getPortName(portId);
}

StringAttr ExportVerilog::inferStructuralNameForTemporary(Value value) {
  MLIRContext *ctx = value.getContext();
  std::string candidate;

  if (auto arg = dyn_cast<BlockArgument>(value)) {
    auto module = dyn_cast<hw::HWModuleLike>(arg.getOwner()->getParentOp());
    if (!module)
      return {};
    size_t portId = module.getHWModuleType().getPortIdForInputId(
        arg.getArgNumber());
    candidate = module.getPort(portId).getVerilogName().str();
  } else {
    Operation *op = value.getDefiningOp();
    if (auto read = dyn_cast<sv::ReadInOutOp>(op))
      return inferStructuralNameForTemporary(read.getInput());
    if (isa<sv::WireOp, sv::LogicOp, sv::RegOp>(op)) {
      candidate = getSymOpName(op).str();
    } else if (StringAttr hint = getDiscardableStringAttr(op, "sv.namehint")) {
      return hint.getValue().empty() ? StringAttr() : hint;
    } else if (isa<sv::VerbatimExprOp, sv::VerbatimExprSEOp>(op)) {
      if (auto asmNames = dyn_cast<OpAsmOpInterface>(op))
        asmNames.getAsmResultNames([&](Value, StringRef name) {
          candidate = name.str();
        });
    } else if (auto extract = dyn_cast<comb::ExtractOp>(op)) {
      StringAttr inputName = inferStructuralNameForTemporary(extract.getInput());
      if (!inputName)
        return {};
      unsigned lo = extract.getLowBit();
      unsigned width = extract.getType().getIntOrFloatBitWidth();
      candidate = inputName.getValue().str() + "_";
      if (width == 1)
        candidate += std::to_string(lo);
      else
        candidate += std::to_string(lo + width - 1) + "to" + std::to_string(lo);
    } else {
      return {};
    }
  }

  if (candidate.empty())
    return {};
  if (candidate[0] != '_')
    candidate = "_" + candidate;
  return StringAttr::get(ctx, candidate);
}

//===----------------------------------------------------------------------===//
// ExprEmitter
//===----------------------------------------------------------------------===//

/// Appends `value` in decimal to `out`.
static void appendDecimal(SmallVectorImpl<char> &out, uint64_t value) {
  char digits[20];
  char *end = digits + sizeof(digits), *first = end;
  do {
    *--first = char('0' + value % 10);
    value /= 10;
  } while (value);
  out.append(first, end);
}

/// Appends `value` in upper-case hexadecimal, without leading zeros, to
/// `out`: what APInt::toString prints for an unsigned value in radix 16.
static void appendHex(SmallVectorImpl<char> &out, uint64_t value) {
  static constexpr char hexDigits[] = "0123456789ABCDEF";
  char digits[16];
  char *end = digits + sizeof(digits), *first = end;
  do {
    *--first = hexDigits[value & 0xf];
    value >>= 4;
  } while (value);
  out.append(first, end);
}

namespace {

/// Bits of the flags argument of `emitBinary`.
enum BinaryOpFlags : unsigned {
  /// Both operands are emitted as signed values.
  OperandsMustBeSigned = 1,
  /// Both operands are emitted as unsigned values.
  OperandsMustBeUnsigned = 2,
  /// The right operand is a self-determined unsigned value (a shift amount).
  RhsSelfDeterminedUnsigned = 4,
  /// The whole expression is wrapped in "$signed(...)".
  ForceSignedResult = 8,
};

using BufferedTokenStream =
    pretty::TokenStreamWithCallback<OpLocMap, LocMark, pretty::BufferingPP>;

/// Stack the caller of an expression may lend to the recursion before the
/// emitter moves on to stacks of its own, and the size of those stacks and
/// how much of each the recursion fills before moving on again. The
/// recursion follows the operand tree, so a tree hundreds of thousands of
/// operations deep walks through a handful of fresh stacks instead of
/// overflowing the caller's.
constexpr size_t kCallerStackBudget = 1u << 20;
// The sizes are 1 MiB for the caller's share, 64 MiB for a fresh stack and 60 MiB for its usable
// part. The remaining 4 MiB is headroom for the frames that run between two checks in emitSubExpr.
constexpr unsigned kSpareStackSize = 64u << 20;
constexpr size_t kSpareStackBudget = 60u << 20;

/// Prints one expression tree into a token buffer. Parentheses and sign
/// casts are decided after an operand's text exists, so they are recorded as
/// insertions in front of that text and merged in when the expression is
/// complete; only then are the tokens handed to the real printer.
class ExprEmitter
    : public EmitterBase,
      public comb::CombinationalVisitor<ExprEmitter, SubExprResult>,
      public hw::TypeOpVisitor<ExprEmitter, SubExprResult>,
      public sv::Visitor<ExprEmitter, SubExprResult> {
public:
  /// An emitter with its own buffer, flushed into the stream's printer at the
  /// end of each top-level expression.
  ExprEmitter(ModuleEmitter &emitter,
              SmallPtrSetImpl<Operation *> &emittedExprOps)
      : ExprEmitter(emitter, emittedExprOps, nullptr) {}

  /// An emitter appending to `outBuffer`, which the caller replays.
  ExprEmitter(ModuleEmitter &emitter,
              SmallPtrSetImpl<Operation *> &emittedExprOps,
              SmallVectorImpl<pretty::Token> &outBuffer)
      : ExprEmitter(emitter, emittedExprOps, &outBuffer) {}

  /// Prints `value` as a complete expression.
  void emitExpression(Value value, VerilogPrecedence loosestAllowed,
                      bool assignmentContext) {
    // In an assignment a signed result is wrapped in «$unsigned(...)»; elsewhere the sign is left
    // as it comes out. The context flag also permits assignment patterns.
    emitTopLevel(value, loosestAllowed,
                 assignmentContext ? MustBeUnsigned : AnySign,
                 assignmentContext);
  }

  /// Prints `value` in place of an operand placeholder of verbatim text.
  void emitSubstitution(Value value) {
    // The surrounding text is unknown, so whatever binds more loosely than a parenthesised
    // expression gets parentheses: «a + b» is substituted as «(a + b)».
    emitTopLevel(value, Parenthesized, MustBeUnsigned,
                 /*assignmentContext=*/false);
  }

private:
  // All constructors end here. A null «outBuffer» selects the emitter's own token vector, and
  // emitTopLevel later compares addresses to learn which of the two is in use.
  ExprEmitter(ModuleEmitter &emitter,
              SmallPtrSetImpl<Operation *> &emittedExprOps,
              SmallVectorImpl<pretty::Token> *outBuffer)
      : EmitterBase(emitter.state), emitter(emitter),
        emittedExprOps(emittedExprOps),
        tokens(outBuffer ? *outBuffer : ownTokens), buffer(tokens),
        ps(buffer, state.saver, state.options.trackOutputLocations),
        stackBase(llvm::getStackPointer()) {}

  void emitTopLevel(Value value, VerilogPrecedence loosestAllowed,
                    SubExprSignRequirement signReq, bool assignmentContext);

  // The visitor bases call back into the derived class, and the visit methods are private.
  friend class comb::CombinationalVisitor<ExprEmitter, SubExprResult>;
  friend class hw::TypeOpVisitor<ExprEmitter, SubExprResult>;
  friend class sv::Visitor<ExprEmitter, SubExprResult>;

  //===--------------------------------------------------------------------===//
  // Core
  //===--------------------------------------------------------------------===//

  /// Prints `exp` as an operand that must bind at least as tightly as
  /// `loosestAllowed` and has the sign `signReq`.
  SubExprResult emitSubExpr(Value exp, VerilogPrecedence loosestAllowed,
                            SubExprSignRequirement signReq = AnySign,
                            bool selfDeterminedUnsigned = false,
                            bool assignmentContext = false);
  SubExprResult emitSubExprOnThisStack(Value exp,
                                       VerilogPrecedence loosestAllowed,
                                       SubExprSignRequirement signReq,
                                       bool selfDeterminedUnsigned,
                                       bool assignmentContext);
  SubExprResult dispatch(Operation *op);

  /// A fill box around one operand at `loosestAllowed`.
  void emitSubExprIBox2(Value value,
                        VerilogPrecedence loosestAllowed = Loosest) {
    ps << PP::fillBox2;
    emitSubExpr(value, loosestAllowed);
    ps << PP::endBox;
  }

  /// `opText` is the operator followed by the space after it ("+ ").
  SubExprResult emitBinary(Operation *op, VerilogPrecedence level,
                           const char *opText, unsigned flags = 0);
  SubExprResult emitUnary(Operation *op, const char *opText,
                          bool forceUnsigned = false);

  /// A braced list: `open` pushes the opening text, then the elements in a
  /// consistent box, each printed by `emitElement`, separated by ",".
  template <typename Range, typename OpenFn, typename ElementFn,
            typename CloseFn>
  void emitBracedList(Range &&elements, OpenFn &&open, ElementFn &&emitElement,
                      CloseFn &&close) {
    open();
    ps << PP::consistentBox0;
    bool first = true;
    for (auto &&element : elements) {
      if (!first)
        ps << "," << PP::breakSpace;
      first = false;
      emitElement(element);
    }
    // The closing text is pushed inside the consistent box and the opening text outside it. An
    // empty range prints just the two.
    close();
    ps << PP::endBox;
  }
  /// The value form: "{" a, b "}".
  void emitBracedList(ValueRange values) {
    emitBracedList(
        values, [&] { ps << "{"; },
        [&](Value value) { emitSubExprIBox2(value); }, [&] { ps << "}"; });
  }

  /// " (* ... *)" after an operand, for the operations that print their SV
  /// attributes inside expressions.
  void emitSVAttributes(Operation *op);
  /// Reports SV attributes on an operation that cannot print them.
  void rejectSVAttributes(Operation *op);

  /// Records "(" (or "$signed(", "$unsigned(") and a fill box to go in front
  /// of the token at `index`.
  void insertOpenAt(size_t index, const char *openText);
  /// Merges the recorded insertions into the buffer.
  void applyInsertions();

  //===--------------------------------------------------------------------===//
  // Combinational operators
  //===--------------------------------------------------------------------===//

  using comb::CombinationalVisitor<ExprEmitter, SubExprResult>::visitComb;

  SubExprResult visitComb(comb::AddOp op) {
    return emitBinary(op, AdditiveOps, "+ ");
  }
  SubExprResult visitComb(comb::SubOp op) {
    return emitBinary(op, AdditiveOps, "- ");
  }
  SubExprResult visitComb(comb::MulOp op) {
    return emitBinary(op, MultiplicativeOps, "* ");
  }
  SubExprResult visitComb(comb::DivUOp op) {
    return emitBinary(op, MultiplicativeOps, "/ ", OperandsMustBeUnsigned);
  }
  SubExprResult visitComb(comb::DivSOp op) {
    return emitBinary(op, MultiplicativeOps, "/ ",
                      OperandsMustBeSigned | ForceSignedResult);
  }
  SubExprResult visitComb(comb::ModUOp op) {
    return emitBinary(op, MultiplicativeOps, "% ", OperandsMustBeUnsigned);
  }
  SubExprResult visitComb(comb::ModSOp op) {
    return emitBinary(op, MultiplicativeOps, "% ",
                      OperandsMustBeSigned | ForceSignedResult);
  }
  SubExprResult visitComb(comb::ShlOp op) {
    return emitBinary(op, ShiftOps, "<< ", RhsSelfDeterminedUnsigned);
  }
  SubExprResult visitComb(comb::ShrUOp op) {
    return emitBinary(op, ShiftOps, ">> ", RhsSelfDeterminedUnsigned);
  }
  SubExprResult visitComb(comb::ShrSOp op) {
    return emitBinary(op, ShiftOps, ">>> ",
                      OperandsMustBeSigned | RhsSelfDeterminedUnsigned |
                          ForceSignedResult);
  }
  SubExprResult visitComb(comb::AndOp op) {
    return emitBinary(op, BitwiseAnd, "& ");
  }
  SubExprResult visitComb(comb::OrOp op) {
    return emitBinary(op, BitwiseOr, "| ");
  }
  SubExprResult visitComb(comb::XorOp op) {
    if (op.isBinaryNot())
      return emitUnary(op, "~");
    return emitBinary(op, BitwiseXor, "^ ");
  }
  SubExprResult visitComb(comb::ICmpOp op);
  SubExprResult visitComb(comb::ParityOp op) {
    return emitUnary(op, "^", /*forceUnsigned=*/true);
  }
  SubExprResult visitComb(comb::ConcatOp op) {
    emitBracedList(op.getOperands());
    return {Primary, Unsigned};
  }
  SubExprResult visitComb(comb::ReplicateOp op);
  SubExprResult visitComb(comb::ExtractOp op);
  SubExprResult visitComb(comb::MuxOp op);
  SubExprResult visitComb(comb::ReverseOp op);

  // An operation that is not a comb one is passed to the hw visitor, whose own fallback passes it
  // to the sv visitor. Only visitInvalidSV ends the chain with an error.
  SubExprResult visitInvalidComb(Operation *op) {
    return dispatchTypeOpVisitor(op);
  }
  SubExprResult visitUnhandledComb(Operation *op) {
    return visitUnhandledExpr(op);
  }

  //===--------------------------------------------------------------------===//
  // Constants and aggregate literals
  //===--------------------------------------------------------------------===//

  using hw::TypeOpVisitor<ExprEmitter, SubExprResult>::visitTypeOp;

  SubExprResult visitTypeOp(hw::ConstantOp op);
  SubExprResult visitTypeOp(hw::AggregateConstantOp op);

  SubExprResult printConstantScalar(const APInt &value);
  void printConstantAggregate(Attribute attr, Type type, Operation *op);
  void printConstantArray(ArrayAttr elements, Type elementType, bool asPattern,
                          Operation *op);
  void printConstantStruct(ArrayRef<hw::detail::FieldInfo> fields,
                           ArrayAttr values, bool asPattern, Operation *op);
  SubExprResult printStructCreate(
      ArrayRef<hw::detail::FieldInfo> fields,
      llvm::function_ref<void(const hw::detail::FieldInfo &, unsigned)>
          fieldPrinter,
      bool asPattern, Operation *op);
  InFlightDiagnostic emitAssignmentPatternContextError(Operation *op);

  //===--------------------------------------------------------------------===//
  // Aggregate, inout and SV expression operations
  //===--------------------------------------------------------------------===//

  SubExprResult visitTypeOp(hw::EnumCmpOp op) {
    return emitBinary(op, EqualityOps, "== ");
  }
  SubExprResult visitTypeOp(hw::ArraySliceOp op);
  SubExprResult visitTypeOp(hw::ArrayCreateOp op);
  SubExprResult visitTypeOp(hw::ArrayConcatOp op) {
    rejectSVAttributes(op);
    emitBracedList(op.getInputs());
    return {Primary, Unsigned};
  }
  SubExprResult visitTypeOp(hw::ArrayGetOp op);
  SubExprResult visitTypeOp(hw::StructCreateOp op);
  SubExprResult visitTypeOp(hw::StructExtractOp op);
  SubExprResult visitTypeOp(hw::StructInjectOp op);
  SubExprResult visitTypeOp(hw::UnionCreateOp op);
  SubExprResult visitTypeOp(hw::UnionExtractOp op);
  SubExprResult visitTypeOp(hw::BitcastOp op);
  SubExprResult visitTypeOp(hw::ParamValueOp op);
  SubExprResult visitTypeOp(hw::EnumConstantOp op);

  /// The legalized Verilog name of a struct field.
  PPExtString fieldName(StringAttr name) {
    return PPExtString(
        emitter.structFieldNames.getRenamedFieldName(name).getValue());
  }

  SubExprResult visitInvalidTypeOp(Operation *op) {
    return dispatchSVVisitor(op);
  }
  SubExprResult visitUnhandledTypeOp(Operation *op) {
    return visitUnhandledExpr(op);
  }

  using sv::Visitor<ExprEmitter, SubExprResult>::visitSV;

  // A read has no text of its own: the wire or variable is printed, and its precedence and sign
  // are handed on unchanged.
  SubExprResult visitSV(sv::ReadInOutOp op) {
    SubExprResult result = emitSubExpr(op.getInput(), Loosest);
    emitSVAttributes(op);
    return result;
  }

  SubExprResult visitSV(sv::ArrayIndexInOutOp op);
  SubExprResult visitSV(sv::VerbatimExprOp op) {
    return visitVerbatimExprOp(op, op.getSymbols());
  }
  SubExprResult visitSV(sv::VerbatimExprSEOp op) {
    return visitVerbatimExprOp(op, op.getSymbols());
  }
  // The inout form asks for an input that can directly take a suffix, and its result can take
  // another. The value form below prints the input at «Loosest» and returns the input's own
  // precedence.
  SubExprResult visitSV(sv::IndexedPartSelectInOutOp op) {
    return emitIndexedPartSelect(op, op.getInput(), Parenthesized,
                                 op.getBase(), op.getDecrement(),
                                 op.getWidth());
  }
  SubExprResult visitSV(sv::IndexedPartSelectOp op) {
    return emitIndexedPartSelect(op, op.getInput(), Loosest, op.getBase(),
                                 op.getDecrement(), op.getWidth());
  }
  SubExprResult visitSV(sv::StructFieldInOutOp op);
  SubExprResult visitSV(sv::ConstantXOp op) {
    return emitUnknownConstant(op, "'bx");
  }
  SubExprResult visitSV(sv::ConstantZOp op) {
    return emitUnknownConstant(op, "'bz");
  }
  SubExprResult visitSV(sv::ConstantStrOp op) {
    rejectSVAttributes(op);
    emitQuotedString(op.getStr());
    return {Primary, Unsigned};
  }
  SubExprResult visitSV(sv::MacroRefExprOp op) { return emitMacroRef(op); }
  SubExprResult visitSV(sv::MacroRefExprSEOp op) { return emitMacroRef(op); }
  SubExprResult visitSV(sv::UnpackedArrayCreateOp op);
  SubExprResult visitSV(sv::UnpackedOpenArrayCastOp op) {
    return emitSubExpr(op.getInput(), Loosest);
  }
  SubExprResult visitSV(sv::SFormatFOp op);
  SubExprResult visitSV(sv::ConcatStrOp op) {
    rejectSVAttributes(op);
    emitBracedList(op.getInputs());
    return {Primary, Unsigned};
  }
  SubExprResult visitSV(sv::XMROp op);
  SubExprResult visitSV(sv::XMRRefOp op);
  // The declaration is looked up through the shared symbol cache so that the member prints under
  // its Verilog name, not under its symbol.
  SubExprResult visitSV(sv::GetModportOp op) {
    return emitInterfaceMember(op, op.getIface(), op.getField(),
                               op.getReferencedDecl(&state.symbolCache));
  }
  SubExprResult visitSV(sv::ReadInterfaceSignalOp op) {
    return emitInterfaceMember(op, op.getIface(), op.getSignalName(),
                               op.getReferencedDecl(&state.symbolCache));
  }
  SubExprResult visitSV(sv::SystemFunctionOp op);
  SubExprResult visitSV(sv::SampledOp op) {
    rejectSVAttributes(op);
    ps << "$sampled(";
    SubExprResult result = emitSubExpr(op.getExpression(), Loosest);
    ps << ")";
    return result;
  }
  SubExprResult visitSV(sv::TimeOp op) {
    rejectSVAttributes(op);
    ps << "$time";
    return {Primary, Unsigned};
  }
  SubExprResult visitSV(sv::STimeOp op) {
    rejectSVAttributes(op);
    ps << "$stime";
    return {Primary, Unsigned};
  }

  /// Verbatim text whose "{{N}}" placeholders name operands (printed as
  /// operands at `Loosest`) or `symbols`.
  SubExprResult visitVerbatimExprOp(Operation *op, ArrayAttr symbols);
  SubExprResult emitIndexedPartSelect(Operation *op, Value input,
                                      VerilogPrecedence inputPrecedence,
                                      Value base, bool decrement,
                                      uint64_t width);
  /// "instance.member", the member under the name its interface gives it.
  SubExprResult emitInterfaceMember(Operation *op, Value interface,
                                    StringRef memberSymbol, Operation *member);
  /// "<width>'bx" or "<width>'bz".
  SubExprResult emitUnknownConstant(Operation *op, const char *suffix);
  /// `text` in double quotes with C-style escapes, as one token.
  void emitQuotedString(StringRef text);
  template <typename MacroRefOp>
  SubExprResult emitMacroRef(MacroRefOp op);

  // Placeholder text is printed after the error so that emission goes on and further errors can be
  // found. It is reported as a primary to keep wrappers away from it.
  SubExprResult visitInvalidSV(Operation *op) {
    emitOpError(op, "unknown SV node");
    ps << "<<unsupported expr: " << PPExtString(op->getName().getStringRef())
       << ">>";
    return {Primary, Unsigned};
  }
  SubExprResult visitUnhandledSV(Operation *op) {
    return visitUnhandledExpr(op);
  }

  /// An operation without a Verilog expression form.
  SubExprResult visitUnhandledExpr(Operation *op);

  //===--------------------------------------------------------------------===//
  // State
  //===--------------------------------------------------------------------===//

  /// A wrapper opening to be placed in front of the buffered token `index`.
  struct Insertion {
    // Counts tokens of the buffer as it is before any merging. Indices stay valid because
    // insertions are held back until the expression is complete.
    size_t index;
    // Kept as a pointer until applyInsertions runs, so it has to outlive the expression. The
    // callers pass string literals.
    const char *openText;
  };

  ModuleEmitter &emitter;
  // Belongs to the caller. Operations printed inside an expression are added to it.
  SmallPtrSetImpl<Operation *> &emittedExprOps;
  // The order of the next four members matters: members are initialized as declared, «tokens» may
  // refer to «ownTokens», «buffer» is built on «tokens» and «ps» on «buffer».
  SmallVector<pretty::Token, 3> ownTokens;
  SmallVectorImpl<pretty::Token> &tokens;
  pretty::BufferingPP buffer;
  /// Hides the base's stream over the real printer: everything this emitter
  /// prints goes into the buffer.
  BufferedTokenStream ps;
  SmallVector<Insertion, 4> insertions;

  /// The sign requirement of the operation being visited; read by the
  /// constant printers.
  SubExprSignRequirement currentSignRequirement = AnySign;
  /// Whether the operation being visited stands directly in an
  /// assignment-like context, where assignment patterns are legal.
  bool inAssignmentContext = false;
  /// How many `emitExpression` calls of this emitter are running.
  unsigned expressionDepth = 0;

  /// Where the stack in use started and how much of it the recursion may
  /// fill before it moves to a fresh one.
  uintptr_t stackBase;
  size_t stackBudget = kCallerStackBudget;
};

} // namespace

//===----------------------------------------------------------------------===//
// Core
//===----------------------------------------------------------------------===//

void ExprEmitter::emitTopLevel(Value value, VerilogPrecedence loosestAllowed,
                               SubExprSignRequirement signReq,
                               bool assignmentContext) {
  // Macro arguments start nested calls of this function on the same emitter. Only the outermost
  // call measures the stack from its own position; doing so in a nested call would forget the part
  // already used.
  if (expressionDepth++ == 0) {
    stackBase = llvm::getStackPointer();
    stackBudget = kCallerStackBudget;
  }
  ps << PP::fillBox0;
  emitSubExpr(value, loosestAllowed, signReq,
              /*selfDeterminedUnsigned=*/false, assignmentContext);
  ps << PP::endBox;
  // A nested call stops here, because its tokens lie in the middle of a buffer whose recorded
  // indices must not shift yet.
  if (--expressionDepth != 0)
    return;
  applyInsertions();
  // With a buffer of the caller's the tokens are left in place for later replay; the emitter's own
  // buffer goes to the real printer now.
  if (&tokens == &ownTokens)
    buffer.flush(state.pp);
}

void ExprEmitter::insertOpenAt(size_t index, const char *openText) {
  insertions.push_back({index, openText});
}

// Builds a second token list by walking the buffer once, placing before each token the openings
// recorded for its index, and then copies the result back.
void ExprEmitter::applyInsertions() {
  if (insertions.empty())
    return;
  // Wrappers are recorded innermost first; of those in front of the same
  // token the one recorded last encloses the others and goes first.
  std::stable_sort(insertions.begin(), insertions.end(),
                   [](const Insertion &a, const Insertion &b) {
                     // Comparing the index alone lets the stable sort keep the recording order
                     // within one index, which insertUpTo relies on.
                     return a.index < b.index;
                   });
  SmallVector<pretty::Token> merged;
  // Room for an opening text and a box token for each insertion.
  merged.reserve(tokens.size() + 2 * insertions.size());
  size_t next = 0;
  // Handles all insertions of one index and moves «next» behind them. The group is walked
  // backwards: if «(» and then «$signed(» were recorded for index 0, the second is pushed first
  // and the text begins «$signed((».
  auto insertUpTo = [&](size_t index) {
    size_t groupEnd = next;
    while (groupEnd != insertions.size() && insertions[groupEnd].index == index)
      ++groupEnd;
    for (size_t i = groupEnd; i != next; --i) {
      merged.push_back(pretty::Token::text(insertions[i - 1].openText));
      // Each opening also starts a box, matching the endBox that «wrap» printed along with the
      // closing parenthesis. Leaving it out would unbalance the boxes.
      addTokensForPP(PP::fillBox0,
                     [&](pretty::Token token) { merged.push_back(token); });
    }
    next = groupEnd;
  };
  for (size_t i = 0, e = tokens.size(); i != e; ++i) {
    insertUpTo(i);
    merged.push_back(tokens[i]);
  }
  // Covers an insertion recorded at the very end of the buffer, which the loop does not reach.
  insertUpTo(tokens.size());
  assert(next == insertions.size() && "insertion past the end of the buffer");
  // The contents are replaced and not the vector, since «tokens» may refer to a buffer of the
  // caller's.
  tokens.assign(merged.begin(), merged.end());
  insertions.clear();
}

SubExprResult ExprEmitter::emitSubExpr(Value exp,
                                       VerilogPrecedence loosestAllowed,
                                       SubExprSignRequirement signReq,
                                       bool selfDeterminedUnsigned,
                                       bool assignmentContext) {
  // Compares the current stack pointer with the place where this stack began. The distance is
  // taken without regard to sign, so it does not matter in which direction the stack grows.
  uintptr_t sp = llvm::getStackPointer();
  uintptr_t used = sp < stackBase ? stackBase - sp : sp - stackBase;
  if (used < stackBudget)
    return emitSubExprOnThisStack(exp, loosestAllowed, signReq,
                                  selfDeterminedUnsigned, assignmentContext);

  // Deep operand trees continue on a fresh stack; the text is the same.
  std::optional<SubExprResult> result;
  // The callback overwrites both fields with values of the fresh stack. They are put back below
  // because the code after it runs on the old stack again, where a distance from the other stack's
  // base would be meaningless.
  uintptr_t savedBase = stackBase;
  size_t savedBudget = stackBudget;
  llvm::runOnNewStack(kSpareStackSize, [&] {
    // Has to be taken inside the callback, which is where the stack pointer lies on the new stack.
    // If the recursion fills this one too, the same steps start another.
    stackBase = llvm::getStackPointer();
    stackBudget = kSpareStackBudget;
    result = emitSubExprOnThisStack(exp, loosestAllowed, signReq,
                                    selfDeterminedUnsigned, assignmentContext);
  });
  stackBase = savedBase;
  stackBudget = savedBudget;
  return *result;
}

/// A zero-extension «{0, x}» whose only user is `value`'s position.
static Value peelZeroExtension(Value value) {
  // A concatenation with further uses is left alone.
  if (!value.hasOneUse())
    return value;
  auto concat = value.getDefiningOp<comb::ConcatOp>();
  // The first operand of a concatenation holds the high bits, so exactly two operands with a
  // constant zero in front make a zero-extension. «{4'h0, b}» as a shift amount becomes «b», as in
  // «a << b».
  if (!concat || concat.getNumOperands() != 2)
    return value;
  auto zero = concat.getOperand(0).getDefiningOp<hw::ConstantOp>();
  if (!zero || !zero.getValue().isZero())
    return value;
  return concat.getOperand(1);
}

SubExprResult ExprEmitter::emitSubExprOnThisStack(
    Value exp, VerilogPrecedence loosestAllowed,
    SubExprSignRequirement signReq, bool selfDeterminedUnsigned,
    bool assignmentContext) {
  // The defining operation is looked up once: this runs for every operand.
  Operation *op = exp.getDefiningOp();
  // A contract forwards its inputs unchanged.
  if (auto contract = dyn_cast_or_null<verif::ContractOp>(op))
    return emitSubExpr(
        contract.getForwardedInput(cast<OpResult>(exp).getResultNumber()),
        loosestAllowed, signReq, selfDeterminedUnsigned, assignmentContext);

  // A self-determined unsigned position zero-extends by itself.
  if (selfDeterminedUnsigned) {
    Value peeled = peelZeroExtension(exp);
    if (peeled != exp) {
      exp = peeled;
      op = exp.getDefiningOp();
    }
  }

  if (!op || !isVerilogExpression(op)) {
    StringRef name = op ? getSymOpName(op) : getVerilogValueName(exp);
    if (signReq == MustBeSigned) {
      ps << "$signed(" << PPExtString(name) << ")";
      return {Primary, Signed};
    }
    ps << PPExtString(name);
    return {Primary, Unsigned};
  }

  size_t start = tokens.size();
  ps.addCallback({op, true});
  currentSignRequirement = signReq;

  bool castOpen = state.options.castArithmeticToResultWidth &&
                  isa<comb::AddOp, comb::SubOp, comb::MulOp>(op) &&
                  isa<IntegerType>(op->getResult(0).getType());
  if (castOpen) {
    ps.addAsString(op->getResult(0).getType().getIntOrFloatBitWidth());
    ps << "'(" << PP::fillBox0;
  }

  bool savedAssignmentContext = inAssignmentContext;
  inAssignmentContext = assignmentContext;
  SubExprResult result = dispatch(op);

  auto wrap = [&](const char *openText) {
    insertOpenAt(start, openText);
    ps << PP::endBox << ")";
  };
  if (signReq == MustBeSigned && result.sign == Unsigned) {
    wrap("$signed(");
    result = {Parenthesized, Signed};
  } else if (signReq == MustBeUnsigned && result.sign == Signed) {
    wrap("$unsigned(");
    result = {Parenthesized, Unsigned};
  } else if (result.precedence > loosestAllowed) {
    wrap("(");
    result.precedence = Parenthesized;
  }

  if (castOpen)
    ps << PP::endBox << ")";

  emittedExprOps.insert(op);
  inAssignmentContext = savedAssignmentContext;
  ps.addCallback({op, false});
  return result;
}

SubExprResult ExprEmitter::dispatch(Operation *op) {
  // Reads and constants are the commonest operands outside comb; they skip
  // the comb cases (and the hw ones) that would be tried first.
  if (auto read = dyn_cast<sv::ReadInOutOp>(op))
    return visitSV(read);
  if (auto constant = dyn_cast<hw::ConstantOp>(op))
    return visitTypeOp(constant);
  // comb first; its fallback tries hw, whose fallback tries sv.
  return dispatchCombinationalVisitor(op);
}

void ExprEmitter::emitSVAttributes(Operation *op) {
  ArrayAttr attrs = lookupSVAttributes(op);
  if (!attrs || attrs.empty())
    return;
  ps << " ";
  emitSVAttributesImpl(ps, attrs, /*mayBreak=*/true, *this, op);
}

void ExprEmitter::rejectSVAttributes(Operation *op) {
  if (hasAnySVAttributes(op))
    emitError(op, "SV attributes emission is unimplemented for the op");
}

SubExprResult ExprEmitter::emitBinary(Operation *op, VerilogPrecedence level,
                                      const char *opText, unsigned flags) {
  rejectSVAttributes(op);
  if (flags & ForceSignedResult)
    ps << "$signed(" << PP::fillBox0;

  SubExprSignRequirement operandReq = AnySign;
  if (flags & OperandsMustBeSigned)
    operandReq = MustBeSigned;
  else if (flags & OperandsMustBeUnsigned)
    operandReq = MustBeUnsigned;

  SubExprResult lhs = emitSubExpr(
      op->getOperand(0),
      getBinaryOperandPrecedence(level, /*isLeftOperand=*/true, false),
      operandReq);

  // A comparison keeps its operator on the line of its left operand.
  ps << (isa<comb::ICmpOp, hw::EnumCmpOp>(op) ? PP::hardSpace
                                               : PP::breakSpace);
  // The operator text ends in its space: one token for both.
  ps << PPExtString(opText);

  // A right operand keeps its parentheses unless it is the same associative
  // operator: «a * (b / c)» must not print as «a * b / c».
  Operation *rhsOp = op->getOperand(1).getDefiningOp();
  bool sameAssociativeOperator =
      rhsOp && rhsOp->getName() == op->getName() &&
      isa<comb::AddOp, comb::MulOp, comb::AndOp, comb::OrOp, comb::XorOp>(op);
  VerilogPrecedence rhsLevel = getBinaryOperandPrecedence(
      level, /*isLeftOperand=*/false, sameAssociativeOperator);

  bool rhsSelfDetermined = flags & RhsSelfDeterminedUnsigned;
  SubExprResult rhs =
      emitSubExpr(op->getOperand(1), rhsLevel,
                  rhsSelfDetermined ? AnySign : operandReq, rhsSelfDetermined);

  if (flags & ForceSignedResult) {
    ps << PP::endBox << ")";
    return {Parenthesized, Signed};
  }
  bool anyUnsigned = lhs.sign == Unsigned || rhs.sign == Unsigned;
  return {level, anyUnsigned ? Unsigned : Signed};
}

SubExprResult ExprEmitter::emitUnary(Operation *op, const char *opText,
                                     bool forceUnsigned) {
  // Used for «~» and for reductions. It prints operand 0 alone, so a comparison or xor routed here
  // loses its constant operand from the text.
  rejectSVAttributes(op);
  ps << PPExtString(opText);
  // An operand that binds more loosely is wrapped, as in «~(a + b)».
  SubExprResult operand = emitSubExpr(op->getOperand(0), Parenthesized);
  // Reductions are parenthesised inside any other operator: «a & (&b)».
  VerilogPrecedence precedence = isa<comb::ICmpOp>(op) ? Loosest : UnaryOps;
  return {precedence, forceUnsigned ? Unsigned : operand.sign};
}

// Reports the operation and leaves a marker in the text, so that emission can go on to the end of
// the module.
SubExprResult ExprEmitter::visitUnhandledExpr(Operation *op) {
  emitOpError(op, "cannot emit this expression to Verilog");
  ps << "<<unsupported expr: " << PPExtString(op->getName().getStringRef())
     << ">>";
  return {Primary, Unsigned};
}

//===----------------------------------------------------------------------===//
// Combinational operators
//===----------------------------------------------------------------------===//

SubExprResult ExprEmitter::visitComb(comb::ICmpOp op) {
  if (op.isEqualAllOnes())
    return emitUnary(op, "&", /*forceUnsigned=*/true);
  if (op.isNotEqualZero())
    return emitUnary(op, "|", /*forceUnsigned=*/true);

  struct PredicateForm {
    const char *text;
    VerilogPrecedence level;
    unsigned flags;
  };
  // Indexed by the predicate's number. Equality binds more loosely than the
  // relational operators, so «(a == b) < c» keeps its parentheses.
  static const PredicateForm forms[] = {
      {"== ", EqualityOps, 0},
      {"!= ", EqualityOps, 0},
      {"< ", RelationalOps, OperandsMustBeSigned},
      {"<= ", RelationalOps, OperandsMustBeSigned},
      {"> ", RelationalOps, OperandsMustBeSigned},
      {">= ", RelationalOps, OperandsMustBeSigned},
      {"< ", RelationalOps, OperandsMustBeUnsigned},
      {"<= ", RelationalOps, OperandsMustBeUnsigned},
      {"> ", RelationalOps, OperandsMustBeUnsigned},
      {">= ", RelationalOps, OperandsMustBeUnsigned},
      {"=== ", EqualityOps, 0},
      {"!== ", EqualityOps, 0},
      {"==? ", EqualityOps, 0},
      {"!=? ", EqualityOps, 0},
  };
  auto index = static_cast<size_t>(op.getPredicate());
  assert(index < std::size(forms) && "unknown comparison predicate");
  const PredicateForm &form = forms[index];
  SubExprResult result = emitBinary(op, form.level, form.text, form.flags);
  result.sign = Unsigned;
  return result;
}

SubExprResult ExprEmitter::visitComb(comb::ReplicateOp op) {
  // A single-use concatenation lends its operands: «{3{a, b}}».
  SmallVector<Value, 4> elements;
  auto concat = op.getInput().getDefiningOp<comb::ConcatOp>();
  if (concat && op.getInput().hasOneUse())
    elements.append(concat.getOperands().begin(), concat.getOperands().end());
  else
    elements.push_back(op.getInput());

  SmallString<16> open("{");
  appendDecimal(open, op.getMultiple());
  open.push_back('{');
  ps << StringRef(open) << PP::consistentBox0;
  bool first = true;
  for (Value element : elements) {
    if (!first)
      ps << "," << PP::breakSpace;
    first = false;
    emitSubExprIBox2(element);
  }
  ps << "}}" << PP::endBox;
  if (concat && op.getInput().hasOneUse())
    emittedExprOps.insert(concat);
  return {Primary, Unsigned};
}

SubExprResult ExprEmitter::visitComb(comb::ExtractOp op) {
  rejectSVAttributes(op);
  unsigned lo = op.getLowBit();
  unsigned width = op.getType().getWidth();
  unsigned hi = lo + width - 1;

  SubExprResult input = emitSubExpr(op.getInput(), Loosest);
  if (lo == 0 && op.getInput().getType().getWidth() == width)
    return input;

  // "[hi:lo]" as one text.
  SmallString<24> select("[");
  appendDecimal(select, hi);
  if (hi != lo) {
    select.push_back(':');
    appendDecimal(select, lo);
  }
  select.push_back(']');
  ps << StringRef(select);
  return {UnaryOps, Unsigned};
}

SubExprResult ExprEmitter::visitComb(comb::MuxOp op) {
  // A broken conditional puts «? a» and «: b» on lines of their own.
  auto armBreak = pretty::Token::brk(1, 2);
  ps << PP::consistentBox0 << PP::fillBox0;
  // The condition may be anything up to a logical operator; a conditional in this place gets
  // parentheses.
  emitSubExpr(op.getCond(), LogicalOps);
  ps << PP::endBox << armBreak << "?";
  emitSVAttributes(op);
  ps << " " << PP::fillBox0;
  SubExprResult trueValue = emitSubExpr(op.getTrueValue(), LogicalOps);
  ps << PP::endBox << armBreak << ": " << PP::fillBox0;
  // The conditional operator groups to the right, so a mux in the false arm chains as «a ? b : c ?
  // d : e». In the true arm, printed at «LogicalOps», it is parenthesised.
  SubExprResult falseValue = emitSubExpr(op.getFalseValue(), Ternary);
  ps << PP::endBox << PP::endBox;
  // As in Verilog, one unsigned arm makes the whole conditional unsigned.
  bool bothSigned = trueValue.sign == Signed && falseValue.sign == Signed;
  return {Ternary, bothSigned ? Signed : Unsigned};
}

SubExprResult ExprEmitter::visitComb(comb::ReverseOp op) {
  rejectSVAttributes(op);
  // The streaming operator with its default slice of one bit reverses the bit order.
  ps << "{<<{";
  emitSubExpr(op.getInput(), Loosest);
  ps << "}}";
  return {Primary, Unsigned};
}

//===----------------------------------------------------------------------===//
// Constants and aggregate literals
//===----------------------------------------------------------------------===//

SubExprResult ExprEmitter::visitTypeOp(hw::ConstantOp op) {
  rejectSVAttributes(op);
  const APInt &value = op.getValue();
  // Verilog has no literal of width zero, so one that reaches this point is an error, and a marker
  // stands in for the text.
  if (value.getBitWidth() == 0) {
    emitOpError(op, "will not emit zero width constants in the general case");
    ps << "<<unsupported zero width constant: "
       << PPExtString(op->getName().getStringRef()) << ">>";
    return {UnaryOps, Unsigned};
  }
  return printConstantScalar(value);
}

SubExprResult ExprEmitter::printConstantScalar(const APInt &value) {
  bool isSigned = currentSignRequirement == MustBeSigned;
  bool negate = isSigned && value.isNegative() && !value.isMinSignedValue();
  // "-8'sh5" is built whole and pushed as one text.
  SmallString<40> text;
  if (negate)
    text.push_back('-');
  appendDecimal(text, value.getBitWidth());
  text.append(isSigned ? StringRef("'sh") : StringRef("'h"));
  // Most constants fit a word: their digits need no APInt arithmetic.
  unsigned width = value.getBitWidth();
  if (width <= 64) {
    uint64_t bits = value.getZExtValue();
    if (negate)
      bits = (0 - bits) & (~uint64_t(0) >> (64 - width));
    appendHex(text, bits);
  } else {
    (negate ? -value : value)
        .toString(text, /*Radix=*/16, /*Signed=*/false,
                  /*formatAsCLiteral=*/false, /*UpperCase=*/true);
  }
  ps << StringRef(text);
  return {UnaryOps, isSigned ? Signed : Unsigned};
}

SubExprResult ExprEmitter::visitTypeOp(hw::AggregateConstantOp op) {
  rejectSVAttributes(op);
  printConstantAggregate(op.getFields(), op.getType(), op);
  return {Primary, Unsigned};
}

// Walks the attribute and the type side by side and calls itself for each element or field. The
// assignment context of the whole constant holds at every depth, since no operand is visited on
// the way.
void ExprEmitter::printConstantAggregate(Attribute attr, Type type,
                                         Operation *op) {
  if (auto array = hw::type_dyn_cast<hw::ArrayType>(type))
    return printConstantArray(dyn_cast<ArrayAttr>(attr),
                              array.getElementType(), inAssignmentContext, op);
  if (auto array = hw::type_dyn_cast<hw::UnpackedArrayType>(type)) {
    // An unpacked array has no form as a concatenation, so the pattern is printed in any case and
    // an error is added when the place does not allow one.
    if (!inAssignmentContext)
      emitAssignmentPatternContextError(op);
    return printConstantArray(dyn_cast<ArrayAttr>(attr),
                              array.getElementType(), /*asPattern=*/true, op);
  }
  if (auto structType = hw::type_dyn_cast<hw::StructType>(type))
    return printConstantStruct(structType.getElements(),
                               dyn_cast<ArrayAttr>(attr), inAssignmentContext,
                               op);
  if (auto intType = hw::type_dyn_cast<IntegerType>(type))
    if (auto value = dyn_cast<IntegerAttr>(attr)) {
      printConstantScalar(value.getValue());
      return;
    }
  // Reached by a type without a literal form, and also by an integer type whose attribute is not
  // an integer.
  emitOpError(op, "contains constant of type ")
      << type << " which cannot be emitted as Verilog";
}

void ExprEmitter::printConstantArray(ArrayAttr elements, Type elementType,
                                     bool asPattern, Operation *op) {
  // Null when the attribute was not an array attribute; the cast in printConstantAggregate leaves
  // the test to this function.
  if (!elements) {
    emitOpError(op, "contains a malformed array constant");
    return;
  }
  emitBracedList(
      elements, [&] { ps << (asPattern ? "'{" : "{"); },
      [&](Attribute element) {
        printConstantAggregate(element, elementType, op);
      },
      [&] { ps << "}"; });
}

void ExprEmitter::printConstantStruct(ArrayRef<hw::detail::FieldInfo> fields,
                                      ArrayAttr values, bool asPattern,
                                      Operation *op) {
  if (!values) {
    emitOpError(op, "contains a malformed struct constant");
    return;
  }
  // Fields without bits have no declaration to assign to and are left out. Walking two lists with
  // zip stops at the shorter one.
  SmallVector<std::pair<hw::detail::FieldInfo, Attribute>, 8> printed;
  for (auto [field, value] : llvm::zip(fields, values))
    if (!isZeroBitType(field.type))
      printed.push_back({field, value});

  emitBracedList(
      printed, [&] { ps << (asPattern ? "'{" : "{"); },
      [&](const std::pair<hw::detail::FieldInfo, Attribute> &entry) {
        ps << PP::fillBox2;
        // A pattern names its fields, while a concatenation depends on their order. With fields x
        // = 1 and y = 2 of 4 bits each, the forms are «'{x: 4'h1, y: 4'h2}» and «{4'h1, 4'h2}».
        if (asPattern)
          ps << fieldName(entry.first.name) << ":" << PP::breakSpace;
        printConstantAggregate(entry.second, entry.first.type, op);
        ps << PP::endBox;
      },
      [&] { ps << "}"; });
}

SubExprResult ExprEmitter::printStructCreate(
    ArrayRef<hw::detail::FieldInfo> fields,
    llvm::function_ref<void(const hw::detail::FieldInfo &, unsigned)>
        fieldPrinter,
    bool asPattern, Operation *op) {
  if (asPattern && !inAssignmentContext)
    emitAssignmentPatternContextError(op);

  // Holds the original field numbers, so skipping a zero-width field does not shift the others.
  // With fields of type i0 and i4 the list is {1}, and the printer is called with index 1, the
  // matching operand number.
  SmallVector<unsigned, 8> printed;
  for (auto [index, field] : llvm::enumerate(fields))
    if (!isZeroBitType(field.type))
      printed.push_back(index);

  emitBracedList(
      printed, [&] { ps << (asPattern ? "'{" : "{"); },
      [&](unsigned index) {
        const hw::detail::FieldInfo &field = fields[index];
        ps << PP::fillBox2;
        if (asPattern)
          ps << fieldName(field.name) << ":" << PP::breakSpace;
        fieldPrinter(field, index);
        ps << PP::endBox;
      },
      [&] { ps << "}"; });
  return {Parenthesized, Unsigned};
}

InFlightDiagnostic
ExprEmitter::emitAssignmentPatternContextError(Operation *op) {
  auto diag = emitOpError(op, "must be printed as assignment pattern, but is "
                              "not printed within an assignment-like context");
  diag.attachNote() << "this is likely a bug in PrepareForEmission, which is "
                       "supposed to spill such expressions";
  return diag;
}

//===----------------------------------------------------------------------===//
// Aggregate operations
//===----------------------------------------------------------------------===//

SubExprResult ExprEmitter::visitTypeOp(hw::ArraySliceOp op) {
  rejectSVAttributes(op);
  SubExprResult input = emitSubExpr(op.getInput(), Parenthesized);
  ps << "[";
  emitSubExpr(op.getLowIndex(), Loosest);
  ps << " +: ";
  // The width after «+:» counts elements, not bits, because the select is on an array.
  ps.addAsString(hw::type_cast<hw::ArrayType>(op.getType()).getNumElements());
  ps << "]";
  return {Parenthesized, input.sign};
}

SubExprResult ExprEmitter::visitTypeOp(hw::ArrayCreateOp op) {
  rejectSVAttributes(op);
  // An array of equal elements prints its element once, as in «{4{x}}», so that text is not
  // repeated for each input.
  if (Value uniform = op.getUniformElement()) {
    ps << "{";
    ps.addAsString(op.getInputs().size());
    ps << "{";
    emitSubExpr(uniform, Loosest);
    ps << "}}";
    return {UnaryOps, Unsigned};
  }
  emitBracedList(
      op.getInputs(), [&] { ps << "{"; },
      [&](Value element) {
        // Each element gets braces of its own, giving «{{a}, {b}}»; a braced operand is sized by
        // itself.
        ps << "{" << PP::fillBox2;
        emitSubExpr(element, Loosest);
        ps << PP::endBox << "}";
      },
      [&] { ps << "}"; });
  return {UnaryOps, Unsigned};
}

SubExprResult ExprEmitter::visitTypeOp(hw::ArrayGetOp op) {
  emitSubExpr(op.getInput(), Parenthesized);
  ps << "[";
  // An index without bits belongs to an array with a single element and has no text of its own, so
  // a literal zero selects that element.
  if (isZeroBitType(op.getIndex().getType()))
    ps << "/*Zero width*/ 1'b0";
  else
    emitSubExpr(op.getIndex(), Loosest);
  ps << "]";
  emitSVAttributes(op);
  return {Parenthesized, Unsigned};
}

SubExprResult ExprEmitter::visitTypeOp(hw::StructCreateOp op) {
  rejectSVAttributes(op);
  auto structType = hw::type_cast<hw::StructType>(op.getType());
  // Handed on to each operand, so that a struct nested in an assigned struct prints as a pattern
  // too. A pattern reports itself as «Parenthesized», which satisfies the request made for the
  // operands and avoids parentheses around it.
  bool assignmentContext = inAssignmentContext;
  return printStructCreate(
      structType.getElements(),
      [&](const hw::detail::FieldInfo &, unsigned index) {
        emitSubExpr(op.getOperand(index), Parenthesized, AnySign,
                    /*selfDeterminedUnsigned=*/false, assignmentContext);
      },
      assignmentContext, op);
}

SubExprResult ExprEmitter::visitTypeOp(hw::StructExtractOp op) {
  rejectSVAttributes(op);
  emitSubExpr(op.getInput(), Parenthesized);
  auto structType = hw::type_cast<hw::StructType>(op.getInput().getType());
  ps << "." << fieldName(structType.getElements()[op.getFieldIndex()].name);
  return {Parenthesized, Unsigned};
}

// Verilog has no expression that replaces one field, so the whole struct is rebuilt. Replacing «b»
// in a struct with fields a, b and c gives «{s.a, v, s.c}», or the pattern form in an assignment;
// the text of the input appears once for each field that is kept.
SubExprResult ExprEmitter::visitTypeOp(hw::StructInjectOp op) {
  rejectSVAttributes(op);
  auto structType = hw::type_cast<hw::StructType>(op.getInput().getType());
  StringAttr injected = structType.getElements()[op.getFieldIndex()].name;
  return printStructCreate(
      structType.getElements(),
      [&](const hw::detail::FieldInfo &field, unsigned) {
        if (field.name == injected) {
          emitSubExpr(op.getNewValue(), Parenthesized);
          return;
        }
        emitSubExpr(op.getInput(), Parenthesized);
        ps << "." << fieldName(field.name);
      },
      inAssignmentContext, op);
}

SubExprResult ExprEmitter::visitTypeOp(hw::UnionCreateOp op) {
  rejectSVAttributes(op);
  auto unionType = hw::type_cast<hw::UnionType>(op.getType());
  int64_t unionWidth = hw::getBitWidth(unionType);
  const hw::detail::OffsetFieldInfo &member =
      unionType.getElements()[op.getFieldIndex()];
  int64_t memberWidth = hw::getBitWidth(member.type);
  int64_t offset = member.offset;

  // A member without bits contributes nothing, so an 8-bit union is simply «8'h0».
  if (memberWidth == 0) {
    ps.addAsString(unionWidth);
    ps << "'h0";
    return {UnaryOps, Unsigned};
  }
  if (memberWidth == unionWidth)
    return emitSubExpr(op.getInput(), Loosest);

  // A narrower member is padded with zeros below and above it.
  ps << "{" << PP::fillBox0;
  // For a 3-bit member at offset 2 of an 8-bit union the pieces are «2'h0», the value and «3'h0»,
  // the last width being 8 - 2 - 3.
  if (offset != 0) {
    ps.addAsString(offset);
    ps << "'h0," << PP::breakSpace;
  }
  emitSubExpr(op.getInput(), Parenthesized);
  // No padding is printed when the member reaches the end of the union; «0'h0» would not be a
  // legal literal.
  if (unionWidth != memberWidth + offset) {
    ps << "," << PP::breakSpace;
    ps.addAsString(unionWidth - offset - memberWidth);
    ps << "'h0";
  }
  ps << "}" << PP::endBox;
  return {UnaryOps, Unsigned};
}

SubExprResult ExprEmitter::visitTypeOp(hw::UnionExtractOp op) {
  rejectSVAttributes(op);
  emitSubExpr(op.getInput(), Parenthesized);
  auto unionType = hw::type_cast<hw::UnionType>(op.getInput().getType());
  const hw::detail::OffsetFieldInfo &member =
      unionType.getElements()[op.getFieldIndex()];
  // Kept in a variable because it may be needed twice: a member as wide as the union prints as
  // «u.a», a padded one as «u.a.a».
  PPExtString name = fieldName(member.name);
  ps << "." << name;
  // A padded member is declared as a struct of its padding and a field of
  // the member's own name.
  if (member.offset != 0 ||
      hw::getBitWidth(member.type) != hw::getBitWidth(unionType))
    ps << "." << name;
  return {Parenthesized, Unsigned};
}

SubExprResult ExprEmitter::visitTypeOp(hw::BitcastOp op) {
  rejectSVAttributes(op);
  Type resultType = op.getType();
  // The bits are reused as they are; differing dimensions get a note.
  if (!haveMatchingDims(resultType, op.getInput().getType(), op.getLoc())) {
    std::string comment = "/*cast(bit";
    llvm::raw_string_ostream os(comment);
    emitter.emitTypeDims(resultType, op.getLoc(), os);
    os << ")*/";
    ps << StringRef(comment);
  }
  // The operand's precedence and sign pass through, so a wrapper added by the caller encloses the
  // note along with the operand.
  return emitSubExpr(op.getInput(), Loosest);
}

SubExprResult ExprEmitter::visitTypeOp(hw::ParamValueOp op) {
  rejectSVAttributes(op);
  std::string text;
  llvm::raw_string_ostream os(text);
  // The text is produced at the loosest level, and the returned precedence lets the caller add
  // parentheses where the place demands them.
  SubExprResult result =
      emitter.printParamValue(
          op.getValue(), os, Loosest,
          [&] { return emitOpError(op, "invalid parameter use"); },
          ModuleEmitter::ParamIntegers::Sized);
  ps << StringRef(text);
  return result;
}

SubExprResult ExprEmitter::visitTypeOp(hw::EnumConstantOp op) {
  rejectSVAttributes(op);
  ps << StringRef(emitter.structFieldNames.getEnumFieldName(op.getField()));
  return {Parenthesized, Unsigned};
}

//===----------------------------------------------------------------------===//
// SV expressions
//===----------------------------------------------------------------------===//

SubExprResult ExprEmitter::visitSV(sv::ArrayIndexInOutOp op) {
  rejectSVAttributes(op);
  SubExprResult input = emitSubExpr(op.getInput(), Parenthesized);
  ps << "[";
  // Same rule as for reading an element: an index without bits is written as a literal zero.
  if (isZeroBitType(op.getIndex().getType()))
    ps << "/*Zero width*/ 1'b0";
  else
    emitSubExpr(op.getIndex(), Loosest);
  ps << "]";
  return {Parenthesized, input.sign};
}

static bool isAsciiDigit(char c) { return c >= '0' && c <= '9'; }
static bool isIdentifierStart(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}
static bool isIdentifierChar(char c) {
  return isIdentifierStart(c) || isAsciiDigit(c) || c == '$';
}

/// Whether verbatim expression text is one name or literal, which needs no
/// parentheses as an operand: an identifier, a hierarchical name, a macro
/// without arguments, a number, or a single placeholder (an operand prints
/// in parentheses unless it is a primary, a symbol prints a name). Matched
/// by hand: this runs for every verbatim expression printed.
static bool isPrimaryVerbatimText(StringRef text) {
  StringRef t = text.trim();
  size_t n = t.size(), i = 0;
  if (n == 0)
    return false;
  char c = t[0];

  // A placeholder: "{{N}}" or "{{N:...}}".
  if (c == '{') {
    if (n < 2 || t[1] != '{')
      return false;
    i = 2;
    size_t digitsStart = i;
    while (i != n && isAsciiDigit(t[i]))
      ++i;
    if (i == digitsStart)
      return false;
    if (i != n && t[i] == ':')
      while (++i != n && t[i] != '}')
        ;
    return i + 2 == n && t[i] == '}' && t[i + 1] == '}';
  }

  // A name: "[`$]?ident(.ident)*".
  if (c == '`' || c == '$' || isIdentifierStart(c)) {
    i = (c == '`' || c == '$') ? 1 : 0;
    while (true) {
      if (i == n || !isIdentifierStart(t[i]))
        return false;
      while (++i != n && isIdentifierChar(t[i]))
        ;
      if (i == n)
        return true;
      if (t[i] != '.')
        return false;
      ++i;
    }
  }

  // An unsized number, or the size of a based number.
  if (isAsciiDigit(c)) {
    while (++i != n && (isAsciiDigit(t[i]) || t[i] == '_'))
      ;
    if (i == n)
      return true;
  }
  if (t[i] != '\'')
    return false;
  ++i;
  // A fill literal: "'0", "'1", "'x", "'z".
  if (i == 1 && n == 2)
    return StringRef("01xXzZ").contains(t[1]);
  // A based number: "'[sS]?[bBoOdDhH][0-9a-fA-FxXzZ?_]+".
  if (i != n && (t[i] == 's' || t[i] == 'S'))
    ++i;
  if (i == n || !StringRef("bBoOdDhH").contains(t[i]))
    return false;
  size_t digitsStart = ++i;
  for (; i != n; ++i) {
    char d = t[i];
    if (!(isAsciiDigit(d) || (d >= 'a' && d <= 'f') || (d >= 'A' && d <= 'F') ||
          d == 'x' || d == 'X' || d == 'z' || d == 'Z' || d == '?' ||
          d == '_'))
      return false;
  }
  return i != digitsStart;
}

SubExprResult ExprEmitter::visitVerbatimExprOp(Operation *op,
                                               ArrayAttr symbols) {
  rejectSVAttributes(op);
  // Both verbatim operations keep their text under this attribute name, so one function serves
  // them. The attribute has to be present, as no null check follows.
  StringRef text = getStringAttr(op, "format_string").getValue();
  // An operand stands in the text as a name would: unsigned and, unless it
  // is a primary, in parentheses, so that «{{0}} * 2» over «a + b» keeps
  // its grouping.
  emitTextWithSubstitutions(
      ps, text, op,
      [&](Value operand) {
        emitSubExpr(operand, Parenthesized, MustBeUnsigned);
      },
      symbols);
  // Text with operators of its own is parenthesised inside any operator.
  return {isPrimaryVerbatimText(text) ? Primary : Loosest, Unsigned};
}

SubExprResult ExprEmitter::emitIndexedPartSelect(
    Operation *op, Value input, VerilogPrecedence inputPrecedence, Value base,
    bool decrement, uint64_t width) {
  rejectSVAttributes(op);
  SubExprResult result = emitSubExpr(input, inputPrecedence);
  ps << "[";
  emitSubExpr(base, Loosest);
  // «a[i +: 4]» covers bits i to i+3 and «a[i -: 4]» covers bits i down to i-3.
  ps << (decrement ? " -: " : " +: ");
  ps.addAsString(width);
  ps << "]";
  if (inputPrecedence == Parenthesized)
    return {Parenthesized, result.sign};
  return result;
}

SubExprResult ExprEmitter::visitSV(sv::StructFieldInOutOp op) {
  rejectSVAttributes(op);
  SubExprResult input = emitSubExpr(op.getInput(), Parenthesized);
  ps << "." << fieldName(op.getFieldAttr());
  return {Parenthesized, input.sign};
}

SubExprResult ExprEmitter::emitUnknownConstant(Operation *op,
                                               const char *suffix) {
  rejectSVAttributes(op);
  // A single digit is enough for any width, since Verilog extends a leading x or z to the left: a
  // 4-bit value prints as «4'bx».
  ps.addAsString(hw::getBitWidth(op->getResult(0).getType()));
  ps << PPExtString(suffix);
  return {UnaryOps, Unsigned};
}

void ExprEmitter::emitQuotedString(StringRef text) {
  printQuotedString(ps, text);
}

template <typename MacroRefOp>
SubExprResult ExprEmitter::emitMacroRef(MacroRefOp op) {
  rejectSVAttributes(op);
  // The referenced symbol serves as the name if its declaration is not found; otherwise the
  // declared Verilog name replaces it.
  StringRef name = op.getMacroName();
  if (sv::MacroDeclOp macro = op.getReferencedMacro(&state.symbolCache))
    name = getMacroName(macro);
  ps << "`" << PPExtString(name);
  // A macro without arguments is written without parentheses, because «`FOO()» would be a
  // different use of it.
  if (op.getInputs().empty())
    return {Primary, Unsigned};
  // Each argument is a box of its own; the separators never break.
  ps << "(";
  bool first = true;
  for (Value input : op.getInputs()) {
    if (!first)
      ps << ", ";
    first = false;
    // This runs as a nested top-level expression: the depth counter is already above zero, so the
    // tokens join the current buffer and nothing is flushed.
    emitExpression(input, Loosest, /*assignmentContext=*/false);
  }
  ps << ")";
  return {Primary, Unsigned};
}

SubExprResult ExprEmitter::visitSV(sv::UnpackedArrayCreateOp op) {
  rejectSVAttributes(op);
  // Operand 0 is element 0, printed last.
  emitBracedList(
      llvm::reverse(op.getInputs()), [&] { ps << "'{"; },
      [&](Value element) { emitSubExprIBox2(element); }, [&] { ps << "}"; });
  return {UnaryOps, Unsigned};
}

SubExprResult ExprEmitter::visitSV(sv::SFormatFOp op) {
  rejectSVAttributes(op);
  ps << "$sformatf(" << PP::fillBox0;
  emitQuotedString(op.getFormatString());
  for (Value operand : op.getSubstitutions()) {
    ps << "," << PP::breakSpace;
    // A zero-width value has no name; a one-bit zero keeps the arguments
    // in step with the format.
    if (isZeroBitType(operand.getType()))
      ps << "/*Zero width*/ 1'b0";
    else
      emitSubExpr(operand, Loosest);
  }
  ps << ")" << PP::endBox;
  return {Primary, Unsigned};
}

SubExprResult ExprEmitter::emitInterfaceMember(Operation *op, Value interface,
                                               StringRef memberSymbol,
                                               Operation *member) {
  rejectSVAttributes(op);
  emitSubExpr(interface, Parenthesized);
  // Without a declaration the symbol itself is printed.
  ps << "." << PPExtString(member ? getSymOpName(member) : memberSymbol);
  return {Parenthesized, Unsigned};
}

SubExprResult ExprEmitter::visitSV(sv::XMROp op) {
  rejectSVAttributes(op);
  // The rooted path [top, u1] with the terminal «sig» prints as «$root.top.u1.sig»; without the
  // root flag it begins at «top».
  if (op.getIsRooted())
    ps << "$root.";
  // The path names instances and a signal elsewhere: it cannot be renamed.
  auto emitPathName = [&](StringRef name) {
    // An illegal name is reported and replaced by a marker, because an altered name would refer to
    // something else.
    if (sv::isNameValid(name)) {
      ps << PPExtString(name);
      return;
    }
    emitOpError(op, "path name \"") << name << "\" is not a Verilog identifier";
    ps << "<<invalid name>>";
  };
  for (Attribute element : op.getPath()) {
    emitPathName(cast<StringAttr>(element).getValue());
    ps << ".";
  }
  emitPathName(op.getTerminal());
  return {Parenthesized, Unsigned};
}

SubExprResult ExprEmitter::visitSV(sv::XMRRefOp op) {
  rejectSVAttributes(op);
  const hw::HWSymbolCache &cache = state.symbolCache;
  auto path =
      dyn_cast_or_null<hw::HierPathOp>(op.getReferencedPath(&cache));
  if (!path) {
    emitOpError(op, "cannot find the hierarchical path ") << op.getRefAttr();
    ps << "<<unknown path>>";
    return {Parenthesized, Unsigned};
  }
  ArrayAttr elements = path.getNamepath();
  // The first element is used twice: its module begins the path here, and its inner name follows
  // in the loop. The path [@top::@u1, @sub::@w] prints as «top.u1.w».
  if (!elements.empty()) {
    StringAttr rootModule;
    if (auto ref = dyn_cast<hw::InnerRefAttr>(elements[0]))
      rootModule = ref.getModule();
    else if (auto flat = dyn_cast<FlatSymbolRefAttr>(elements[0]))
      rootModule = flat.getAttr();
    if (Operation *module = cache.getDefinition(rootModule))
      ps << PPExtString(getSymOpName(module));
  }
  for (Attribute element : elements) {
    auto ref = dyn_cast<hw::InnerRefAttr>(element);
    if (!ref)
      continue; // A trailing module reference names the last instance's
                // module, which the instance name already spells.
    ps << ".";
    hw::HWSymbolCache::Item target = cache.getInnerDefinition(ref);
    Operation *targetOp = target.getOp();
    // The error names the element that failed, and the loop continues so that the remaining
    // elements are checked too.
    if (!targetOp) {
      emitOpError(op, "cannot resolve the path element ") << ref;
      ps << "<INVALID>";
      continue;
    }
    // A port has no operation of its own: the cache returns its module together with a port
    // number, and the name comes from the port.
    if (target.hasPort()) {
      auto module = cast<hw::HWModuleLike>(targetOp);
      ps << PPExtString(module.getPort(target.getPort()).getVerilogName());
    } else {
      ps << PPExtString(getSymOpName(targetOp));
    }
  }
  // Appended without a separator, so the suffix must bring its own, as in «[3]» or «.field».
  if (auto suffix = op.getVerbatimSuffix(); suffix && !suffix->empty())
    ps << PPExtString(*suffix);
  return {Parenthesized, Unsigned};
}

SubExprResult ExprEmitter::visitSV(sv::SystemFunctionOp op) {
  rejectSVAttributes(op);
  // The parentheses are printed even when there are no arguments.
  ps << "$" << PPExtString(op.getFnName()) << "(" << PP::fillBox0;
  bool first = true;
  for (Value arg : op.getArgs()) {
    if (!first)
      ps << "," << PP::breakSpace;
    first = false;
    emitSubExpr(arg, Loosest);
  }
  ps << ")" << PP::endBox;
  return {Primary, Unsigned};
}

//===----------------------------------------------------------------------===//
// Entry points
//===----------------------------------------------------------------------===//

void ExportVerilog::emitExpression(ModuleEmitter &emitter, Value value,
                                   SmallPtrSetImpl<Operation *> &emittedOps,
                                   VerilogPrecedence parenthesizeIfLooserThan,
                                   bool isAssignmentLikeContext) {
  // Each call makes a new emitter with its own buffer, which has been flushed to the printer by
  // the time the call returns.
  ExprEmitter(emitter, emittedOps)
      .emitExpression(value, parenthesizeIfLooserThan,
                      isAssignmentLikeContext);
}

void ExportVerilog::emitSubstitutedOperand(
    ModuleEmitter &emitter, Value value,
    SmallPtrSetImpl<Operation *> &emittedOps) {
  ExprEmitter(emitter, emittedOps).emitSubstitution(value);
}

void ExportVerilog::emitExpressionIntoBuffer(
    ModuleEmitter &emitter, Value value,
    SmallPtrSetImpl<Operation *> &emittedOps,
    SmallVectorImpl<pretty::Token> &tokens,
    VerilogPrecedence parenthesizeIfLooserThan, bool isAssignmentLikeContext) {
  // Nothing is sent to the printer; the finished tokens, wrappers included, stay in «tokens».
  // Insertion points count from the front of that vector, so tokens already in it keep their
  // place.
  ExprEmitter(emitter, emittedOps, tokens)
      .emitExpression(value, parenthesizeIfLooserThan,
                      isAssignmentLikeContext);
}

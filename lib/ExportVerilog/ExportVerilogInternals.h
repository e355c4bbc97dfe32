//===- ExportVerilogInternals.h - Shared types of the exporter --*- C++ -*-===//
//
// Types shared by the files of the SystemVerilog exporter: per-export and
// per-stream state, output-file records, emission-list items, name tables,
// precedence and sign scales, and the emitter classes that print top-level
// operations, module shells, types and ports.
//
//===----------------------------------------------------------------------===//
#ifndef ORVIX_LIB_EXPORTVERILOG_EXPORTVERILOGINTERNALS_H
#define ORVIX_LIB_EXPORTVERILOG_EXPORTVERILOGINTERNALS_H

#include "orvix/Support/LargeStack.h"
#include "orvix/Dialect/Comb/CombOps.h"
#include "orvix/Dialect/Comb/CombVisitors.h"
#include "orvix/Dialect/Emit/EmitOps.h"
#include "orvix/Dialect/HW/HWAttributes.h"
#include "orvix/Dialect/HW/HWOps.h"
#include "orvix/Dialect/HW/HWSymCache.h"
#include "orvix/Dialect/HW/HWTypes.h"
#include "orvix/Dialect/HW/HWVisitors.h"
#include "orvix/Dialect/LTL/LTLOps.h"
#include "orvix/Dialect/SV/SVOps.h"
#include "orvix/Dialect/SV/SVVisitors.h"
#include "orvix/ExportVerilog/ExportVerilog.h"
#include "orvix/Support/LoweringOptions.h"
#include "orvix/Support/PrettyPrinter.h"
#include "orvix/Support/PrettyPrinterHelpers.h"

#include "WalkAhead.h"

#include "mlir/IR/BuiltinOps.h"
#include "mlir/IR/Location.h"
#include "mlir/IR/Threading.h"
#include "llvm/ADT/DenseMap.h"
#include "llvm/ADT/DenseSet.h"
#include "llvm/ADT/MapVector.h"
#include "llvm/ADT/PointerIntPair.h"
#include "llvm/ADT/SmallPtrSet.h"
#include "llvm/ADT/StringMap.h"
#include "llvm/ADT/StringSet.h"
#include "llvm/Support/Allocator.h"
#include "llvm/Support/FormattedStream.h"

#include <atomic>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace orvix {
namespace ExportVerilog {

/// The string attribute `name` among `op`'s discardable attributes, or
/// null. A dotted name is never inherent: asking the discardable attributes
/// alone skips the inherent lookup, which reads the context through the
/// operation's location, a cache miss per operation in a large body.
inline mlir::StringAttr getDiscardableStringAttr(mlir::Operation *op,
                                                 llvm::StringRef name) {
  return llvm::dyn_cast_or_null<mlir::StringAttr>(
      op->getDiscardableAttr(name));
}

/// Starts loading `ops` into the cache: each operation's results before it,
/// its header, and the operands after it. Walking a body visits its
/// operations one after the other, and each that is not in the cache stalls
/// the walk; asked for all at once, the loads overlap.
inline void prefetchOperations(llvm::ArrayRef<mlir::Operation *> ops) {
  for (mlir::Operation *op : ops) {
    const char *at = reinterpret_cast<const char *>(op);
    __builtin_prefetch(at - 16);
    __builtin_prefetch(at + 48);
    __builtin_prefetch(at + 112);
  }
}

/// Whether `pred` holds for the type of one of `op`'s results. The results
/// are taken by number: a range of result types steps from one result to
/// the next out of line, which shows in walks over every operation.
template <typename PredT>
inline bool anyResultType(mlir::Operation *op, PredT &&pred) {
  for (unsigned i = 0, e = op->getNumResults(); i != e; ++i)
    if (pred(op->getResult(i).getType()))
      return true;
  return false;
}

/// Whether `pred` holds for an argument of a block in one of `op`'s regions
/// (not those of nested operations).
inline bool
anyRegionArgument(mlir::Operation *op,
                  llvm::function_ref<bool(mlir::BlockArgument)> pred) {
  for (mlir::Region &region : op->getRegions())
    for (mlir::Block &block : region)
      if (llvm::any_of(block.getArguments(), pred))
        return true;
  return false;
}

/// Calls `fn` on every operation at or below `root` in the order of
/// `Operation::walk` (post-order), with an explicit stack instead of
/// recursion: designs may nest deeper than a thread's stack would allow.
/// Returns true when `fn` interrupted the walk.
bool walkWithoutRecursionUntil(
    mlir::Operation *root,
    llvm::function_ref<mlir::WalkResult(mlir::Operation *)> fn);
inline void
walkWithoutRecursion(mlir::Operation *root,
                     llvm::function_ref<void(mlir::Operation *)> fn) {
  walkWithoutRecursionUntil(root, [&](mlir::Operation *op) {
    fn(op);
    return mlir::WalkResult::advance();
  });
}

/// Walks every one of `roots` as `walkWithoutRecursion` does, calling
/// `fn(i, op)` for the operations of `roots[i]`, with several walks under
/// way at once that take steps in turn: a walk over operations that are not
/// in the cache waits for each next one, and the walks' loads overlap. The
/// operations of each root are met in the order of its own walk; `fn` must
/// not erase or move operations.
void walkSeveralWithoutRecursion(
    llvm::ArrayRef<mlir::Operation *> roots,
    llvm::function_ref<void(size_t, mlir::Operation *)> fn);

/// Calls `fn(begin, end)` for runs of consecutive indices covering [0, count)
/// on the context's threads: each hand-out takes locks (for the order of
/// diagnostics), which costs more than the work on one small module.
/// Diagnostics keep the order of a sequential loop.
template <typename FuncT>
void parallelForEachRun(mlir::MLIRContext *context, size_t count, FuncT &&fn) {
  constexpr size_t runLength = 16;
  size_t numRuns = (count + runLength - 1) / runLength;
  mlir::parallelFor(context, 0, numRuns, [&](size_t run) {
    size_t begin = run * runLength;
    fn(begin, std::min(count, begin + runLength));
  });
}

/// Calls `fn(i)` for every i in [0, count), in runs as above.
template <typename FuncT>
void parallelForInRuns(mlir::MLIRContext *context, size_t count, FuncT &&fn) {
  parallelForEachRun(context, count, [&](size_t begin, size_t end) {
    for (size_t i = begin; i != end; ++i)
      fn(i);
  });
}

//===----------------------------------------------------------------------===//
// Precedence and sign scales
//===----------------------------------------------------------------------===//

/// Verilog operator precedence; a smaller value binds tighter.
enum VerilogPrecedence {
  Primary = 0,
  Parenthesized = 1,
  UnaryOps = 2,
  MultiplicativeOps = 3,
  AdditiveOps = 4,
  ShiftOps = 5,
  RelationalOps = 6,
  EqualityOps = 7,
  BitwiseAnd = 8,
  BitwiseXor = 9,
  BitwiseOr = 10,
  LogicalOps = 11,
  Ternary = 12,
  Loosest = 13,
};

/// The signedness of emitted expression text.
enum SubExprSign { Signed = 0, Unsigned = 1 };

/// What the user of a subexpression needs of its sign.
enum SubExprSignRequirement { AnySign = 0, MustBeSigned = 1, MustBeUnsigned = 2 };

/// The precedence of the outermost operator of emitted text, and its sign.
struct SubExprResult {
  VerilogPrecedence precedence;
  SubExprSign sign;
  SubExprResult(VerilogPrecedence precedence, SubExprSign sign)
      : precedence(precedence), sign(sign) {}
};

/// The loosest precedence an operand of a binary operator at `level` may
/// have without parentheses. Verilog groups binary operators from the left,
/// so the left operand may sit at the operator's own level. A right operand
/// at that level would be regrouped with the left one, which keeps the value
/// only when `sameAssociativeOperator`: «a + (b + c)» may print as
/// «a + b + c», but «a * (b / c)» is not «a * b / c» and «a << (b << c)» is
/// not «a << b << c».
inline VerilogPrecedence getBinaryOperandPrecedence(VerilogPrecedence level,
                                                    bool isLeftOperand,
                                                    bool sameAssociativeOperator) {
  if (isLeftOperand || sameAssociativeOperator)
    return level;
  return VerilogPrecedence(level - 1);
}

//===----------------------------------------------------------------------===//
// Names
//===----------------------------------------------------------------------===//

/// Hands out legal, unique names within one scope.
class NameCollisionResolver {
public:
  /// `strictMode` asks for strict names whatever the options say.
  explicit NameCollisionResolver(const LoweringOptions &options,
                                 bool strictMode = false)
      : options(options), strictMode(strictMode) {}

  /// A legal name not yet taken in this scope, recorded as taken. The text
  /// is owned by the resolver.
  llvm::StringRef getLegalName(llvm::StringRef name);

  /// Marks `name` as taken without changing it.
  void reserveName(llvm::StringRef name) { takenNames.try_emplace(name, 0); }

  /// Makes room for about `numNames` names before the first one is taken, so
  /// that the table does not grow step by step.
  void reserve(unsigned numNames) {
    if (takenNames.empty())
      takenNames = TakenNames(numNames);
  }

  /// Names of an enclosing scope that no name handed out here may take.
  /// They are looked up, not copied: many scopes share them.
  void setOuterNames(const llvm::StringSet<> *names) { outerNames = names; }

private:
  /// The names of a scope are dropped together: their texts live in a bump
  /// allocator.
  using TakenNames = llvm::StringMap<uint64_t, llvm::BumpPtrAllocator>;

  const LoweringOptions &options;
  bool strictMode;
  TakenNames takenNames;
  const llvm::StringSet<> *outerNames = nullptr;
};

/// The result of global name legalization, consulted by the emitters.
class GlobalNameTable {
public:
  GlobalNameTable() = default;
  GlobalNameTable(GlobalNameTable &&) = default;
  GlobalNameTable &operator=(GlobalNameTable &&) = default;

  /// Reserves every name reserved by the design, and every name declared in
  /// the compilation unit, in `resolver`.
  void addReservedNames(NameCollisionResolver &resolver) const;
  /// Reserves the names declared in the compilation unit (types, enum
  /// constants of typedefs, functions) in `resolver`.
  void addUnitScopeNames(NameCollisionResolver &resolver) const;

  /// The Verilog name of parameter `paramName` of `module`.
  mlir::StringAttr lookupParameterName(mlir::Operation *module,
                                       mlir::StringAttr paramName) const {
    auto it = paramNameOverrides.find({module, paramName});
    return it != paramNameOverrides.end() ? it->second : paramName;
  }

  /// The prefix of the constants of a typedef'd enum, or null.
  mlir::StringAttr lookupEnumPrefix(mlir::Type alias) const {
    return enumConstantPrefixes.lookup(alias);
  }

  llvm::DenseMap<std::pair<mlir::Operation *, mlir::Attribute>,
                 mlir::StringAttr>
      paramNameOverrides;
  llvm::DenseMap<mlir::Type, mlir::StringAttr> enumConstantPrefixes;
  llvm::DenseSet<mlir::StringAttr> designReservedNames;

  /// What the walk that names the body of an hw.module found besides names:
  /// the inner symbols defined there (the module's own last, as a post-order
  /// walk meets them) and whether the body holds a bind. Output files are
  /// gathered from this rather than by walking every body again.
  struct BodyScan {
    llvm::SmallVector<std::pair<mlir::StringAttr, mlir::Operation *>, 0>
        innerSymbols;
    bool holdsBind = false;
    /// What the walk lists of the body block, for printing it: the
    /// operations that are not expressions, and every operation of a body
    /// of at most kMaxListedOps. Both in order.
    struct Listing {
      llvm::SmallVector<mlir::Operation *, 0> ops;
      llvm::SmallVector<mlir::Operation *, 0> statements;
    } listing;
  };
  /// The hw.modules whose body scan found an inner symbol or a bind; a
  /// module not in here defines no inner symbol in its body and holds no
  /// bind.
  llvm::DenseMap<mlir::Operation *, BodyScan> bodyScans;

  /// What the naming walk listed of each hw.module body block. Printing a
  /// body visits its statements alone, not the expressions (most of a body)
  /// once more, and a small body's operations are asked for all at once
  /// first. Nothing rewrites a body between naming and printing. Null for a
  /// block the walk did not list.
  const BodyScan::Listing *lookupBodyListing(mlir::Block *body) const {
    auto it = bodyListings.find(body);
    return it != bodyListings.end() ? &it->second : nullptr;
  }
  llvm::DenseMap<mlir::Block *, BodyScan::Listing> bodyListings;
  /// Larger bodies do not fit in the cache at once.
  static constexpr size_t kMaxListedOps = 4096;
  /// Names declared in the compilation unit that no local name may hide.
  llvm::StringSet<> unitScopeNames;
  /// A name given in the IR cannot be printed; the export fails.
  bool failed = false;
};

/// Renames struct fields and forms enum-constant names while one module is
/// printed.
class FieldNameResolver {
public:
  FieldNameResolver(const GlobalNameTable &globalNames,
                    const LoweringOptions &options)
      : globalNames(globalNames), options(options) {}

  mlir::StringAttr getRenamedFieldName(mlir::StringAttr fieldName);
  void setRenamedFieldName(mlir::StringAttr fieldName,
                           mlir::StringAttr newFieldName);
  std::string getEnumFieldName(hw::EnumFieldAttr attr);

private:
  /// The legal spelling of constant `field` of the enum `type` (through
  /// aliases).
  llvm::StringRef getLegalEnumConstant(mlir::Type type, mlir::StringAttr field);

  llvm::DenseMap<mlir::StringAttr, mlir::StringAttr> fieldNameMap;
  /// Legal constant names per enum type; empty when all were legal.
  llvm::DenseMap<mlir::Type, llvm::DenseMap<mlir::StringAttr, mlir::StringAttr>>
      enumConstantNames;
  llvm::StringMap<uint64_t> takenFieldNames;
  const GlobalNameTable &globalNames;
  const LoweringOptions &options;
};

/// Computes the global names of a design (modules, interfaces and their
/// members, module parameters, names reserved by the design) and runs
/// module-local legalization on every emittable module. The constructor does
/// all the work; the table is moved out afterwards.
class GlobalNameResolver {
public:
  GlobalNameResolver(mlir::ModuleOp topLevel, const LoweringOptions &options,
                     WalkAheadByBody *bodyOrders = nullptr);

  void legalizeModuleNames(hw::HWModuleOp module);
  void legalizeInterfaceNames(sv::InterfaceOp interface);
  void legalizeFunctionNames(sv::FuncOp func);
  /// Reports (and replaces) port names of a module defined elsewhere that
  /// are not identifiers.
  void checkExternalPortNames(mlir::Operation &op);
  /// Macro names, include guards of type scopes, type names and DPI
  /// linkage names.
  void legalizeTextLevelNames(mlir::ModuleOp topLevel);
  void gatherEnumPrefixes(mlir::ModuleOp topLevel);

  GlobalNameTable takeGlobalNameTable() { return std::move(table); }

private:
  NameCollisionResolver globalScope;
  GlobalNameTable table;
  const LoweringOptions &options;
};

/// Legalizes module, interface and parameter names, runs module-local name
/// legalization on every emittable module, and gathers enum prefixes. The
/// walk over a body found in `bodyOrders` follows the order kept there.
GlobalNameTable legalizeGlobalNames(mlir::ModuleOp topLevel,
                                    const LoweringOptions &options,
                                    WalkAheadByBody *bodyOrders = nullptr);

/// The name a macro is defined and referenced under: the legal name that
/// name legalization stored when the declared one cannot be printed, else
/// the declared identifier.
inline llvm::StringRef getMacroName(sv::MacroDeclOp decl) {
  if (auto name = decl->getAttrOfType<mlir::StringAttr>("hw.verilogName"))
    return name.getValue();
  return decl.getMacroIdentifier();
}

/// Registers "test-legalize-names".
void registerTestLegalizeNamesPass();

/// Declares every enum type used without a type alias once in a type scope
/// "Enums" (renamed when the name is taken) and makes its uses aliases.
void legalizeAnonEnums(mlir::ModuleOp module);
/// The same, told for each top-level operation of `module` in order whether
/// `mayNeedAnonEnumLegalization` holds anywhere at or below it.
void legalizeAnonEnums(mlir::ModuleOp module, llvm::ArrayRef<char> needed);
/// Whether `legalizeAnonEnums` may rewrite `op` itself (its types, its
/// attributes, the arguments of its blocks); nested operations aside.
bool mayNeedAnonEnumLegalization(mlir::Operation *op);

/// Whether `op` itself keeps the zero-width pruning of the module holding
/// it from leaving the module as it is: an operation of a dialect other than
/// `legalDialects`, a zero-width result (the root's results aside), or a
/// used zero-width argument of one of its blocks. Nested operations aside.
bool blocksZeroValuedLogicShortcut(
    mlir::Operation *op, bool isRoot,
    llvm::ArrayRef<mlir::Dialect *> legalDialects);
/// The dialects of the operations zero-width pruning leaves alone.
llvm::SmallVector<mlir::Dialect *, 3>
getZeroValuedLogicLegalDialects(mlir::MLIRContext *context);

/// `prepareHWModule`, told whether an earlier walk found `module` (isolated,
/// holding no other emittable module) free of zero-width logic. With
/// `walkAhead`, the walks over the body follow the order it holds (from an
/// earlier walk, or none), and it keeps the order of the last of them.
mlir::LogicalResult prepareHWModule(hw::HWEmittableModuleLike module,
                                    const LoweringOptions &options,
                                    bool knownFreeOfZeroValuedLogic,
                                    WalkAhead *walkAhead = nullptr);

//===----------------------------------------------------------------------===//
// Preparation
//===----------------------------------------------------------------------===//

/// The measure of one value: how many leaves the expression tree printed for
/// it inline would have (a leaf counts once per reference).
struct EmittedExpressionState {
  uint64_t termCount = 0;

  static EmittedExpressionState getBaseState() { return {1}; }
  void mergeState(const EmittedExpressionState &other) {
    termCount += other.termCount;
  }
};

class ResultNumbers;

/// Measures expression trees and decides which expressions are worth a wire
/// of their own. One manager serves the preparation of one module; measures
/// are cached per value and never invalidated.
class EmittedExpressionStateManager
    : public comb::CombinationalVisitor<EmittedExpressionStateManager,
                                        EmittedExpressionState>,
      public hw::TypeOpVisitor<EmittedExpressionStateManager,
                               EmittedExpressionState>,
      public sv::Visitor<EmittedExpressionStateManager,
                         EmittedExpressionState> {
public:
  explicit EmittedExpressionStateManager(const LoweringOptions &options);
  ~EmittedExpressionStateManager();

  /// The measure of `value`; a port counts 1.
  EmittedExpressionState getExpressionState(mlir::Value value);

  /// Whether `op` should be spilled into a wire because of its size or its
  /// name hint.
  bool shouldSpillWireBasedOnState(mlir::Operation &op);

  /// True once an operation that no visitor knows was measured (and
  /// reported as "unknown SV node"); preparation of the module then fails.
  bool sawUnknownNode() const { return unknownNodeSeen; }

  /// The sum of the operands' measures (0 without operands).
  EmittedExpressionState mergeOperandsStates(mlir::Operation *op);

  // Visitor hooks: every known operation measures as the sum of its
  // operands, or 1 when it has none. Unknown operations travel comb -> hw ->
  // sv and are reported at the end of the chain.
  EmittedExpressionState visitUnhandledComb(mlir::Operation *op);
  EmittedExpressionState visitInvalidComb(mlir::Operation *op);
  EmittedExpressionState visitUnhandledTypeOp(mlir::Operation *op);
  EmittedExpressionState visitInvalidTypeOp(mlir::Operation *op);
  EmittedExpressionState visitUnhandledSV(mlir::Operation *op);
  EmittedExpressionState visitInvalidSV(mlir::Operation *op);

private:
  /// The name-hint part of the decision, after the size limit.
  bool dispatchHeuristic(mlir::Operation &op);
  /// Measures one value from the cache entries of its operands (or
  /// kCountsOne for those without one), which are already measured.
  EmittedExpressionState measure(mlir::Value value,
                                 llvm::ArrayRef<unsigned> operandSlots);
  /// The index of `value`'s cache entry, and whether it is new.
  std::pair<unsigned, bool> enter(mlir::Value value);
  /// Whether the visitors know `op`'s kind; cached per kind.
  bool isKnownKind(mlir::Operation *op);
  /// Whether `def` measures 1 without a cache entry.
  bool isLeaf(mlir::Operation *def);

  /// A value's measure; an entry not yet measured is a value being
  /// measured, and a combinational cycle back to it counts 1.
  struct CachedState {
    EmittedExpressionState state;
    bool measured = false;
  };

  const LoweringOptions &options;
  /// Entries by value address (a pointer hashes faster than a Value), until
  /// there are more than kMaxMappedEntries; then in `largeIndex`.
  llvm::DenseMap<const void *, unsigned> stateIndex;
  static constexpr size_t kMaxMappedEntries = 1 << 14;
  std::unique_ptr<ResultNumbers> largeIndex;
  std::vector<CachedState> states;
  llvm::SmallDenseMap<mlir::OperationName, bool, 16> knownKinds;
  bool unknownNodeSeen = false;
};

/// Rewrites a module body so that every operation has a Verilog form.
/// With `walkAhead`, the walks over `block` itself keep its order and load
/// its operations ahead; `walkAhead` then holds the order of the last.
mlir::LogicalResult legalizeHWModule(mlir::Block &block,
                                     const LoweringOptions &options,
                                     WalkAhead *walkAhead = nullptr);

/// Spills expressions the manager finds too large or named, and groups
/// movable declarations when declarations are kept bare.
void prettifyAfterLegalization(mlir::Block &block,
                               const LoweringOptions &options,
                               EmittedExpressionStateManager &manager,
                               WalkAhead *walkAhead = nullptr);

//===----------------------------------------------------------------------===//
// Type helpers
//===----------------------------------------------------------------------===//

/// Whether two types have the same packed dimensions. Errors (types without
/// a Verilog form) are reported at `loc`.
bool haveMatchingDims(mlir::Type a, mlir::Type b, mlir::Location loc);

//===----------------------------------------------------------------------===//
// Output locations
//===----------------------------------------------------------------------===//

/// Output line/column ranges of emitted operations, written back into their
/// locations when the text has been placed.
class OpLocMap {
public:
  struct LocationRange {
    using Position = std::pair<unsigned, unsigned>;
    Position begin;
    Position end = {~0u, ~0u};
  };

  OpLocMap() = default;
  explicit OpLocMap(llvm::formatted_raw_ostream &os) : fStream(&os) {}

  void setStream(llvm::formatted_raw_ostream &os) { fStream = &os; }

  /// Starts a new range of `op` at the stream's current position.
  void addBeginLoc(mlir::Operation *op);
  /// Ends the last range of `op` at the stream's current position.
  void addEndLoc(mlir::Operation *op);

  /// Called by the printer's listener when it writes a callback token.
  void operator()(std::pair<mlir::Operation *, bool> mark) {
    if (mark.second)
      addBeginLoc(mark.first);
    else
      addEndLoc(mark.first);
  }

  /// Appends, for every operation with recorded ranges, the location that
  /// names those ranges in `fileName` (lines shifted by `lineOffset`).
  void takeLocations(
      unsigned lineOffset, mlir::StringAttr fileName,
      mlir::MLIRContext *context,
      std::vector<std::pair<mlir::Operation *, mlir::Location>> &out);

  void clear() { map.clear(); }
  bool empty() const { return map.empty(); }

private:
  LocationRange::Position currentPosition();

  llvm::DenseMap<mlir::Operation *, llvm::SmallVector<LocationRange, 2>> map;
  llvm::formatted_raw_ostream *fStream = nullptr;
  mlir::StringAttr verilogLineAttr, metadataAttr;
};

using LocMark = std::pair<mlir::Operation *, bool>;
using CallbackListener = pretty::PrintEventAndStorageListener<OpLocMap, LocMark>;

//===----------------------------------------------------------------------===//
// Output files
//===----------------------------------------------------------------------===//

/// One operation placed in a file, and how many replicated operations stood
/// before it in the top module.
struct OpFileInfo {
  mlir::Operation *operation = nullptr;
  size_t replicatedBefore = 0;
};

/// The operations and flags of one output file.
struct FileInfo {
  llvm::SmallVector<OpFileInfo, 1> entries;
  bool withReplicatedOps = true;
  bool listedInFilelist = true;
  bool headerFile = false;
  bool svSource = true;
};

/// One item of an emission list: text, or an operation still to emit.
class StringOrOpToEmit {
public:
  explicit StringOrOpToEmit(mlir::Operation *op) : pointerData(op, false) {}
  explicit StringOrOpToEmit(emit::FragmentOp op)
      : StringOrOpToEmit(op.getOperation()) {}
  explicit StringOrOpToEmit(llvm::StringRef string) { setString(string); }
  explicit StringOrOpToEmit(const std::string &string) {
    setString(string);
  }
  explicit StringOrOpToEmit(const char *string) {
    setString(llvm::StringRef(string));
  }
  StringOrOpToEmit(StringOrOpToEmit &&other)
      : verilogLocs(std::move(other.verilogLocs)),
        pointerData(other.pointerData), length(other.length) {
    other.pointerData = {nullptr, false};
  }
  StringOrOpToEmit &operator=(StringOrOpToEmit &&other) {
    if (this != &other) {
      freeString();
      verilogLocs = std::move(other.verilogLocs);
      pointerData = other.pointerData;
      length = other.length;
      other.pointerData = {nullptr, false};
    }
    return *this;
  }
  StringOrOpToEmit(const StringOrOpToEmit &) = delete;
  StringOrOpToEmit &operator=(const StringOrOpToEmit &) = delete;
  ~StringOrOpToEmit() { freeString(); }

  /// The operation, or null for text.
  mlir::Operation *getOperation() const {
    return pointerData.getInt() ? nullptr
                                : static_cast<mlir::Operation *>(
                                      pointerData.getPointer());
  }

  /// The text, or empty for an operation.
  llvm::StringRef getStringData() const {
    if (!pointerData.getInt())
      return {};
    return llvm::StringRef(static_cast<const char *>(pointerData.getPointer()),
                           length);
  }

  /// Replaces the operation (or text) by a copy of `string`.
  void setString(llvm::StringRef string) {
    freeString();
    char *data = static_cast<char *>(malloc(string.size() + 1));
    memcpy(data, string.data(), string.size());
    data[string.size()] = 0;
    pointerData = {data, true};
    length = string.size();
  }

  /// Frees the text once it is written; the item then holds empty text.
  void releaseString() {
    freeString();
    pointerData = {nullptr, true};
    length = 0;
  }

  OpLocMap verilogLocs;

private:
  void freeString() {
    if (pointerData.getInt() && pointerData.getPointer())
      free(pointerData.getPointer());
  }

  llvm::PointerIntPair<void *, 1, bool> pointerData;
  size_t length = ~size_t(0);
};

/// State shared by every stream of one export.
struct SharedEmitterState {
  SharedEmitterState(mlir::ModuleOp topModule, const LoweringOptions &options,
                     GlobalNameTable nameTable)
      : topModule(topModule), loweringOptions(options),
        nameTable(std::move(nameTable)) {}

  /// Assigns every top-level operation to an output and fills the symbol
  /// cache and the emit-dialect tables. File names are normalized, relative
  /// to `outputDirectory` when they lie inside it, so that all spellings of
  /// one file name one output.
  void gatherFiles(bool splitModules, llvm::StringRef outputDirectory = {});

  /// Appends the emission items of `file` to `list`.
  void collectOpsForFile(const FileInfo &file,
                         std::vector<StringOrOpToEmit> &list,
                         bool useHeader = false);

  /// Prints `list` into `os`, in parallel when asked and allowed. `target`,
  /// when given, is the stream `os` writes to: when no output locations are
  /// recorded, all text is written to it directly, skipping the line and
  /// column tracking of `os` (whose line and column then no longer match the
  /// output).
  void emitOps(std::vector<StringOrOpToEmit> &list,
               llvm::formatted_raw_ostream &os, mlir::StringAttr outputName,
               bool inParallel, llvm::raw_ostream *target = nullptr);

  /// Records that an error was reported.
  void setErrorReported() { errorReported.exchange(true); }

  /// Keeps the output locations recorded in `locations` (for the output
  /// `file`, lines shifted by `lineOffset`) and clears it. They reach the IR
  /// only through writeBackOutputLocations: the emitters read operations'
  /// locations, and a replicated operation is printed into several files,
  /// so writing them back earlier would make what is printed depend on the
  /// order in which files are emitted (and race with other threads).
  void recordOutputLocations(mlir::StringAttr file, OpLocMap &locations,
                             unsigned lineOffset);
  /// Writes the kept output locations into the IR, file by file in
  /// `fileOrder`, so that the result is the same however many threads ran.
  void writeBackOutputLocations(llvm::ArrayRef<mlir::StringAttr> fileOrder);

  mlir::ModuleOp topModule;
  FileInfo mainFile;
  llvm::MapVector<mlir::StringAttr, FileInfo> outputFiles;
  std::vector<mlir::Operation *> replicatedOpList;
  std::atomic<bool> errorReported{false};
  hw::HWSymbolCache symbolIndex;
  const LoweringOptions &loweringOptions;
  llvm::SmallPtrSet<mlir::Operation *, 8> bindingModules;
  GlobalNameTable nameTable;
  llvm::DenseMap<mlir::StringAttr, mlir::Operation *> fileOpsByName;
  llvm::DenseMap<mlir::StringAttr, emit::FragmentOp> fragmentsByName;

private:
  std::mutex outputLocationsMutex;
  llvm::DenseMap<mlir::StringAttr,
                 std::vector<std::pair<mlir::Operation *, mlir::Location>>>
      outputLocations;
};

//===----------------------------------------------------------------------===//
// Per-stream state and emitters
//===----------------------------------------------------------------------===//

/// The state of one output stream.
class VerilogEmitterState {
public:
  VerilogEmitterState(mlir::ModuleOp topModule, SharedEmitterState &shared,
                      const LoweringOptions &options,
                      const hw::HWSymbolCache &symbolCache,
                      const GlobalNameTable &globalNames,
                      const llvm::DenseMap<mlir::StringAttr, mlir::Operation *>
                          &fileMapping,
                      llvm::raw_ostream &os,
                      mlir::StringAttr fileName, OpLocMap &verilogLocMap)
      : topModule(topModule), shared(shared), options(options),
        symbolCache(symbolCache), globalNames(globalNames),
        fileMapping(fileMapping), os(os), fileName(fileName),
        verilogLocMap(verilogLocMap),
        saver(verilogLocMap),
        pp(os, options.lineWidthLimit,
           std::max(8191u, options.lineWidthLimit), /*currentColumn=*/0,
           &saver) {}

  mlir::ModuleOp topModule;
  SharedEmitterState &shared;
  const LoweringOptions &options;
  const hw::HWSymbolCache &symbolCache;
  const GlobalNameTable &globalNames;
  const llvm::DenseMap<mlir::StringAttr, mlir::Operation *> &fileMapping;
  /// Where the text goes: a stream that counts lines and columns only when
  /// output locations are recorded (through the location map).
  llvm::raw_ostream &os;
  mlir::StringAttr fileName;
  bool hadEmitError = false;
  bool newlinePending = false;
  OpLocMap &verilogLocMap;
  CallbackListener saver;
  pretty::PrettyPrinter pp;
};

using EmitterTokenStream =
    pretty::TokenStreamWithCallback<OpLocMap, LocMark, pretty::PrettyPrinter>;

/// Base of every emitter: the stream state and a token stream over its
/// printer.
class EmitterBase {
public:
  explicit EmitterBase(VerilogEmitterState &state)
      : state(state),
        ps(state.pp, state.saver, state.options.trackOutputLocations) {}

  mlir::InFlightDiagnostic emitError(mlir::Operation *op,
                                     const llvm::Twine &message) {
    state.hadEmitError = true;
    return op->emitError(message);
  }
  mlir::InFlightDiagnostic emitOpError(mlir::Operation *op,
                                       const llvm::Twine &message) {
    state.hadEmitError = true;
    return op->emitOpError(message);
  }

  /// Pushes a line break if one is owed.
  void emitPendingNewlineIfNeeded() {
    if (state.newlinePending) {
      ps << pretty::PP::forcedNewline;
      state.newlinePending = false;
    }
  }
  void setPendingNewline() { state.newlinePending = true; }

  /// Prints `comment` as "// " lines wrapped at the line limit.
  void emitComment(mlir::StringAttr comment);

  /// A trailing location comment for `loc`.
  /// Returns the comment's text, which lives as long as the saved texts of
  /// the stream.
  llvm::StringRef emitLocationInfo(mlir::Location loc);
  /// Pushes again a comment whose text `emitLocationInfo` returned.
  void emitLocationComment(llvm::StringRef savedText);
  /// A trailing location comment for `ops`, then the pending line break.
  void emitLocationInfoAndNewLine(
      const llvm::SmallPtrSetImpl<mlir::Operation *> &ops);

  /// Location marks around an operation's text (when tracking is on).
  void startLocationMark(mlir::Operation *op);
  void endLocationMark(mlir::Operation *op);

  /// Copies verbatim `text` into `ps`, replacing each "{{N}}" placeholder by
  /// operand N of `op` (printed by `operandEmitter`) or by the Verilog name of
  /// symbol N minus the operand count of `symbols`. Defined in
  /// EmitVerbatim.cpp for the printer and for buffered token streams.
  template <typename PPTy>
  void emitTextWithSubstitutions(
      pretty::TokenStream<PPTy> &ps, llvm::StringRef text, mlir::Operation *op,
      llvm::function_ref<void(mlir::Value)> operandEmitter,
      mlir::ArrayAttr symbols);

  VerilogEmitterState &state;
  EmitterTokenStream ps;
};

/// Prints one top-level operation: modules, and the shells other emitters
/// fill in.
class ModuleEmitter : public EmitterBase {
public:
  explicit ModuleEmitter(VerilogEmitterState &state);
  ~ModuleEmitter();

  void emitHWModule(hw::HWModuleOp module);
  void emitHWGeneratedModule(hw::HWModuleGeneratedOp module);
  void emitParameters(mlir::Operation *module, mlir::ArrayAttr params);
  void emitPortList(mlir::Operation *op, const hw::ModulePortInfo &ports,
                    bool twoStateTypes);

  /// How `printParamValue` prints integers. A bare number is a 32-bit
  /// signed value: as an operand it would widen the expression around it (an
  /// i4 «(P << 2) >> 1» would keep the bits shifted out) and it may not stand
  /// in a concatenation.
  enum class ParamIntegers {
    /// Bare numbers throughout (dimensions, where the width cannot matter).
    Bare,
    /// A bare number alone; as operands of an expression, numbers whose
    /// width is not 32 are sized.
    SizedOperands,
    /// Numbers whose width is not 32 are sized.
    SizedUnless32,
    /// Sized numbers throughout (values used inside other expressions).
    Sized,
  };

  /// Prints a parameter value as a constant expression.
  SubExprResult
  printParamValue(mlir::Attribute value, llvm::raw_ostream &os,
                  VerilogPrecedence parenthesizeIfLooserThan,
                  llvm::function_ref<mlir::InFlightDiagnostic()> emitError,
                  ParamIntegers integers = ParamIntegers::SizedOperands);

  /// The packed part of `type` into `os`; false when nothing was printed.
  bool printPackedType(mlir::Type type, llvm::raw_ostream &os,
                       mlir::Location loc, mlir::Type optionalAliasType = {},
                       bool implicitIntType = true, bool singleBitDefaultType = true,
                       bool emitAsTwoStateType = false);
  /// The unpacked part of `type` (dimensions after the name) into `os`.
  void printUnpackedTypePostfix(mlir::Type type, llvm::raw_ostream &os);
  void printUnpackedTypePostfixOnThisStack(mlir::Type type,
                                           llvm::raw_ostream &os);
  /// The packed dimensions of `type`.
  void emitTypeDims(mlir::Type type, mlir::Location loc, llvm::raw_ostream &os);

  /// Statement-level emission of a top-level operation (interfaces, macros,
  /// verbatim text...), through a statement emitter.
  void emitStatementOp(mlir::Operation *op);
  /// Bind statements and functions at the top level.
  void emitBind(sv::BindOp op);
  void emitFunc(sv::FuncOp op);
  /// "bind Module Interface inst (.*);" inside an emitted file.
  void emitBindInterface(sv::BindInterfaceOp op);

  mlir::Operation *moduleBeingEmitted = nullptr;
  /// The ports of the hw.module being emitted, inouts as their element
  /// types; set while its body is emitted.
  const hw::ModulePortInfo *modulePorts = nullptr;
  llvm::SmallPtrSet<mlir::Operation *, 16> declsWithInlinedInit;
  FieldNameResolver structFieldNames;
  llvm::SmallPtrSet<mlir::Operation *, 16> foldedAssignments;
};

/// Prints `value` as an expression (by name, or inlined) into the stream of
/// `emitter`. Every operation printed inline is added to `emittedOps`; in an
/// assignment-like context a signed result is made unsigned.
void emitExpression(ModuleEmitter &emitter, mlir::Value value,
                    llvm::SmallPtrSetImpl<mlir::Operation *> &emittedOps,
                    VerilogPrecedence parenthesizeIfLooserThan = Loosest,
                    bool isAssignmentLikeContext = false);

/// Prints `value` in place of an operand placeholder of verbatim text. The
/// text around it is unknown, so the value stands as a name would: unsigned,
/// and in parentheses unless it is a primary.
void emitSubstitutedOperand(ModuleEmitter &emitter, mlir::Value value,
                            llvm::SmallPtrSetImpl<mlir::Operation *> &emittedOps);

//===----------------------------------------------------------------------===//
// Expressions
//===----------------------------------------------------------------------===//

/// Like `emitExpression`, but appends the tokens to `tokens` instead of
/// printing them, for emitters that buffer their own output and replay it
/// later.
void emitExpressionIntoBuffer(
    ModuleEmitter &emitter, mlir::Value value,
    llvm::SmallPtrSetImpl<mlir::Operation *> &emittedOps,
    llvm::SmallVectorImpl<pretty::Token> &tokens,
    VerilogPrecedence parenthesizeIfLooserThan = Loosest,
    bool isAssignmentLikeContext = false);

//===----------------------------------------------------------------------===//
// Text from the IR (EmitText.cpp)
//===----------------------------------------------------------------------===//

/// The two kinds of Verilog comment.
enum class CommentKind { Line, Block };

/// Whether `text` can stand unchanged inside a comment of `kind`.
bool isSafeCommentText(llvm::StringRef text, CommentKind kind);
/// Writes `text` so that it cannot end a comment of `kind` or leave its
/// line: line breaks become "\n" and "\r", other control characters and
/// bytes that are not UTF-8 "\xHH", and in block comments "*/" becomes
/// "*\/". Everything else is kept.
void writeCommentText(llvm::raw_ostream &os, llvm::StringRef text,
                      CommentKind kind);
std::string getSafeCommentText(llvm::StringRef text, CommentKind kind);

/// Pushes `text` made safe for a comment of `kind`. Safe text is pushed
/// without a copy when `borrowed` (it outlives printing).
template <typename PPTy>
void printCommentText(pretty::TokenStream<PPTy> &ps, llvm::StringRef text,
                      CommentKind kind, bool borrowed = false) {
  if (isSafeCommentText(text, kind)) {
    if (borrowed)
      ps << pretty::PPExtString(text);
    else
      ps << text;
    return;
  }
  ps.invokeWithStringOS(
      [&](llvm::raw_ostream &os) { writeCommentText(os, text, kind); });
}

/// Writes the body of a string literal holding `text` (without quotes).
void writeStringLiteralBody(llvm::raw_ostream &os, llvm::StringRef text);

/// Pushes `text` as a double-quoted, escaped string literal.
template <typename PPTy>
void printQuotedString(pretty::TokenStream<PPTy> &ps, llvm::StringRef text) {
  ps.invokeWithStringOS([&](llvm::raw_ostream &os) {
    os << '"';
    writeStringLiteralBody(os, text);
    os << '"';
  });
}

/// Why `value` cannot be printed as the value of an SV attribute instance
/// "(* name = value *)", or nothing when it can.
std::optional<llvm::StringRef> whyNotAttributeValue(llvm::StringRef value);

/// Where a file name is printed: in `include "..."`, in `include <...>`,
/// or as the name of an output file (separator lines, file lists).
enum class FileNameUse { QuotedInclude, SystemInclude, OutputFile };

/// Why `name` cannot be printed as a file name for `use`, or nothing when
/// it can. Escapes are not read in file names, so what would end the name
/// early or change its meaning is refused rather than escaped.
std::optional<llvm::StringRef> whyNotFileName(llvm::StringRef name,
                                              FileNameUse use);

/// The SV attributes of `op`, or null: sv::getSVAttributes, but an
/// operation without discardable attributes (most are) is answered without
/// looking the attribute up by name.
inline mlir::ArrayAttr lookupSVAttributes(mlir::Operation *op) {
  mlir::DictionaryAttr attrs = op->getRawDictionaryAttrs();
  if (attrs.empty())
    return {};
  // A dotted name is never inherent: the few discardable attributes are
  // searched directly, their names told apart by length first.
  for (mlir::NamedAttribute attr : attrs.getValue()) {
    if (attr.getName().getValue() != sv::getSVAttributesAttrName())
      continue;
    auto list = llvm::dyn_cast<mlir::ArrayAttr>(attr.getValue());
    return list && !list.empty() ? list : mlir::ArrayAttr();
  }
  return {};
}
inline bool hasAnySVAttributes(mlir::Operation *op) {
  return static_cast<bool>(lookupSVAttributes(op));
}

/// Prints the body block of a module as statements.
void emitModuleBody(ModuleEmitter &emitter, mlir::Block &block);

/// Prints the SV attributes of `op`: "(* a, b = 1 *) /* c */". An
/// attribute whose name is not an identifier, or whose value could end the
/// attribute instance, is reported through `emitter` and printed as a
/// comment. Instantiated for the printer and for buffered token streams.
template <typename PPTy>
void emitSVAttributesImpl(pretty::TokenStream<PPTy> &ps, mlir::ArrayAttr attrs,
                          bool mayBreak, EmitterBase &emitter,
                          mlir::Operation *op);

/// Prints the bodies of emit-dialect files, fragments and file lists.
class FileEmitter : public EmitterBase {
public:
  explicit FileEmitter(VerilogEmitterState &state) : EmitterBase(state) {}

  void emit(mlir::Block *block);
  void emit(emit::FileListOp op);

private:
  void emitOp(emit::RefOp op);
  void emitOp(emit::VerbatimOp op);
};

/// Strips inout, unpacked array and open array wrappers.
mlir::Type stripUnpackedTypes(mlir::Type type);
/// Appends the packed text of a plain integer type of `width` (no
/// dimensions around it) to `text`, as printPackedType prints it; returns
/// whether something was printed that may be followed by a name.
bool appendPlainIntegerType(unsigned width, llvm::SmallVectorImpl<char> &text,
                            bool implicitIntType, bool singleBitDefaultType,
                            bool emitAsTwoStateType);

/// Emits one top-level operation into the state's stream.
void emitOperation(VerilogEmitterState &state, mlir::Operation *op);

/// Creates the directory that will hold the output file at `path`; false
/// after reporting the error.
bool createOutputDirectory(llvm::StringRef path, SharedEmitterState &emitter);

//===----------------------------------------------------------------------===//
// Statements: declarations
//===----------------------------------------------------------------------===//

/// The keyword that starts the declaration of `op`'s result ("wire", "reg",
/// "logic", "automatic logic", "localparam", an interface name), possibly
/// empty when the type name alone declares the variable.
llvm::StringRef getVerilogDeclWord(mlir::Operation *op,
                                   const ModuleEmitter &emitter);

//===----------------------------------------------------------------------===//
// Statements
//===----------------------------------------------------------------------===//

/// Prints the operations of blocks as statements. The core (dispatch,
/// framing, blocks, declarations, assignments, outputs) is in
/// EmitStatements.cpp; procedural blocks and control flow in
/// EmitProcedural.cpp; instances in EmitInstances.cpp; preprocessor,
/// verbatim and type declarations in EmitPreprocessor.cpp.
class StmtEmitter : public EmitterBase {
public:
  explicit StmtEmitter(ModuleEmitter &emitter)
      : EmitterBase(emitter.state), emitter(emitter) {}

  void emitStatement(mlir::Operation *op);
  /// With `releaseTexts`, the texts kept for printed tokens are freed between
  /// statements: only for a block no caller holds tokens around.
  void emitStatementBlock(mlir::Block &body, bool releaseTexts = false);
  /// The body of a control statement, after its header.
  void
  emitBlockAsStatement(mlir::Block *block,
                       const llvm::SmallPtrSetImpl<mlir::Operation *> &locationOps,
                       llvm::StringRef multiLineComment = {});
  static unsigned countStatements(mlir::Block &block);

  /// The module-level emitter; owns the sets of folded assignments and of
  /// declarations with inlined initializers.
  ModuleEmitter &emitter;

private:
  using OpSet = llvm::SmallPtrSet<mlir::Operation *, 8>;

  /// Dispatches the statements of the sv dialect; false when `op` is not one.
  bool dispatchSVStatement(mlir::Operation *op);

  /// Reports an unsupported operation and prints a marker line for it.
  void emitUnsupported(mlir::Operation *op);
  /// Starts a statement: the pending line break and the location mark.
  void startStatement(mlir::Operation *op);
  /// Ends a statement: the end mark and the location comment.
  void endStatement(mlir::Operation *op,
                    const llvm::SmallPtrSetImpl<mlir::Operation *> &ops);
  /// Prints the SV attributes of a statement kind that supports them.
  void emitStatementAttributes(mlir::Operation *op);
  /// Reports SV attributes on a statement kind that cannot print them.
  void rejectStatementAttributes(mlir::Operation *op);
  /// Prints the SV attributes of `op` and starts its statement; returns the
  /// set of operations its location comment names, holding `op`.
  OpSet startStatementWithAttributes(mlir::Operation *op);

  /// Prints `value` at the loosest precedence, recording inlined operations
  /// in `ops`.
  void emitExpr(mlir::Value value, llvm::SmallPtrSetImpl<mlir::Operation *> &ops,
                bool isAssignmentLikeContext) {
    emitExpression(emitter, value, ops, Loosest, isAssignmentLikeContext);
  }

  /// Measures the declaration columns of `block` into the current widths.
  /// With `statements`, also lists the operations of `block` that are not
  /// expressions.
  void collectColumnWidths(
      mlir::Block &block,
      llvm::SmallVectorImpl<mlir::Operation *> *statements = nullptr);

  // Declarations.
  mlir::LogicalResult emitDeclaration(mlir::Operation *op);
  /// The assignment that a declaration may absorb as its initializer.
  sv::AssignOp getFoldableWireAssign(sv::WireOp wire);
  sv::BPAssignOp getFoldableLogicAssign(sv::LogicOp logic);
  /// Prints " = source" of a folded assignment.
  void emitDeclarationInitializer(mlir::Value source, OpSet &ops);

  // Assignments.
  void emitAssignLike(llvm::function_ref<void()> emitLHS,
                      llvm::function_ref<void()> emitRHS,
                      pretty::PPExtString syntax, pretty::PPExtString postSyntax,
                      std::optional<pretty::PPExtString> wordBeforeLHS =
                          std::nullopt);
  template <typename AssignTy>
  void emitAssignLike(AssignTy op, pretty::PPExtString syntax,
                      std::optional<pretty::PPExtString> wordBeforeLHS =
                          std::nullopt);
  void visitAssign(sv::AssignOp op);
  void visitBPAssign(sv::BPAssignOp op);
  void visitRelease(sv::ReleaseOp op);
  void visitAlias(sv::AliasOp op);

  void visitOutput(hw::OutputOp op);
  /// One assignment per output port of `ports` from the operands of an
  /// output-like terminator (hw.output, sv.return).
  void emitOutputLikeOp(mlir::Operation *op, const hw::ModulePortInfo &ports);

  // Procedural blocks and control flow.
  void visitAlways(sv::AlwaysOp op);
  void visitAlwaysComb(sv::AlwaysCombOp op);
  void visitAlwaysFF(sv::AlwaysFFOp op);
  void visitInitial(sv::InitialOp op);
  void visitIf(sv::IfOp op);
  void visitCase(sv::CaseOp op);
  void visitFor(sv::ForOp op);
  void visitOrderedOutput(sv::OrderedOutputOp op);

  // Instances.
  void visitInstance(hw::InstanceOp op);
  /// The text of an instance: module name, parameters, name, connections.
  void emitInstance(hw::InstanceOp op);
  /// An instance printed elsewhere by a bind, as one block comment.
  void emitCommentedOutInstance(hw::InstanceOp op);
  void visitInterfaceInstance(sv::InterfaceInstanceOp op);

  // Preprocessor, macros, verbatim text and type declarations.
  void emitIfDef(mlir::Operation *op, sv::MacroIdentAttr cond);
  /// The operations of one branch of an ifdef, indented.
  void emitIfDefBranch(mlir::Operation *op, mlir::Block &block);
  void visitTypeScope(hw::TypeScopeOp op);
  void visitTypedecl(hw::TypedeclOp op);
  void visitMacroDef(sv::MacroDefOp op);
  void visitMacroRef(sv::MacroRefOp op);
  void visitMacroError(sv::MacroErrorOp op);
  void visitInclude(sv::IncludeOp op);
  void visitVerbatim(sv::VerbatimOp op);
  void visitVerbatimSource(sv::SVVerbatimSourceOp op);

  // Interfaces and generate: generate constructs in EmitGenerate.cpp;
  // interfaces, calls, returns and DPI imports in EmitInterfaces.cpp.
  void visitGenerate(sv::GenerateOp op);
  void visitGenerateCase(sv::GenerateCaseOp op);
  void visitGenerateFor(sv::GenerateForOp op);
  void visitInterface(sv::InterfaceOp op);
  void visitInterfaceSignal(sv::InterfaceSignalOp op);
  void visitInterfaceModport(sv::InterfaceModportOp op);
  void visitAssignInterfaceSignal(sv::AssignInterfaceSignalOp op);
  void visitFuncCall(sv::FuncCallOp op);
  void visitFuncCallProcedural(sv::FuncCallProceduralOp op);
  /// The shared layout of both call kinds.
  template <typename CallTy>
  void emitFuncCall(CallTy op);
  void visitReturn(sv::ReturnOp op);
  void visitFuncDPIImport(sv::FuncDPIImportOp op);

  // Verification statements and simulation tasks (EmitVerification.cpp).
  /// Prints an assertion, a simulation task, file output or a memory load.
  void emitVerificationStatement(mlir::Operation *op);
  /// "label:" from the operation's "hw.verilogName", or nothing.
  void emitAssertionLabel(mlir::Operation *op);
  /// The opening shared by every assertion form: attributes refused, the
  /// statement started, the label and the keyword; and the closing message,
  /// ";" and location comment.
  void beginAssertion(mlir::Operation *op, pretty::PPExtString keyword,
                      llvm::SmallPtrSetImpl<mlir::Operation *> &ops);
  void endAssertion(mlir::Operation *op, mlir::StringAttr message,
                    mlir::ValueRange args,
                    llvm::SmallPtrSetImpl<mlir::Operation *> &ops);
  /// " else $error(...)" for a failure message, or nothing without one.
  void emitAssertionMessage(mlir::StringAttr message, mlir::ValueRange args,
                            llvm::SmallPtrSetImpl<mlir::Operation *> &ops);
  template <typename AssertTy>
  void emitImmediateAssertion(AssertTy op, pretty::PPExtString keyword);
  template <typename AssertTy>
  void emitConcurrentAssertion(AssertTy op, pretty::PPExtString keyword);
  template <typename AssertTy>
  void emitPropertyAssertion(AssertTy op, pretty::PPExtString keyword);
  mlir::LogicalResult
  emitSimulationControlTask(mlir::Operation *op, pretty::PPExtString taskName,
                            std::optional<unsigned> verbosity);
  mlir::LogicalResult
  emitSeverityMessageTask(mlir::Operation *op, pretty::PPExtString taskName,
                          std::optional<unsigned> verbosity,
                          mlir::StringAttr message, mlir::ValueRange args);
  void visitWrite(sv::WriteOp op);
  void visitFWrite(sv::FWriteOp op);
  void visitFFlush(sv::FFlushOp op);
  void visitFClose(sv::FCloseOp op);
  void visitReadMem(sv::ReadMemOp op);
  /// A quoted, escaped string as one saved text.
  void emitQuotedString(llvm::StringRef text);
  /// A quoted format string followed by its ", arg" list.
  void emitFormatAndArgs(llvm::StringRef format, mlir::ValueRange args,
                         llvm::SmallPtrSetImpl<mlir::Operation *> &ops);

  size_t declWordColumnWidth = 0;
  size_t typeColumnWidth = 0;
  /// The output ports of the module being emitted in order (inout-typed
  /// ports are inout ports, not outputs), read for the first instance that
  /// connects an output to them.
  std::optional<llvm::SmallVector<hw::PortInfo>> enclosingOutputPorts;
};

//===----------------------------------------------------------------------===//
// Interfaces and generate
//===----------------------------------------------------------------------===//

/// Prints "function [automatic] TYPE NAME(ports);" for `func`: the
/// explicitly returned output becomes the return type ("void" without one),
/// the other ports form the port list. `emitAsTwoStateType` prints types as
/// two-state ("bit") types, as DPI imports need.
void emitFunctionSignature(ModuleEmitter &emitter, EmitterTokenStream &ps,
                           sv::FuncOp func, bool isAutomatic,
                           bool emitAsTwoStateType);

//===----------------------------------------------------------------------===//
// Verification
//===----------------------------------------------------------------------===//

/// SVA operator precedence; a smaller value binds tighter. An operator's
/// text is parenthesized when its level is looser than its place allows.
enum PropertyPrecedence {
  PropAtom = 0,
  PropRepetition = 1,
  PropSequencing = 2,
  PropThroughout = 3,
  PropWithin = 4,
  PropIntersection = 5,
  PropNegation = 6,
  PropConjunction = 7,
  PropDisjunction = 8,
  PropIff = 9,
  PropUntil = 10,
  PropImplication = 11,
  PropEventuality = 12,
  PropClocking = 13,
  PropLoosest = 14,
};

using PropertyTokenStream =
    pretty::TokenStreamWithCallback<OpLocMap, LocMark, pretty::BufferingPP>;

/// Prints sequences and properties of the ltl dialect as SVA. Tokens are
/// buffered so that parentheses can be put in front of an operand once its
/// own precedence is known; boolean operands are printed by the expression
/// emitter into the same buffer. Every printed ltl operation is added to the
/// caller's set of emitted operations.
class PropertyEmitter : public EmitterBase {
public:
  PropertyEmitter(ModuleEmitter &emitter,
                  llvm::SmallPtrSetImpl<mlir::Operation *> &emittedOps);
  ~PropertyEmitter() { flush(); }

  /// "@(edge clock) [disable iff (...)] property", then flushes.
  void emitAssertPropertyBody(mlir::Value property, sv::EventControl event,
                              mlir::Value clock, mlir::Value disable,
                              PropertyPrecedence parenthesizeIfLooserThan);
  /// "[disable iff (...)] property"; the caller flushes.
  void emitAssertPropertyDisable(mlir::Value property, mlir::Value disable,
                                 PropertyPrecedence parenthesizeIfLooserThan);

  /// Replays the buffered tokens into the stream's printer.
  void flush() { buffer.flush(state.pp); }

private:
  void emitNestedProperty(mlir::Value value,
                          PropertyPrecedence parenthesizeIfLooserThan);
  /// Prints the defining operation of a sequence or property value and
  /// returns its own precedence.
  PropertyPrecedence emitPropertyOp(mlir::Operation *op);
  void emitLTLDelay(int64_t delay, std::optional<int64_t> length);
  void emitLTLConcat(mlir::ValueRange inputs);
  void emitLTLClockingEvent(ltl::ClockEdge edge, mlir::Value clock);
  /// Operands separated by a break and "keyword ", each at `precedence`.
  void emitJoined(mlir::ValueRange inputs, llvm::StringRef keyword,
                  PropertyPrecedence precedence);
  void emitDecimal(uint64_t value);

  ModuleEmitter &emitter;
  llvm::SmallPtrSetImpl<mlir::Operation *> &emittedOps;
  llvm::SmallVector<pretty::Token> tokens;
  pretty::BufferingPP buffer;
  /// Hides the base's stream over the real printer.
  PropertyTokenStream ps;
};

} // namespace ExportVerilog
} // namespace orvix

#endif // ORVIX_LIB_EXPORTVERILOG_EXPORTVERILOGINTERNALS_H

//===- PruneZeroValuedLogic.cpp - Remove zero-width logic -----------------===//
//
// Zero-width values have no SystemVerilog form: assignments of them vanish,
// comparisons and parities of them become constants, concatenations drop
// them, and operators producing them become zero-width constants. A partial
// dialect conversion does the work; the type converter drops zero-bit types,
// so a zero-width operand reaches a pattern as an empty range.
//
//===----------------------------------------------------------------------===//

#include "ExportVerilogInternals.h"

#include "mlir/Transforms/DialectConversion.h"

using namespace mlir;
using namespace orvix;
using namespace orvix::ExportVerilog;

/// True when no value of `values` has a zero-bit type.
static bool noI0TypedValue(ValueRange values) {
  return llvm::none_of(values.getTypes(), isZeroBitType);
}

/// All received operand ranges as one list.
static SmallVector<Value> flatten(ArrayRef<ValueRange> ranges) {
  SmallVector<Value> values;
  for (ValueRange range : ranges)
    values.append(range.begin(), range.end());
  return values;
}

namespace {
class PruneTypeConverter : public TypeConverter {
public:
  PruneTypeConverter() {
    addConversion([](Type type, SmallVectorImpl<Type> &results) {
      if (!isZeroBitType(type))
        results.push_back(type);
      return success();
    });
  }
};

/// Rewrites an operation that consumes zero-width values.
template <typename Op>
struct NoI0OperandsConversionPattern : public OpConversionPattern<Op> {
  using OpConversionPattern<Op>::OpConversionPattern;
  using OneToNOpAdaptor = typename OpConversionPattern<Op>::OneToNOpAdaptor;

  LogicalResult
  matchAndRewrite(Op op, OneToNOpAdaptor adaptor,
                  ConversionPatternRewriter &rewriter) const override;
};

/// Replaces an operation that produces a zero-width value by a zero-width
/// constant.
template <typename Op>
struct NoI0ResultsConversionPattern : public OpConversionPattern<Op> {
  using OpConversionPattern<Op>::OpConversionPattern;
  using OneToNOpAdaptor = typename OpConversionPattern<Op>::OneToNOpAdaptor;

  LogicalResult
  matchAndRewrite(Op op, OneToNOpAdaptor adaptor,
                  ConversionPatternRewriter &rewriter) const override {
    if (noI0TypedValue(op->getResults()))
      return failure();
    rewriter.replaceOp(op, hw::ConstantOp::create(rewriter, op.getLoc(),
                                                  APInt::getZero(0))
                               .getResult());
    return success();
  }
};
} // namespace

/// Assignments of zero-width values are erased.
template <typename Op>
static LogicalResult rewriteZeroWidthAssign(Op op,
                                            ArrayRef<ValueRange> operands,
                                            ConversionPatternRewriter &rewriter) {
  SmallVector<Value> received = flatten(operands);
  if (!received.empty() && noI0TypedValue(received))
    return failure();
  rewriter.eraseOp(op);
  return success();
}

template <>
LogicalResult NoI0OperandsConversionPattern<sv::PAssignOp>::matchAndRewrite(
    sv::PAssignOp op, OneToNOpAdaptor adaptor,
    ConversionPatternRewriter &rewriter) const {
  return rewriteZeroWidthAssign(op, adaptor.getOperands(), rewriter);
}

template <>
LogicalResult NoI0OperandsConversionPattern<sv::BPAssignOp>::matchAndRewrite(
    sv::BPAssignOp op, OneToNOpAdaptor adaptor,
    ConversionPatternRewriter &rewriter) const {
  return rewriteZeroWidthAssign(op, adaptor.getOperands(), rewriter);
}

template <>
LogicalResult NoI0OperandsConversionPattern<sv::AssignOp>::matchAndRewrite(
    sv::AssignOp op, OneToNOpAdaptor adaptor,
    ConversionPatternRewriter &rewriter) const {
  return rewriteZeroWidthAssign(op, adaptor.getOperands(), rewriter);
}

/// Two equal values compare like this, by predicate in enumeration order.
static bool compareEqualOperands(comb::ICmpPredicate predicate) {
  static const bool results[] = {1, 0, 0, 1, 0, 1, 0, 1, 0, 1, 1, 0, 1, 0};
  auto index = static_cast<size_t>(predicate);
  return index < std::size(results) && results[index];
}

template <>
LogicalResult NoI0OperandsConversionPattern<comb::ICmpOp>::matchAndRewrite(
    comb::ICmpOp op, OneToNOpAdaptor adaptor,
    ConversionPatternRewriter &rewriter) const {
  // Zero-width operands arrive dropped (an empty range) or, when a producer
  // was already replaced, as a zero-width value; either marks the compare.
  bool dropped = llvm::any_of(adaptor.getOperands(),
                              [](ValueRange range) { return range.empty(); });
  if (!dropped && noI0TypedValue(flatten(adaptor.getOperands())))
    return failure();
  rewriter.replaceOp(
      op, hw::ConstantOp::create(rewriter, op.getLoc(),
                                 APInt(1, compareEqualOperands(
                                              op.getPredicate())))
              .getResult());
  return success();
}

template <>
LogicalResult NoI0OperandsConversionPattern<comb::ParityOp>::matchAndRewrite(
    comb::ParityOp op, OneToNOpAdaptor adaptor,
    ConversionPatternRewriter &rewriter) const {
  SmallVector<Value> received = flatten(adaptor.getOperands());
  if (!received.empty() && noI0TypedValue(received))
    return failure();
  rewriter.replaceOp(
      op, hw::ConstantOp::create(rewriter, op.getLoc(), APInt(1, 0))
              .getResult());
  return success();
}

template <>
LogicalResult NoI0OperandsConversionPattern<comb::ConcatOp>::matchAndRewrite(
    comb::ConcatOp op, OneToNOpAdaptor adaptor,
    ConversionPatternRewriter &rewriter) const {
  if (op.getType().getIntOrFloatBitWidth() == 0) {
    rewriter.replaceOp(
        op, hw::ConstantOp::create(rewriter, op.getLoc(), APInt::getZero(0))
                .getResult());
    return success();
  }
  ArrayRef<ValueRange> operands = adaptor.getOperands();
  if (operands.empty() || llvm::all_of(operands, [](ValueRange range) {
        return range.size() == 1;
      }))
    return failure();
  SmallVector<Value> received = flatten(operands);
  // What is left still needs to be free of zero-width values.
  llvm::erase_if(received, [](Value v) { return isZeroBitType(v.getType()); });
  if (received.empty())
    return failure();
  rewriter.replaceOp(op, comb::ConcatOp::create(rewriter, op.getLoc(), received,
                                                op.getTwoState())
                             .getResult());
  return success();
}

template <typename Op>
static void addNoI0OperandsLegalizationPattern(ConversionTarget &target) {
  target.addDynamicallyLegalOp<Op>(
      [](Op op) { return noI0TypedValue(op->getOperands()); });
}

template <typename Op>
static void addNoI0ResultsLegalizationPattern(ConversionTarget &target) {
  target.addDynamicallyLegalOp<Op>(
      [](Op op) { return noI0TypedValue(op->getResults()); });
}

template <typename... Ops>
static void addOperandPatterns(ConversionTarget &target,
                               RewritePatternSet &patterns,
                               const TypeConverter &converter) {
  (addNoI0OperandsLegalizationPattern<Ops>(target), ...);
  (patterns.add<NoI0OperandsConversionPattern<Ops>>(
       converter, patterns.getContext()),
   ...);
}

template <typename... Ops>
static void addResultPatterns(ConversionTarget &target,
                              RewritePatternSet &patterns,
                              const TypeConverter &converter) {
  (addNoI0ResultsLegalizationPattern<Ops>(target), ...);
  (patterns.add<NoI0ResultsConversionPattern<Ops>>(converter,
                                                   patterns.getContext()),
   ...);
}

/// `isZeroBitType` with the common case, an integer, answered inline.
static bool isZeroBitValueType(Type type) {
  if (auto intType = dyn_cast<IntegerType>(type))
    return intType.getWidth() == 0;
  return isZeroBitType(type);
}

SmallVector<Dialect *, 3>
ExportVerilog::getZeroValuedLogicLegalDialects(MLIRContext *context) {
  return {context->getLoadedDialect<sv::SVDialect>(),
          context->getLoadedDialect<comb::CombDialect>(),
          context->getLoadedDialect<hw::HWDialect>()};
}

bool ExportVerilog::blocksZeroValuedLogicShortcut(
    Operation *op, bool isRoot, ArrayRef<Dialect *> legalDialects) {
  Dialect *dialect = op->getDialect();
  if (!dialect || !llvm::is_contained(legalDialects, dialect))
    return true;
  if (!isRoot && anyResultType(op, isZeroBitValueType))
    return true;
  return anyRegionArgument(op, [](BlockArgument arg) {
    return !arg.use_empty() && isZeroBitValueType(arg.getType());
  });
}

/// Whether the conversion below would leave `module` as it is: every
/// operation is of a legal dialect (others would be offered to their
/// folders) and none has a zero-width operand or result.
static bool isFreeOfZeroValuedLogic(hw::HWEmittableModuleLike module) {
  Operation *root = module.getOperation();
  // In an isolated module every operand is a result or a block argument of
  // the module, so checking those (only the used arguments, as an operand
  // would be) checks each value once instead of once per use.
  if (!root->hasTrait<OpTrait::IsIsolatedFromAbove>())
    return !walkWithoutRecursionUntil(root, [](Operation *op) -> WalkResult {
      if (!isa_and_nonnull<sv::SVDialect, comb::CombDialect, hw::HWDialect>(
              op->getDialect()) ||
          !noI0TypedValue(op->getOperands()) ||
          !noI0TypedValue(op->getResults()))
        return WalkResult::interrupt();
      return WalkResult::advance();
    });

  SmallVector<Dialect *, 3> legal =
      getZeroValuedLogicLegalDialects(root->getContext());
  if (blocksZeroValuedLogicShortcut(root, /*isRoot=*/true, legal))
    return false;
  SmallVector<Block *> blocks;
  auto addRegions = [&](Operation *op) {
    for (Region &region : op->getRegions())
      for (Block &block : region)
        blocks.push_back(&block);
  };
  addRegions(root);
  while (!blocks.empty()) {
    Block *block = blocks.pop_back_val();
    for (Operation &op : *block) {
      if (blocksZeroValuedLogicShortcut(&op, /*isRoot=*/false, legal))
        return false;
      if (op.getNumRegions())
        addRegions(&op);
    }
  }
  return true;
}

LogicalResult
ExportVerilog::pruneZeroValuedLogic(hw::HWEmittableModuleLike module) {
  // Building the patterns and running the driver costs far more than this
  // walk, and most modules have nothing to prune.
  if (isFreeOfZeroValuedLogic(module))
    return success();

  MLIRContext *context = module->getContext();
  ConversionTarget target(*context);
  RewritePatternSet patterns(context);
  PruneTypeConverter typeConverter;

  target.addLegalDialect<sv::SVDialect, comb::CombDialect, hw::HWDialect>();
  addOperandPatterns<sv::PAssignOp, sv::BPAssignOp, sv::AssignOp,
                     comb::ICmpOp, comb::ParityOp, comb::ConcatOp>(
      target, patterns, typeConverter);
  addResultPatterns<sv::WireOp, sv::RegOp, sv::ReadInOutOp, comb::AddOp,
                    comb::AndOp, comb::DivSOp, comb::DivUOp, comb::ExtractOp,
                    comb::ModSOp, comb::ModUOp, comb::MulOp, comb::MuxOp,
                    comb::OrOp, comb::ReplicateOp, comb::ShlOp, comb::ShrSOp,
                    comb::ShrUOp, comb::SubOp, comb::XorOp>(target, patterns,
                                                            typeConverter);

  // What cannot be pruned stays as it is; the emitters report what remains.
  (void)applyPartialConversion(module.getOperation(), target,
                               std::move(patterns));
  return success();
}

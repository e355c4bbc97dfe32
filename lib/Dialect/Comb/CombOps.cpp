//===- CombOps.cpp - Operations of the comb dialect ----------------------===//
#include "orvix/Dialect/Comb/CombOps.h"

#include "mlir/IR/Builders.h"
#include "mlir/IR/Matchers.h"

using namespace mlir;
using namespace orvix::comb;

/// True when `value` is produced by a constant-like operation holding an
/// integer for which `pred` holds.
template <typename Pred>
static bool isConstantIntWhere(Value value, Pred pred) {
  // `constant` is only filled in by a successful match, so the match has to stay on the left of
  // `&&`.
  APInt constant;
  return matchPattern(value, m_ConstantInt(&constant)) && pred(constant);
}

// All ones is judged at the value's own width: 255 qualifies as an i8 but not as an i16, and 1
// qualifies as an i1.
static bool isAllOnesConstant(Value value) {
  return isConstantIntWhere(value, [](const APInt &v) { return v.isAllOnes(); });
}

static bool isZeroConstant(Value value) {
  return isConstantIntWhere(value, [](const APInt &v) { return v.isZero(); });
}

//===----------------------------------------------------------------------===//
// Variadic operators
//===----------------------------------------------------------------------===//

/// The integer values of `operands` when every one is a constant.
static std::optional<SmallVector<APInt>>
getConstantInts(ArrayRef<Attribute> operands) {
  SmallVector<APInt> values;
  for (Attribute operand : operands) {
    // The folder passes a null attribute for an operand that is not constant, hence the
    // null-tolerant cast. A single such operand ends the whole attempt.
    auto intAttr = dyn_cast_or_null<IntegerAttr>(operand);
    if (!intAttr)
      return std::nullopt;
    values.push_back(intAttr.getValue());
  }
  // An empty operand list gives an empty vector, not nullopt, so callers that read the first value
  // must test for emptiness as well.
  return values;
}

/// A constant of the op's result type; only builtin integers have constants.
static OpFoldResult makeConstant(Operation *op, const APInt &value) {
  auto type = dyn_cast<IntegerType>(op->getResult(0).getType());
  // An empty OpFoldResult means "no fold" and leaves the operation as it is. The width test keeps
  // the attribute consistent with its type, as IntegerAttr requires.
  if (!type || type.getWidth() != value.getBitWidth())
    return {};
  return IntegerAttr::get(type, value);
}

/// A variadic operator of a single operand is that operand; one whose
/// operands are all constants folds to `combine` applied left to right.
static OpFoldResult
foldVariadic(Operation *op, ArrayRef<Attribute> operands,
             function_ref<APInt(const APInt &, const APInt &)> combine) {
  // Needs no constant: the operand itself replaces the result, whatever its type.
  if (op->getNumOperands() == 1)
    return op->getOperand(0);
  // Zero-width values are pruned before they matter; APInt's signed and
  // bit-extracting helpers do not take them.
  auto values = getConstantInts(operands);
  // The order of the tests matters: `front()` may only be read once the list is known to exist and
  // to hold a value.
  if (!values || values->empty() || values->front().getBitWidth() == 0)
    return {};
  APInt result = values->front();
  for (const APInt &value : llvm::drop_begin(*values))
    result = combine(result, value);
  return makeConstant(op, result);
}

// APInt arithmetic wraps at the operand width, as the hardware adder does. With i4 inputs 9, 8 and
// 3, 9 + 8 = 17 wraps to 1, and 1 + 3 gives 4.
OpFoldResult AddOp::fold(FoldAdaptor adaptor) {
  return foldVariadic(*this, adaptor.getInputs(),
                      [](const APInt &a, const APInt &b) { return a + b; });
}
// The product keeps only the low bits: for i4, 5 * 5 = 25 folds to 9.
OpFoldResult MulOp::fold(FoldAdaptor adaptor) {
  return foldVariadic(*this, adaptor.getInputs(),
                      [](const APInt &a, const APInt &b) { return a * b; });
}
// Folds only when all inputs are constant; a lone zero among unknown inputs does not decide the
// result here.
OpFoldResult AndOp::fold(FoldAdaptor adaptor) {
  return foldVariadic(*this, adaptor.getInputs(),
                      [](const APInt &a, const APInt &b) { return a & b; });
}
OpFoldResult OrOp::fold(FoldAdaptor adaptor) {
  return foldVariadic(*this, adaptor.getInputs(),
                      [](const APInt &a, const APInt &b) { return a | b; });
}
// With more than two inputs this is a running parity per bit: three i1 ones fold to 1, since 1 ^ 1
// = 0 and 0 ^ 1 = 1.
OpFoldResult XorOp::fold(FoldAdaptor adaptor) {
  return foldVariadic(*this, adaptor.getInputs(),
                      [](const APInt &a, const APInt &b) { return a ^ b; });
}

//===----------------------------------------------------------------------===//
// Binary operators
//===----------------------------------------------------------------------===//

/// Folds a binary operator of two constants with `compute`, which returns
/// nothing where the result is not a number (division by zero, for example).
static OpFoldResult
foldBinary(Operation *op, Attribute lhs, Attribute rhs,
           function_ref<std::optional<APInt>(const APInt &, const APInt &)>
               compute) {
  auto values = getConstantInts({lhs, rhs});
  // A successful lookup holds exactly two values, left operand first, so both indices below exist.
  if (!values || (*values)[0].getBitWidth() == 0)
    return {};
  // When `compute` declines, the empty result keeps the operation in the IR, so its run-time
  // behaviour is preserved.
  if (auto result = compute((*values)[0], (*values)[1]))
    return makeConstant(op, *result);
  return {};
}

// Wraps below zero: for i4, 3 - 5 folds to 14.
OpFoldResult SubOp::fold(FoldAdaptor adaptor) {
  return foldBinary(*this, adaptor.getLhs(), adaptor.getRhs(),
                    [](const APInt &a, const APInt &b) -> std::optional<APInt> {
                      return a - b;
                    });
}

// Division and remainder by zero give X bits, and the signed overflow case
// (most negative / -1) is left to the simulator: neither folds.
static bool isSignedOverflow(const APInt &a, const APInt &b) {
  // For i8 this is -128 / -1, whose result 128 does not fit. In an i1 the set bit is both the most
  // negative value and -1, so a signed 1 / 1 counts as overflow too.
  return a.isMinSignedValue() && b.isAllOnes();
}

OpFoldResult DivUOp::fold(FoldAdaptor adaptor) {
  return foldBinary(*this, adaptor.getLhs(), adaptor.getRhs(),
                    [](const APInt &a, const APInt &b) -> std::optional<APInt> {
                      if (b.isZero())
                        return std::nullopt;
                      return a.udiv(b);
                    });
}
// The quotient is truncated toward zero: -7 / 2 folds to -3.
OpFoldResult DivSOp::fold(FoldAdaptor adaptor) {
  return foldBinary(*this, adaptor.getLhs(), adaptor.getRhs(),
                    [](const APInt &a, const APInt &b) -> std::optional<APInt> {
                      if (b.isZero() || isSignedOverflow(a, b))
                        return std::nullopt;
                      return a.sdiv(b);
                    });
}
OpFoldResult ModUOp::fold(FoldAdaptor adaptor) {
  return foldBinary(*this, adaptor.getLhs(), adaptor.getRhs(),
                    [](const APInt &a, const APInt &b) -> std::optional<APInt> {
                      if (b.isZero())
                        return std::nullopt;
                      return a.urem(b);
                    });
}
// The remainder takes the sign of the dividend: -7 by 2 gives -1, and 7 by -2 gives 1. The
// overflow case is excluded just as for division, so the two operators decline on the same
// operands.
OpFoldResult ModSOp::fold(FoldAdaptor adaptor) {
  return foldBinary(*this, adaptor.getLhs(), adaptor.getRhs(),
                    [](const APInt &a, const APInt &b) -> std::optional<APInt> {
                      if (b.isZero() || isSignedOverflow(a, b))
                        return std::nullopt;
                      return a.srem(b);
                    });
}

// A shift by the width or more moves every bit out.
OpFoldResult ShlOp::fold(FoldAdaptor adaptor) {
  return foldBinary(*this, adaptor.getLhs(), adaptor.getRhs(),
                    [](const APInt &a, const APInt &b) -> std::optional<APInt> {
                      // The range test comes before `getZExtValue`, which cannot represent an
                      // amount needing more than 64 bits. For an i8, shifting 0x81 left by 1 gives
                      // 0x02, and shifting by 8 gives 0.
                      if (b.uge(a.getBitWidth()))
                        return APInt::getZero(a.getBitWidth());
                      return a.shl(b.getZExtValue());
                    });
}
// Zeros enter from the top whatever the sign bit: an i8 0x81 shifted by 1 gives 0x40. Oversized
// amounts are caught first, as in the left shift.
OpFoldResult ShrUOp::fold(FoldAdaptor adaptor) {
  return foldBinary(*this, adaptor.getLhs(), adaptor.getRhs(),
                    [](const APInt &a, const APInt &b) -> std::optional<APInt> {
                      if (b.uge(a.getBitWidth()))
                        return APInt::getZero(a.getBitWidth());
                      return a.lshr(b.getZExtValue());
                    });
}
OpFoldResult ShrSOp::fold(FoldAdaptor adaptor) {
  return foldBinary(*this, adaptor.getLhs(), adaptor.getRhs(),
                    [](const APInt &a, const APInt &b) -> std::optional<APInt> {
                      unsigned width = a.getBitWidth();
                      if (width == 0)
                        return a;
                      // An oversized arithmetic shift leaves only copies of the sign bit, which a
                      // shift by width - 1 also yields. An i8 0x80 shifted by 9 is computed as a
                      // shift by 7 and gives 0xFF, while 0x7F gives 0.
                      if (b.uge(width))
                        return a.ashr(width - 1);
                      return a.ashr(b.getZExtValue());
                    });
}

// Only the second of exactly two operands is examined, so an all-ones constant in first place, or
// an extra operand, gives false.
bool XorOp::isBinaryNot() {
  // The complemented value must be operand 0: printers emit `~operand0`.
  return getNumOperands() == 2 && isAllOnesConstant(getInputs()[1]);
}

//===----------------------------------------------------------------------===//
// ICmpOp
//===----------------------------------------------------------------------===//

bool ICmpOp::isEqualAllOnes() {
  // Only the right side is checked; the mirrored form with the constant on the left is not
  // recognized.
  return getPredicate() == ICmpPredicate::eq && isAllOnesConstant(getRhs());
}

bool ICmpOp::isNotEqualZero() {
  return getPredicate() == ICmpPredicate::ne && isZeroConstant(getRhs());
}

bool ICmpOp::isPredicateSigned(ICmpPredicate predicate) {
  switch (predicate) {
  case ICmpPredicate::slt:
  case ICmpPredicate::sle:
  case ICmpPredicate::sgt:
  case ICmpPredicate::sge:
    return true;
  default:
    return false;
  }
}

bool ICmpOp::isPredicateUnsigned(ICmpPredicate predicate) {
  switch (predicate) {
  case ICmpPredicate::ult:
  case ICmpPredicate::ule:
  case ICmpPredicate::ugt:
  case ICmpPredicate::uge:
    return true;
  default:
    return false;
  }
}

// Defined by exclusion, so it covers eq, ne, ceq, cne, weq and wne. A predicate added to the enum
// lands here unless one of the two switches above lists it.
bool ICmpOp::isPredicateEquality(ICmpPredicate predicate) {
  return !isPredicateSigned(predicate) && !isPredicateUnsigned(predicate);
}

// Gives the predicate to use after swapping the operands: `a < b` becomes `b > a`, so slt maps to
// sgt and strictness is kept. Callers must handle nullopt, for which the operands have to stay in
// place.
std::optional<ICmpPredicate>
ICmpOp::getFlippedPredicate(ICmpPredicate predicate) {
  switch (predicate) {
  case ICmpPredicate::slt:
    return ICmpPredicate::sgt;
  case ICmpPredicate::sle:
    return ICmpPredicate::sge;
  case ICmpPredicate::sgt:
    return ICmpPredicate::slt;
  case ICmpPredicate::sge:
    return ICmpPredicate::sle;
  case ICmpPredicate::ult:
    return ICmpPredicate::ugt;
  case ICmpPredicate::ule:
    return ICmpPredicate::uge;
  case ICmpPredicate::ugt:
    return ICmpPredicate::ult;
  case ICmpPredicate::uge:
    return ICmpPredicate::ule;
  case ICmpPredicate::eq:
  case ICmpPredicate::ne:
  case ICmpPredicate::ceq:
  case ICmpPredicate::cne:
    return predicate;
  case ICmpPredicate::weq:
  case ICmpPredicate::wne:
    // Only the right operand's X and Z bits are wildcards: swapping the
    // operands changes the meaning, and no predicate expresses that.
    return std::nullopt;
  }
  llvm_unreachable("unknown comparison predicate");
}

// Gives the predicate for the inverted result with the operands left in place. Unlike flipping,
// this toggles strictness: slt becomes sge, where flipping gives sgt. Applying it twice returns
// the original predicate.
ICmpPredicate ICmpOp::getNegatedPredicate(ICmpPredicate predicate) {
  switch (predicate) {
  case ICmpPredicate::eq:
    return ICmpPredicate::ne;
  case ICmpPredicate::ne:
    return ICmpPredicate::eq;
  case ICmpPredicate::slt:
    return ICmpPredicate::sge;
  case ICmpPredicate::sle:
    return ICmpPredicate::sgt;
  case ICmpPredicate::sgt:
    return ICmpPredicate::sle;
  case ICmpPredicate::sge:
    return ICmpPredicate::slt;
  case ICmpPredicate::ult:
    return ICmpPredicate::uge;
  case ICmpPredicate::ule:
    return ICmpPredicate::ugt;
  case ICmpPredicate::ugt:
    return ICmpPredicate::ule;
  case ICmpPredicate::uge:
    return ICmpPredicate::ult;
  case ICmpPredicate::ceq:
    return ICmpPredicate::cne;
  case ICmpPredicate::cne:
    return ICmpPredicate::ceq;
  case ICmpPredicate::weq:
    return ICmpPredicate::wne;
  case ICmpPredicate::wne:
    return ICmpPredicate::weq;
  }
  llvm_unreachable("unknown comparison predicate");
}

/// Constants have no X or Z bits, so case and wildcard equality agree with
/// plain equality on them.
static bool evaluatePredicate(ICmpPredicate predicate, const APInt &a,
                              const APInt &b) {
  // APInt carries no sign, so the predicate picks the reading. For i4 values 15 and 1, ult is
  // false, but slt reads 15 as -1 and is true.
  switch (predicate) {
  case ICmpPredicate::eq:
  case ICmpPredicate::ceq:
  case ICmpPredicate::weq:
    return a == b;
  case ICmpPredicate::ne:
  case ICmpPredicate::cne:
  case ICmpPredicate::wne:
    return a != b;
  case ICmpPredicate::slt:
    return a.slt(b);
  case ICmpPredicate::sle:
    return a.sle(b);
  case ICmpPredicate::sgt:
    return a.sgt(b);
  case ICmpPredicate::sge:
    return a.sge(b);
  case ICmpPredicate::ult:
    return a.ult(b);
  case ICmpPredicate::ule:
    return a.ule(b);
  case ICmpPredicate::ugt:
    return a.ugt(b);
  case ICmpPredicate::uge:
    return a.uge(b);
  }
  llvm_unreachable("unknown comparison predicate");
}

OpFoldResult ICmpOp::fold(FoldAdaptor adaptor) {
  // Only constants fold: `x == x` is X when x has X bits.
  auto values = getConstantInts({adaptor.getLhs(), adaptor.getRhs()});
  // APInt comparisons require equal widths, so mismatched constants are turned away before
  // evaluation.
  if (!values || (*values)[0].getBitWidth() == 0 ||
      (*values)[0].getBitWidth() != (*values)[1].getBitWidth())
    return {};
  return makeConstant(
      *this, APInt(1, evaluatePredicate(getPredicate(), (*values)[0],
                                        (*values)[1])));
}

OpFoldResult ParityOp::fold(FoldAdaptor adaptor) {
  // The lowest bit of the population count is the parity: 0b1011 has three set bits and folds to
  // 1.
  if (auto input = dyn_cast_or_null<IntegerAttr>(adaptor.getInput()))
    return makeConstant(*this, APInt(1, input.getValue().popcount() & 1));
  return {};
}

//===----------------------------------------------------------------------===//
// ConcatOp
//===----------------------------------------------------------------------===//

LogicalResult ConcatOp::inferReturnTypes(
    MLIRContext *context, std::optional<Location> loc, ValueRange operands,
    DictionaryAttr, OpaqueProperties, RegionRange,
    SmallVectorImpl<Type> &results) {
  // Summed in 64 bits so that many wide operands cannot wrap around before the limit is tested.
  // Operands of i8 and i4 give i12, and no operands give i0.
  uint64_t width = 0;
  for (Value operand : operands) {
    auto type = dyn_cast<IntegerType>(operand.getType());
    // `emitOptionalError` returns failure in any case and prints the message only when a location
    // was supplied.
    if (!type || !type.isSignless())
      return emitOptionalError(loc, "'comb.concat' operand type ",
                               operand.getType(),
                               " is not a signless integer");
    width += type.getWidth();
  }
  if (width > IntegerType::kMaxWidth)
    return emitOptionalError(loc, "'comb.concat' result would be ", width,
                             " bits wide, more than an integer can hold");
  results.push_back(IntegerType::get(context, width));
  return success();
}

/// The operand types of a concatenation: `i8, i4`, or `()` for none (an empty
/// list would let the parser take the next line's result as an operand).
static ParseResult parseConcatTypes(OpAsmParser &parser,
                                    SmallVectorImpl<Type> &types) {
  // Once an opening parenthesis is seen, only the closing one may follow: `()` is accepted, `(i8)`
  // is not.
  if (succeeded(parser.parseOptionalLParen()))
    return parser.parseRParen();
  return parser.parseTypeList(types);
}

static void printConcatTypes(OpAsmPrinter &printer, Operation *,
                             TypeRange types) {
  // Must mirror the parser, or printed IR with an empty concatenation could not be read back.
  if (types.empty()) {
    printer << "()";
    return;
  }
  llvm::interleaveComma(types, printer);
}

OpFoldResult ConcatOp::fold(FoldAdaptor adaptor) {
  if (getNumOperands() == 1)
    return getInputs()[0];
  auto values = getConstantInts(adaptor.getInputs());
  if (!values)
    return {};
  // The first operand holds the most significant bits.
  APInt result = APInt::getZero(0);
  // Each step puts the next operand below what has been gathered: an i8 0xAB followed by an i4 0xC
  // gives the i12 0xABC. Starting from zero width adds no bits of its own.
  for (const APInt &value : *values)
    result = result.concat(value);
  return makeConstant(*this, result);
}

//===----------------------------------------------------------------------===//
// ReplicateOp
//===----------------------------------------------------------------------===//

uint64_t ReplicateOp::getMultiple() {
  uint64_t inputWidth = getInput().getType().getWidth();
  // Avoids dividing by zero. For other inputs the verifier has ensured an exact quotient: an i4
  // replicated into an i12 gives 3.
  if (inputWidth == 0)
    return 0;
  return getType().getWidth() / inputWidth;
}

LogicalResult ReplicateOp::verify() {
  uint64_t inputWidth = getInput().getType().getWidth();
  uint64_t resultWidth = getType().getWidth();
  if (inputWidth == 0) {
    if (resultWidth != 0)
      return emitOpError("replicates a zero-width input into a ")
             << resultWidth << "-bit result; the result must be i0";
    return success();
  }
  // An i3 cannot fill an i8, as 8 % 3 leaves 2. A zero-width result passes for any input width and
  // means a multiple of 0.
  if (resultWidth % inputWidth != 0)
    return emitOpError("result width ")
           << resultWidth << " is not a multiple of the input width "
           << inputWidth;
  return success();
}

OpFoldResult ReplicateOp::fold(FoldAdaptor adaptor) {
  // Equal types mean one copy, or a zero-width input and result, so no constant is needed.
  if (getInput().getType() == getType())
    return getInput();
  auto input = dyn_cast_or_null<IntegerAttr>(adaptor.getInput());
  if (!input)
    return {};
  APInt result = APInt::getZero(0);
  // Three copies of the i2 0b10 build 0b101010. A multiple of 0 skips the loop and leaves the
  // zero-width value.
  for (uint64_t i = 0, e = getMultiple(); i != e; ++i)
    result = result.concat(input.getValue());
  return makeConstant(*this, result);
}

//===----------------------------------------------------------------------===//
// ExtractOp
//===----------------------------------------------------------------------===//

LogicalResult ExtractOp::verify() {
  uint64_t inputWidth = getInput().getType().getWidth();
  uint64_t resultWidth = getType().getWidth();
  uint64_t lowBit = getLowBit();
  // The sum is formed in 64 bits, so a large low bit cannot wrap into range. Taking 4 bits from
  // bit 6 of an i8 gives 10 > 8 and is rejected. A zero-width selection may start right at the
  // input width.
  if (lowBit + resultWidth > inputWidth) {
    auto diag = emitOpError("extracts bits past the top of its input");
    // An empty selection has no last bit, so the "bits X to Y" wording would name an end below its
    // start.
    if (resultWidth == 0)
      diag.attachNote() << "a zero-width selection starts at bit " << lowBit
                        << " of a " << inputWidth << "-bit input";
    else
      diag.attachNote() << "bits " << lowBit << " to "
                        << lowBit + resultWidth - 1 << " were selected from a "
                        << inputWidth << "-bit input";
    return diag;
  }
  return success();
}

OpFoldResult ExtractOp::fold(FoldAdaptor adaptor) {
  // Taking every bit is the input itself.
  if (getLowBit() == 0 && getInput().getType() == getType())
    return getInput();

  auto input = dyn_cast_or_null<IntegerAttr>(adaptor.getInput());
  // Taking 4 bits from bit 4 of 0xABC gives 0xB. Zero-width results skip this step because
  // `extractBits` needs at least one bit, and go on to the rewrite below.
  if (input && getType().getWidth() != 0)
    return makeConstant(
        *this, input.getValue().extractBits(getType().getWidth(), getLowBit()));

  // An extract of an extract selects from the outer input directly.
  if (auto inner = getInput().getDefiningOp<ExtractOp>()) {
    getInputMutable().assign(inner.getInput());
    // Offsets add up: bit 2 of a value that starts at bit 4 is bit 6 of the outer input. The
    // result type stays the same, and the inner extract is left for its other users.
    setLowBit(getLowBit() + inner.getLowBit());
    // Returning the operation's own result tells the folder that it was updated in place rather
    // than replaced.
    return getResult();
  }
  return {};
}

//===----------------------------------------------------------------------===//
// ReverseOp
//===----------------------------------------------------------------------===//

OpFoldResult ReverseOp::fold(FoldAdaptor adaptor) {
  // Two reversals cancel, whether or not the value is constant.
  if (auto inner = getInput().getDefiningOp<ReverseOp>())
    return inner.getInput();
  auto input = dyn_cast_or_null<IntegerAttr>(adaptor.getInput());
  // Bits are mirrored within the input's width: the i4 0b0010 becomes 0b0100.
  if (input && input.getValue().getBitWidth() != 0)
    return makeConstant(*this, input.getValue().reverseBits());
  return {};
}

//===----------------------------------------------------------------------===//
// MuxOp
//===----------------------------------------------------------------------===//

OpFoldResult MuxOp::fold(FoldAdaptor adaptor) {
  // Compares the SSA values, not their contents, so it holds for any condition. Two separate
  // constant operations with equal numbers do not match here.
  if (getTrueValue() == getFalseValue())
    return getTrueValue();
  // Only the condition has to be constant; the chosen arm is returned as a value and may be
  // anything.
  if (auto cond = dyn_cast_or_null<IntegerAttr>(adaptor.getCond()))
    return cond.getValue().isOne() ? getTrueValue() : getFalseValue();
  return {};
}

#define GET_OP_CLASSES
#include "orvix/Dialect/Comb/Comb.cpp.inc"

//===- HWParamExpr.cpp - Parameter expressions ----------------------------===//
//
// Parameter expressions are kept in a canonical form so that equal
// expressions are the same attribute: nested associative operations are
// flattened, constant operands are folded into one constant that comes last,
// identities are dropped and commutative operands are sorted.
//
//===----------------------------------------------------------------------===//
#include "orvix/Dialect/HW/HWAttributes.h"

#include "mlir/IR/Builders.h"
#include "mlir/IR/Diagnostics.h"
#include "mlir/IR/DialectImplementation.h"

using namespace mlir;
using namespace orvix;
using namespace orvix::hw;

// Folds, orders, evaluates and checks parameter expressions over integers and strings.
// ParamExprAttr::get is the route by which parsing and substitution build an expression, and it
// hands constant arithmetic to foldConstants, which evaluateParamValue also uses, so folding early
// and evaluating late agree. The commutative opcodes listed here are also treated as associative
// by get, which flattens, regroups and sorts their operands, while other integer opcodes keep
// operand order. Evaluation, substitution and checking each walk an expression recursively and
// resolve references by name against an array of parameter declarations.
bool hw::isCommutative(PEO opcode) {
  switch (opcode) {
  case PEO::Add:
  case PEO::Mul:
  case PEO::And:
  case PEO::Or:
  case PEO::Xor:
    return true;
  default:
    return false;
  }
}

// Decides which opcodes need exactly two operands. The parser enforces that count, and get reads
// operands[1] on the strength of it.
static bool isBinary(PEO opcode) {
  switch (opcode) {
  case PEO::Shl:
  case PEO::ShrU:
  case PEO::ShrS:
  case PEO::DivU:
  case PEO::DivS:
  case PEO::ModU:
  case PEO::ModS:
    return true;
  default:
    return false;
  }
}

/// Folds `opcode` over constants of one width; std::nullopt when the result
/// is undefined (division by zero) or the operands do not fit the opcode.
static std::optional<APInt> foldConstants(PEO opcode, ArrayRef<APInt> values) {
  if (values.empty())
    return std::nullopt;
  // The first operand fixes the width, and a differing one gives no result, because APInt
  // arithmetic requires equal widths.
  unsigned width = values[0].getBitWidth();
  for (auto &v : values)
    if (v.getBitWidth() != width)
      return std::nullopt;
  if (isCommutative(opcode)) {
    // Accumulates from the left, starting with the first value, so a single operand folds to
    // itself. Arithmetic wraps at the width: in i8, 200 + 100 gives 44.
    APInt acc = values[0];
    for (auto &v : values.drop_front()) {
      switch (opcode) {
      case PEO::Add:
        acc += v;
        break;
      case PEO::Mul:
        acc *= v;
        break;
      case PEO::And:
        acc &= v;
        break;
      case PEO::Or:
        acc |= v;
        break;
      case PEO::Xor:
        acc ^= v;
        break;
      default:
        break;
      }
    }
    return acc;
  }
  if (opcode == PEO::CLog2) {
    if (values.size() != 1)
      return std::nullopt;
    const APInt &v = values[0];
    // Rounds the logarithm up, so 5 and 8 both give 3 and 1 gives 0. Zero has no logarithm and is
    // mapped to 0 explicitly. The result keeps the operand's width.
    return APInt(width, v.isZero() ? 0 : v.ceilLogBase2());
  }
  // Opcodes that are neither commutative, clog2 nor binary, such as string concatenation, end here
  // without a result.
  if (!isBinary(opcode) || values.size() != 2)
    return std::nullopt;
  const APInt &lhs = values[0], &rhs = values[1];
  switch (opcode) {
  case PEO::Shl:
    // The amount is read as unsigned. Once it reaches the width every bit has been shifted out, so
    // an i8 value shifted by 9 is zero.
    return rhs.uge(width) ? APInt::getZero(width) : lhs.shl(rhs);
  case PEO::ShrU:
    return rhs.uge(width) ? APInt::getZero(width) : lhs.lshr(rhs);
  case PEO::ShrS:
    // An arithmetic shift fills with the sign bit, so an oversized amount is treated as width - 1.
    // In i8, -128 becomes -1 and 127 becomes 0.
    return rhs.uge(width) ? lhs.ashr(width - 1) : lhs.ashr(rhs);
  case PEO::DivU:
    return rhs.isZero() ? std::nullopt : std::optional<APInt>(lhs.udiv(rhs));
  case PEO::DivS:
    // Signed division truncates towards zero and the remainder takes the sign of the dividend: -7
    // divided by 2 gives -3 here and -1 for ModS.
    return rhs.isZero() ? std::nullopt : std::optional<APInt>(lhs.sdiv(rhs));
  case PEO::ModU:
    return rhs.isZero() ? std::nullopt : std::optional<APInt>(lhs.urem(rhs));
  case PEO::ModS:
    return rhs.isZero() ? std::nullopt : std::optional<APInt>(lhs.srem(rhs));
  default:
    return std::nullopt;
  }
}

/// Operand kinds in canonical order: references, verbatims, expressions,
/// other constants, integers last.
static int getOperandRank(Attribute attr) {
  if (isa<ParamDeclRefAttr>(attr))
    return 0;
  if (isa<ParamVerbatimAttr>(attr))
    return 1;
  if (isa<ParamExprAttr>(attr))
    return 2;
  if (isa<IntegerAttr>(attr))
    return 4;
  return 3;
}

/// A total order on operands (-1, 0, 1).
static int compareOperands(Attribute lhs, Attribute rhs) {
  // Attributes are uniqued, so identical operands compare equal by handle without looking inside
  // them.
  if (lhs == rhs)
    return 0;
  int lhsRank = getOperandRank(lhs), rhsRank = getOperandRank(rhs);
  // Past this point both operands have the same rank, which is what allows the unchecked casts of
  // rhs below.
  if (lhsRank != rhsRank)
    return lhsRank < rhsRank ? -1 : 1;
  // Ordering by text rather than by attribute address keeps the canonical order the same from one
  // run to the next.
  auto compareStrings = [](StringRef a, StringRef b) {
    int c = a.compare(b);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
  };
  if (auto l = dyn_cast<ParamDeclRefAttr>(lhs))
    return compareStrings(l.getName().getValue(),
                          cast<ParamDeclRefAttr>(rhs).getName().getValue());
  if (auto l = dyn_cast<ParamVerbatimAttr>(lhs))
    return compareStrings(l.getValue().getValue(),
                          cast<ParamVerbatimAttr>(rhs).getValue().getValue());
  if (auto l = dyn_cast<ParamExprAttr>(lhs)) {
    auto r = cast<ParamExprAttr>(rhs);
    // Expressions compare by opcode, then operand count, then operand by operand. The opcode step
    // uses the enumerator values, so renumbering PEO would change the canonical order.
    if (l.getOpcode() != r.getOpcode())
      return l.getOpcode() < r.getOpcode() ? -1 : 1;
    auto lOps = l.getOperands(), rOps = r.getOperands();
    if (lOps.size() != rOps.size())
      return lOps.size() < rOps.size() ? -1 : 1;
    for (auto [a, b] : llvm::zip(lOps, rOps))
      if (int c = compareOperands(a, b))
        return c;
    return 0;
  }
  if (auto l = dyn_cast<IntegerAttr>(lhs)) {
    auto r = cast<IntegerAttr>(rhs);
    // Width is compared first because ult needs equal widths. The value comparison is unsigned, so
    // an i8 -1 sorts after 1.
    if (l.getValue().getBitWidth() != r.getValue().getBitWidth())
      return l.getValue().getBitWidth() < r.getValue().getBitWidth() ? -1 : 1;
    if (l.getValue() == r.getValue())
      return 0;
    return l.getValue().ult(r.getValue()) ? -1 : 1;
  }
  // Strings, floats and the like: order by their printed form.
  std::string a, b;
  llvm::raw_string_ostream(a) << lhs;
  llvm::raw_string_ostream(b) << rhs;
  return compareStrings(a, b);
}


static TypedAttr foldStrConcat(ArrayRef<TypedAttr> operands) {
  // Flatten nested concatenations, merge adjacent strings.
  SmallVector<TypedAttr> flat;
  // Opens one level of nesting and copies the inner operands as they are. Order is kept
  // throughout, since concatenation is not commutative.
  for (TypedAttr op : operands) {
    auto nested = dyn_cast<ParamExprAttr>(op);
    if (nested && nested.getOpcode() == PEO::StrConcat)
      flat.append(nested.getOperands().begin(), nested.getOperands().end());
    else
      flat.push_back(op);
  }
  SmallVector<TypedAttr> merged;
  for (TypedAttr op : flat) {
    auto str = dyn_cast<StringAttr>(op);
    auto last = merged.empty() ? StringAttr() : dyn_cast<StringAttr>(merged.back());
    // Only neighbouring literals can be joined. The operands "a", "b", x, "c" become "ab", x, "c",
    // because x separates the last literal from the others.
    if (str && last) {
      merged.back() = StringAttr::get(
          (last.getValue() + str.getValue()).str(), last.getType());
      continue;
    }
    merged.push_back(op);
  }
  // A lone operand needs no concatenation around it, so joining only literals yields a plain
  // string attribute.
  if (merged.size() == 1)
    return merged[0];
  return ParamExprAttr::getRaw(PEO::StrConcat, merged);
}

TypedAttr ParamExprAttr::get(PEO opcode, ArrayRef<TypedAttr> operands) {
  assert(!operands.empty() && "parameter expression without operands");
  if (opcode == PEO::StrConcat)
    return foldStrConcat(operands);

  // Mixed operand types are malformed; keep them as written for the verifier
  // to report.
  Type type = operands[0].getType();
  // The first operand's type stands for the whole expression. The folding below relies on every
  // operand sharing that integer type.
  auto intType = dyn_cast<IntegerType>(type);
  if (!intType || llvm::any_of(operands, [&](TypedAttr op) {
        return op.getType() != type;
      }))
    return getRaw(opcode, operands);
  if (!isCommutative(opcode)) {
    SmallVector<APInt> values;
    for (TypedAttr op : operands)
      if (auto cst = dyn_cast<IntegerAttr>(op))
        values.push_back(cst.getValue());
    // Folds only when every operand is a constant. If folding has no result, as with 8 / 0, the
    // expression is kept unevaluated instead of being given an invented value.
    if (values.size() == operands.size())
      if (auto folded = foldConstants(opcode, values))
        return IntegerAttr::get(type, *folded);
    // x << 0, x >> 0, x / 1 are x.
    if (isBinary(opcode)) {
      if (auto rhs = dyn_cast<IntegerAttr>(operands[1])) {
        const APInt &v = rhs.getValue();
        bool isShift = opcode == PEO::Shl || opcode == PEO::ShrU ||
                       opcode == PEO::ShrS;
        bool isDiv = opcode == PEO::DivU || opcode == PEO::DivS;
        if ((isShift && v.isZero()) || (isDiv && v.isOne()))
          return operands[0];
      }
    }
    return getRaw(opcode, operands);
  }

  // Flatten nested operations of the same opcode, fold the constants.
  SmallVector<TypedAttr> others;
  std::optional<APInt> constant;
  // Recurses through nested uses of the same opcode, sending constants to one accumulator and
  // everything else to others. For example, add(x, 3, add(y, 5)) leaves x and y in others and 8 in
  // constant.
  std::function<void(TypedAttr)> collect = [&](TypedAttr op) {
    if (auto nested = dyn_cast<ParamExprAttr>(op);
        nested && nested.getOpcode() == opcode) {
      for (TypedAttr inner : nested.getOperands())
        collect(inner);
      return;
    }
    if (auto cst = dyn_cast<IntegerAttr>(op)) {
      constant = constant ? foldConstants(opcode, {*constant, cst.getValue()})
                          : cst.getValue();
      return;
    }
    others.push_back(op);
  };
  for (TypedAttr op : operands)
    collect(op);

  if (constant) {
    // Absorbing constants decide the result; identities disappear.
    bool absorbs = (opcode == PEO::Mul && constant->isZero()) ||
                   (opcode == PEO::And && constant->isZero()) ||
                   (opcode == PEO::Or && constant->isAllOnes());
    // With no other operands the constant is the whole result, even when it is an identity.
    // Returning here also guarantees that others is not empty when an identity is dropped below.
    if (absorbs || others.empty())
      return IntegerAttr::get(type, *constant);
    bool identity = ((opcode == PEO::Add || opcode == PEO::Or ||
                      opcode == PEO::Xor) &&
                     constant->isZero()) ||
                    (opcode == PEO::Mul && constant->isOne()) ||
                    (opcode == PEO::And && constant->isAllOnes());
    // This tests the folded constant, so add(x, 3, -3) loses its zero and ends up as plain x.
    if (identity)
      constant.reset();
  }

  // Sorting makes add(x, y) and add(y, x) the same attribute. Repeated operands are kept, so
  // add(x, x) still has two.
  llvm::stable_sort(others, [](TypedAttr a, TypedAttr b) {
    return compareOperands(a, b) < 0;
  });
  // Appended after the sort, which puts it last, in agreement with the rank getOperandRank gives
  // integers.
  if (constant)
    others.push_back(IntegerAttr::get(type, *constant));
  if (others.size() == 1)
    return others[0];
  return getRaw(opcode, others);
}

Attribute ParamExprAttr::parseWithOpcode(AsmParser &p, PEO opcode,
                                         Type type) {
  SmallVector<TypedAttr> operands;
  auto loc = p.getCurrentLocation();
  if (p.parseCommaSeparatedList(
          AsmParser::Delimiter::LessGreater, [&]() -> ParseResult {
            Attribute operand;
            auto operandLoc = p.getCurrentLocation();
            if (p.parseAttribute(operand))
              return failure();
            auto typed = dyn_cast<TypedAttr>(operand);
            if (!typed)
              return p.emitError(operandLoc,
                                 "parameter expression operands must be "
                                 "typed attributes");
            operands.push_back(typed);
            return success();
          }))
    return {};
  // The bracketed list may legally be empty, so this check is needed before operands[0] is read
  // here and before get asserts on it.
  if (operands.empty()) {
    p.emitError(loc, "parameter expression needs at least one operand");
    return {};
  }
  if (opcode == PEO::CLog2 && operands.size() != 1) {
    p.emitError(loc, "clog2 takes exactly one operand");
    return {};
  }
  // The operand count has to be settled before get runs, because its identity check reads the
  // second operand directly.
  if (isBinary(opcode) && operands.size() != 2) {
    p.emitError(loc) << stringifyPEO(opcode) << " takes exactly two operands";
    return {};
  }
  // Without an explicit type the first operand supplies it, and the remaining operands are then
  // held to that type.
  if (!type)
    type = operands[0].getType();
  if (opcode != PEO::StrConcat) {
    for (TypedAttr op : operands)
      if (op.getType() != type || !isa<IntegerType>(type)) {
        p.emitError(loc) << "parameter expression operands must all have "
                            "the integer type "
                         << type << ", got " << op.getType();
        return {};
      }
  }
  // Canonicalise, so that equal expressions (and the types that use them)
  // are the same however they were written.
  return get(opcode, operands);
}

// Handles the form without an opcode, which is always an error; real expressions are parsed by
// parseWithOpcode.
Attribute ParamExprAttr::parse(AsmParser &p, Type) {
  p.emitError(p.getNameLoc(),
              "expected an opcode after 'param.expr', e.g. param.expr.add");
  return {};
}

// Writes only the bracketed operands, in stored order; neither the opcode nor the type is emitted
// here.
void ParamExprAttr::print(AsmPrinter &p) const {
  p << '<';
  llvm::interleaveComma(getOperands(), p,
                        [&](TypedAttr op) { p.printAttribute(op); });
  p << '>';
}

//===----------------------------------------------------------------------===//
// Evaluation and substitution
//===----------------------------------------------------------------------===//

static ParamDeclAttr findParam(ArrayAttr parameters, StringAttr name) {
  // A null array counts as having no declarations, which evaluateParamValue relies on when it
  // passes an empty one. If a name occurs twice, the first declaration wins.
  if (!parameters)
    return {};
  for (Attribute attr : parameters)
    if (auto decl = dyn_cast<ParamDeclAttr>(attr))
      if (decl.getName() == name)
        return decl;
  return {};
}

std::optional<APInt> hw::evaluateParamValue(Attribute attr,
                                            ArrayAttr parameters) {
  if (auto cst = dyn_cast_or_null<IntegerAttr>(attr))
    return cst.getValue();
  if (auto ref = dyn_cast_or_null<ParamDeclRefAttr>(attr)) {
    auto decl = findParam(parameters, ref.getName());
    if (!decl || !decl.getValue())
      return std::nullopt;
    // The declared value is evaluated without any parameters, so a value that itself refers to a
    // parameter yields no result. This also stops declarations that refer to each other from
    // recursing forever.
    return evaluateParamValue(decl.getValue(), {});
  }
  if (auto expr = dyn_cast_or_null<ParamExprAttr>(attr)) {
    SmallVector<APInt> values;
    for (TypedAttr op : expr.getOperands()) {
      auto v = evaluateParamValue(op, parameters);
      // One operand without a value leaves the whole expression without one, even where a constant
      // such as a zero factor would decide the result.
      if (!v)
        return std::nullopt;
      values.push_back(*v);
    }
    return foldConstants(expr.getOpcode(), values);
  }
  return std::nullopt;
}

// Returns the value with its references replaced, reporting the first failure through emitError.
// The value must not be null, since plain dyn_cast is used.
FailureOr<Attribute>
hw::substituteParams(Attribute value, ArrayAttr parameters,
                     function_ref<InFlightDiagnostic()> emitError) {
  if (auto ref = dyn_cast<ParamDeclRefAttr>(value)) {
    auto decl = findParam(parameters, ref.getName());
    if (!decl || !decl.getValue()) {
      emitError() << "parameter '" << ref.getName().getValue()
                  << "' has no value";
      return failure();
    }
    // The declared value is returned as it stands; references inside it are not substituted in
    // turn.
    return decl.getValue();
  }
  if (auto expr = dyn_cast<ParamExprAttr>(value)) {
    SmallVector<TypedAttr> operands;
    for (TypedAttr op : expr.getOperands()) {
      auto sub = substituteParams(op, parameters, emitError);
      if (failed(sub))
        return failure();
      auto typed = dyn_cast<TypedAttr>(*sub);
      // Expression operands must be typed attributes, whereas a declared value may be any
      // attribute, so the replacement is checked again.
      if (!typed) {
        emitError() << "parameter value " << *sub << " has no type";
        return failure();
      }
      operands.push_back(typed);
    }
    // Rebuilding through get folds what has become constant: with W = 8, mul(W, 4) turns into the
    // integer 32.
    return Attribute(ParamExprAttr::get(expr.getOpcode(), operands));
  }
  return value;
}

LogicalResult
hw::checkParameterValue(Attribute value, ArrayAttr moduleParameters,
                        function_ref<InFlightDiagnostic()> emitError,
                        bool allowReferences) {
  // Literals and verbatim text are accepted as they are, without consulting the declarations. A
  // null value passes through all the tests and reaches the final error.
  if (isa_and_nonnull<IntegerAttr, FloatAttr, StringAttr, ParamVerbatimAttr>(
          value))
    return success();
  if (auto ref = dyn_cast_or_null<ParamDeclRefAttr>(value)) {
    if (!allowReferences)
      return emitError() << "parameter reference '"
                         << ref.getName().getValue()
                         << "' is not allowed here";
    // A null array means there is no module to check against, so the reference is accepted. An
    // empty array differs: any name is then undeclared.
    if (!moduleParameters)
      return success();
    auto decl = findParam(moduleParameters, ref.getName());
    if (!decl)
      return emitError() << "parameter '" << ref.getName().getValue()
                         << "' is not declared by the module";
    // Only the name and type must match here. A declaration without a value passes, although
    // substituteParams would reject it.
    if (decl.getType() != ref.getType())
      return emitError() << "parameter '" << ref.getName().getValue()
                         << "' is used with type " << ref.getType()
                         << " but declared with type " << decl.getType();
    return success();
  }
  if (auto expr = dyn_cast_or_null<ParamExprAttr>(value)) {
    // The same restrictions apply at every depth, so a forbidden reference is also found inside a
    // nested expression.
    for (TypedAttr op : expr.getOperands())
      if (failed(checkParameterValue(op, moduleParameters, emitError,
                                     allowReferences)))
        return failure();
    if (expr.getOpcode() != PEO::StrConcat)
      for (TypedAttr op : expr.getOperands())
        if (op.getType() != expr.getType())
          return emitError() << "parameter expression operand " << op
                             << " does not have the expression's type "
                             << expr.getType();
    return success();
  }
  return emitError() << "invalid parameter value " << value;
}

//===- ParamExprTest.cpp - Parameter expression canonicalisation ----------===//
#include "orvix/Dialect/HW/HWAttributes.h"
#include "orvix/Dialect/HW/HWDialect.h"

#include "mlir/IR/Builders.h"
#include "mlir/IR/MLIRContext.h"
#include "gtest/gtest.h"

using namespace mlir;
using namespace orvix::hw;

namespace {
// Checks that parameter expressions are brought to one canonical form as they are built. The
// helpers make constants, references, verbatims and expressions, and each test compares the
// attribute that comes back with the expected one. Attributes are uniqued in the context, so two
// expressions with the same canonical form compare equal by identity. The last test then replaces
// parameters by the values an instance gives them, which folds the expression to a constant.
class ParamExprTest : public ::testing::Test {
protected:
  ParamExprTest() : builder(&ctx) { ctx.loadDialect<HWDialect>(); }

  // The width defaults to 32 bits to match ref and verbatim, so the results can be mixed in one
  // expression.
  TypedAttr cst(int64_t v, unsigned width = 32) {
    return builder.getIntegerAttr(builder.getIntegerType(width), v);
  }
  TypedAttr ref(StringRef name, unsigned width = 32) {
    return ParamDeclRefAttr::get(builder.getStringAttr(name),
                                 builder.getIntegerType(width));
  }
  TypedAttr verbatim(StringRef text) {
    return ParamVerbatimAttr::get(builder.getStringAttr(text),
                                  builder.getI32Type());
  }
  TypedAttr expr(PEO op, ArrayRef<TypedAttr> operands) {
    return ParamExprAttr::get(op, operands);
  }
  std::string str(Attribute attr) {
    std::string s;
    llvm::raw_string_ostream os(s);
    attr.print(os);
    return s;
  }
  // Reads the constant sign-extended, so an all-ones value comes back as -1. An attribute that did
  // not fold records a failure with its printed form and returns INT64_MIN, which lets a table
  // loop go on to its next case.
  int64_t value(TypedAttr attr) {
    auto cst = dyn_cast<IntegerAttr>(attr);
    EXPECT_TRUE(cst) << "not folded: " << str(attr);
    return cst ? cst.getValue().getSExtValue() : INT64_MIN;
  }

  // Must stay declared before the builder, which is constructed from its address.
  MLIRContext ctx;
  Builder builder;
};

TEST_F(ParamExprTest, ConstantsFoldPerOpcode) {
  // Operands are 32 bits wide. ShrU sees -16 as 0xFFFFFFF0, and shifting right by 28 leaves 15.
  // Shift amounts beyond the width are defined: 1 shifted left by 40 gives 0, and -16 shifted
  // right by 99 with sign gives -1. Signed division rounds toward zero, so -17 by 5 is -3 with
  // remainder -2.
  struct Case {
    PEO op;
    int64_t lhs, rhs, expected;
  } cases[] = {
      {PEO::Add, 5, 7, 12},        {PEO::Add, 3, -1, 2},
      {PEO::Mul, 6, -7, -42},      {PEO::And, 12, 10, 8},
      {PEO::Or, 12, 10, 14},       {PEO::Xor, 12, 10, 6},
      {PEO::Shl, 3, 4, 48},        {PEO::Shl, 1, 40, 0},
      {PEO::ShrU, -16, 28, 15},    {PEO::ShrS, -16, 2, -4},
      {PEO::ShrS, -16, 99, -1},    {PEO::DivU, 17, 5, 3},
      {PEO::DivS, -17, 5, -3},     {PEO::ModU, 17, 5, 2},
      {PEO::ModS, -17, 5, -2},
  };
  for (auto &c : cases)
    EXPECT_EQ(value(expr(c.op, {cst(c.lhs), cst(c.rhs)})), c.expected)
        << stringifyPEO(c.op).str() << "(" << c.lhs << ", " << c.rhs << ")";

  // Folding wraps at the operand width.
  EXPECT_EQ(value(expr(PEO::Add, {cst(200, 8), cst(100, 8)})), 44);

  // The logarithm is rounded up: 4 needs 2 and 5 already needs 3. An input of 0 gives 0 instead of
  // staying symbolic.
  struct Log2Case {
    int64_t in, expected;
  } logs[] = {{0, 0}, {1, 0}, {2, 1}, {3, 2}, {4, 2}, {5, 3}, {1024, 10}};
  for (auto &c : logs)
    EXPECT_EQ(value(expr(PEO::CLog2, {cst(c.in)})), c.expected)
        << "clog2(" << c.in << ")";
}

TEST_F(ParamExprTest, DivisionByZeroStaysSymbolic) {
  // A zero divisor has no value to fold to, so the result must remain an expression with the same
  // opcode even though both operands are constants.
  for (PEO op : {PEO::DivU, PEO::DivS, PEO::ModU, PEO::ModS}) {
    auto result = expr(op, {cst(7), cst(0)});
    auto asExpr = dyn_cast<ParamExprAttr>(result);
    ASSERT_TRUE(asExpr) << str(result);
    EXPECT_EQ(asExpr.getOpcode(), op);
  }
}

TEST_F(ParamExprTest, AddingMinusOneToAConstantFolds) {
  // A packed dimension of width X is printed as X + (-1).
  EXPECT_EQ(value(expr(PEO::Add, {cst(8), cst(-1)})), 7);
  // Around a parameter the expression stays, with the constant last.
  auto dim = expr(PEO::Add, {cst(-1), ref("W")});
  EXPECT_EQ(str(dim), "#hw.param.expr.add<#hw.param.decl.ref<\"W\"> : i32, "
                      "-1 : i32> : i32");
  // (W + 1) - 1 is W again.
  auto plusOne = expr(PEO::Add, {ref("W"), cst(1)});
  // Flattening gives W + 1 + (-1). The constants fold to 0, the 0 is dropped, and the one operand
  // left replaces the whole expression.
  EXPECT_EQ(expr(PEO::Add, {plusOne, cst(-1)}), ref("W"));
}

TEST_F(ParamExprTest, CanonicalOrderAndFlattening) {
  auto a = ref("A"), b = ref("B");
  auto v = verbatim("`V");
  auto inner = expr(PEO::Mul, {b, cst(3)});
  // Any order of the same operands gives the same attribute: references by
  // name, then verbatims, then expressions, constants folded last.
  auto one = expr(PEO::Add, {cst(2), inner, v, b, a, cst(5)});
  auto two = expr(PEO::Add, {a, cst(7), b, inner, v});
  EXPECT_EQ(one, two);
  auto asExpr = cast<ParamExprAttr>(one);
  ASSERT_EQ(asExpr.getOperands().size(), 5u);
  EXPECT_EQ(asExpr.getOperands()[0], a);
  EXPECT_EQ(asExpr.getOperands()[1], b);
  EXPECT_EQ(asExpr.getOperands()[2], v);
  EXPECT_EQ(asExpr.getOperands()[3], inner);
  EXPECT_EQ(value(asExpr.getOperands()[4]), 7);

  // Nested operations of the same opcode are flattened into one.
  auto nested = expr(PEO::Add, {a, expr(PEO::Add, {b, cst(1)}), cst(2)});
  EXPECT_EQ(nested, expr(PEO::Add, {a, b, cst(3)}));
  // Different opcodes are not.
  auto mixed = cast<ParamExprAttr>(expr(PEO::Add, {a, inner}));
  EXPECT_EQ(mixed.getOperands().size(), 2u);

  // Canonicalising a canonical expression gives it back.
  EXPECT_EQ(expr(asExpr.getOpcode(), asExpr.getOperands()), one);

  // Non-commutative operations keep their operand order.
  auto shl = cast<ParamExprAttr>(expr(PEO::Shl, {cst(1), a}));
  EXPECT_EQ(shl.getOperands()[1], a);
}

TEST_F(ParamExprTest, IdentitiesAndAbsorbingConstants) {
  auto a = ref("A");
  EXPECT_EQ(expr(PEO::Add, {a, cst(0)}), a);
  EXPECT_EQ(expr(PEO::Mul, {cst(1), a}), a);
  // At 32 bits, -1 has all bits set, which makes it the identity of And and the absorbing constant
  // of Or.
  EXPECT_EQ(expr(PEO::And, {a, cst(-1)}), a);
  EXPECT_EQ(expr(PEO::Or, {a, cst(0)}), a);
  EXPECT_EQ(expr(PEO::Xor, {cst(0), a}), a);
  EXPECT_EQ(expr(PEO::Shl, {a, cst(0)}), a);
  EXPECT_EQ(expr(PEO::DivU, {a, cst(1)}), a);
  // An absorbing constant discards the symbolic operand, so the result is a plain constant even
  // though A is unknown.
  EXPECT_EQ(value(expr(PEO::Mul, {a, cst(0)})), 0);
  EXPECT_EQ(value(expr(PEO::And, {cst(0), a})), 0);
  EXPECT_EQ(value(expr(PEO::Or, {a, cst(-1)})), -1);
  // An identity that arises from folding constants disappears too.
  EXPECT_EQ(expr(PEO::Add, {a, cst(3), cst(-3)}), a);
}

TEST_F(ParamExprTest, StringConcatenationMergesAdjacentStrings) {
  auto s = [&](StringRef text) { return cast<TypedAttr>(builder.getStringAttr(text)); };
  // The reference has the none type, the same type as the string attributes it is concatenated
  // with.
  auto name = ParamDeclRefAttr::get(builder.getStringAttr("N"),
                                    NoneType::get(&ctx));
  EXPECT_EQ(expr(PEO::StrConcat, {s("ab"), s("cd")}), s("abcd"));
  // Flattening gives "a", "b", N, "c", "d", N. Only neighbouring strings merge, because order
  // matters in a concatenation, so the result is "ab", N, "cd", N.
  auto mixed = cast<ParamExprAttr>(
      expr(PEO::StrConcat, {s("a"), s("b"), name, s("c"),
                            expr(PEO::StrConcat, {s("d"), name})}));
  ASSERT_EQ(mixed.getOperands().size(), 4u);
  EXPECT_EQ(mixed.getOperands()[0], s("ab"));
  EXPECT_EQ(mixed.getOperands()[2], s("cd"));
}

TEST_F(ParamExprTest, EvaluationWithInstanceParameters) {
  // W is declared with the value 8, N with a type only.
  auto params = builder.getArrayAttr(
      {ParamDeclAttr::get(builder.getStringAttr("W"), cst(8)),
       ParamDeclAttr::get(builder.getStringAttr("N"), builder.getI32Type())});
  // With W = 8 this is (8 + 1) * 2 = 18.
  auto e = expr(PEO::Mul, {expr(PEO::Add, {ref("W"), cst(1)}), cst(2)});
  auto v = evaluateParamValue(e, params);
  ASSERT_TRUE(v.has_value());
  EXPECT_EQ(v->getZExtValue(), 18u);
  // N has no value, and without parameters nothing is known.
  EXPECT_FALSE(evaluateParamValue(ref("N"), params).has_value());
  EXPECT_FALSE(evaluateParamValue(e).has_value());

  // Substitution gives back an attribute instead of a number. The callback supplies the diagnostic
  // for reporting a failure.
  auto substituted = substituteParams(e, params, [&] {
    return emitError(UnknownLoc::get(&ctx));
  });
  ASSERT_TRUE(succeeded(substituted));
  EXPECT_EQ(*substituted, cst(18));
}
} // namespace

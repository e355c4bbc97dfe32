//===- LTLTest.cpp - Tests of the ltl and verif C++ interfaces ------------===//
//
// The emitters read these operations only through their builders and
// accessors, which the textual tests cannot reach.
//
//===----------------------------------------------------------------------===//
#include "orvix/Dialect/LTL/LTLOps.h"
#include "orvix/Dialect/Verif/VerifOps.h"

#include "mlir/IR/Builders.h"
#include "mlir/IR/BuiltinOps.h"
#include "mlir/IR/MLIRContext.h"
#include "mlir/IR/Verifier.h"
#include "mlir/Interfaces/SideEffectInterfaces.h"
#include "gtest/gtest.h"

#include <optional>

using namespace mlir;
using namespace orvix;

namespace {

// Builds ltl and verif operations through their C++ builders and checks the result types,
// accessors and side effects they report. The fixture creates a module and, at its start, three
// values of boolean, sequence and property kind that the tests use as operands. Each new operation
// goes into that module through the shared builder, and the fixture tests end by verifying the
// whole module. The keyword test needs no operations and runs without the fixture.
class LTLBuildTest : public ::testing::Test {
protected:
  LTLBuildTest() : builder(&context) {
    context.loadDialect<ltl::LTLDialect, verif::VerifDialect>();
    module = ModuleOp::create(UnknownLoc::get(&context));
    builder.setInsertionPointToStart(module->getBody());
    // A conversion cast without inputs can produce results of any type, so it serves as a source
    // of operands without a real design behind them.
    auto values = UnrealizedConversionCastOp::create(
        builder, loc(), TypeRange{builder.getI1Type(), seqType(), propType()},
        ValueRange{});
    boolean = values.getResult(0);
    sequence = values.getResult(1);
    property = values.getResult(2);
  }

  Location loc() { return UnknownLoc::get(&context); }
  Type seqType() { return ltl::SequenceType::get(&context); }
  Type propType() { return ltl::PropertyType::get(&context); }

  // Members are destroyed in reverse order, so the module goes away before the context its
  // operations live in.
  MLIRContext context;
  OpBuilder builder;
  OwningOpRef<ModuleOp> module;
  Value boolean, sequence, property;
};

TEST_F(LTLBuildTest, VariadicResultKindFollowsTheInputs) {
  struct Case {
    const char *name;
    SmallVector<Value> inputs;
    Type expected;
  };
  // The strongest kind among the inputs decides: one property makes the result a property,
  // otherwise it is a sequence. Two plain booleans also give a sequence, not an i1.
  Case cases[] = {
      {"booleans", {boolean, boolean}, seqType()},
      {"boolean and sequence", {boolean, sequence}, seqType()},
      {"a property among others", {sequence, property, boolean}, propType()},
      {"one property", {property}, propType()},
  };
  for (auto &c : cases) {
    SCOPED_TRACE(c.name);
    auto andOp = ltl::AndOp::create(builder, loc(), c.inputs);
    auto orOp = ltl::OrOp::create(builder, loc(), c.inputs);
    EXPECT_EQ(andOp.getType(), c.expected);
    EXPECT_EQ(orOp.getType(), c.expected);
  }
  // Clocking keeps the kind of its input, property here and sequence below. The clock is operand
  // 1, after the input.
  auto clocked =
      ltl::ClockOp::create(builder, loc(), property, ltl::ClockEdge::Neg,
                           boolean);
  EXPECT_EQ(clocked.getType(), propType());
  EXPECT_EQ(clocked.getEdge(), ltl::ClockEdge::Neg);
  EXPECT_EQ(clocked->getOperand(1), boolean);
  EXPECT_EQ(ltl::ClockOp::create(builder, loc(), sequence,
                                 ltl::ClockEdge::Pos, boolean)
                .getType(),
            seqType());
  EXPECT_TRUE(succeeded(verify(*module)));
}

TEST_F(LTLBuildTest, OptionalCountsReadBackAsGiven) {
  // The two numbers are the delay and the length, in that order.
  auto bounded = ltl::DelayOp::create(builder, loc(), boolean, 2, 3);
  EXPECT_EQ(bounded.getDelay(), 2u);
  EXPECT_EQ(bounded.getLength(), std::optional<uint64_t>(3));

  // A literal 0 is a zero-cycle window, not an absent one.
  auto exact = ltl::DelayOp::create(builder, loc(), boolean, 1, 0);
  EXPECT_EQ(exact.getLength(), std::optional<uint64_t>(0));

  // Leaving the last argument out must read back as no length at all, unlike the explicit 0 above.
  auto open = ltl::DelayOp::create(builder, loc(), sequence, 1);
  EXPECT_EQ(open.getDelay(), 1u);
  EXPECT_FALSE(open.getLength().has_value());

  // The arguments are edge, clock, input, delay and length. Clock and input have different types
  // here, so swapping them would show in the accessors.
  auto clockedDelay = ltl::ClockedDelayOp::create(
      builder, loc(), ltl::ClockEdge::Both, boolean, sequence, 0, 0);
  EXPECT_EQ(clockedDelay.getEdge(), ltl::ClockEdge::Both);
  EXPECT_EQ(clockedDelay.getClock(), boolean);
  EXPECT_EQ(clockedDelay.getInput(), sequence);
  EXPECT_EQ(clockedDelay.getLength(), std::optional<uint64_t>(0));

  // A base of 0 is a real count, while nullopt leaves the upper part absent.
  auto repeat =
      ltl::RepeatOp::create(builder, loc(), sequence, 0, std::nullopt);
  EXPECT_EQ(repeat.getBase(), 0u);
  EXPECT_FALSE(repeat.getMore().has_value());

  auto goTo = ltl::GoToRepeatOp::create(builder, loc(), boolean, 1, 4);
  EXPECT_EQ(goTo.getBase(), 1u);
  EXPECT_EQ(goTo.getMore(), 4u);
  // Again a given 0 reads back as 0 and is not taken for a missing value.
  auto nonCons =
      ltl::NonConsecutiveRepeatOp::create(builder, loc(), boolean, 5, 0);
  EXPECT_EQ(nonCons.getBase(), 5u);
  EXPECT_EQ(nonCons.getMore(), 0u);

  EXPECT_TRUE(ltl::BooleanConstantOp::create(builder, loc(), true).getValue());
  EXPECT_FALSE(
      ltl::BooleanConstantOp::create(builder, loc(), false).getValue());
  EXPECT_TRUE(succeeded(verify(*module)));
}

TEST(LTLEnumTest, ClockEdgeKeywordsRoundTrip) {
  struct Case {
    ltl::ClockEdge edge;
    const char *keyword;
  } cases[] = {{ltl::ClockEdge::Pos, "posedge"},
               {ltl::ClockEdge::Neg, "negedge"},
               {ltl::ClockEdge::Both, "edge"}};
  for (auto &c : cases) {
    EXPECT_EQ(ltl::stringifyClockEdge(c.edge), c.keyword);
    // Parsing a keyword gives an optional. An unknown word such as "rising" gives an empty one
    // instead of a default edge.
    EXPECT_EQ(ltl::symbolizeClockEdge(c.keyword), c.edge);
  }
  EXPECT_FALSE(ltl::symbolizeClockEdge("rising").has_value());
}

TEST_F(LTLBuildTest, ContractForwardsInputsByIndex) {
  // The three inputs have different types in mixed order, so a result matched to the wrong input
  // fails the type comparison.
  auto contract = verif::ContractOp::create(
      builder, loc(), ValueRange{property, boolean, sequence});
  ASSERT_EQ(contract.getNumResults(), 3u);
  for (unsigned i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(contract.getResult(i).getType(),
              contract.getForwardedInput(i).getType());
    EXPECT_EQ(contract.getODSOperands(0)[i], contract.getForwardedInput(i));
  }
  EXPECT_EQ(contract.getForwardedInput(1), boolean);
  // A new contract has no block in its body; whoever adds clauses has to create one first.
  EXPECT_TRUE(contract.getBody().empty());

  // An assertion's label is visible as a plain attribute, the way name
  // legalization looks for it.
  auto check = verif::AssertOp::create(builder, loc(), contract.getResult(0),
                                       Value(), builder.getStringAttr("p0"));
  // The attribute is fetched by its name as a string, not through an accessor of the operation, so
  // renaming it would break this lookup.
  EXPECT_EQ(check->getAttrOfType<StringAttr>("label"),
            builder.getStringAttr("p0"));
  EXPECT_TRUE(succeeded(verify(*module)));
}

TEST_F(LTLBuildTest, OnlyChecksAndRequirementsHaveEffects) {
  // Unused temporal operators may be dropped; a check never is, and a
  // contract is dropped only while it states no requirement.
  Operation *temporal[] = {
      ltl::EventuallyOp::create(builder, loc(), boolean),
      ltl::ClockOp::create(builder, loc(), sequence, ltl::ClockEdge::Pos,
                           boolean),
      ltl::ImplicationOp::create(builder, loc(), sequence, property),
      ltl::BooleanConstantOp::create(builder, loc(), true)};
  for (Operation *op : temporal) {
    SCOPED_TRACE(op->getName().getStringRef().str());
    EXPECT_TRUE(isOpTriviallyDead(op));
  }
  // The cover has no results that could be used, so only its effects keep it alive.
  EXPECT_FALSE(isOpTriviallyDead(
      verif::CoverOp::create(builder, loc(), sequence, Value(), StringAttr())));

  // An empty body contributes no effects, so the unused contract can go.
  auto plain = verif::ContractOp::create(builder, loc(), ValueRange{boolean});
  EXPECT_TRUE(isOpTriviallyDead(plain));

  auto withClause = verif::ContractOp::create(builder, loc(),
                                              ValueRange{boolean});
  // A second builder fills the contract's body, so the fixture's builder keeps its insertion point
  // in the module.
  OpBuilder inner(&context);
  // The body starts without a block, so one is added before there is a place to insert.
  inner.setInsertionPointToStart(&withClause.getBody().emplaceBlock());
  // The contract's own results are still unused; the clause inside it is the only difference from
  // the plain contract above, and it keeps the contract alive.
  verif::RequireOp::create(inner, loc(), boolean, Value(), StringAttr());
  EXPECT_FALSE(isOpTriviallyDead(withClause));
  EXPECT_TRUE(succeeded(verify(*module)));
}

} // namespace

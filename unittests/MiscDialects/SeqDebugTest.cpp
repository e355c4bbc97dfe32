//===- SeqDebugTest.cpp - Tests of seq folds and debug scopes -------------===//
#include "orvix/Dialect/Debug/DebugOps.h"
#include "orvix/Dialect/Seq/SeqOps.h"

#include "mlir/IR/BuiltinOps.h"
#include "mlir/IR/MLIRContext.h"
#include "mlir/IR/Verifier.h"
#include "mlir/Parser/Parser.h"
#include "mlir/Pass/PassManager.h"
#include "mlir/Transforms/Passes.h"
#include "gtest/gtest.h"

using namespace mlir;
using namespace orvix;

namespace {

// Runs the canonicalizer over small modules to see which seq and debug ops fold away and which
// survive, and checks the register builder on its own. The fixture owns the context that parsing,
// building and the pass managers share, so it outlives the modules held by the test bodies. Fold
// tests go through parse() and then canonicalUses(), which reports what the operands of a marker
// op have become. Inputs come from unrealized casts without operands, opaque values that need no
// surrounding hardware module.
class SeqDebugTest : public ::testing::Test {
protected:
  SeqDebugTest() {
    context.loadDialect<seq::SeqDialect, debug::DebugDialect>();
    // The marker "test.use" belongs to no loaded dialect, and the parser would reject it without
    // this.
    context.allowUnregisteredDialects();
  }

  OwningOpRef<ModuleOp> parse(StringRef source) {
    return parseSourceString<ModuleOp>(source, &context);
  }

  /// The operands of the single "test.use" operation after canonicalizing.
  SmallVector<Value> canonicalUses(ModuleOp module) {
    PassManager pm(&context);
    pm.addPass(createCanonicalizerPass());
    EXPECT_TRUE(succeeded(pm.run(module)));
    // An unregistered op has unknown side effects, so the canonicalizer cannot drop it as dead,
    // and its operands stay alive with it.
    Operation *use = nullptr;
    module.walk([&](Operation *op) {
      if (op->getName().getStringRef() == "test.use")
        use = op;
    });
    // ASSERT macros need a function returning void, so a missing marker is reported here and an
    // empty list is returned, which then stops the caller at its size check.
    EXPECT_TRUE(use);
    return use ? SmallVector<Value>(use->getOperands()) : SmallVector<Value>();
  }

  MLIRContext context;
};

TEST_F(SeqDebugTest, ClockConversionsCancel) {
  auto module = parse(R"mlir(
    %in:2 = builtin.unrealized_conversion_cast to !seq.clock, i1
    %b = seq.from_clock %in#0
    %c = seq.to_clock %b
    %c2 = seq.to_clock %in#1
    %b2 = seq.from_clock %c2
    "test.use"(%c, %b2) : (!seq.clock, i1) -> ()
  )mlir");
  ASSERT_TRUE(module);
  // Fetched before the pass runs; the pointer stays usable because both results are still used
  // afterwards, which keeps the cast alive.
  Operation *source = &module->getBody()->front();
  SmallVector<Value> uses = canonicalUses(*module);
  ASSERT_EQ(uses.size(), 2u);
  // The round trip %in#0 to i1 and back to a clock collapses to %in#0 itself; the next check
  // covers the opposite direction with %in#1.
  EXPECT_EQ(uses[0], source->getResult(0));
  EXPECT_EQ(uses[1], source->getResult(1));
}

TEST_F(SeqDebugTest, SingleConversionsStay) {
  auto module = parse(R"mlir(
    %in:2 = builtin.unrealized_conversion_cast to !seq.clock, i1
    %b = seq.from_clock %in#0
    %c = seq.to_clock %in#1
    "test.use"(%b, %c) : (i1, !seq.clock) -> ()
  )mlir");
  ASSERT_TRUE(module);
  SmallVector<Value> uses = canonicalUses(*module);
  ASSERT_EQ(uses.size(), 2u);
  // A lone conversion changes the type, so no existing value could stand in for it.
  EXPECT_TRUE(uses[0].getDefiningOp<seq::FromClockOp>());
  EXPECT_TRUE(uses[1].getDefiningOp<seq::ToClockOp>());
}

TEST_F(SeqDebugTest, RegisterBuilderWithAndWithoutReset) {
  OpBuilder builder(&context);
  Location loc = builder.getUnknownLoc();
  OwningOpRef<ModuleOp> module = ModuleOp::create(loc);
  builder.setInsertionPointToEnd(module->getBody());
  auto inputs = UnrealizedConversionCastOp::create(
      builder, loc,
      TypeRange{builder.getI8Type(), seq::ClockType::get(&context),
                builder.getI1Type()},
      ValueRange{});
  Value data = inputs.getResult(0), clk = inputs.getResult(1),
        rst = inputs.getResult(2);

  auto plain = seq::CompRegOp::create(builder, loc, data, clk);
  // The data value doubles as the reset value, which is enough to check that the accessor returns
  // the right operand.
  auto reset = seq::CompRegOp::create(builder, loc, data, clk, rst, data);
  ASSERT_TRUE(succeeded(verify(*module)));
  EXPECT_FALSE(plain.hasReset());
  EXPECT_EQ(plain.getType(), builder.getI8Type());
  EXPECT_TRUE(reset.hasReset());
  EXPECT_EQ(reset.getResetValue(), data);
}

TEST_F(SeqDebugTest, UnusedScopesGoVariablesStay) {
  auto module = parse(R"mlir(
    %v = builtin.unrealized_conversion_cast to i8
    %top = debug.scope "top", "Top"
    %sub = debug.scope "sub", "Sub" scope %top
    debug.variable "v", %v scope %sub : i8
  )mlir");
  ASSERT_TRUE(module);
  // Unused scopes are free to go; variables are kept.
  auto variable = *module->getOps<debug::VariableOp>().begin();
  // The variable uses %sub, so it has to go before the scopes can become unused.
  variable.erase();
  PassManager pm(&context);
  pm.addPass(createCanonicalizerPass());
  ASSERT_TRUE(succeeded(pm.run(*module)));
  // Both scopes must vanish, although %top only loses its last use once %sub has been removed.
  EXPECT_TRUE(module->getOps<debug::ScopeOp>().empty());

  auto kept = parse(R"mlir(
    %v = builtin.unrealized_conversion_cast to i8
    debug.variable "v", %v : i8
  )mlir");
  ASSERT_TRUE(kept);
  PassManager pm2(&context);
  pm2.addPass(createCanonicalizerPass());
  ASSERT_TRUE(succeeded(pm2.run(*kept)));
  // The variable has no results that anything could use, so it survives only if the pass does not
  // treat it as dead code.
  EXPECT_FALSE(kept->getOps<debug::VariableOp>().empty());
}

} // namespace

//===- CombTest.cpp - Tests of comb accessors, folders and visitor --------===//
#include "orvix/Dialect/Comb/CombOps.h"
#include "orvix/Dialect/Comb/CombVisitors.h"
#include "orvix/Dialect/HW/HWOps.h"

#include "mlir/Dialect/Func/IR/FuncOps.h"
#include "mlir/IR/BuiltinOps.h"
#include "mlir/IR/MLIRContext.h"
#include "mlir/IR/Verifier.h"
#include "mlir/Parser/Parser.h"
#include "mlir/Pass/PassManager.h"
#include "mlir/Transforms/Passes.h"
#include "llvm/Support/raw_ostream.h"
#include "gtest/gtest.h"

#include <string>

using namespace mlir;
using namespace orvix::comb;

namespace {

/// Parses `body` as the body of a function with arguments %a, %b (i8) and %c
/// (i1); constants are hw.constant operations.
class CombIRTest : public ::testing::Test {
protected:
  // The dialects are loaded here and not left to the parser, which would load just the ones that
  // the text mentions. BuildersInferTypesAndFlags parses an empty body and then creates comb
  // operations directly, and MLIR aborts when an operation is built whose dialect is not loaded.
  CombIRTest() {
    DialectRegistry registry;
    registry.insert<func::FuncDialect, orvix::hw::HWDialect, CombDialect>();
    context.appendDialectRegistry(registry);
    context.loadAllAvailableDialects();
  }

  // The closing return is added here, so a body must not bring its own terminator, and an empty
  // body still gives a valid function. The result is null when the text does not parse or verify,
  // so callers check it before dereferencing.
  OwningOpRef<ModuleOp> parse(llvm::StringRef body) {
    std::string text =
        "func.func @f(%a: i8, %b: i8, %c: i1) {\n" + body.str() +
        "\n  return\n}\n";
    return parseSourceString<ModuleOp>(text, &context);
  }

  /// The single operation of class OpTy in `module`.
  template <typename OpTy>
  static OpTy findOnly(ModuleOp module) {
    // A body must hold exactly one OpTy, whatever other operations surround it. The count check
    // does not end the test: with several matches the last one walked is returned, and with none
    // the result is a null handle.
    OpTy found;
    unsigned count = 0;
    module.walk([&](OpTy op) {
      found = op;
      ++count;
    });
    EXPECT_EQ(count, 1u);
    return found;
  }

  /// Runs the canonicalizer (comb has folders only, no patterns) and prints
  /// the module.
  std::string canonicalize(llvm::StringRef body) {
    // Failures come back as marker strings. They contain none of the expected texts, so the
    // caller's search for its required text fails and prints the marker. On success the arguments
    // appear under the printer's names: %a is %arg0, %b is %arg1 and %c is %arg2.
    auto module = parse(body);
    if (!module)
      return "<parse error>";
    PassManager pm(&context);
    pm.addPass(createCanonicalizerPass());
    if (failed(pm.run(*module)))
      return "<pass failure>";
    std::string text;
    llvm::raw_string_ostream os(text);
    module->print(os);
    return text;
  }

  // Owns the types and attributes that parsed modules refer to, so it must outlive them. Modules
  // held in locals of a test body are gone before the fixture is destroyed. GoogleTest builds a
  // fresh fixture per test, so a setting changed in one test does not reach the next.
  MLIRContext context;
};

//===----------------------------------------------------------------------===//
// Comparison predicates
//===----------------------------------------------------------------------===//

TEST(ICmpPredicateTest, NumberingAndKeywords) {
  // Code that tabulates per-predicate facts depends on these exact numbers.
  static const struct {
    const char *keyword;
    uint32_t number;
  } cases[] = {{"eq", 0},   {"ne", 1},   {"slt", 2},  {"sle", 3},  {"sgt", 4},
               {"sge", 5},  {"ult", 6},  {"ule", 7},  {"ugt", 8},  {"uge", 9},
               {"ceq", 10}, {"cne", 11}, {"weq", 12}, {"wne", 13}};
  // Checks the mapping both ways: keyword to number through the string overload, then number back
  // to keyword through the integer one. The lookups return optionals, and the ASSERT lines stop
  // the test before an empty one is dereferenced.
  for (const auto &c : cases) {
    SCOPED_TRACE(c.keyword);
    auto byName = symbolizeICmpPredicate(c.keyword);
    ASSERT_TRUE(byName.has_value());
    EXPECT_EQ(static_cast<uint32_t>(*byName), c.number);
    auto byNumber = symbolizeICmpPredicate(c.number);
    ASSERT_TRUE(byNumber.has_value());
    EXPECT_EQ(stringifyICmpPredicate(*byNumber), c.keyword);
  }
  // The numbers run from 0 to 13 without gaps, so 14 is the first one out of range. A predicate
  // added at the end would take it and must change this line along with the table.
  EXPECT_FALSE(symbolizeICmpPredicate(14u).has_value());
  // Keywords are case-sensitive.
  EXPECT_FALSE(symbolizeICmpPredicate("EQ").has_value());
}

TEST(ICmpPredicateTest, ClassificationFlipAndNegation) {
  using P = ICmpPredicate;
  static const struct {
    P predicate;
    bool isSigned, isUnsigned;
    // The predicate that gives the same answer with the operands swapped: 3 slt 5 holds, and so
    // does 5 sgt 3. It is empty for weq and wne, which have no swapped form, so code that moves a
    // constant to the other side must handle that case.
    std::optional<P> flipped;
    // The predicate that is true exactly when the original is false, with the operands left in
    // place: the negation of slt is sge, not sgt, because equal operands must change sides too.
    // Negating twice gives back the original in each row.
    P negated;
  } cases[] = {
      {P::eq, false, false, P::eq, P::ne},
      {P::ne, false, false, P::ne, P::eq},
      {P::slt, true, false, P::sgt, P::sge},
      {P::sle, true, false, P::sge, P::sgt},
      {P::sgt, true, false, P::slt, P::sle},
      {P::sge, true, false, P::sle, P::slt},
      {P::ult, false, true, P::ugt, P::uge},
      {P::ule, false, true, P::uge, P::ugt},
      {P::ugt, false, true, P::ult, P::ule},
      {P::uge, false, true, P::ule, P::ult},
      {P::ceq, false, false, P::ceq, P::cne},
      {P::cne, false, false, P::cne, P::ceq},
      {P::weq, false, false, std::nullopt, P::wne},
      {P::wne, false, false, std::nullopt, P::weq},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(stringifyICmpPredicate(c.predicate).str());
    EXPECT_EQ(ICmpOp::isPredicateSigned(c.predicate), c.isSigned);
    EXPECT_EQ(ICmpOp::isPredicateUnsigned(c.predicate), c.isUnsigned);
    // Equality has no column of its own because it is what remains: the six predicates that are
    // neither signed nor unsigned, including the ceq and weq pairs.
    EXPECT_EQ(ICmpOp::isPredicateEquality(c.predicate),
              !c.isSigned && !c.isUnsigned);
    EXPECT_EQ(ICmpOp::getFlippedPredicate(c.predicate), c.flipped);
    EXPECT_EQ(ICmpOp::getNegatedPredicate(c.predicate), c.negated);
  }
}

//===----------------------------------------------------------------------===//
// Constant-pattern accessors
//===----------------------------------------------------------------------===//

TEST_F(CombIRTest, IsBinaryNot) {
  // The accessor accepts exactly two operands, the second a constant with every bit set. At i8, -1
  // and 255 are the same bit pattern, so both rows match, while 127 leaves the top bit clear. The
  // bin flag does not matter. A third operand rules the match out even though an all-ones mask is
  // present.
  static const struct {
    const char *body;
    bool expected;
  } cases[] = {
      {"%m = hw.constant -1 : i8\n %x = comb.xor %a, %m : i8", true},
      {"%m = hw.constant 255 : i8\n %x = comb.xor bin %a, %m : i8", true},
      // The complemented value must be operand 0.
      {"%m = hw.constant -1 : i8\n %x = comb.xor %m, %a : i8", false},
      {"%m = hw.constant 127 : i8\n %x = comb.xor %a, %m : i8", false},
      {"%m = hw.constant -1 : i8\n %x = comb.xor %a, %m, %b : i8", false},
      {"%x = comb.xor %a, %b : i8", false},
      {"%x = comb.xor %a : i8", false},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.body);
    auto module = parse(c.body);
    ASSERT_TRUE(module);
    EXPECT_EQ(findOnly<XorOp>(*module).isBinaryNot(), c.expected);
  }
}

TEST_F(CombIRTest, ReductionComparisons) {
  static const struct {
    const char *body;
    // An eq against all ones asks whether every bit is set, and an ne against zero whether some
    // bit is set, so these are the and- and or-reductions of the left operand. Mixing the pairs,
    // such as eq with zero, gives neither. All ones depends on the width: in the last row the i1
    // constant 1 qualifies.
    bool equalAllOnes, notEqualZero;
  } cases[] = {
      {"%k = hw.constant -1 : i8\n %r = comb.icmp eq %a, %k : i8", true,
       false},
      {"%k = hw.constant 0 : i8\n %r = comb.icmp ne %a, %k : i8", false,
       true},
      {"%k = hw.constant 0 : i8\n %r = comb.icmp eq %a, %k : i8", false,
       false},
      {"%k = hw.constant -1 : i8\n %r = comb.icmp ne %a, %k : i8", false,
       false},
      // The constant must be the right operand.
      {"%k = hw.constant -1 : i8\n %r = comb.icmp eq %k, %a : i8", false,
       false},
      {"%k = hw.constant 0 : i8\n %r = comb.icmp ne %k, %a : i8", false,
       false},
      // Case equality keeps its own meaning for X and Z bits.
      {"%k = hw.constant -1 : i8\n %r = comb.icmp ceq %a, %k : i8", false,
       false},
      {"%k = hw.constant 0 : i8\n %r = comb.icmp cne %a, %k : i8", false,
       false},
      {"%r = comb.icmp eq %a, %b : i8", false, false},
      {"%k = hw.constant 1 : i1\n %r = comb.icmp bin eq %c, %k : i1", true,
       false},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.body);
    auto module = parse(c.body);
    ASSERT_TRUE(module);
    auto cmp = findOnly<ICmpOp>(*module);
    // Both accessors are asked about each row, so one that also accepted the other's pattern would
    // be caught.
    EXPECT_EQ(cmp.isEqualAllOnes(), c.equalAllOnes);
    EXPECT_EQ(cmp.isNotEqualZero(), c.notEqualZero);
  }
}

TEST_F(CombIRTest, ReplicateMultiple) {
  static const struct {
    const char *body;
    // The result width divided by the operand width: 24 / 8 = 3, and 0 / 8 = 0. The last row has a
    // zero-width operand, where that division would be 0 / 0; the accessor must answer 0 there.
    uint64_t multiple;
  } cases[] = {
      {"%r = comb.replicate %a : (i8) -> i24", 3},
      {"%r = comb.replicate %a : (i8) -> i8", 1},
      {"%r = comb.replicate %a : (i8) -> i0", 0},
      {"%z = comb.extract %a from 0 : (i8) -> i0\n"
       " %r = comb.replicate %z : (i0) -> i0",
       0},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.body);
    auto module = parse(c.body);
    ASSERT_TRUE(module);
    EXPECT_EQ(findOnly<ReplicateOp>(*module).getMultiple(), c.multiple);
  }
}

TEST_F(CombIRTest, BuildersInferTypesAndFlags) {
  auto module = parse("");
  ASSERT_TRUE(module);
  auto func = *module->getOps<func::FuncOp>().begin();
  Block &body = func.getBody().front();
  Value a = body.getArgument(0), b = body.getArgument(1),
        c = body.getArgument(2);
  // Inserting before the terminator keeps the return last in the block, which the verification at
  // the end of the test relies on.
  OpBuilder builder(body.getTerminator());
  Location loc = builder.getUnknownLoc();

  // The result type is not passed; it is taken from the operands.
  auto add = AddOp::create(builder, loc, a, b, /*twoState=*/true);
  EXPECT_EQ(add.getType(), a.getType());
  EXPECT_TRUE(add.getTwoState());
  // The flag is stored by presence: the attribute exists when the flag is true and is absent when
  // it is false, as the sum below shows.
  EXPECT_TRUE(add->hasAttr("twoState"));
  auto sum = AddOp::create(builder, loc, ValueRange{a, b, a});
  EXPECT_EQ(sum.getInputs().size(), 3u);
  EXPECT_FALSE(sum.getTwoState());
  EXPECT_FALSE(sum->hasAttr("twoState"));

  auto sub = SubOp::create(builder, loc, a, b, /*twoState=*/true);
  EXPECT_EQ(sub.getType(), a.getType());
  EXPECT_TRUE(sub.getTwoState());

  auto cmp = ICmpOp::create(builder, loc, ICmpPredicate::uge, a, b);
  EXPECT_TRUE(cmp.getType().isInteger(1));
  EXPECT_EQ(cmp.getPredicate(), ICmpPredicate::uge);

  // The result width is the sum of the operand widths, 8 + 1 + 8 = 17. With no operands the sum is
  // 0, so the empty concat below has type i0.
  auto cat = ConcatOp::create(builder, loc, ValueRange{a, c, b});
  EXPECT_TRUE(cat.getType().isInteger(17));
  auto empty = ConcatOp::create(builder, loc, ValueRange{});
  EXPECT_TRUE(empty.getType().isInteger(0));

  // The count is given and the width derived, 3 * 8 = 24; getMultiple then recovers the count from
  // the two widths.
  auto rep = ReplicateOp::create(builder, loc, a, 3u);
  EXPECT_TRUE(rep.getType().isInteger(24));
  EXPECT_EQ(rep.getMultiple(), 3u);

  // Takes bits 2 to 6 of the i8 value. The two integer arguments are easy to swap: low bit first,
  // then width.
  auto ext = ExtractOp::create(builder, loc, a, /*lowBit=*/2, /*width=*/5);
  EXPECT_TRUE(ext.getType().isInteger(5));
  EXPECT_EQ(ext.getLowBit(), 2u);

  auto mux = MuxOp::create(builder, loc, c, a, b);
  EXPECT_EQ(mux.getType(), a.getType());

  // The getters above check single properties. This runs the operation verifiers over everything
  // built, including the empty concat.
  EXPECT_TRUE(succeeded(verify(*module)));
}

//===----------------------------------------------------------------------===//
// Folders
//===----------------------------------------------------------------------===//

TEST_F(CombIRTest, FoldersKeepSemantics) {
  // Each value goes to test.use because the canonicalizer erases operations without side effects
  // whose results are unused; without the use, a row would lose its operation whether or not the
  // folder worked. After a fold to an input, the use reads the argument itself.
  static const struct {
    const char *body;
    // Text that must appear in the canonicalized function, and text that must
    // not.
    const char *present, *absent;
  } cases[] = {
      {"%x = comb.add %a : i8\n \"test.use\"(%x) : (i8) -> ()",
       "\"test.use\"(%arg0)", "comb.add"},
      {"%x = comb.and bin %a : i8\n \"test.use\"(%x) : (i8) -> ()",
       "\"test.use\"(%arg0)", "comb.and"},
      {"%x = comb.add %a, %b : i8\n \"test.use\"(%x) : (i8) -> ()",
       "comb.add %arg0, %arg1 : i8", "\"test.use\"(%arg0)"},
      {"%x = comb.concat %a : i8\n \"test.use\"(%x) : (i8) -> ()",
       "\"test.use\"(%arg0)", "comb.concat"},
      {"%x = comb.replicate %a : (i8) -> i8\n \"test.use\"(%x) : (i8) -> ()",
       "\"test.use\"(%arg0)", "comb.replicate"},
      {"%x = comb.extract %a from 0 : (i8) -> i8\n"
       " \"test.use\"(%x) : (i8) -> ()",
       "\"test.use\"(%arg0)", "comb.extract"},
      // A low part of the input is not the input.
      {"%x = comb.extract %a from 0 : (i8) -> i4\n"
       " \"test.use\"(%x) : (i4) -> ()",
       "comb.extract %arg0 from 0 : (i8) -> i4", "\"test.use\"(%arg0)"},
      // Bits 2..3 of bits 3..7 are bits 5..6 of the input.
      {"%x = comb.extract %a from 3 : (i8) -> i5\n"
       " %y = comb.extract %x from 2 : (i5) -> i2\n"
       " \"test.use\"(%y) : (i2) -> ()",
       "comb.extract %arg0 from 5 : (i8) -> i2", "from 3"},
      {"%x = comb.reverse %a : i8\n %y = comb.reverse %x : i8\n"
       " \"test.use\"(%y) : (i8) -> ()",
       "\"test.use\"(%arg0)", "comb.reverse"},
      {"%x = comb.mux %c, %a, %a : i8\n \"test.use\"(%x) : (i8) -> ()",
       "\"test.use\"(%arg0)", "comb.mux"},
      {"%t = hw.constant true\n %x = comb.mux %t, %a, %b : i8\n"
       " \"test.use\"(%x) : (i8) -> ()",
       "\"test.use\"(%arg0)", "comb.mux"},
      {"%f = hw.constant false\n %x = comb.mux %f, %a, %b : i8\n"
       " \"test.use\"(%x) : (i8) -> ()",
       "\"test.use\"(%arg1)", "comb.mux"},
  };
  // The test dialect is not registered, so the parser would reject test.use without this. It has
  // to be set before the first parse.
  context.allowUnregisteredDialects();
  for (const auto &c : cases) {
    SCOPED_TRACE(c.body);
    std::string result = canonicalize(c.body);
    // Both searches are needed: the first proves that the use reads the right value, the second
    // that the old operation is gone or, in the rows that must not fold to the input, that the
    // input was not substituted. The false mux row expects %arg1, so picking the wrong arm fails.
    EXPECT_NE(result.find(c.present), std::string::npos) << result;
    EXPECT_EQ(result.find(c.absent), std::string::npos) << result;
  }
}

// Results wrap at the operand width and are listed as signed numbers. With k1 = 200 and k2 = 100,
// the three-operand add gives 400, which is 144 modulo 256, listed as -112. The mul gives 20000,
// which leaves 32, and the or gives 236, listed as -20.
TEST_F(CombIRTest, ConstantFolding) {
  // A marker outside the range of the result types used here, the widest being i16, so it cannot
  // be mistaken for a folded value.
  constexpr int64_t kStays = INT64_MIN;
  // In concat the first operand is the high part: 100 * 256 + 3 = 25603. Extract from bit 2 of 200
  // (11001000) reads 0010, which is 2. Reverse turns 100 (01100100) into 00100110, which is 38.
  // The shifts by 3 give 1600 modulo 256 = 64 for shl, 200 / 8 = 25 for shru and -56 / 8 = -7 for
  // shrs.
  static const struct {
    // The type names the result of %x, not its operands, and goes into the signature of test.use.
    // It must match what the operation produces, such as i1 for icmp and parity, or the text does
    // not parse.
    const char *body, *type;
    // The folded value as a signed number, or kStays when the operation
    // must not fold.
    int64_t expected;
  } cases[] = {
      {"%x = comb.add %k1, %k2, %k2 : i8", "i8", -112},
      {"%x = comb.mul %k1, %k2 : i8", "i8", 32},
      {"%x = comb.and %k1, %k2 : i8", "i8", 64},
      {"%x = comb.or %k1, %k2 : i8", "i8", -20},
      {"%x = comb.xor %k1, %k2 : i8", "i8", -84},
      {"%x = comb.sub %k2, %k1 : i8", "i8", -100},
      {"%x = comb.divu %k1, %k2 : i8", "i8", 2},
      // 200 is -56 as a signed byte.
      {"%x = comb.divs %k1, %k2 : i8", "i8", 0},
      {"%x = comb.mods %k1, %k2 : i8", "i8", -56},
      {"%x = comb.modu %k2, %k3 : i8", "i8", 1},
      // Division by zero and the signed overflow stay for the simulator.
      {"%x = comb.divu %k1, %k0 : i8", "i8", kStays},
      {"%x = comb.modu %k1, %k0 : i8", "i8", kStays},
      {"%x = comb.divs %kmin, %kneg : i8", "i8", kStays},
      {"%x = comb.mods %kmin, %kneg : i8", "i8", kStays},
      {"%x = comb.shl %k1, %k3 : i8", "i8", 64},
      {"%x = comb.shru %k1, %k3 : i8", "i8", 25},
      {"%x = comb.shrs %k1, %k3 : i8", "i8", -7},
      // Shifting by the width or more.
      {"%x = comb.shl %k1, %k9 : i8", "i8", 0},
      {"%x = comb.shru %k1, %k9 : i8", "i8", 0},
      {"%x = comb.shrs %kmin, %k9 : i8", "i8", -1},
      {"%x = comb.shrs %k2, %k9 : i8", "i8", 0},
      {"%x = comb.icmp slt %k1, %k2 : i8", "i1", 1},
      {"%x = comb.icmp ult %k1, %k2 : i8", "i1", 0},
      {"%x = comb.icmp sge %k1, %k1 : i8", "i1", 1},
      {"%x = comb.icmp ugt %k1, %k2 : i8", "i1", 1},
      {"%x = comb.icmp ceq %k1, %k1 : i8", "i1", 1},
      {"%x = comb.icmp wne %k1, %k2 : i8", "i1", 1},
      // `a == a` is X when a has X bits: only constants fold.
      {"%x = comb.icmp eq %a, %a : i8", "i1", kStays},
      {"%x = comb.parity %k1 : i8", "i1", 1},
      {"%x = comb.parity %k2 : i8", "i1", 1},
      {"%x = comb.parity %k0 : i8", "i1", 0},
      {"%x = comb.concat %k2, %k3 : i8, i8", "i16", 25603},
      {"%x = comb.replicate %k3 : (i8) -> i16", "i16", 771},
      {"%x = comb.extract %k1 from 2 : (i8) -> i4", "i4", 2},
      {"%x = comb.reverse %k2 : i8", "i8", 38},
      // Zero-width values are left for pruning; APInt rejects some of them.
      {"%x = comb.icmp slt %kz, %kz : i0", "i1", kStays},
      {"%x = comb.divs %kz, %kz : i0", "i0", kStays},
      {"%x = comb.shrs %kz, %kz : i0", "i0", kStays},
      {"%x = comb.extract %k1 from 3 : (i8) -> i0", "i0", kStays},
      {"%x = comb.reverse %kz : i0", "i0", kStays},
      {"%x = comb.parity %kz : i0", "i1", 0},
      // Not every operand is a constant.
      {"%x = comb.add %a, %k1 : i8", "i8", kStays},
      {"%x = comb.concat %a, %k1 : i8, i8", "i16", kStays},
  };
  context.allowUnregisteredDialects();
  for (const auto &c : cases) {
    SCOPED_TRACE(c.body);
    // Each row gets all eight constants, whether it uses them or not. The unused ones are dead and
    // the canonicalizer removes them, which the final count depends on.
    std::string body = std::string("%k0 = hw.constant 0 : i8\n"
                                   " %k1 = hw.constant 200 : i8\n"
                                   " %k2 = hw.constant 100 : i8\n"
                                   " %k3 = hw.constant 3 : i8\n"
                                   " %k9 = hw.constant 9 : i8\n"
                                   " %kmin = hw.constant -128 : i8\n"
                                   " %kneg = hw.constant -1 : i8\n"
                                   " %kz = hw.constant 0 : i0\n ") +
                       c.body + "\n \"test.use\"(%x) : (" + c.type +
                       ") -> ()";
    auto module = parse(body);
    ASSERT_TRUE(module);
    // The pass runs here and not through canonicalize, which returns text: the checks below
    // inspect the operation that defines the value.
    PassManager pm(&context);
    pm.addPass(createCanonicalizerPass());
    ASSERT_TRUE(succeeded(pm.run(*module)));

    Operation *use = nullptr;
    module->walk([&](Operation *op) {
      // An unregistered operation has no C++ class to match on, so it is found by name.
      if (op->getName().getStringRef() == "test.use")
        use = op;
    });
    ASSERT_TRUE(use);
    // This is null when the use reads a block argument, so the next check also catches a wrong
    // fold of an operation to its input.
    Operation *def = use->getOperand(0).getDefiningOp();
    ASSERT_TRUE(def);
    // An operation that must stay is recognised by its dialect: the value is still defined by a
    // comb operation. There is no constant to compare, so the row ends here.
    if (c.expected == kStays) {
      EXPECT_TRUE(isa_and_nonnull<CombDialect>(def->getDialect()))
          << "folded into " << def->getName().getStringRef().str();
      continue;
    }
    // A fold leaves the one constant the use reads, and no comb operation.
    auto constant = dyn_cast<orvix::hw::ConstantOp>(def);
    ASSERT_TRUE(constant) << "not folded: " << def->getName().getStringRef().str();
    APInt value = constant.getValue();
    // The truncation is needed for the i1 rows: a signed one-bit value can be just 0 or -1, so the
    // expected 1 does not fit as a signed number, although its low bit is the right pattern.
    EXPECT_EQ(value, APInt(value.getBitWidth(), c.expected, /*isSigned=*/true,
                           /*implicitTrunc=*/true))
        << "got " << value.getSExtValue();
    unsigned remaining = 0;
    module->walk([&](Operation *op) {
      // The null-tolerant cast matters here, because the walk also reaches test.use, whose
      // unregistered dialect is null.
      remaining += isa_and_nonnull<CombDialect>(op->getDialect()) ||
                   isa<orvix::hw::ConstantOp>(op);
    });
    EXPECT_EQ(remaining, 1u);
  }
}

//===----------------------------------------------------------------------===//
// CombinationalVisitor
//===----------------------------------------------------------------------===//

/// Names the overload that received each operation.
struct RecordingVisitor
    : public CombinationalVisitor<RecordingVisitor, std::string, int> {
  using CombinationalVisitor::visitComb;

  // An overload for one operation class takes precedence over its group: without it, sub would go
  // to visitBinaryComb. The tag shows that the extra argument is passed through. The using
  // declaration above keeps the base class overloads for the other operations visible, which this
  // name would otherwise hide.
  std::string visitComb(SubOp, int tag) { return "sub#" + std::to_string(tag); }
  std::string visitVariadicComb(Operation *, int) { return "variadic"; }
  std::string visitBinaryComb(Operation *, int) { return "binary"; }
  std::string visitUnaryComb(Operation *, int) { return "unary"; }
  std::string visitUnhandledComb(Operation *, int) { return "unhandled"; }
  std::string visitInvalidComb(Operation *, int) { return "invalid"; }
};

/// Overrides nothing: everything lands in the defaults.
struct DefaultVisitor : public CombinationalVisitor<DefaultVisitor, int> {};

/// A visitor without a result, counting the operations of one group.
struct CountingVisitor : public CombinationalVisitor<CountingVisitor> {
  void visitUnaryComb(Operation *) { ++unary; }
  // Receives the groups this visitor does not override as well as operations without a group,
  // since the defaults for variadic and binary operations end up here.
  void visitUnhandledComb(Operation *) { ++other; }
  unsigned unary = 0, other = 0;
};

TEST_F(CombIRTest, VisitorDispatchesToOverloadsAndGroups) {
  auto module = parse(R"(
    %add = comb.add %a, %b : i8
    %mul = comb.mul %a, %b : i8
    %and = comb.and %a, %b : i8
    %or = comb.or %a, %b : i8
    %xor = comb.xor %a, %b : i8
    %cat = comb.concat %a, %b : i8, i8
    %sub = comb.sub %a, %b : i8
    %divu = comb.divu %a, %b : i8
    %divs = comb.divs %a, %b : i8
    %modu = comb.modu %a, %b : i8
    %mods = comb.mods %a, %b : i8
    %shl = comb.shl %a, %b : i8
    %shru = comb.shru %a, %b : i8
    %shrs = comb.shrs %a, %b : i8
    %cmp = comb.icmp ult %a, %b : i8
    %par = comb.parity %a : i8
    %rep = comb.replicate %a : (i8) -> i16
    %ext = comb.extract %a from 1 : (i8) -> i2
    %rev = comb.reverse %a : i8
    %mux = comb.mux %c, %a, %b : i8
    %k = hw.constant 0 : i8)");
  ASSERT_TRUE(module);

  std::string trace;
  RecordingVisitor visitor;
  auto func = *module->getOps<func::FuncOp>().begin();
  // The trace follows the order of the text above, so the operations must stay sorted by group:
  // six variadic, sub, eight binary, four unary, then mux, which belongs to no group, and the hw
  // constant, which is not a comb operation.
  for (Operation &op : func.getBody().front().without_terminator())
    trace += visitor.dispatchCombinationalVisitor(&op, 7) + " ";
  EXPECT_EQ(trace, "variadic variadic variadic variadic variadic variadic "
                   "sub#7 binary binary binary binary binary binary binary "
                   "binary unary unary unary unary unhandled invalid ");

  // The constant is filtered out below because this visitor does not override visitInvalidComb,
  // whose default reports an error.
  CountingVisitor counter;
  for (Operation &op : func.getBody().front().without_terminator())
    if (isa<CombDialect>(op.getDialect()))
      counter.dispatchCombinationalVisitor(&op);
  EXPECT_EQ(counter.unary, 4u);
  // The 20 comb operations less the four unary ones: six variadic, sub, eight binary and mux.
  EXPECT_EQ(counter.other, 16u);

  // The defaults: a default-constructed result, and a diagnostic for an
  // operation of another dialect.
  DefaultVisitor defaults;
  auto &ops = func.getBody().front().getOperations();
  // The first operation is the add. With nothing overridden, it falls through the variadic group
  // to the default result, which is 0 for int.
  EXPECT_EQ(defaults.dispatchCombinationalVisitor(&ops.front()), 0);
  std::string diagnostic;
  // The handler is installed before the dispatch that reports. Returning success marks the
  // diagnostic as handled, so it is captured without being printed; the handler is removed when
  // the test ends.
  ScopedDiagnosticHandler handler(&context, [&](Diagnostic &diag) {
    diagnostic = diag.str();
    return success();
  });
  // Relies on the hw constant being the last operation before the return in the text above.
  Operation *constant = func.getBody().front().getTerminator()->getPrevNode();
  // The failure shows up just in the diagnostic: the result is the same 0 as for the valid add.
  EXPECT_EQ(defaults.dispatchCombinationalVisitor(constant), 0);
  EXPECT_NE(diagnostic.find("is not a combinational operation"),
            std::string::npos);
}

} // namespace

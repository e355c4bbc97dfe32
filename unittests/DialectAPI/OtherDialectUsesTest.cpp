//===- OtherDialectUsesTest.cpp - comb, ltl, verif, emit and om uses ------===//
//
// The comb, ltl, verif, emit and om calls that the Verilog exporter and its
// preparation passes make, checked on parsed IR.
//
//===----------------------------------------------------------------------===//
#include "orvix/Dialect/Comb/CombOps.h"
#include "orvix/Dialect/Emit/EmitOps.h"
#include "orvix/Dialect/HW/HWOps.h"
#include "orvix/Dialect/LTL/LTLOps.h"
#include "orvix/Dialect/OM/OMOps.h"
#include "orvix/Dialect/Verif/VerifOps.h"

#include "mlir/IR/BuiltinOps.h"
#include "mlir/IR/MLIRContext.h"
#include "mlir/IR/Verifier.h"
#include "mlir/Interfaces/SideEffectInterfaces.h"
#include "mlir/Parser/Parser.h"
#include "gtest/gtest.h"

#include <string>

using namespace mlir;
using namespace orvix;

namespace {

// Checks comb, ltl, verif, emit and om accessors on IR parsed from text. A test parses a snippet,
// stops if that fails, and then reaches its operations by walking the module, by taking the first
// of a kind, or by symbol lookup. Where a snippet has several operations of one kind, they are
// collected in text order and indexed, so reordering lines in such a snippet changes which
// operation a check sees. The comb test differs in that it assembles its snippets from a table and
// also edits the parsed operation.
class DialectUsesTest : public ::testing::Test {
protected:
  // The hw dialect is needed besides the five under test because the snippets use hw.module and
  // hw.constant as surroundings.
  DialectUsesTest() {
    ctx.loadDialect<hw::HWDialect, comb::CombDialect, ltl::LTLDialect,
                    verif::VerifDialect, emit::EmitDialect, om::OMDialect>();
  }
  // The source text is added to the failure message, which helps most in the comb test, where the
  // snippet is put together at run time. A null result is returned to the caller, so tests assert
  // on it before using it.
  OwningOpRef<ModuleOp> parse(StringRef text) {
    auto top = parseSourceString<ModuleOp>(text, &ctx);
    EXPECT_TRUE(top) << "does not parse:\n" << text.str();
    return top;
  }
  // Gives a null handle when nothing matches. `root` can be any operation, which lets a caller
  // limit the search to one part of the module.
  template <typename OpTy>
  static OpTy first(Operation *root) {
    OpTy found;
    root->walk([&](OpTy op) {
      if (!found)
        found = op;
    });
    return found;
  }
  MLIRContext ctx;
};

//===----------------------------------------------------------------------===//
// comb
//===----------------------------------------------------------------------===//

TEST_F(DialectUsesTest, EveryCombOpTakesTwoStateAndIsEffectFree) {
  // Each row: the operation's text with "%TS" where the two-state marker
  // goes. Operands: %a, %b : i8, %c : i1.
  const char *rows[] = {
      "comb.add %TS %a, %b : i8",
      "comb.mul %TS %a, %b : i8",
      "comb.sub %TS %a, %b : i8",
      "comb.divu %TS %a, %b : i8",
      "comb.divs %TS %a, %b : i8",
      "comb.modu %TS %a, %b : i8",
      "comb.mods %TS %a, %b : i8",
      "comb.shl %TS %a, %b : i8",
      "comb.shru %TS %a, %b : i8",
      "comb.shrs %TS %a, %b : i8",
      "comb.and %TS %a, %b : i8",
      "comb.or %TS %a, %b : i8",
      "comb.xor %TS %a, %b : i8",
      "comb.icmp %TS ult %a, %b : i8",
      "comb.parity %TS %a : i8",
      "comb.concat %TS %a, %b : i8, i8",
      "comb.replicate %TS %a : (i8) -> i16",
      "comb.extract %TS %a from 2 : (i8) -> i3",
      "comb.reverse %TS %a : i8",
      "comb.mux %TS %c, %a, %b : i8",
  };
  // Each row is parsed twice, once without and once with the two-state marker.
  for (const char *row : rows) {
    for (bool twoState : {false, true}) {
      std::string op = row;
      // Replaces the three characters of "%TS". A row must contain that marker, because otherwise
      // find returns npos and replace throws. An empty replacement just leaves an extra space.
      op.replace(op.find("%TS"), 3, twoState ? "bin" : "");
      // Nothing uses %r, so rows with different result types, such as i16 or i3, fit the same
      // module text.
      std::string text =
          "hw.module @M(in %a: i8, in %b: i8, in %c: i1) {\n  %r = " + op +
          "\n}\n";
      auto top = parse(text);
      ASSERT_TRUE(top);
      Operation *combOp = nullptr;
      // The operation kind changes from row to row, so it is found by its dialect's namespace.
      // Each snippet holds a single comb operation, so there is just one match.
      top->walk([&](Operation *nested) {
        if (nested->getDialect()->getNamespace() == "comb")
          combOp = nested;
      });
      ASSERT_TRUE(combOp) << op;
      // The "bin" keyword in the text corresponds to the "twoState" attribute. Its presence is the
      // flag; there is no stored false value.
      EXPECT_EQ(combOp->hasAttr("twoState"), twoState) << op;
      EXPECT_TRUE(isMemoryEffectFree(combOp)) << op;
      EXPECT_TRUE(hw::isCombinational(combOp)) << op;

      // Preparation copies the flag by name onto the operations it creates.
      combOp->removeAttr("twoState");
      EXPECT_FALSE(combOp->hasAttr("twoState")) << op;
      combOp->setAttr("twoState", UnitAttr::get(&ctx));
      EXPECT_TRUE(combOp->hasAttr("twoState")) << op;
      EXPECT_TRUE(succeeded(verify(*top))) << op;
    }
  }
}

TEST_F(DialectUsesTest, CombAccessorsUsedForPrinting) {
  auto top = parse(R"mlir(
hw.module @M(in %a: i8, in %b: i8) {
  %ones = hw.constant -1 : i8
  %zero = hw.constant 0 : i8
  %not = comb.xor %a, %ones : i8
  %xor = comb.xor %a, %b : i8
  %all = comb.icmp eq %a, %ones : i8
  %any = comb.icmp ne %a, %zero : i8
  %lt = comb.icmp slt %a, %b : i8
  %bit = comb.extract %a from 5 : (i8) -> i1
}
)mlir");
  ASSERT_TRUE(top);
  SmallVector<comb::XorOp> xors;
  SmallVector<comb::ICmpOp> cmps;
  // Each kind has its own list in text order: xors holds %not and %xor, cmps holds %all, %any and
  // %lt.
  top->walk([&](comb::XorOp op) { xors.push_back(op); });
  top->walk([&](comb::ICmpOp op) { cmps.push_back(op); });
  ASSERT_EQ(xors.size(), 2u);
  ASSERT_EQ(cmps.size(), 3u);
  // An xor counts as a NOT when it has two operands and the second is the all-ones constant, here
  // %a with -1. The second xor has two plain inputs.
  EXPECT_TRUE(xors[0].isBinaryNot());
  EXPECT_FALSE(xors[1].isBinaryNot());

  EXPECT_EQ(cmps[0].getPredicate(), comb::ICmpPredicate::eq);
  // Each helper looks at both the predicate and the constant: "eq" with -1 satisfies one, "ne"
  // with 0 the other, and neither comparison may satisfy both.
  EXPECT_TRUE(cmps[0].isEqualAllOnes());
  EXPECT_FALSE(cmps[0].isNotEqualZero());
  EXPECT_TRUE(cmps[1].isNotEqualZero());
  EXPECT_FALSE(cmps[1].isEqualAllOnes());
  // Pins the numeric value of slt, so reordering the predicates would fail here.
  EXPECT_EQ(static_cast<int>(cmps[2].getPredicate()), 2);
  EXPECT_FALSE(cmps[2].isEqualAllOnes() || cmps[2].isNotEqualZero());

  EXPECT_EQ(first<comb::ExtractOp>(*top).getLowBit(), 5u);
}

//===----------------------------------------------------------------------===//
// ltl
//===----------------------------------------------------------------------===//

TEST_F(DialectUsesTest, LTLAccessorsUsedForProperties) {
  auto top = parse(R"mlir(
hw.module @M(in %a: i1, in %clk: i1) {
  %d = ltl.delay %a, 2, 1 : i1
  %dopen = ltl.delay %a, 3 : i1
  %cd = ltl.clocked_delay negedge %clk, %a, 1, 0 : i1
  %cat = ltl.concat %a, %d : i1, !ltl.sequence
  %rep = ltl.repeat %a, 2, 3 : i1
  %go = ltl.goto_repeat %a, 1, 0 : i1
  %nc = ltl.non_consecutive_repeat %a, 2, 4 : i1
  %clocked = ltl.clock %cat, edge %clk : !ltl.sequence
  %t = ltl.boolean_constant true
  %imp = ltl.implication %cat, %t : !ltl.sequence, !ltl.sequence
}
)mlir");
  ASSERT_TRUE(top);
  SmallVector<ltl::DelayOp> delays;
  top->walk([&](ltl::DelayOp op) { delays.push_back(op); });
  // The snippet has three delays, but the clocked one is a separate operation kind and is not
  // collected.
  ASSERT_EQ(delays.size(), 2u);
  EXPECT_EQ(delays[0].getDelay(), 2u);
  // In "2, 1" the first number is the delay and the second the length. The other delay has no
  // second number, which reads as nullopt.
  EXPECT_EQ(delays[0].getLength(), std::optional<uint64_t>(1));
  EXPECT_EQ(delays[1].getLength(), std::nullopt);

  auto cd = first<ltl::ClockedDelayOp>(*top);
  EXPECT_EQ(cd.getEdge(), ltl::ClockEdge::Neg);
  EXPECT_EQ(cd.getDelay(), 1u);
  // A written length of 0 is a present value and must not be mixed up with the missing length
  // above.
  EXPECT_EQ(cd.getLength(), std::optional<uint64_t>(0));

  EXPECT_EQ(first<ltl::ConcatOp>(*top).getInputs().size(), 2u);
  auto rep = first<ltl::RepeatOp>(*top);
  // The numbers in "2, 3" map to base and more in that order.
  EXPECT_EQ(rep.getBase(), 2u);
  EXPECT_EQ(rep.getMore(), std::optional<uint64_t>(3));
  EXPECT_EQ(first<ltl::GoToRepeatOp>(*top).getMore(), 0u);
  EXPECT_EQ(first<ltl::NonConsecutiveRepeatOp>(*top).getBase(), 2u);

  // The clock is operand 1 of a clock operation; the inliner treats that
  // position as an event.
  auto clock = first<ltl::ClockOp>(*top);
  EXPECT_EQ(clock->getOperand(1), clock.getClock());
  EXPECT_EQ(clock.getEdge(), ltl::ClockEdge::Both);
  EXPECT_TRUE(first<ltl::BooleanConstantOp>(*top).getValue());
  auto imp = first<ltl::ImplicationOp>(*top);
  // The antecedent is the concat's result, so it has a defining operation. Its type is a sequence,
  // while the implication itself yields a property.
  EXPECT_TRUE(isa<ltl::ConcatOp>(imp.getAntecedent().getDefiningOp()));
  EXPECT_TRUE(isa<ltl::SequenceType>(imp.getAntecedent().getType()));
  EXPECT_TRUE(isa<ltl::PropertyType>(imp.getResult().getType()));

  // Goes from enum value to keyword, the reverse of the parsing checked above for "negedge" and
  // "edge".
  struct Case {
    ltl::ClockEdge edge;
    StringRef keyword;
  } cases[] = {{ltl::ClockEdge::Pos, "posedge"},
               {ltl::ClockEdge::Neg, "negedge"},
               {ltl::ClockEdge::Both, "edge"}};
  for (const Case &c : cases)
    EXPECT_EQ(ltl::stringifyClockEdge(c.edge), c.keyword);
}

//===----------------------------------------------------------------------===//
// verif
//===----------------------------------------------------------------------===//

TEST_F(DialectUsesTest, ContractResultsForwardTheirInputs) {
  // The contract's body uses %r#1, a result of the contract around it. The inputs have different
  // types, i8 and i1, so a mixed-up index also shows in the type comparison.
  auto top = parse(R"mlir(
hw.module @M(in %x: i8, in %y: i1) {
  %r:2 = verif.contract %x, %y : i8, i1 {
    verif.ensure %r#1 label "keeps" : i1
  }
  verif.assert %y label "a1" : i1
  verif.assume %y : i1
  verif.cover %y label "c1" : i1
}
)mlir");
  ASSERT_TRUE(top);
  auto contract = first<verif::ContractOp>(*top);
  ASSERT_TRUE(contract);
  ASSERT_EQ(contract->getNumResults(), 2u);
  for (unsigned i = 0; i < 2; ++i) {
    // The exporter prints a contract's result as operand group 0, offset by
    // the result number.
    Value forwarded = contract.getODSOperands(0)[i];
    EXPECT_EQ(forwarded, contract.getForwardedInput(i));
    EXPECT_EQ(forwarded.getType(), contract->getResult(i).getType());
  }
  // The forwarded value is the module's own argument %x, not the result of the contract.
  EXPECT_EQ(contract.getForwardedInput(0),
            first<hw::HWModuleOp>(*top).getBodyBlock()->getArgument(0));

  // Labels are read by name, as on the sv assertions.
  auto label = [](Operation *op) {
    auto attr = op->getAttrOfType<StringAttr>("label");
    return attr ? attr.getValue() : StringRef("<none>");
  };
  EXPECT_EQ(label(first<verif::AssertOp>(*top)), "a1");
  EXPECT_EQ(label(first<verif::AssumeOp>(*top)), "<none>");
  EXPECT_EQ(label(first<verif::CoverOp>(*top)), "c1");
}

//===----------------------------------------------------------------------===//
// emit and om
//===----------------------------------------------------------------------===//

TEST_F(DialectUsesTest, EmitFilesListsAndFragments) {
  auto top = parse(R"mlir(
hw.module @Top() {}
emit.fragment @Frag {
  emit.verbatim "`define X"
}
emit.file "a.sv" sym @a {
  emit.verbatim "// one\n// two"
  emit.ref @Top
}
emit.file "b.sv" sym @b {
}
emit.file_list "files.f", [@b, @a] sym @list
)mlir");
  ASSERT_TRUE(top);
  SmallVector<emit::FileOp> files;
  top->walk([&](emit::FileOp op) { files.push_back(op); });
  ASSERT_EQ(files.size(), 2u);
  EXPECT_EQ(files[0].getFileName(), "a.sv");
  EXPECT_EQ(files[1].getFileName(), "b.sv");
  // The symbol name of a file is optional and has to be unwrapped. The fragment's further down is
  // not.
  EXPECT_EQ(*files[0].getSymName(), "a");

  auto list = first<emit::FileListOp>(*top);
  EXPECT_EQ(list.getFileName(), "files.f");
  // The list refers to files by symbol, so the names are "b" and "a" and not "b.sv" and "a.sv".
  auto listed = list.getFiles().getAsRange<FlatSymbolRefAttr>();
  SmallVector<StringRef> names;
  for (auto ref : listed)
    names.push_back(ref.getValue());
  // The order is the one written in the list, which here is the opposite of the order in which the
  // files are defined.
  EXPECT_EQ(names, (SmallVector<StringRef>{"b", "a"}));

  // The search starts at the first file, because starting at the top would find the verbatim
  // inside @Frag first.
  auto verbatim = first<emit::VerbatimOp>(files[0]);
  // The snippet is a raw string, so the IR parser is what turns \n into a line break. The two
  // lines stay one text.
  EXPECT_EQ(verbatim.getText(), "// one\n// two");
  EXPECT_EQ(first<emit::RefOp>(*top).getTarget().getRootReference().getValue(),
            "Top");
  auto fragment = first<emit::FragmentOp>(*top);
  EXPECT_EQ(fragment.getSymName(), "Frag");
}

TEST_F(DialectUsesTest, OMClassesAreNamedSymbols) {
  auto top = parse(R"mlir(
om.class @Widget(%w: i32) {
  om.class.field "w", %w : i32
}
%c = om.constant 3 : i8
)mlir");
  ASSERT_TRUE(top);
  // The class is found through the ordinary symbol table and then viewed through the ClassLike
  // interface, so the name is read without relying on the concrete operation type.
  Operation *cls = SymbolTable::lookupSymbolIn(*top, "Widget");
  ASSERT_TRUE(cls);
  auto classLike = dyn_cast<om::ClassLike>(cls);
  ASSERT_TRUE(classLike);
  EXPECT_EQ(classLike.getSymNameAttr().getValue(), "Widget");
  // The constant stands at module level, outside the class, and is found by the walk because it
  // has no symbol.
  EXPECT_TRUE(first<om::ConstantOp>(*top));
}

} // namespace

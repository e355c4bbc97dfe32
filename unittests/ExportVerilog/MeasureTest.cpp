//===- MeasureTest.cpp - Expression measures of the spilling heuristic ----===//
//
// The measure of a value is the number of leaves its expression prints with.
// Each value is measured once: an operand met again while it is still being
// measured counts 1, so the order of the questions matters for shared
// subexpressions and for cycles of a graph region. These cases pin the
// answers, question by question, for each order.
//
//===----------------------------------------------------------------------===//

#include "ExportVerilogInternals.h"
#include "orvix/InitAllDialects.h"

#include "mlir/IR/BuiltinOps.h"
#include "mlir/IR/MLIRContext.h"
#include "mlir/IR/OwningOpRef.h"
#include "mlir/Parser/Parser.h"
#include "gtest/gtest.h"

#include <string>
#include <utility>
#include <vector>

using namespace mlir;
using namespace orvix;
using namespace orvix::ExportVerilog;

namespace {

struct MeasureCase {
  const char *name;
  /// The body of a module with inputs %x, %y, %z : i8.
  const char *body;
  /// Questions in order: the index of an operation of the body (its first
  /// result) and the expected measure.
  std::vector<std::pair<unsigned, uint64_t>> questions;
  bool unknownNode = false;
};

const MeasureCase kCases[] = {
    // Leaves count 1 each, a port too.
    {"Chain",
     "%0 = comb.add %x, %y : i8\n%1 = comb.add %0, %z : i8\n",
     {{1, 3}, {0, 2}}},
    {"Constant", "%0 = hw.constant 3 : i8\n%1 = comb.add %0, %0 : i8\n",
     {{1, 2}, {0, 1}}},
    // A value referenced twice counts twice.
    {"SharedLeaf", "%0 = comb.add %x, %y : i8\n%1 = comb.add %0, %0 : i8\n",
     {{1, 4}}},
    // %2 uses %0 directly and through %1. Asked first, %2 meets %0 and %1;
    // %1 is measured first and finds %0 still being measured: 1.
    {"SharedFirstAskedLast",
     "%0 = comb.add %x, %y : i8\n%1 = comb.replicate %0 : (i8) -> i8\n"
     "%2 = comb.add %0, %1 : i8\n",
     {{2, 3}, {1, 1}, {0, 2}}},
    // Asked bottom-up, every operand is measured when it is needed.
    {"SharedAskedInOrder",
     "%0 = comb.add %x, %y : i8\n%1 = comb.replicate %0 : (i8) -> i8\n"
     "%2 = comb.add %0, %1 : i8\n",
     {{0, 2}, {1, 2}, {2, 4}}},
    // A cycle of a graph region counts 1 where it closes.
    {"Cycle", "%0 = comb.add %1, %x : i8\n%1 = comb.add %0, %y : i8\n",
     {{0, 3}, {1, 2}}},
    {"CycleOtherWay", "%0 = comb.add %1, %x : i8\n%1 = comb.add %0, %y : i8\n",
     {{1, 3}, {0, 2}}},
    // Reads of declarations are leaves.
    {"Read",
     "%w = sv.wire : !hw.inout<i8>\n%0 = sv.read_inout %w : !hw.inout<i8>\n"
     "%1 = comb.add %0, %x : i8\n",
     {{2, 2}, {1, 1}}},
    // An operation the measure does not know is reported and counts 1.
    {"Unknown",
     "%0 = hw.instance \"u\" @Leaf() -> (o: i8)\n%1 = comb.add %0, %x : i8\n",
     {{1, 2}},
     /*unknownNode=*/true},
};

class MeasureTest : public ::testing::TestWithParam<MeasureCase> {};

TEST_P(MeasureTest, AnswersInOrder) {
  const MeasureCase &testCase = GetParam();
  DialectRegistry registry;
  registerAllDialects(registry);
  MLIRContext context(registry);
  context.loadAllAvailableDialects();
  std::string text =
      "hw.module.extern @Leaf(out o: i8)\n"
      "hw.module @M(in %x: i8, in %y: i8, in %z: i8) {\n" +
      std::string(testCase.body) + "hw.output\n}\n";
  OwningOpRef<ModuleOp> module = parseSourceString<ModuleOp>(text, &context);
  ASSERT_TRUE(module);
  auto top = cast<hw::HWModuleOp>(*std::next(module->getBody()->begin()));
  std::vector<Operation *> ops;
  for (Operation &op : *top.getBodyBlock())
    ops.push_back(&op);

  unsigned errors = 0;
  ScopedDiagnosticHandler handler(&context, [&](Diagnostic &diag) {
    EXPECT_EQ(diag.str(), "'hw.instance' op unknown SV node");
    ++errors;
    return success();
  });
  LoweringOptions options;
  EmittedExpressionStateManager manager(options);
  for (auto [index, expected] : testCase.questions) {
    ASSERT_LT(index, ops.size());
    EXPECT_EQ(manager.getExpressionState(ops[index]->getResult(0)).termCount,
              expected)
        << "operation " << index;
  }
  EXPECT_EQ(manager.sawUnknownNode(), testCase.unknownNode);
  EXPECT_EQ(errors, testCase.unknownNode ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Cases, MeasureTest, ::testing::ValuesIn(kCases),
                         [](const auto &info) { return info.param.name; });

} // namespace

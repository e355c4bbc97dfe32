//===- DeepNestingTest.cpp - The exporter's recursions at depth ----------===//
//
// The exporter recurses along the nesting of the design: statement blocks,
// preparation of nested regions, properties, packed types. Each recursion
// moves to a fresh stack when it has used its share of the current one, so
// a design nested far deeper than a small thread stack allows exports in
// full on such a thread. The designs are parsed on a large stack (the parser
// is not the exporter's), then exported on a 2 MiB one, threading on and off.
//
//===----------------------------------------------------------------------===//

#include "orvix/InitAllDialects.h"
#include "orvix/ExportVerilog/ExportVerilog.h"

#include "mlir/IR/BuiltinOps.h"
#include "mlir/IR/MLIRContext.h"
#include "mlir/IR/OwningOpRef.h"
#include "mlir/Parser/Parser.h"
#include "llvm/Support/thread.h"
#include "gtest/gtest.h"

#include <string>

using namespace mlir;
using namespace orvix;

namespace {

constexpr unsigned kParseStack = 1u << 30;
constexpr unsigned kExportStack = 2u << 20;

/// `depth` properties, each the `##1` delay of the one before.
std::string nestedDelays(unsigned depth) {
  std::string text = "hw.module @Deep(in %a : i1) {\n"
                     "  %d0 = ltl.delay %a, 1, 0 : i1\n";
  for (unsigned i = 1; i < depth; ++i)
    text += "  %d" + std::to_string(i) + " = ltl.delay %d" +
            std::to_string(i - 1) + ", 1, 0 : !ltl.sequence\n";
  text += "  sv.assert_property %d" + std::to_string(depth - 1) +
          " : !ltl.sequence\n  hw.output\n}\n";
  return text;
}

/// `depth` if statements, each inside the one before, in an always block.
std::string nestedIfs(unsigned depth) {
  std::string text = "hw.module @Deep(in %clk : i1, in %a : i1) {\n"
                     "  %r = sv.reg : !hw.inout<i1>\n"
                     "  sv.always posedge %clk {\n";
  for (unsigned i = 0; i < depth; ++i)
    text += "  %c" + std::to_string(i) + " = hw.constant true\n  sv.if %c" +
            std::to_string(i) + " {\n";
  text += "  sv.passign %r, %a : i1\n";
  for (unsigned i = 0; i < depth; ++i)
    text += "  }\n";
  text += "  }\n  hw.output\n}\n";
  return text;
}

/// A port whose packed array type nests `depth` levels deep.
std::string nestedArrays(unsigned depth) {
  std::string type;
  for (unsigned i = 0; i < depth; ++i)
    type += "!hw.array<1x";
  type += "i1" + std::string(depth, '>');
  return "hw.module @Deep(in %a : " + type + ", out o : " + type +
         ") {\n  hw.output %a : " + type + "\n}\n";
}

void onStack(unsigned size, llvm::function_ref<void()> fn) {
  llvm::thread worker(std::optional<unsigned>(size), [&] { fn(); });
  worker.join();
}

struct DeepNestingTest : public ::testing::TestWithParam<bool> {
  /// Exports `design` on a small stack; the text, or "<failed>".
  std::string exportOnSmallStack(const std::string &design) {
    DialectRegistry registry;
    registerAllDialects(registry);
    MLIRContext context(registry);
    context.enableMultithreading(GetParam());
    OwningOpRef<ModuleOp> module;
    onStack(kParseStack, [&] {
      module = parseSourceString<ModuleOp>(
          "module attributes {orvix.loweringOptions = "
          "\"locationCommentStyle=none\"} {\n" +
              design + "}\n",
          &context);
    });
    if (!module)
      return "<not parsed>";
    std::string text;
    onStack(kExportStack, [&] {
      llvm::raw_string_ostream os(text);
      if (failed(exportVerilog(*module, os)))
        text = "<failed>";
    });
    // Destroying the nested operations recurses too.
    onStack(kParseStack, [&] { module = nullptr; });
    return text;
  }
};

size_t count(const std::string &text, llvm::StringRef what) {
  return llvm::StringRef(text).count(what);
}

TEST_P(DeepNestingTest, Properties) {
  std::string text = exportOnSmallStack(nestedDelays(20000));
  EXPECT_EQ(count(text, "##1"), 20000u);
  EXPECT_EQ(count(text, "assert property"), 1u);
}

TEST_P(DeepNestingTest, StatementBlocks) {
  // Past the line width every token of a line goes on its own line: keep
  // the text small.
  std::string text = exportOnSmallStack(nestedIfs(2000));
  EXPECT_EQ(count(text, "1'h1"), 2000u);
  EXPECT_EQ(count(text, "<="), 1u);
}

TEST_P(DeepNestingTest, PackedTypes) {
  std::string text = exportOnSmallStack(nestedArrays(6000));
  EXPECT_EQ(count(text, "[0:0]"), 2 * 6000u);
}

INSTANTIATE_TEST_SUITE_P(Threading, DeepNestingTest, ::testing::Bool(),
                         [](const auto &info) {
                           return info.param ? "On" : "Off";
                         });

} // namespace

//===- ParallelParseTest.cpp - Cutting module files for parallel parsing --===//

#include "orvix/Support/ParallelParse.h"

#include "gtest/gtest.h"

using namespace mlir;
using namespace orvix;

namespace {

/// The text of each line where the scan found a top-level operation.
std::vector<std::string> opLines(llvm::StringRef text,
                                 const ModuleTextLayout &layout) {
  std::vector<std::string> lines;
  for (auto [offset, line] : layout.opStarts) {
    llvm::StringRef rest = text.drop_front(offset);
    lines.push_back(rest.take_until([](char c) { return c == '\n'; }).str());
    // The recorded line number must match the offset.
    EXPECT_EQ(line, (size_t)text.take_front(offset).count('\n'));
  }
  return lines;
}

TEST(ParallelParseTest, FindsTopLevelOperations) {
  // Braces and line breaks inside strings, comments and operand lists must
  // not be taken for structure; continuation lines are not operations.
  std::string text = "#a = 1 : i8\n"
                     "!t = i8\n"
                     "module attributes {x = \"{\", y = [1]} {\n"
                     "  hw.module @a(in %x : i1,\n"
                     "               in %y : i1) {\n"
                     "    hw.output\n"
                     "  }\n"
                     "  // hw.module @commented() { }\n"
                     "  sv.verbatim \"} brace \\\" quote\"\n"
                     "  \"hw.generic\"() : () -> ()\n"
                     "  %0 = hw.top : i1\n"
                     "}\n"
                     "#loc = loc(\"f\":1:2)\n";
  ModuleTextLayout layout;
  ASSERT_TRUE(succeeded(scanModuleText(text, layout)));
  EXPECT_FALSE(layout.implicitModule);
  EXPECT_EQ(text.substr(layout.bodyBegin - 1, 2), "{\n");
  EXPECT_EQ(layout.bodyBeginLine, 2u);
  EXPECT_EQ(text[layout.bodyEnd], '}');
  EXPECT_EQ(text.substr(layout.bodyEnd), "}\n#loc = loc(\"f\":1:2)\n");
  std::vector<std::string> expected = {
      "  hw.module @a(in %x : i1,", "  sv.verbatim \"} brace \\\" quote\"",
      "  \"hw.generic\"() : () -> ()", "  %0 = hw.top : i1"};
  EXPECT_EQ(opLines(text, layout), expected);
}

TEST(ParallelParseTest, StructureAtEveryOffsetOfALongLine) {
  // The scan skips runs of uninteresting characters in wide steps: every
  // kind of character that matters must be seen wherever it falls in them.
  for (size_t pad = 0; pad < 40; ++pad) {
    std::string fill(pad, 'x');
    std::string text = "module {\n"
                       "  hw.module @a() {\n"
                       "    sv.verbatim \"" + fill + "}{)(][\\\"//\"" + fill +
                       " {attr = [(1)]}" + fill + " // } ( [\n"
                       "    %0 = hw.x " + fill + "[(" + fill + ")]\n"
                       "    %1 = hw.y " + fill + "\n\n"
                       "    %2 = hw.y " + fill + fill + "\n"
                       "  }\n"
                       "  hw.module @b" + fill + "(in %x : i1,\n"
                       "  hw.not_an_op : i1) {\n"
                       "  }\n"
                       "}\n";
    ModuleTextLayout layout;
    ASSERT_TRUE(succeeded(scanModuleText(text, layout))) << text;
    std::vector<std::string> expected = {
        "  hw.module @a() {", "  hw.module @b" + fill + "(in %x : i1,"};
    EXPECT_EQ(opLines(text, layout), expected) << text;
    EXPECT_EQ(text.substr(layout.bodyEnd), "}\n") << text;
  }
}

TEST(ParallelParseTest, OperationsWithoutModule) {
  std::string text = "!t = i8\n"
                     "hw.module @a() {\n"
                     "  hw.output\n"
                     "}\n"
                     "hw.module @b() {\n"
                     "}\n"
                     "#loc = loc(\"f\":1:2)\n"
                     "#loc1 = loc(\"f\":3:4)\n";
  ModuleTextLayout layout;
  ASSERT_TRUE(succeeded(scanModuleText(text, layout)));
  EXPECT_TRUE(layout.implicitModule);
  EXPECT_EQ(layout.bodyBegin, text.find("hw.module @a"));
  EXPECT_EQ(layout.bodyEnd, text.find("#loc ="));
  std::vector<std::string> expected = {"hw.module @a() {", "hw.module @b() {"};
  EXPECT_EQ(opLines(text, layout), expected);

  // Line breaks in a region too short for the wide steps are counted too.
  std::string shortText = "a.b {\n\n}\nc.d\n";
  ASSERT_TRUE(succeeded(scanModuleText(shortText, layout)));
  std::vector<std::string> shortExpected = {"a.b {", "c.d"};
  EXPECT_EQ(opLines(shortText, layout), shortExpected);
}

TEST(ParallelParseTest, GenericModuleIsOneOperation) {
  std::string text =
      "\"builtin.module\"() ({\n  hw.module @a() {}\n}) : () -> ()\n";
  ModuleTextLayout layout;
  ASSERT_TRUE(succeeded(scanModuleText(text, layout)));
  EXPECT_TRUE(layout.implicitModule);
  EXPECT_EQ(layout.opStarts.size(), 1u);
}

TEST(ParallelParseTest, RejectsWhatItCannotCut) {
  const char *cases[] = {
      // Two modules.
      "module {\n}\nmodule {\n}\n",
      // A resource section.
      "module {\n  hw.module @a() {}\n}\n{-#\n#-}\n",
      // An alias between operations of a file without a module.
      "hw.module @a() {}\n#x = 1 : i8\nhw.module @b() {}\n",
      // Unbalanced brackets and unterminated strings.
      "module {\n  hw.module @a() {\n}\n",
      "module {\n  hw.module @a() {}\n}\n}\n",
      "module {\n  sv.verbatim \"open\n}\n",
      // Something unexpected between `module` and its body.
      "module foo {\n}\n",
      // Nothing at all.
      "",
      "// only a comment\n",
  };
  for (const char *text : cases) {
    ModuleTextLayout layout;
    EXPECT_TRUE(failed(scanModuleText(text, layout))) << text;
  }
}

} // namespace

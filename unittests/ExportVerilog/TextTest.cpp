//===- TextTest.cpp - Text from the IR in comments, attributes, files -----===//
//
// The helpers that make IR text safe for a comment, or say why it cannot
// stand in an attribute value or a file name, over tables of hostile text.
//
//===----------------------------------------------------------------------===//

#include "ExportVerilogInternals.h"

#include "gtest/gtest.h"

using namespace orvix::ExportVerilog;

namespace {

// A row whose expected text equals its input also requires isSafeCommentText to accept that input,
// so one table drives both helpers.
struct CommentCase {
  // A StringRef built from a literal stops at the first NUL, so the row with an embedded NUL gives
  // its length, 5, explicitly.
  llvm::StringRef text;
  CommentKind kind;
  llvm::StringRef expected;
};

TEST(TextTest, CommentTextNeverEndsItsComment) {
  const CommentCase cases[] = {
      {"plain text", CommentKind::Line, "plain text"},
      {"tab\tkept", CommentKind::Line, "tab\tkept"},
      {"a\nassign x = 1;", CommentKind::Line, "a\\nassign x = 1;"},
      {"cr\rlf\n", CommentKind::Line, "cr\\rlf\\n"},
      {llvm::StringRef("nul\0x", 5), CommentKind::Line, "nul\\x00x"},
      {"del\x7f", CommentKind::Line, "del\\x7F"},
      {"caf\xc3\xa9", CommentKind::Line, "caf\xc3\xa9"},
      {"\xe2\x82\xac euro", CommentKind::Block, "\xe2\x82\xac euro"},
      {"bad \xff", CommentKind::Line, "bad \\xFF"},
      {"cut \xc3", CommentKind::Line, "cut \\xC3"},
      {"overlong \xc0\xaf", CommentKind::Line, "overlong \\xC0\\xAF"},
      {"back\\slash", CommentKind::Line, "back\\slash"},
      {"a */ b", CommentKind::Line, "a */ b"},
      {"a */ b", CommentKind::Block, "a *\\/ b"},
      {"*/*/", CommentKind::Block, "*\\/*\\/"},
      {"/* open", CommentKind::Block, "/* open"},
      {"*) end", CommentKind::Block, "*) end"},
  };
  for (const CommentCase &c : cases) {
    std::string safe = getSafeCommentText(c.text, c.kind);
    EXPECT_EQ(safe, c.expected.str()) << "for " << c.text.str();
    // Safe text is exactly the text that is left alone.
    EXPECT_EQ(isSafeCommentText(c.text, c.kind), safe == c.text.str())
        << "for " << c.text.str();
    // What comes out is always safe itself.
    EXPECT_TRUE(isSafeCommentText(safe, c.kind)) << "for " << c.text.str();
  }
}

// The helper returns an empty optional for a value it accepts and a reason otherwise.
TEST(TextTest, AttributeValuesThatCouldEndTheAttributeAreRefused) {
  // Inside a string literal, comment openers, an escaped quote and valid non-ASCII characters are
  // all allowed.
  const llvm::StringRef accepted[] = {"1", "\"true\"", "\"a // b\"",
                                      "\"a \\\" b\"", "\"caf\xc3\xa9\"",
                                      "x + 2", "\"*\""};
  for (llvm::StringRef value : accepted)
    EXPECT_FALSE(whyNotAttributeValue(value).has_value()) << value.str();
  // Quotes do not help against "*)", a backtick or invalid UTF-8. Outside quotes, comment openers
  // and non-ASCII characters are refused as well, as are a newline and a string left open. The
  // first row would close the attribute and declare a wire.
  const llvm::StringRef refused[] = {
      "1 *) wire x; (* y", "\"a*)b\"", "(* x",  "`undef X", "\"`X\"",
      "\"open",            "1 // c",   "1 /* c", "a\nb",    "caf\xc3\xa9",
      "\"\xff\""};
  for (llvm::StringRef value : refused)
    EXPECT_TRUE(whyNotAttributeValue(value).has_value()) << value.str();
}

TEST(TextTest, FileNamesThatReadersWouldSplitAreRefused) {
  EXPECT_FALSE(whyNotFileName("caf\xc3\xa9/m$x-1.sv", FileNameUse::OutputFile));
  EXPECT_FALSE(whyNotFileName("/abs/dir/a.sv", FileNameUse::OutputFile));
  // A quoted include is delimited by its quotes, so a space or ">" may stand in the name.
  EXPECT_FALSE(whyNotFileName("my file.svh", FileNameUse::QuotedInclude));
  EXPECT_FALSE(whyNotFileName("a>b.svh", FileNameUse::QuotedInclude));
  // Quotes, backslashes, control characters and invalid UTF-8 are refused whatever the name is
  // used for.
  const llvm::StringRef refusedEverywhere[] = {"a\nb.sv", "a\"b.sv",
                                               "a\\b.sv", "a\xff.sv",
                                               "tab\t.sv"};
  for (llvm::StringRef name : refusedEverywhere)
    for (FileNameUse use : {FileNameUse::QuotedInclude,
                            FileNameUse::SystemInclude, FileNameUse::OutputFile})
      EXPECT_TRUE(whyNotFileName(name, use).has_value()) << name.str();
  // Here ">" would close the angle brackets early.
  EXPECT_TRUE(whyNotFileName("a>b.svh", FileNameUse::SystemInclude));
  // Output names are stricter: a space is refused, and so is a leading "+" or "-", which tools
  // take for an option. A "-" further in is fine, as in the first name above.
  EXPECT_TRUE(whyNotFileName("my file.sv", FileNameUse::OutputFile));
  EXPECT_TRUE(whyNotFileName("+define+X=1", FileNameUse::OutputFile));
  EXPECT_TRUE(whyNotFileName("-f.sv", FileNameUse::OutputFile));
}

} // namespace

//===- PrettyPrinterTest.cpp - Tests of the pretty printer and its streams ===//
#include "orvix/Support/PrettyPrinter.h"
#include "orvix/Support/PrettyPrinterHelpers.h"

#include "llvm/ADT/APInt.h"
#include "llvm/ADT/ArrayRef.h"
#include "llvm/ADT/SmallString.h"
#include "llvm/Support/FormattedStream.h"
#include "gtest/gtest.h"

#include <functional>
#include <string>
#include <tuple>
#include <vector>

using namespace orvix;
using namespace orvix::pretty;

namespace {

using Builder = TokenStream<BufferingPP>;

/// Tokens built through a buffering stream, with the texts they point at.
struct TokenList {
  // The stream lives only inside this constructor. What stays valid afterwards is the token vector
  // and the saver that holds the saved texts, so a list must outlive each use of its tokens.
  explicit TokenList(const std::function<void(Builder &)> &build) {
    Builder ts(buffer, saver);
    build(ts);
  }
  TokenStringSaver saver;
  llvm::SmallVector<Token> tokens;
  // Must stay declared after `tokens`: members are initialised in declaration order, and the
  // buffer appends to that vector through a reference.
  BufferingPP buffer{tokens};
};

// Prints on a fresh printer, so one token list can be laid out repeatedly at different margins. An
// absent `maxIndent` leaves the printer its own default.
std::string print(llvm::ArrayRef<Token> tokens, uint32_t margin,
                  std::optional<uint32_t> maxIndent = std::nullopt) {
  std::string out;
  llvm::raw_string_ostream os(out);
  {
    // The inner scope ends the printer before `out` is returned. Without it, tokens still waiting
    // for a layout decision would be missing from the result.
    PrettyPrinter pp(os, margin, maxIndent);
    pp.addTokens(tokens);
  } // The destructor decides and writes the rest.
  return out;
}

// One layout to check. A null `expected` tells the test to compute the text itself, which the long
// "wide margin" case uses.
struct LayoutCase {
  const char *name;
  std::function<void(Builder &)> build;
  uint32_t margin;
  const char *expected;
};

// A box of three words with separators, parameterised by the box kind.
std::function<void(Builder &)> threeWords(PP box, PP sep = PP::breakSpace) {
  // Captures by copy because the returned function runs after `box` and `sep` have gone out of
  // scope. With spaces the three words need 4 + 1 + 4 + 1 + 4 = 14 columns.
  return [=](Builder &ts) {
    ts << box << "aaaa" << sep << "bbbb" << sep << "cccc" << PP::endBox;
  };
}

// A call-like layout: "f(" then a box of arguments separated by ", ".
std::function<void(Builder &)> call(PP box) {
  // The box opens at column 2, after "f(", which is what tells visual from block indentation. The
  // closing parenthesis lies outside the box but has no break before it, so it stays on the line
  // of the last argument.
  return [=](Builder &ts) {
    ts << "f(" << box << "a1," << PP::breakSpace << "a2," << PP::breakSpace
       << "a3" << PP::endBox << ")";
  };
}

// The margins sit on the edges: 14 columns just hold all three words, and at 13 a consistent box
// breaks twice while a fill box still keeps "aaaa bbbb", 9 columns, together. At 8 that pair no
// longer fits either.
const LayoutCase layoutCases[] = {
    // Consistent against fill breaking.
    {"consistent fits", threeWords(PP::consistentBox0), 14, "aaaa bbbb cccc"},
    {"consistent breaks all", threeWords(PP::consistentBox0), 13,
     "aaaa\nbbbb\ncccc"},
    {"fill fits", threeWords(PP::fillBox0), 14, "aaaa bbbb cccc"},
    {"fill breaks as needed", threeWords(PP::fillBox0), 13,
     "aaaa bbbb\ncccc"},
    {"fill breaks each", threeWords(PP::fillBox0), 8, "aaaa\nbbbb\ncccc"},
    {"break zero", threeWords(PP::consistentBox0, PP::breakZero), 6,
     "aaaa\nbbbb\ncccc"},
    // Never-break boxes and breaks.
    {"never box", threeWords(PP::noBreakBox), 5, "aaaa bbbb cccc"},
    {"box nested in never box",
     [](Builder &ts) {
       // The outer box forbids breaks for everything inside it, so the inner consistent box stays
       // on one line although it needs 14 columns at a margin of 5.
       ts << PP::noBreakBox;
       threeWords(PP::consistentBox0)(ts);
       ts << PP::endBox;
     },
     5, "aaaa bbbb cccc"},
    {"hard space", threeWords(PP::fillBox0, PP::hardSpace), 3,
     "aaaa bbbb cccc"},
    {"no-break glues texts",
     [](Builder &ts) {
       // The glued texts take 8 columns at a margin of 6 and still stay whole; only the ordinary
       // break after them becomes a newline.
       ts << PP::fillBox0 << "aaaa" << PP::noBreak << "bbbb" << PP::breakSpace
          << "cc" << PP::endBox;
     },
     6, "aaaabbbb\ncc"},
    // The segment measured by a break runs over a never-break break.
    {"no-break extends segment",
     [](Builder &ts) {
       // The break after "aa" has to count "bbcc", not just "bb": 2 + 1 + 4 = 7 exceeds 5, whereas
       // stopping at the never-break break would give 5 and wrongly fit.
       ts << PP::fillBox0 << "aa" << PP::breakSpace << "bb" << PP::noBreak
          << "cc" << PP::endBox;
     },
     5, "aa\nbbcc"},
    {"never-break spaces",
     [](Builder &ts) {
       // The arguments are three spaces, no extra offset and the never-break flag, so the spaces
       // are printed even though the line is wider than the margin.
       ts << PP::fillBox0 << "a" << Token::brk(3, 0, true) << "b"
          << PP::endBox;
     },
     1, "a   b"},
    // Visual against block indentation.
    {"visual indent", call(PP::consistentBox0), 8, "f(a1,\n  a2,\n  a3)"},
    {"visual offset 2", call(PP::consistentBox2), 8,
     "f(a1,\n    a2,\n    a3)"},
    {"block indent", call(PP::blockBox2), 8, "f(a1,\n  a2,\n  a3)"},
    {"block indent is relative to enclosing box",
     [](Builder &ts) {
       // The enclosing box starts at column 4 and indents to 4. The block box adds its 2 to that,
       // not to column 8 where it opens, so "q" lands at column 6.
       ts << "xxxx" << PP::consistentBox0 << "yyyy" << PP::blockBox2 << "p"
          << PP::breakSpace << "q" << PP::endBox << PP::endBox;
     },
     10, "xxxxyyyyp\n      q"},
    {"visual indent is relative to start column",
     [](Builder &ts) {
       // Same texts as the case above, but the inner box is visual: it opens at column 8 and adds
       // 2, so "q" lands at column 10.
       ts << "xxxx" << PP::consistentBox0 << "yyyy" << PP::consistentBox2
          << "p" << PP::breakSpace << "q" << PP::endBox << PP::endBox;
     },
     10, "xxxxyyyyp\n          q"},
    {"break offset adds to box indent",
     [](Builder &ts) {
       // The box opens at column 2 and the break carries an offset of 3 of its own, so "d" lands
       // at column 5.
       ts << "ab" << PP::consistentBox0 << "c" << Token::brk(1, 3) << "d"
          << PP::endBox;
     },
     3, "abc\n     d"},
    // Forced newlines.
    {"forced newline at a wide margin",
     [](Builder &ts) { ts << "a" << PP::forcedNewline << "b"; }, 100000,
     "a\nb"},
    {"forced newline in never box",
     [](Builder &ts) {
       // A never box suppresses optional breaks only; a forced newline still takes effect inside
       // it.
       ts << PP::noBreakBox << "a" << PP::forcedNewline << "b" << PP::endBox;
     },
     80, "a\nb"},
    {"forced newline breaks a consistent box",
     [](Builder &ts) {
       // "a b" would fit easily, but a forced newline means the box cannot be on one line, so its
       // other break turns into a newline too.
       ts << PP::consistentBox0 << "a" << PP::breakSpace << "b"
          << PP::forcedNewline << "c" << PP::endBox;
     },
     80, "a\nb\nc"},
    {"forced newline leaves fill breaks alone",
     [](Builder &ts) {
       // A fill box decides each break by the segment after it, and that segment ends at the
       // forced newline, so "a b" and "c d" each stay together.
       ts << PP::fillBox0 << "a" << PP::breakSpace << "b" << PP::forcedNewline
          << "c" << PP::breakSpace << "d" << PP::endBox;
     },
     80, "a b\nc d"},
    {"forced newline breaks enclosing consistent box",
     [](Builder &ts) {
       // The newline sits in the inner fill box, yet it also keeps the outer box from fitting on
       // one line, so the outer break before "b" becomes a newline.
       ts << PP::consistentBox0 << "a" << PP::breakSpace << PP::fillBox0
          << "b" << PP::forcedNewline << "c" << PP::endBox << PP::endBox;
     },
     80, "a\nb\nc"},
    {"blank lines carry no indentation",
     [](Builder &ts) {
       // Both newlines ask for an indent of 2, but only the line that receives a text gets it; the
       // empty line between stays empty.
       ts << PP::blockBox2 << "x" << PP::forcedNewline << PP::forcedNewline
          << "y" << PP::endBox;
     },
     80, "x\n\n  y"},
    // No trailing spaces from breaks.
    {"no trailing space before forced newline",
     [](Builder &ts) {
       // The space of an unbroken break is dropped when a newline or the end of the output follows
       // it, as happens here after "a" and after "b".
       ts << "a" << PP::breakSpace << PP::forcedNewline << "b"
          << PP::breakSpace;
     },
     80, "a\nb"},
    {"no trailing space at a broken break",
     [](Builder &ts) {
       // Unbroken, the line would need 2 + 3 + 2 = 7 columns at a margin of 4. Once the break
       // becomes a newline, its three spaces are not printed at all.
       ts << PP::consistentBox0 << "aa" << Token::brk(3) << "bb"
          << PP::endBox;
     },
     4, "aa\nbb"},
    // Narrow and wide margins.
    {"margin zero", threeWords(PP::fillBox0), 0, "aaaa\nbbbb\ncccc"},
    {"texts wider than the margin stay whole", threeWords(PP::fillBox0), 2,
     "aaaa\nbbbb\ncccc"},
    {"wide margin",
     [](Builder &ts) {
       ts << PP::consistentBox0;
       // 200 words with a space each plus "end" come to 403 columns, within the margin of 1000, so
       // this long consistent box must not break anywhere.
       for (int i = 0; i < 200; ++i)
         ts << "w" << PP::breakSpace;
       ts << "end" << PP::endBox;
     },
     1000,
     nullptr /* computed below */},
    // Non-breaking spaces.
    {"nbsp",
     [](Builder &ts) {
       ts << PP::fillBox0 << "a";
       // These spaces are text rather than a break, so the fill box has no place to split even at
       // a margin of 1.
       ts.nbsp(3);
       ts << "b" << PP::endBox;
     },
     1, "a   b"},
    {"nbsp zero", [](Builder &ts) { ts << "a"; ts.nbsp(0); ts << "b"; }, 80,
     "ab"},
    // A text that contains a line break restarts the column count.
    {"newline inside text",
     [](Builder &ts) {
       // Only the "x" after the line break counts, so the box starts at column 1 and "yy zz" ends
       // at column 6, exactly the margin. Counting the whole text would force a break.
       ts << "abcdefgh\nx" << PP::fillBox0 << "yy" << PP::breakSpace << "zz"
          << PP::endBox;
     },
     6, "abcdefgh\nxyy zz"},
    // Stray box ends are ignored.
    {"unbalanced end",
     [](Builder &ts) { ts << PP::endBox << "a" << PP::endBox << "b"; }, 80,
     "ab"},
};

TEST(PrettyPrinterTest, Layouts) {
  for (const LayoutCase &c : layoutCases) {
    TokenList list(c.build);
    std::string expected;
    if (c.expected) {
      expected = c.expected;
    } else {
      // Mirrors the "wide margin" builder: each "w" keeps the single space of its unbroken break.
      for (int i = 0; i < 200; ++i)
        expected += "w ";
      expected += "end";
    }
    EXPECT_EQ(print(list.tokens, c.margin), expected) << "case: " << c.name;
  }
}

TEST(PrettyPrinterTest, NbspLongRunNeverBreaks) {
  TokenList list([](Builder &ts) {
    ts << PP::fillBox0 << "a";
    ts.nbsp(300);
    ts << "b" << PP::endBox;
  });
  EXPECT_EQ(print(list.tokens, 10), "a" + std::string(300, ' ') + "b");
  // Checks the tokens as well as the output: with no break token in the list, no margin could
  // split the run.
  for (const Token &t : list.tokens)
    EXPECT_FALSE(t.isBreak());
}

TEST(PrettyPrinterTest, MaxStartingIndentClamps) {
  // A visual box starting at column 8 indents its lines to at most 4.
  TokenList visual([](Builder &ts) {
    // The box opens at column 8, so its broken line is indented by 8 unless the limit of 4 cuts
    // that down. The text before the break is not moved.
    ts << "aaaaaaaa" << PP::consistentBox0 << "b" << PP::breakSpace << "c"
       << PP::endBox;
  });
  EXPECT_EQ(print(visual.tokens, 10, 4), "aaaaaaaab\n    c");
  EXPECT_EQ(print(visual.tokens, 10), "aaaaaaaab\n        c");

  // Deeply nested blocks stop indenting at the clamp.
  TokenList nested([](Builder &ts) {
    // Each open block box adds 2, so successive lines are indented by 0, 2, 4 and 6, and from
    // there the limit of 6 holds. All ten boxes stay open until after "y", which therefore is
    // indented by 6 as well.
    for (int i = 0; i < 10; ++i)
      ts << PP::blockBox2 << "x" << PP::forcedNewline;
    ts << "y";
    for (int i = 0; i < 10; ++i)
      ts << PP::endBox;
  });
  std::string out = print(nested.tokens, 80, 6);
  EXPECT_EQ(out, "x\n  x\n    x\n      x\n      x\n      x\n      x\n      x\n"
                 "      x\n      x\n      y");
}

TEST(PrettyPrinterTest, IndentationOfAnyDepth) {
  // Indentation is written in chunks: depths around the chunk sizes must
  // all come out exact, and the text after each newline starts right there.
  for (int depth : {1, 31, 32, 33, 63, 64, 65, 200}) {
    TokenList list([&](Builder &ts) {
      ts << PP::blockBox2;
      for (int i = 1; i < depth; ++i)
        ts << PP::blockBox2;
      ts << "x" << PP::forcedNewline << "y" << PP::breakSpace << "z";
      for (int i = 0; i < depth; ++i)
        ts << PP::endBox;
    });
    std::string indent(2 * depth, ' ');
    EXPECT_EQ(print(list.tokens, 1000), "x\n" + indent + "y\n" + indent + "z")
        << "depth " << depth;
  }
}

TEST(PrettyPrinterTest, MarginAndDefaultMaxIndent) {
  std::string out;
  llvm::raw_string_ostream os(out);
  PrettyPrinter small(os, 100);
  EXPECT_EQ(small.getMargin(), 100u);
  // With no limit given, a margin of 100 yields 8191, while a margin of 10000 lifts the limit to
  // the margin itself.
  EXPECT_EQ(small.getMaxStartingIndent(), 8191u);
  PrettyPrinter wide(os, 10000);
  EXPECT_EQ(wide.getMaxStartingIndent(), 10000u);

  // A changed margin applies to the boxes that follow.
  TokenList list(threeWords(PP::fillBox0));
  PrettyPrinter pp(os, 80);
  pp.addTokens(list.tokens);
  // Settles the first box under the margin of 80 before the margin changes.
  pp.eof();
  pp.add(Token::forcedNewline());
  // Nine columns are exactly the width of "aaaa bbbb", so the same tokens that filled one line
  // before now break once, before "cccc".
  pp.setMargin(9);
  EXPECT_EQ(pp.getMargin(), 9u);
  pp.addTokens(list.tokens);
  pp.eof();
  EXPECT_EQ(out, "aaaa bbbb cccc\naaaa bbbb\ncccc");
}

TEST(PrettyPrinterTest, EofKeepsPositionAndOpenBoxes) {
  std::string out;
  llvm::raw_string_ostream os(out);
  PrettyPrinter pp(os, 8);
  // Visual boxes opened after an eof start at the column reached so far.
  pp.add(Token::text("abc"));
  pp.eof();
  EXPECT_EQ(out, "abc");
  // The column of 3 left by "abc" must survive the eof: "f(" then ends at column 5, and the
  // arguments line up there. A reset column would indent them by 2.
  TokenList rest(call(PP::consistentBox0));
  pp.addTokens(rest.tokens);
  pp.eof();
  EXPECT_EQ(out, "abcf(a1,\n     a2,\n     a3)");

  // A box still open at eof keeps its layout for what follows.
  out.clear();
  PrettyPrinter pp2(os, 6);
  TokenList head([](Builder &ts) {
    // The box is deliberately left open, so the eof has to settle its layout without seeing the
    // end. "ab cd" takes 5 of 6 columns and is printed unbroken.
    ts << PP::consistentBox2 << "ab" << PP::breakSpace << "cd";
  });
  pp2.addTokens(head.tokens);
  pp2.eof();
  EXPECT_EQ(out, "ab cd");
  // With this break and "e" the line takes 7 columns, one over the margin, but the box was already
  // settled as fitting at the eof, so the break stays a space.
  pp2.add(Token::brk(1));
  pp2.add(Token::text("e"));
  pp2.add(Token::endBox());
  pp2.eof();
  EXPECT_EQ(out, "ab cd e");
}

TEST(PrettyPrinterTest, ClearDropsQueuedTokens) {
  std::string out;
  llvm::raw_string_ostream os(out);
  PrettyPrinter pp(os, 80);
  // The box has no end and is far from the margin, so the printer cannot decide its break yet and
  // has to keep tokens queued. That gives `clear` something to drop.
  TokenList open([](Builder &ts) {
    ts << PP::consistentBox0 << "a" << PP::breakSpace << "b";
  });
  pp.addTokens(open.tokens);
  EXPECT_GT(pp.getNumQueuedTokens(), 0u);
  pp.clear();
  EXPECT_EQ(pp.getNumQueuedTokens(), 0u);
  pp.eof();
  EXPECT_EQ(out, "");
  // The dropped box is not open anymore: its end is ignored.
  pp.add(Token::endBox());
  pp.add(Token::text("c"));
  pp.eof();
  EXPECT_EQ(out, "c");
}

TEST(PrettyPrinterTest, LookAheadStaysBounded) {
  // One huge fill box of short words: the queue must not grow with the
  // stream, only with what fits on a line.
  std::string out;
  llvm::raw_string_ostream os(out);
  PrettyPrinter pp(os, 40);
  size_t maxQueued = 0;
  pp.add(Token::beginBox(2, Breaks::Inconsistent));
  for (int i = 0; i < 20000; ++i) {
    // Each round adds a box "word x" of 6 columns and a one-column break. The fill box can put
    // five such items on a line: 5 * 6 + 4 = 34 columns on the first line, 36 on later ones with
    // the indent of 2, and a sixth would pass 40.
    pp.add(Token::beginBox(0, Breaks::Consistent));
    pp.add(Token::text("word"));
    pp.add(Token::brk(1));
    pp.add(Token::text("x"));
    pp.add(Token::endBox());
    pp.add(Token::brk(1));
    // Sampled once per round to catch the peak. The loop pushes 120000 tokens in all, so a peak
    // below 100 shows that the queue does not follow the length of the stream.
    maxQueued = std::max(maxQueued, pp.getNumQueuedTokens());
  }
  pp.add(Token::endBox());
  pp.eof();
  EXPECT_LT(maxQueued, 100u);
  // Every line but the last is filled to the margin and none ends in space.
  llvm::SmallVector<llvm::StringRef> lines;
  // The pieces point into `out`, so nothing may be printed to it while they are in use.
  llvm::StringRef(out).split(lines, '\n');
  ASSERT_GT(lines.size(), 100u);
  for (size_t i = 0; i + 1 < lines.size(); ++i) {
    EXPECT_LE(lines[i].size(), 40u);
    EXPECT_GE(lines[i].size(), 34u);
    EXPECT_FALSE(lines[i].ends_with(" "));
  }
}

//===----------------------------------------------------------------------===//
// Callbacks
//===----------------------------------------------------------------------===//

/// Records where each datum's callback fired in the output.
struct PositionRecorder {
  // Must be set before the first callback fires, since it is dereferenced unchecked. A formatted
  // stream is needed because it keeps track of line and column, both counted from zero.
  llvm::formatted_raw_ostream *os = nullptr;
  std::vector<std::tuple<int, unsigned, unsigned>> events;
  void operator()(int datum) {
    events.emplace_back(datum, os->getLine(), os->getColumn());
  }
};

using Listener = PrintEventAndStorageListener<PositionRecorder, int>;
using CallbackStream = TokenStreamWithCallback<PositionRecorder, int>;

// The members build on one another in declaration order: string, string stream, formatted stream,
// recorder, listener. The listener has to work on this very recorder, because `os` is set only
// afterwards and the tests read the events from it.
struct CallbackFixture : ::testing::Test {
  std::string out;
  llvm::raw_string_ostream sos{out};
  llvm::formatted_raw_ostream fos{sos};
  PositionRecorder recorder;
  Listener listener{recorder};
  CallbackFixture() { recorder.os = &fos; }
  using Events = std::vector<std::tuple<int, unsigned, unsigned>>;
};

TEST_F(CallbackFixture, FireInOrderAtPrintedPositions) {
  PrettyPrinter pp(fos, 6, &listener);
  // The printer and the stream must share one listener: the stream queues the datum there, and the
  // printer triggers it when it reaches the matching callback token.
  CallbackStream ps(pp, listener, /*enableCallback=*/true);
  ps.addCallback(1); // Nothing undecided before it: fires at once.
  ps << PP::consistentBox2 << "ab";
  ps.addCallback(2);
  ps << PP::breakSpace;
  ps.addCallback(3); // Right after a broken break: after the indentation.
  ps << "cd";
  // The box might still fit, so the callbacks inside it wait.
  EXPECT_EQ(recorder.events, (Events{{1, 0, 0}}));
  EXPECT_EQ(listener.getNumQueued(), 2u);
  // "ab cdef" now needs 7 of 6 columns, so the box must break at both its breaks. The second line
  // is indented by 2 and "cdef" ends at column 6, where callback 4 fires.
  ps << "ef";
  ps.addCallback(4);
  ps << PP::breakSpace << "g" << PP::endBox << PP::endOfStream;
  EXPECT_EQ(out, "ab\n  cdef\n  g");
  EXPECT_EQ(recorder.events,
            (Events{{1, 0, 0}, {2, 0, 2}, {3, 1, 2}, {4, 1, 6}}));
  EXPECT_EQ(listener.getNumQueued(), 0u);
}

TEST_F(CallbackFixture, UnbrokenBreakAndLineEnds) {
  PrettyPrinter pp(fos, 80, &listener);
  CallbackStream ps(pp, listener, true);
  ps << PP::fillBox0 << "a" << PP::breakSpace;
  ps.addCallback(1); // After an unbroken break: where the next text starts.
  ps << "b";
  ps.addCallback(2);
  ps << PP::breakSpace;
  ps.addCallback(3); // Nothing follows on the line: at its end.
  ps << PP::forcedNewline << PP::endBox;
  ps.addCallback(4);
  ps << PP::endOfStream;
  EXPECT_EQ(out, "a b\n");
  EXPECT_EQ(recorder.events,
            (Events{{1, 0, 2}, {2, 0, 3}, {3, 0, 3}, {4, 1, 0}}));
}

TEST_F(CallbackFixture, BufferedCallbacksFireOnReplay) {
  PrettyPrinter pp(fos, 80, &listener);
  llvm::SmallVector<Token> tokens;
  BufferingPP buffer(tokens);
  TokenStreamWithCallback<PositionRecorder, int, BufferingPP> ps(
      buffer, listener, true);
  ps << "x = ";
  ps.addCallback(7);
  ps << "y";
  ps.addCallback(8);
  EXPECT_TRUE(recorder.events.empty());
  // The buffer held the callback tokens in place among the texts while the data waited in the
  // listener. Replaying in the same order pairs them again: 7 after the four columns of "x = ", 8
  // one column later.
  buffer.flush(pp);
  pp.eof();
  EXPECT_EQ(recorder.events, (Events{{7, 0, 4}, {8, 0, 5}}));
  EXPECT_TRUE(tokens.empty());
}

TEST_F(CallbackFixture, DisabledCallbacksPushNothing) {
  llvm::SmallVector<Token> tokens;
  BufferingPP buffer(tokens);
  TokenStreamWithCallback<PositionRecorder, int, BufferingPP> ps(
      buffer, listener, /*enableCallback=*/false);
  EXPECT_FALSE(ps.isCallbackEnabled());
  ps << "a";
  ps.addCallback(1);
  ps << "b";
  // Just the two texts: a disabled callback leaves neither a token in the buffer nor a datum in
  // the listener.
  EXPECT_EQ(tokens.size(), 2u);
  EXPECT_EQ(listener.getNumQueued(), 0u);
}

TEST_F(CallbackFixture, StrayCallbackTokenIsHarmless) {
  PrettyPrinter pp(fos, 80, &listener);
  // Added straight to the printer, past `addCallback`, so no datum is queued for it. The listener
  // has to cope with an empty queue and record nothing.
  pp.add(Token::callback());
  pp.add(Token::text("a"));
  pp.eof();
  EXPECT_EQ(out, "a");
  EXPECT_TRUE(recorder.events.empty());
}

//===----------------------------------------------------------------------===//
// Buffering and token streams
//===----------------------------------------------------------------------===//

/// A deterministic stream of nested boxes of every kind, for comparisons.
template <typename Stream>
void emitNested(Stream &ts, unsigned seed, int depth) {
  // The choice depends on `seed` and `depth` alone, so two calls with equal arguments emit equal
  // streams. `breakSpace` is listed twice among the separators to be picked more often.
  static const PP boxes[] = {PP::blockBox2, PP::consistentBox0,
                             PP::consistentBox2, PP::fillBox0, PP::fillBox2,
                             PP::noBreakBox};
  static const PP seps[] = {PP::breakSpace, PP::breakZero, PP::hardSpace,
                            PP::noBreak, PP::breakSpace};
  for (int i = 0; i < 4; ++i) {
    // Unsigned arithmetic wraps on overflow, so the sequence is well defined. The seed is passed
    // by value, and a nested call does not disturb the caller's sequence.
    seed = seed * 1103515245u + 12345u;
    ts << boxes[(seed >> 8) % 6] << "t" << (seed >> 20) % 1000;
    ts << seps[(seed >> 4) % 5];
    // Every level emits four boxes, each holding a whole lower level. A depth of 4 gives 4 + 16 +
    // 64 + 256 + 1024 = 1364 boxes.
    if (depth > 0)
      emitNested(ts, seed, depth - 1);
    if ((seed >> 12) % 7 == 0)
      ts << PP::forcedNewline;
    ts << "," << PP::endBox << PP::breakSpace;
  }
}

/// The text of emitNested(seed, depth) collected by a BufferingPP and then
/// replayed into a printer of `margin`.
static std::string printBuffered(uint32_t margin, unsigned seed, int depth) {
  std::string out;
  llvm::raw_string_ostream os(out);
  TokenStringSaver saver;
  PrettyPrinter pp(os, margin);
  llvm::SmallVector<Token> tokens;
  BufferingPP buffer(tokens);
  TokenStream<BufferingPP> ts(buffer, saver);
  emitNested(ts, seed, depth);
  buffer.flush(pp);
  pp.eof();
  return out;
}

TEST(BufferingPPTest, ReplayEqualsDirectPrinting) {
  for (uint32_t margin : {0u, 12u, 40u, 100u}) {
    std::string direct;
    llvm::raw_string_ostream dos(direct);
    TokenStringSaver saver;
    {
      PrettyPrinter pp(dos, margin);
      TokenStream<> ts(pp, saver);
      emitNested(ts, 42, 4);
      ts << PP::endOfStream;
    }
    std::string replayed = printBuffered(margin, 42, 4);
    EXPECT_EQ(direct, replayed) << "margin " << margin;
    EXPECT_GT(direct.size(), 1000u);
  }
}

/// Streams the texts of emitNested through one scratch string that is
/// overwritten right after each push.
struct ScratchStream {
  TokenStream<> &ts;
  std::string scratch;
  template <typename T>
  ScratchStream &operator<<(const T &value) {
    if constexpr (std::is_same_v<T, PP>) {
      ts << value;
    } else {
      llvm::raw_string_ostream(scratch) << value;
      ts << scratch;
      scratch.assign(scratch.size(), '#');
      scratch.clear();
    }
    return *this;
  }
};

TEST(BufferingPPTest, QueuedTextsOutliveTheirSource) {
  // Texts that have to wait in the printer's queue are copies; the result
  // must not depend on the source staying alive, whatever the margin.
  for (uint32_t margin : {0u, 12u, 40u, 100u}) {
    std::string direct;
    llvm::raw_string_ostream dos(direct);
    TokenStringSaver saver;
    {
      PrettyPrinter pp(dos, margin);
      TokenStream<> ts(pp, saver);
      ScratchStream scratch{ts, {}};
      emitNested(scratch, 7, 5);
      ts << PP::endOfStream;
    }
    std::string replayed = printBuffered(margin, 7, 5);
    EXPECT_EQ(direct, replayed) << "margin " << margin;
    EXPECT_GT(direct.size(), 5000u);
  }
}

TEST(PrettyPrinterTest, LongQueueOfTemporaryTexts) {
  // Fill boxes that are never closed keep an undecided entry queued for the
  // whole stream, so no text can ever go straight to the output: each one
  // must survive its source. Each box contains the rest of the stream, so
  // each break ends its line, except those that eof finds still fitting on
  // the last line.
  std::string out;
  llvm::raw_string_ostream os(out);
  TokenStringSaver saver;
  PrettyPrinter pp(os, 40);
  TokenStream<> ts(pp, saver);
  std::string scratch;
  size_t leastQueued = SIZE_MAX;
  constexpr int count = 3000;
  for (int i = 0; i < count; ++i) {
    ts << PP::fillBox0;
    scratch = "w" + std::to_string(i);
    ts << scratch << PP::hardSpace << "=";
    scratch.assign(scratch.size(), '#');
    leastQueued = std::min(leastQueued, pp.getNumQueuedTokens());
    ts << PP::breakSpace;
  }
  ts << PP::endOfStream;
  EXPECT_GT(leastQueued, 0u);

  llvm::SmallVector<llvm::StringRef> lines;
  llvm::StringRef(out).split(lines, '\n');
  ASSERT_GT(lines.size(), 2000u);
  int next = 0;
  for (size_t i = 0; i < lines.size(); ++i) {
    llvm::StringRef line = lines[i];
    EXPECT_LE(line.size(), 40u);
    // Every line but the last holds one item.
    std::string expected;
    do {
      expected += (expected.empty() ? "w" : " w") + std::to_string(next++) + " =";
    } while (i + 1 == lines.size() && next < count &&
             expected.size() < line.size());
    ASSERT_EQ(line, expected) << "line " << i;
  }
  EXPECT_EQ(next, count);
}

TEST(BufferingPPTest, EndOfStreamIsPassedOnAtFlush) {
  std::string out;
  llvm::raw_string_ostream os(out);
  PrettyPrinter pp(os, 80);
  TokenStringSaver saver;
  llvm::SmallVector<Token> tokens;
  BufferingPP buffer(tokens);
  TokenStream<BufferingPP> ts(buffer, saver);

  // Without an end of stream an open box stays queued in the printer.
  ts << PP::consistentBox0 << "a" << PP::breakSpace << "b";
  EXPECT_FALSE(buffer.sawEOF());
  buffer.flush(pp);
  EXPECT_EQ(out, "");
  // The first flush emptied the buffer, so only the break and "c" are in it now. The box is still
  // open in the printer, which joins them to the queued "a b".
  ts << PP::breakSpace << "c" << PP::endOfStream;
  EXPECT_TRUE(buffer.sawEOF());
  EXPECT_EQ(tokens.size(), 2u); // The end of stream is not a token.
  buffer.flush(pp);
  EXPECT_EQ(out, "a b c");
  // Flushing consumes the mark, so the buffer can be filled again without ending the next stream
  // early.
  EXPECT_FALSE(buffer.sawEOF());
}

TEST(TokenStreamTest, TextsAndCommands) {
  TokenStringSaver saver;
  llvm::SmallVector<Token> tokens;
  BufferingPP buffer(tokens);
  TokenStream<BufferingPP> ts(buffer, saver);

  // Saved texts outlive their source; borrowed texts are not copied.
  std::string temp = "hello";
  ts << temp;
  ts << PPSaveString(temp);
  static const char borrowed[] = "ext";
  ts << PPExtString(borrowed);
  // The new value has the same length and so overwrites the characters in place; a token that
  // still pointed into `temp` would now read "xxxxx".
  temp.assign("xxxxx");
  ASSERT_EQ(tokens.size(), 3u);
  EXPECT_EQ(tokens[0].getText(), "hello");
  EXPECT_EQ(tokens[1].getText(), "hello");
  EXPECT_EQ(tokens[2].getText().data(), borrowed);

  // Empty texts push nothing, whatever their kind.
  tokens.clear();
  ts << "" << llvm::StringRef() << PPExtString("") << PPSaveString("");
  ts.addAsString("");
  ts.invokeWithStringOS([](llvm::raw_ostream &) {});
  EXPECT_TRUE(tokens.empty());

  // Formatted values become one saved text each.
  ts.addAsString(42);
  ts.addAsString(llvm::APInt(8, 200)); // Anything raw_ostream prints.
  // A `uint8_t` is printed as the number 65, not as the character it encodes, while a plain `char`
  // stays a character. The 8-bit 200 above prints as signed: 200 - 256 = -56.
  ts << uint8_t(65) << -3 << 'c' << llvm::SmallString<8>("sm");
  // The three writes are gathered into the single text "a1b", and the callable's own return value
  // is passed through.
  int result = ts.invokeWithStringOS([](llvm::raw_ostream &os) {
    os << "a" << 1 << "b";
    return 5;
  });
  EXPECT_EQ(result, 5);
  std::vector<std::string> texts;
  for (const Token &t : tokens)
    texts.push_back(t.getText().str());
  EXPECT_EQ(texts, (std::vector<std::string>{"42", "-56", "65", "-3", "c", "sm", "a1b"}));

  // Commands map to the tokens they stand for.
  tokens.clear();
  ts << PP::blockBox2 << PP::hardSpace << PP::noBreak << PP::forcedNewline
     << PP::fillBox2 << PP::endBox;
  ASSERT_EQ(tokens.size(), 6u);
  EXPECT_EQ(tokens[0],
            Token::beginBox(2, Breaks::Consistent, IndentStyle::Block));
  EXPECT_EQ(tokens[1], Token::text(" "));
  EXPECT_EQ(tokens[2], Token::brk(0, 0, true));
  EXPECT_TRUE(tokens[3].isForcedNewline());
  EXPECT_EQ(tokens[4], Token::beginBox(2, Breaks::Inconsistent));
  EXPECT_NE(tokens[4], tokens[0]);
  EXPECT_TRUE(tokens[5].isEndBox());
}

TEST(TokenStreamTest, WhichTextsAreCopied) {
  TokenStringSaver saver;
  llvm::SmallVector<Token> tokens;
  BufferingPP buffer(tokens);
  TokenStream<BufferingPP> ts(buffer, saver);

  // Literals are borrowed; writable arrays and C string pointers are copied.
  static const char literal[] = "lit";
  char writable[] = "arr";
  const char *pointer = writable;
  ts << literal << "inline" << writable << pointer;
  writable[0] = 'X';
  ASSERT_EQ(tokens.size(), 4u);
  EXPECT_EQ(tokens[0].getText().data(), literal);
  EXPECT_EQ(tokens[1].getText(), "inline");
  EXPECT_EQ(saver.getBytesAllocated(), 6u);
  EXPECT_EQ(tokens[2].getText(), "arr");
  EXPECT_EQ(tokens[3].getText(), "arr");
  EXPECT_NE(tokens[2].getText().data(), tokens[3].getText().data());
}

TEST(TokenStreamTest, TextsPrintedAtOnceAreNotCopied) {
  std::string out;
  llvm::raw_string_ostream os(out);
  TokenStringSaver saver;
  PrettyPrinter pp(os, 6);
  TokenStream<> ts(pp, saver);
  std::string temp = "ab";

  // Nothing queued: the text is written before the call returns.
  ts << temp;
  EXPECT_EQ(out, "ab");
  EXPECT_EQ(saver.getBytesAllocated(), 0u);

  // Behind an undecided box the text waits, so it must be a copy.
  ts << PP::consistentBox0 << temp << PP::breakSpace;
  temp.assign("zzzz");
  ts << temp << PP::endBox << PP::endOfStream;
  EXPECT_EQ(out, "abab\n  zzzz");
  EXPECT_EQ(saver.getBytesAllocated(), 6u);
}

TEST(TokenStreamTest, ScopedBoxWrapsAndReturns) {
  TokenStringSaver saver;
  llvm::SmallVector<Token> tokens;
  BufferingPP buffer(tokens);
  TokenStream<BufferingPP> ts(buffer, saver);
  // The end of the box is added after the callable has run, yet its result still reaches the
  // caller. The second call below shows that a box token and a callable without a result work too.
  int r = ts.scopedBox(PP::fillBox2, [&] {
    ts << "in";
    return 3;
  });
  ts.scopedBox(Token::beginBox(4, Breaks::Never), [&] { ts << "x"; });
  EXPECT_EQ(r, 3);
  ASSERT_EQ(tokens.size(), 6u);
  EXPECT_EQ(tokens[0], Token::beginBox(2, Breaks::Inconsistent));
  EXPECT_EQ(tokens[1].getText(), "in");
  EXPECT_TRUE(tokens[2].isEndBox());
  EXPECT_EQ(tokens[3].getBreaks(), Breaks::Never);
  EXPECT_EQ(tokens[3].getOffset(), 4);
  EXPECT_TRUE(tokens[5].isEndBox());
}

TEST(ContainsNewlineTest, EveryByteAtEveryPosition) {
  // Word-at-a-time tests must find '\n' wherever it is, and must not take a
  // neighbouring value (or a byte with the high bit set) for one.
  for (size_t length = 0; length <= 26; ++length) {
    std::string text(length, 'a');
    EXPECT_FALSE(detail::containsNewline(text)) << "length " << length;
    for (size_t at = 0; at < length; ++at) {
      for (int byte = 0; byte < 256; ++byte) {
        text[at] = char(byte);
        ASSERT_EQ(detail::containsNewline(text), byte == '\n')
            << "length " << length << " at " << at << " byte " << byte;
      }
      text[at] = 'a';
    }
  }
  // Only the characters of the text count, not those after it.
  EXPECT_FALSE(detail::containsNewline(llvm::StringRef("ab\n", 2)));
  EXPECT_FALSE(detail::containsNewline(llvm::StringRef("abcdefghi\n", 9)));
}

// Tokens are stored by value in buffers, so a larger token costs memory for each one held.
TEST(TokenTest, IsSmall) { EXPECT_LE(sizeof(Token), 16u); }

} // namespace

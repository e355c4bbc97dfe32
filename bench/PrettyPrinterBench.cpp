//===- PrettyPrinterBench.cpp - Throughput of the pretty printer ----------===//
//
// Prints a long stream of nested boxes shaped like emitted hardware code
// (modules of statements whose right-hand sides are nested expressions) and
// compares it with writing the same texts and spaces straight to a stream,
// which is the floor any layout engine has to pay.
//
//===----------------------------------------------------------------------===//

#include "orvix/Support/PrettyPrinter.h"
#include "orvix/Support/PrettyPrinterHelpers.h"

#include "llvm/Support/raw_ostream.h"
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

using namespace orvix::pretty;

namespace {

/// The tokens of `numStatements` statements, grouped into modules, with the
/// texts they point at.
struct Stream {
  TokenStringSaver saver;
  llvm::SmallVector<Token, 0> tokens;
};

template <typename TS>
void emitExpr(TS &ts, unsigned &seed, int depth) {
  seed = seed * 1103515245u + 12345u;
  if (depth == 0) {
    static const char *names[] = {"clock_enable", "data_in", "q", "valid_r",
                                  "count_next", "x"};
    ts << PPExtString(names[(seed >> 16) % 6]);
    return;
  }
  bool paren = (seed >> 10) % 3 == 0;
  if (paren)
    ts << PPExtString("(");
  ts << PP::fillBox0;
  emitExpr(ts, seed, depth - 1);
  static const char *ops[] = {"+", "&", "|", "^", "==", "<<"};
  ts << PP::breakSpace << PPExtString(ops[(seed >> 12) % 6]) << PP::hardSpace;
  emitExpr(ts, seed, depth - 1);
  ts << PP::endBox;
  if (paren)
    ts << PPExtString(")");
}

void buildStream(Stream &stream, unsigned numStatements) {
  BufferingPP buffer(stream.tokens);
  TokenStream<BufferingPP> ts(buffer, stream.saver);
  unsigned seed = 1;
  constexpr unsigned statementsPerModule = 64;
  for (unsigned i = 0; i < numStatements; ++i) {
    if (i % statementsPerModule == 0)
      ts << PPExtString("module m") << i << PPExtString(";") << PP::blockBox2;
    ts << PP::forcedNewline << PP::fillBox2 << PPExtString("assign")
       << PP::hardSpace << PPExtString("w") << i << PP::hardSpace
       << PPExtString("=") << PP::breakSpace;
    emitExpr(ts, seed, 4);
    ts << PPExtString(";") << PP::endBox;
    if (i % statementsPerModule == statementsPerModule - 1 ||
        i + 1 == numStatements)
      ts << PP::endBox << PP::forcedNewline << PPExtString("endmodule")
         << PP::forcedNewline;
  }
}

void setCounters(benchmark::State &state, size_t numTokens) {
  state.SetItemsProcessed(int64_t(state.iterations()) * numTokens);
  state.counters["tokens"] = double(numTokens);
  state.counters["time/token"] = benchmark::Counter(
      double(numTokens), benchmark::Counter::kIsIterationInvariantRate |
                             benchmark::Counter::kInvert);
}

/// A discarding stream with a buffer, so that writes cost what a buffered
/// file stream's writes cost without the system calls.
struct NullStream {
  NullStream() { os.SetBufferSize(1 << 16); }
  llvm::raw_null_ostream os;
};

void BM_Engine(benchmark::State &state) {
  Stream stream;
  buildStream(stream, state.range(0));
  NullStream out;
  for (auto _ : state) {
    PrettyPrinter pp(out.os, 80);
    for (const Token &token : stream.tokens)
      pp.add(token);
    pp.eof();
  }
  setCounters(state, stream.tokens.size());
}

void BM_PlainWrite(benchmark::State &state) {
  Stream stream;
  buildStream(stream, state.range(0));
  NullStream out;
  for (auto _ : state) {
    for (const Token &token : stream.tokens) {
      if (token.isText()) {
        out.os << token.getText();
      } else if (token.isBreak()) {
        if (token.isForcedNewline())
          out.os << '\n';
        else
          out.os.indent(token.getSpaces());
      }
    }
    out.os.flush();
  }
  setCounters(state, stream.tokens.size());
}

} // namespace

// Two sizes four times apart: time per token should not change.
BENCHMARK(BM_Engine)->Arg(8 << 10)->Arg(32 << 10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainWrite)
    ->Arg(8 << 10)
    ->Arg(32 << 10)
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();

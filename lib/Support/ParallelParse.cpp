//===- ParallelParse.cpp - Parse a large module file on several threads ---===//
//
// Each piece is parsed from a buffer that repeats the text before the module
// body (aliases, the module's own attributes), then as many line breaks as
// the original has before the piece, then the piece itself, then the closing
// brace and whatever follows the module (location aliases). Operations thus
// get exactly the file/line/column locations of a whole-file parse.
//
//===----------------------------------------------------------------------===//

#include "orvix/Support/ParallelParse.h"

#include "mlir/IR/Diagnostics.h"
#include "mlir/IR/MLIRContext.h"
#include "mlir/IR/Threading.h"
#include "mlir/Parser/Parser.h"
#include "mlir/Support/Timing.h"
#include "llvm/ADT/bit.h"
#include "llvm/Support/MemoryBuffer.h"
#include "llvm/Support/SourceMgr.h"

#include <array>
#include <atomic>
#include <memory>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

using namespace mlir;
using namespace orvix;

static bool isIdentifierStart(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}

static bool isIdentifierChar(char c) {
  return isIdentifierStart(c) || (c >= '0' && c <= '9') || c == '$' ||
         c == '.' || c == '-';
}

/// Whether the text at `i` (the first character of a line) begins an
/// operation: a result list, a generic op name or a dialect-qualified name.
static bool startsOperation(const char *data, size_t size, size_t i) {
  char c = data[i];
  if (c == '%' || c == '"')
    return true;
  if (!isIdentifierStart(c))
    return false;
  size_t j = i;
  while (j < size && isIdentifierChar(data[j]) && data[j] != '.')
    ++j;
  if (j == size || data[j] != '.')
    return false;
  size_t end = j;
  while (end < size && isIdentifierChar(data[end]))
    ++end;
  return StringRef(data + i, end - i) != "builtin.module";
}

/// The characters that change the scan's state inside brackets.
static const std::array<bool, 256> &getInterestingChars() {
  static const auto table = [] {
    std::array<bool, 256> table{};
    for (unsigned char c : StringRef("\"/{}()[]\n"))
      table[c] = true;
    return table;
  }();
  return table;
}

/// The first position at or after `i` whose character is interesting, or
/// `size`. The body of a large module is almost all of the file: sixteen
/// bytes are tested at once where the target has vector instructions.
static size_t skipToInteresting(const char *data, size_t i, size_t size) {
#if defined(__SSE2__)
  // '[' and '{', ']' and '}', '(' and ')' differ in one bit: three of the
  // six tests match two characters each.
  const __m128i bit5 = _mm_set1_epi8(0x20), bit0 = _mm_set1_epi8(0x01);
  const __m128i openBracket = _mm_set1_epi8('{'),
                closeBracket = _mm_set1_epi8('}'),
                paren = _mm_set1_epi8(')'), quote = _mm_set1_epi8('"'),
                slash = _mm_set1_epi8('/'), newline = _mm_set1_epi8('\n');
  for (; i + 16 <= size; i += 16) {
    __m128i chunk =
        _mm_loadu_si128(reinterpret_cast<const __m128i *>(data + i));
    __m128i folded = _mm_or_si128(chunk, bit5);
    __m128i brackets = _mm_or_si128(_mm_cmpeq_epi8(folded, openBracket),
                                    _mm_cmpeq_epi8(folded, closeBracket));
    __m128i parens = _mm_cmpeq_epi8(_mm_or_si128(chunk, bit0), paren);
    __m128i others = _mm_or_si128(_mm_cmpeq_epi8(chunk, quote),
                                  _mm_or_si128(_mm_cmpeq_epi8(chunk, slash),
                                               _mm_cmpeq_epi8(chunk, newline)));
    __m128i hits = _mm_or_si128(_mm_or_si128(brackets, parens), others);
    if (int mask = _mm_movemask_epi8(hits))
      return i + llvm::countr_zero(static_cast<unsigned>(mask));
  }
#endif
  const std::array<bool, 256> &interesting = getInterestingChars();
  while (i < size && !interesting[static_cast<unsigned char>(data[i])])
    ++i;
  return i;
}

/// The first position at or after `i` that holds a quote, a brace or a
/// slash, or `size`; the line breaks before it are added to `line`. Inside
/// an operation of the body nothing else changes the scan's state, and
/// nearly all of a large module's text is there.
static size_t skipNestedText(const char *data, size_t i, size_t size,
                             size_t &line) {
#if defined(__SSE2__)
  const __m128i openBrace = _mm_set1_epi8('{'), closeBrace = _mm_set1_epi8('}'),
                quote = _mm_set1_epi8('"'), slash = _mm_set1_epi8('/'),
                newline = _mm_set1_epi8('\n');
  for (; i + 16 <= size; i += 16) {
    __m128i chunk =
        _mm_loadu_si128(reinterpret_cast<const __m128i *>(data + i));
    __m128i hits = _mm_or_si128(
        _mm_or_si128(_mm_cmpeq_epi8(chunk, openBrace),
                     _mm_cmpeq_epi8(chunk, closeBrace)),
        _mm_or_si128(_mm_cmpeq_epi8(chunk, quote),
                     _mm_cmpeq_epi8(chunk, slash)));
    unsigned breaks =
        static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(chunk, newline)));
    if (unsigned mask = static_cast<unsigned>(_mm_movemask_epi8(hits))) {
      unsigned at = llvm::countr_zero(mask);
      line += llvm::popcount(breaks & ((1u << at) - 1));
      return i + at;
    }
    line += llvm::popcount(breaks);
  }
#endif
  for (; i < size; ++i) {
    char c = data[i];
    if (c == '{' || c == '}' || c == '"' || c == '/')
      return i;
    line += c == '\n';
  }
  return i;
}

LogicalResult orvix::scanModuleText(StringRef text, ModuleTextLayout &layout) {
  enum class Stage { BeforeModule, ModuleHeader, Body, AfterModule };
  Stage stage = Stage::BeforeModule;
  const char *data = text.data();
  size_t size = text.size();
  size_t line = 0;
  // Brace depth, and parentheses plus square brackets, counted separately
  // so that a line inside an operand list is never taken for a new op.
  long braces = 0, groups = 0;
  // Operations of the body sit at this brace depth: 1 inside `module {`,
  // 0 when the file lists them without a module (the parser wraps them).
  long bodyDepth = 1;
  bool expectDictionary = false;
  bool atLineStart = true;
  size_t lineBegin = 0;
  // Start of the alias definitions that follow the operations of a file
  // without a module; nothing but aliases may come after them.
  size_t tailBegin = 0;

  layout = ModuleTextLayout();
  for (size_t i = 0; i < size;) {
    // Deeper than the body's operations, line starts and brackets do not
    // matter: well-formed text closes every bracket opened there before
    // the region ends, and what is not well formed fails to parse in
    // pieces, which sends the caller to the whole-file parse.
    if (stage == Stage::Body && braces > bodyDepth) {
      i = skipNestedText(data, i, size, line);
      atLineStart = false;
      if (i == size)
        break;
    }
    // Inside brackets only the interesting characters change the state.
    if (braces > 0 && !atLineStart) {
      i = skipToInteresting(data, i, size);
      if (i == size)
        break;
    }
    char c = data[i];
    if (c == '\n') {
      ++line;
      ++i;
      atLineStart = true;
      lineBegin = i;
      continue;
    }
    if (c == ' ' || c == '\t' || c == '\r') {
      ++i;
      continue;
    }
    bool startsLine = atLineStart;
    atLineStart = false;

    if (startsLine && groups == 0) {
      if (stage == Stage::BeforeModule && braces == 0 &&
          startsOperation(data, size, i)) {
        stage = Stage::Body;
        bodyDepth = 0;
        layout.bodyBegin = lineBegin;
        layout.bodyBeginLine = line;
      }
      if (stage == Stage::Body && braces == bodyDepth) {
        if (startsOperation(data, size, i)) {
          if (tailBegin)
            return failure(); // An alias between operations.
          layout.opStarts.push_back({lineBegin, line});
        } else if (bodyDepth == 0 && (c == '#' || c == '!') && !tailBegin) {
          tailBegin = lineBegin;
        }
      }
    }

    switch (c) {
    case '"': {
      ++i;
      while (i < size && data[i] != '"') {
        if (data[i] == '\\')
          ++i;
        else if (data[i] == '\n')
          return failure();
        ++i;
      }
      if (i >= size)
        return failure();
      ++i;
      continue;
    }
    case '/':
      if (i + 1 < size && data[i + 1] == '/') {
        while (i < size && data[i] != '\n')
          ++i;
        continue;
      }
      ++i;
      continue;
    case '{':
      if (i + 1 < size && data[i + 1] == '-')
        return failure(); // A `{-# ... #-}` resource section.
      if (stage == Stage::ModuleHeader && braces == 0 && groups == 0 &&
          !expectDictionary) {
        stage = Stage::Body;
        layout.bodyBegin = i + 1;
        layout.bodyBeginLine = line;
      }
      ++braces;
      ++i;
      continue;
    case '}':
      if (--braces < 0)
        return failure();
      if (braces == 0 && groups == 0) {
        if (stage == Stage::Body && bodyDepth == 1) {
          stage = Stage::AfterModule;
          layout.bodyEnd = i;
        } else if (stage == Stage::ModuleHeader) {
          expectDictionary = false;
        }
      }
      ++i;
      continue;
    case '(':
    case '[':
      if (stage == Stage::ModuleHeader && braces == 0)
        return failure(); // Generic form or something unexpected.
      ++groups;
      ++i;
      continue;
    case ')':
    case ']':
      if (--groups < 0)
        return failure();
      ++i;
      continue;
    case '%':
    case '@':
    case '#':
    case '!':
    case '^':
      ++i;
      while (i < size && isIdentifierChar(data[i]))
        ++i;
      continue;
    default:
      break;
    }

    if (!isIdentifierStart(c)) {
      ++i;
      continue;
    }
    size_t begin = i;
    while (i < size && isIdentifierChar(data[i]))
      ++i;
    if (braces != 0 || groups != 0)
      continue;
    StringRef word(data + begin, i - begin);
    if (word == "module" || word == "builtin.module") {
      if (stage != Stage::BeforeModule)
        return failure(); // Several modules: leave it to the parser.
      stage = Stage::ModuleHeader;
    } else if (stage == Stage::ModuleHeader) {
      if (word != "attributes")
        return failure();
      expectDictionary = true;
    }
  }
  if (braces != 0 || groups != 0)
    return failure();
  if (stage == Stage::Body && bodyDepth == 0) {
    layout.bodyEnd = tailBegin ? tailBegin : size;
    layout.implicitModule = true;
    return success();
  }
  return success(stage == Stage::AfterModule);
}

OwningOpRef<ModuleOp>
orvix::parseModuleInParallel(const llvm::SourceMgr &sourceMgr,
                             MLIRContext *context, size_t minBytes,
                             TimingScope &timing) {
  if (!context->isMultithreadingEnabled())
    return {};
  const llvm::MemoryBuffer *input =
      sourceMgr.getMemoryBuffer(sourceMgr.getMainFileID());
  StringRef text = input->getBuffer();
  if (text.size() < minBytes)
    return {};
  TimingScope scanTiming = timing.nest("Scan");
  ModuleTextLayout layout;
  if (failed(scanModuleText(text, layout)) || layout.opStarts.size() < 2)
    return {};
  scanTiming.stop();

  // Every operation the parser builds gets a new location, uniqued by the
  // context under a lock held by one of a fixed number of shards; past about
  // as many threads as shards, more parsing threads only add contention.
  // A few pieces per thread balance uneven operations; each piece repeats
  // the text around the body, so keep pieces large against it.
  constexpr size_t maxWorkers = 8;
  size_t workers = std::min<size_t>(context->getNumThreads(), maxWorkers);
  size_t around = layout.bodyBegin + (text.size() - layout.bodyEnd);
  size_t bodySize = layout.bodyEnd - layout.bodyBegin;
  size_t wanted = 4 * workers;
  wanted = std::min(wanted, bodySize / std::max<size_t>(around, 1));
  wanted = std::min(wanted, layout.opStarts.size());
  if (wanted < 2)
    return {};

  // Piece k starts at the first operation at or after k/wanted of the body.
  struct Piece {
    size_t begin, end, line;
  };
  std::vector<Piece> pieces;
  pieces.push_back({layout.bodyBegin, 0, layout.bodyBeginLine});
  size_t next = 0;
  for (size_t k = 1; k < wanted; ++k) {
    size_t target = layout.bodyBegin + bodySize * k / wanted;
    while (next < layout.opStarts.size() &&
           (layout.opStarts[next].first < target ||
            layout.opStarts[next].first <= pieces.back().begin))
      ++next;
    if (next == layout.opStarts.size())
      break;
    pieces.push_back(
        {layout.opStarts[next].first, 0, layout.opStarts[next].second});
  }
  if (pieces.size() < 2)
    return {};
  for (size_t k = 0; k + 1 < pieces.size(); ++k)
    pieces[k].end = pieces[k + 1].begin;
  pieces.back().end = layout.bodyEnd;

  StringRef before = text.take_front(layout.bodyBegin);
  StringRef after = text.drop_front(layout.bodyEnd);
  StringRef identifier = input->getBufferIdentifier();

  // Parses piece `k` on its own; null when it does not parse.
  LocationAttr fileLoc;
  auto parsePiece = [&](size_t k) -> std::unique_ptr<Block> {
    const Piece &piece = pieces[k];
    std::string buffer;
    size_t breaks = piece.line - layout.bodyBeginLine;
    buffer.reserve(before.size() + breaks + (piece.end - piece.begin) + 1 +
                   after.size());
    buffer.append(before.data(), before.size());
    buffer.append(breaks, '\n');
    buffer.append(text.data() + piece.begin, piece.end - piece.begin);
    buffer.push_back('\n');
    buffer.append(after.data(), after.size());

    llvm::SourceMgr pieceMgr;
    pieceMgr.AddNewSourceBuffer(
        llvm::MemoryBuffer::getMemBuffer(buffer, identifier), llvm::SMLoc());
    auto block = std::make_unique<Block>();
    LocationAttr pieceFileLoc;
    if (failed(parseSourceFile(
            pieceMgr, block.get(),
            ParserConfig(context, /*verifyAfterParse=*/false),
            &pieceFileLoc)))
      return nullptr;
    if (!layout.implicitModule &&
        (!llvm::hasSingleElement(*block) || !isa<ModuleOp>(block->front())))
      return nullptr;
    if (k == 0)
      fileLoc = pieceFileLoc;
    return block;
  };

  // Any diagnostic, even a warning, sends the caller to the whole-file
  // parse, which reports it with the right context.
  std::atomic<bool> abandoned{false};
  ScopedDiagnosticHandler quiet(context, [&](Diagnostic &) {
    abandoned = true;
    return success();
  });
  // Every dialect a piece could name must be loaded before the threads
  // start: loading mutates the context.
  context->loadAllAvailableDialects();

  std::vector<std::unique_ptr<Block>> blocks(pieces.size());
  TimingScope piecesTiming = timing.nest("Parse pieces");
  std::atomic<size_t> nextPiece{0};
  parallelFor(context, 0, std::min(workers, pieces.size()), [&](size_t) {
    for (size_t k; !abandoned && (k = nextPiece++) < pieces.size();)
      if (!(blocks[k] = parsePiece(k)))
        abandoned = true;
  });
  if (abandoned)
    return {};
  // Join the pieces in order. Without a module in the text, the operations
  // go into a new module at the file's location, as the parser does.
  ModuleOp module;
  size_t firstPiece = 0;
  if (layout.implicitModule) {
    module = ModuleOp::create(fileLoc);
  } else {
    module = cast<ModuleOp>(blocks.front()->front());
    module->remove();
    firstPiece = 1;
  }
  Block *body = module.getBody();
  for (size_t k = firstPiece; k < blocks.size(); ++k) {
    Block *pieceBody = layout.implicitModule
                           ? blocks[k].get()
                           : cast<ModuleOp>(blocks[k]->front()).getBody();
    body->getOperations().splice(body->end(), pieceBody->getOperations());
  }
  return OwningOpRef<ModuleOp>(module);
}

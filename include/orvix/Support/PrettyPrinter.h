//===- PrettyPrinter.h - Line-breaking pretty-printing engine ----*- C++ -*-===//
//
// A streaming pretty printer after Oppen's algorithm. Clients feed a stream of
// tokens: texts, breaks (places where a line may end), and boxes that group
// tokens and decide how the breaks inside them behave. The printer decides
// which breaks end a line so that the text fits in the margin where it can.
//
// The printer looks ahead only as far as it needs to decide a break: at most
// about one margin's worth of text is buffered, so memory does not grow with
// the length of the stream, and the work done is linear in the number of
// tokens.
//
// Texts are not copied: a text token points at characters that must stay
// alive until the token has been printed (see TokenStringSaver in
// PrettyPrinterHelpers.h for texts built on the fly).
//
//===----------------------------------------------------------------------===//
#ifndef ORVIX_SUPPORT_PRETTYPRINTER_H
#define ORVIX_SUPPORT_PRETTYPRINTER_H

#include "llvm/ADT/SmallVector.h"
#include "llvm/ADT/StringRef.h"
#include "llvm/Support/Compiler.h"
#include "llvm/Support/raw_ostream.h"

#include <cassert>
#include <cstdint>
#include <cstring>
#include <optional>

namespace orvix {
namespace pretty {

namespace detail {
/// Whether `text` holds a '\n'. Texts are mostly a few characters long, too
/// short for a library search to pay for its call: this tests a word at a
/// time, with overlapping loads instead of a byte loop for the tail.
inline bool containsNewline(llvm::StringRef text) {
  const char *p = text.data();
  size_t n = text.size();
  auto load64 = [](const char *at) {
    uint64_t word;
    std::memcpy(&word, at, sizeof(word));
    return word;
  };
  auto load32 = [](const char *at) {
    uint32_t word;
    std::memcpy(&word, at, sizeof(word));
    return word;
  };
  // A byte of `word` is '\n' exactly when that byte of word ^ 0x0a.. is
  // zero, which the classic borrow test finds.
  auto hasNewline64 = [](uint64_t word) {
    uint64_t x = word ^ 0x0a0a0a0a0a0a0a0aULL;
    return ((x - 0x0101010101010101ULL) & ~x & 0x8080808080808080ULL) != 0;
  };
  auto hasNewline32 = [](uint32_t word) {
    uint32_t x = word ^ 0x0a0a0a0aU;
    return ((x - 0x01010101U) & ~x & 0x80808080U) != 0;
  };
  if (n >= 8) {
    for (size_t i = 0; i + 8 < n; i += 8)
      if (hasNewline64(load64(p + i)))
        return true;
    return hasNewline64(load64(p + n - 8));
  }
  if (n >= 4)
    return hasNewline32(load32(p)) || hasNewline32(load32(p + n - 4));
  // One to three characters: the first, middle and last cover them all.
  return n && (p[0] == '\n' || p[n / 2] == '\n' || p[n - 1] == '\n');
}
} // namespace detail

/// How the breaks directly inside a box behave.
enum class Breaks : uint8_t {
  /// Once one break of the box ends a line, all of them do.
  Consistent,
  /// Each break ends a line only if what follows up to the next break does not
  /// fit on the rest of the line ("fill").
  Inconsistent,
  /// No break in the box, or in any box nested in it, ends a line. Forced
  /// newlines still do.
  Never,
};

/// What the indentation of a box is relative to.
enum class IndentStyle : uint8_t {
  /// The column where the box starts (its first character).
  Visual,
  /// The indentation of the enclosing box.
  Block,
};

/// One element of the token stream: a small value, cheap to copy.
class Token {
public:
  enum class Kind : uint8_t { Text, Break, BeginBox, EndBox, Callback };

  /// A break of this many spaces always ends the line.
  static constexpr uint32_t kForcedNewlineSpaces = 32767;

  /// A text printed as is. The characters are not copied.
  static Token text(llvm::StringRef str) {
    assert(str.size() <= UINT32_MAX && "text token too long");
    Token t(Kind::Text);
    t.data = str.data();
    t.length = static_cast<uint32_t>(str.size());
    return t;
  }
  /// A place where the line may end. Unbroken it prints `spaces` spaces;
  /// broken it starts a new line indented to the box's indentation plus
  /// `offset`. A never-break break always prints its spaces.
  static Token brk(uint32_t spaces = 1, int32_t offset = 0,
                   bool neverBreak = false) {
    Token t(Kind::Break);
    t.length = spaces;
    t.offset = offset;
    t.neverBreak = neverBreak;
    return t;
  }
  /// A break that always ends the line.
  static Token forcedNewline() { return brk(kForcedNewlineSpaces); }
  /// Opens a box whose broken lines are indented by `offset`.
  static Token beginBox(int32_t offset = 0,
                        Breaks breaks = Breaks::Inconsistent,
                        IndentStyle style = IndentStyle::Visual) {
    Token t(Kind::BeginBox);
    t.offset = offset;
    t.breaks = breaks;
    t.style = style;
    return t;
  }
  static Token endBox() { return Token(Kind::EndBox); }
  /// Calls the printer's listener when printing reaches this point.
  static Token callback() { return Token(Kind::Callback); }

  Kind getKind() const { return kind; }
  bool isText() const { return kind == Kind::Text; }
  bool isBreak() const { return kind == Kind::Break; }
  bool isBeginBox() const { return kind == Kind::BeginBox; }
  bool isEndBox() const { return kind == Kind::EndBox; }
  bool isCallback() const { return kind == Kind::Callback; }

  llvm::StringRef getText() const {
    assert(isText());
    return llvm::StringRef(data, length);
  }
  uint32_t getSpaces() const {
    assert(isBreak());
    return length;
  }
  bool isNeverBreak() const {
    assert(isBreak());
    return neverBreak;
  }
  bool isForcedNewline() const {
    return isBreak() && length >= kForcedNewlineSpaces;
  }
  /// Indentation offset of a break or a box.
  int32_t getOffset() const {
    assert(isBreak() || isBeginBox());
    return offset;
  }
  Breaks getBreaks() const {
    assert(isBeginBox());
    return breaks;
  }
  IndentStyle getIndentStyle() const {
    assert(isBeginBox());
    return style;
  }

  /// Tokens are equal when they print the same; texts compare by content.
  bool operator==(const Token &other) const;
  bool operator!=(const Token &other) const { return !(*this == other); }

private:
  explicit Token(Kind kind) : kind(kind) {}

  // Sixteen bytes: the text pointer shares its storage with the offset.
  union {
    const char *data = nullptr; // Text: characters.
    int32_t offset;             // Break, BeginBox: indentation offset.
  };
  uint32_t length = 0; // Text: length. Break: spaces.
  Kind kind;
  Breaks breaks = Breaks::Inconsistent;    // BeginBox.
  IndentStyle style = IndentStyle::Visual; // BeginBox.
  bool neverBreak = false;                 // Break.
};

/// Prints a token stream into a raw_ostream, breaking lines at the margin.
///
/// Tokens are queued by `add` and written as soon as the breaks before them
/// are decided; `eof` decides and writes everything queued. The printer keeps
/// its position across `eof`, so a stream may be printed in several pieces.
/// Spaces of a break are written only when text follows on the same line, so
/// no line ends with spaces that a break produced.
class PrettyPrinter {
public:
  /// Receives the callback tokens, in stream order, when everything before
  /// them has been written to the stream. A callback fires where the next
  /// text starts, after the spaces or indentation in front of it; if the line
  /// ends (or eof comes) before any text, it fires at the end of what the
  /// line holds, before those spaces, which are then dropped.
  class Listener {
  public:
    virtual ~Listener();
    virtual void print() = 0;
  };

  /// Default lower bound of the maximum starting indent.
  static constexpr uint32_t kDefaultMaxStartingIndent = 8191;

  /// A printer writing to `os` with lines of at most `margin` columns where
  /// possible. Line indentation never exceeds `maxStartingIndent`, which
  /// defaults to max(margin, 8191). `currentColumn` is the column the stream
  /// is at when printing starts.
  PrettyPrinter(llvm::raw_ostream &os, uint32_t margin,
                std::optional<uint32_t> maxStartingIndent = std::nullopt,
                uint32_t currentColumn = 0, Listener *listener = nullptr);
  PrettyPrinter(llvm::raw_ostream &os, uint32_t margin, Listener *listener)
      : PrettyPrinter(os, margin, std::nullopt, 0, listener) {}
  PrettyPrinter(const PrettyPrinter &) = delete;
  PrettyPrinter &operator=(const PrettyPrinter &) = delete;
  /// Writes whatever is still queued.
  ~PrettyPrinter();

  /// Queues a token; prints the tokens before it whose layout is decided.
  /// Inline, so that a token known at the call site goes to its kind's
  /// handler directly.
  void add(const Token &token) {
    // Texts first: for tokens only known at run time (a replayed buffer) a
    // predictable test beats the jump table's misses.
    if (LLVM_LIKELY(token.isText()))
      return addText(token.getText());
    switch (token.getKind()) {
    case Token::Kind::Text:
      return addText(token.getText());
    case Token::Kind::Break:
      return addBreak(token);
    case Token::Kind::BeginBox:
      return addBeginBox(token);
    case Token::Kind::EndBox:
      return addEndBox(token);
    case Token::Kind::Callback:
      return enqueueDecided(token);
    }
  }
  /// Same as add(Token::text(text)). With nothing queued the text is
  /// printed at once, so it need not outlive this call.
  void addText(llvm::StringRef text) {
    if (queue.empty())
      return printText(text);
    Entry &entry = queue.emplace_back();
    entry.token = Token::text(text);
    entry.size = text.size();
    rightTotal += text.size();
    if (rightTotal - leftTotal > space)
      checkStream();
  }
  template <typename R>
  void addTokens(R &&tokens) {
    for (const Token &token : tokens)
      add(token);
  }
  /// Decides the layout of every queued token and prints them. Boxes still
  /// open stay open, with the layout decided so far. The stream is not
  /// flushed: a printer that ends many pieces (one per module, say) would
  /// otherwise make a system call for each; its owner flushes it.
  void eof();
  /// Drops the queued tokens without printing them.
  void clear();

  uint32_t getMargin() const { return margin; }
  /// Changes the margin for the tokens added from now on.
  void setMargin(uint32_t newMargin);
  uint32_t getMaxStartingIndent() const { return maxStartingIndent; }
  Listener *getListener() const { return listener; }
  void setListener(Listener *newListener) { listener = newListener; }
  /// Number of tokens waiting for a layout decision.
  size_t getNumQueuedTokens() const { return queue.size(); }

private:
  /// A ring buffer that grows by doubling; front and back operations are
  /// O(1) and elements are addressed from the front.
  template <typename T>
  class Ring {
  public:
    bool empty() const { return count == 0; }
    size_t size() const { return count; }
    T &operator[](size_t i) { return items[(head + i) & mask]; }
    T &front() { return items[head]; }
    T &back() { return (*this)[count - 1]; }
    void push_back(const T &value) { emplace_back() = value; }
    /// Appends an element and returns it for the caller to fill in.
    T &emplace_back() {
      if (count == items.size())
        grow();
      return items[(head + count++) & mask];
    }
    void pop_front() {
      head = (head + 1) & mask;
      --count;
    }
    void pop_back() { --count; }
    void clear() { head = count = 0; }

  private:
    // Rare: kept out of the push paths, which stay small.
    LLVM_ATTRIBUTE_NOINLINE void grow() {
      // The capacity stays a power of two so that indices wrap by masking.
      llvm::SmallVector<T, 0> bigger(items.empty() ? 16 : items.size() * 2);
      for (size_t i = 0; i < count; ++i)
        bigger[i] = (*this)[i];
      items = std::move(bigger);
      mask = items.size() - 1;
      head = 0;
    }
    llvm::SmallVector<T, 0> items;
    size_t head = 0, count = 0, mask = 0;
  };

  /// A queued token with its size: the width it and what it governs take
  /// when not broken. Negative while undecided (minus the running total at
  /// the time it was queued); kInfinity when known not to fit.
  struct Entry {
    Entry() : token(Token::endBox()), size(0) {}
    Entry(Token token, int64_t size) : token(token), size(size) {}
    Token token;
    int64_t size;
  };

  /// A box being printed.
  enum class Mode : uint8_t { Fits, Consistent, Inconsistent, Never };
  struct Frame {
    int64_t indent;
    Mode mode;
  };

  void addBreak(const Token &token);
  void addBeginBox(const Token &token);
  void addEndBox(const Token &token);
  /// Queues a token that needs no layout decision of its own.
  void enqueueDecided(const Token &token);
  /// Queues a box or break whose size is decided later.
  void pushUndecided(const Token &token);
  /// Ends the segment measured by the innermost pending break.
  void closePreviousBreak();
  void scanBreak(const Token &token);
  void scanForcedNewline(const Token &token);
  void scanBeginBox(const Token &token);
  void scanEndBox(const Token &token);
  void checkStream();
  /// Prints the decided entries at the front of the queue. One loop with the
  /// printing inlined, shared by every caller.
  LLVM_ATTRIBUTE_NOINLINE void advanceLeft();
  void pushEntry(const Token &token, int64_t size) {
    Entry &entry = queue.emplace_back();
    entry.token = token;
    entry.size = size;
  }
  LLVM_ATTRIBUTE_ALWAYS_INLINE void printEntry(const Entry &entry);
  /// Prints a token that nothing undecided precedes.
  LLVM_ATTRIBUTE_NOINLINE void printNow(const Token &token, int64_t size);
  void printText(llvm::StringRef text) {
    if (text.empty())
      return;
    if (pendingSpaces | deferredCallbacks)
      printPendingBeforeText();
    // Single characters (spaces, parentheses, separators) are common: one
    // store into the buffer instead of a copy call.
    if (text.size() == 1)
      os << text.front();
    else
      os << text;
    // Texts with line breaks of their own restart the column count.
    if (LLVM_LIKELY(!detail::containsNewline(text)))
      space -= text.size();
    else
      space = static_cast<int64_t>(margin) -
              static_cast<int64_t>(text.size() - text.rfind('\n') - 1);
  }
  /// Writes the spaces pending before a text and fires the callbacks that
  /// waited for them.
  void printPendingBeforeText();
  void printNewline(int64_t indent);
  void fireDeferredCallbacks();
  Entry &entryAt(uint64_t position) { return queue[position - queueStart]; }
  int64_t column() const { return static_cast<int64_t>(margin) - space; }
  int64_t clampIndent(int64_t indent) const;

  llvm::raw_ostream &os;
  uint32_t margin;
  uint32_t maxStartingIndent;
  Listener *listener;

  // Look-ahead: tokens waiting for their size, and the positions (counted
  // from the first token ever queued) of those whose size is undecided.
  Ring<Entry> queue;
  Ring<uint64_t> scanStack;
  uint64_t queueStart = 0; // Position of queue.front().
  int64_t leftTotal = 0;   // Width of everything printed from the queue.
  int64_t rightTotal = 0;  // Width of everything queued.
  // Never-break state of the open boxes in stream order, so that the breaks
  // of never-break boxes are treated as text.
  llvm::SmallVector<bool, 16> scanBoxIsNever;
  unsigned scanNeverDepth = 0;

  // Printing. The open boxes, above a bottom frame that is always there.
  llvm::SmallVector<Frame, 16> printStack;
  int64_t space;             // Columns left on the current line.
  int64_t pendingSpaces = 0; // Spaces written only if text follows.
  unsigned deferredCallbacks = 0; // Callbacks waiting for pending spaces.
};

} // namespace pretty
} // namespace orvix

#endif // ORVIX_SUPPORT_PRETTYPRINTER_H

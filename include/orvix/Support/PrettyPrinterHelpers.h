//===- PrettyPrinterHelpers.h - Token streams over the printer ---*- C++ -*-===//
//
// Conveniences for producing token streams: a small vocabulary of layout
// commands (PP), streams that turn texts and commands into tokens, a store
// that keeps texts alive until they are printed, a printer stand-in that
// buffers tokens for later replay, and callback tokens that carry data to a
// listener when printing reaches them.
//
//===----------------------------------------------------------------------===//
#ifndef ORVIX_SUPPORT_PRETTYPRINTERHELPERS_H
#define ORVIX_SUPPORT_PRETTYPRINTERHELPERS_H

#include "orvix/Support/PrettyPrinter.h"

#include "llvm/ADT/SmallString.h"
#include "llvm/ADT/SmallVector.h"
#include "llvm/Support/Allocator.h"
#include "llvm/Support/raw_ostream.h"

#include <cstring>
#include <deque>
#include <type_traits>
#include <utility>

namespace orvix {
namespace pretty {

/// Layout commands. The numbering is relied upon; append only.
enum class PP {
  blockBox2 = 0,      ///< Consistent box, offset 2, block indentation.
  consistentBox0 = 1, ///< Consistent box, offset 0.
  consistentBox2 = 2, ///< Consistent box, offset 2.
  endBox = 3,         ///< Closes the innermost box.
  endOfStream = 4,    ///< Flushes the printer (a BufferingPP notes it).
  fillBox0 = 5,       ///< Fill box, offset 0.
  fillBox2 = 6,       ///< Fill box, offset 2.
  hardSpace = 7,      ///< The text " ": a space that never breaks.
  noBreakBox = 8,     ///< Box, offset 0, whose breaks never break.
  noBreak = 9,        ///< Break of 0 spaces that never breaks.
  forcedNewline = 10, ///< Always ends the line.
  breakSpace = 11,    ///< Break of 1 space.
  breakZero = 12,     ///< Break of 0 spaces.
};

/// A text that outlives printing and is pushed without a copy.
struct PPExtString {
  explicit PPExtString(llvm::StringRef str) : str(str) {}
  llvm::StringRef str;
};

/// A text that may be a temporary: the stream copies it into its string
/// store unless the printer prints it at once.
struct PPSaveString {
  explicit PPSaveString(llvm::StringRef str) : str(str) {}
  llvm::StringRef str;
};

/// Keeps copies of texts alive until the tokens pointing at them are printed.
/// Copies are freed together, when the saver is cleared or destroyed.
class TokenStringSaver {
public:
  TokenStringSaver() = default;
  TokenStringSaver(const TokenStringSaver &) = delete;
  TokenStringSaver &operator=(const TokenStringSaver &) = delete;

  /// A copy of `str`. Tokens carry their length, so no NUL is appended.
  llvm::StringRef save(llvm::StringRef str) {
    if (str.empty())
      return {};
    char *copy = allocator.Allocate<char>(str.size());
    std::memcpy(copy, str.data(), str.size());
    return llvm::StringRef(copy, str.size());
  }
  /// Frees every saved text; only when no token points at them anymore.
  void clear() { allocator.Reset(); }
  size_t getBytesAllocated() const { return allocator.getBytesAllocated(); }

private:
  llvm::BumpPtrAllocator allocator;
};

namespace detail {
/// 128 spaces and a NUL, pointed at by the text tokens of non-breaking runs.
extern const char kSpaces[129];
} // namespace detail

/// Adds `n` non-breaking spaces, as a few text tokens over static storage.
template <typename AddFn>
void addNBSP(unsigned n, AddFn &&add) {
  constexpr unsigned chunk = sizeof(detail::kSpaces) - 1;
  for (; n > chunk; n -= chunk)
    add(Token::text(llvm::StringRef(detail::kSpaces, chunk)));
  if (n)
    add(Token::text(llvm::StringRef(detail::kSpaces, n)));
}

/// The token(s) a layout command stands for, handed to `add`. Returns false
/// for endOfStream, which is not a token. Inline so that a command known at
/// the call site turns into its one token with no dispatch left.
template <typename AddFn>
inline bool addTokensForPP(PP command, AddFn &&add) {
  switch (command) {
  case PP::blockBox2:
    add(Token::beginBox(2, Breaks::Consistent, IndentStyle::Block));
    return true;
  case PP::consistentBox0:
    add(Token::beginBox(0, Breaks::Consistent));
    return true;
  case PP::consistentBox2:
    add(Token::beginBox(2, Breaks::Consistent));
    return true;
  case PP::endBox:
    add(Token::endBox());
    return true;
  case PP::endOfStream:
    return false;
  case PP::fillBox0:
    add(Token::beginBox(0, Breaks::Inconsistent));
    return true;
  case PP::fillBox2:
    add(Token::beginBox(2, Breaks::Inconsistent));
    return true;
  case PP::hardSpace:
    add(Token::text(" "));
    return true;
  case PP::noBreakBox:
    add(Token::beginBox(0, Breaks::Never));
    return true;
  case PP::noBreak:
    add(Token::brk(0, 0, /*neverBreak=*/true));
    return true;
  case PP::forcedNewline:
    add(Token::forcedNewline());
    return true;
  case PP::breakSpace:
    add(Token::brk(1));
    return true;
  case PP::breakZero:
    add(Token::brk(0));
    return true;
  }
  // Values outside the enumeration push nothing.
  return true;
}

/// Collects tokens in a caller-owned buffer instead of printing them, so that
/// tokens can still be inserted in front of earlier ones; `flush` replays the
/// buffer into a real printer.
class BufferingPP {
public:
  explicit BufferingPP(llvm::SmallVectorImpl<Token> &tokens)
      : tokens(tokens) {}

  void add(const Token &token) { tokens.push_back(token); }
  template <typename R>
  void addTokens(R &&range) {
    for (const Token &token : range)
      add(token);
  }
  /// Only noted; the printer's eof happens at the next flush.
  void eof() { hasEOF = true; }
  bool sawEOF() const { return hasEOF; }

  /// Adds the buffered tokens to `pp` in order and empties the buffer; calls
  /// `pp.eof()` if an end of stream was noted since the last flush.
  void flush(PrettyPrinter &pp);

  llvm::SmallVectorImpl<Token> &getTokens() { return tokens; }

private:
  llvm::SmallVectorImpl<Token> &tokens;
  bool hasEOF = false;
};

/// Turns texts and layout commands into tokens for a printer (`PPTy` is
/// PrettyPrinter or BufferingPP, or anything with add(Token) and eof()).
///
/// Plain StringRefs, strings and C string pointers are copied into the
/// string saver, so they may be temporaries; a text the printer prints at
/// once is not copied at all. String literals (any array of const char) and
/// PPExtString push borrowed text without a copy. Empty texts push nothing.
template <typename PPTy = PrettyPrinter>
class TokenStream {
public:
  TokenStream(PPTy &pp, TokenStringSaver &saver) : pp(pp), saver(saver) {}

  TokenStream &operator<<(Token token) {
    pp.add(token);
    return *this;
  }
  TokenStream &operator<<(PP command) {
    if (!addTokensForPP(command, [&](const Token &t) { pp.add(t); }))
      pp.eof();
    return *this;
  }
  TokenStream &operator<<(PPExtString str) {
    if (!str.str.empty())
      pp.add(Token::text(str.str));
    return *this;
  }
  TokenStream &operator<<(PPSaveString str) { return *this << str.str; }
  TokenStream &operator<<(llvm::StringRef str) {
    if (str.empty())
      return *this;
    if constexpr (std::is_base_of_v<PrettyPrinter, PPTy>) {
      // Printed right away: nothing will point at the text afterwards.
      if (pp.getNumQueuedTokens() == 0) {
        pp.addText(str);
        return *this;
      }
    }
    pp.add(Token::text(saver.save(str)));
    return *this;
  }
  /// A literal lives as long as the program: borrowed.
  template <size_t N>
  TokenStream &operator<<(const char (&str)[N]) {
    return *this << PPExtString(llvm::StringRef(str));
  }
  /// A writable array may change before it is printed: copied.
  template <size_t N>
  TokenStream &operator<<(char (&str)[N]) {
    return *this << llvm::StringRef(str);
  }
  /// A template, so that literals prefer the array overload above.
  template <typename T,
            std::enable_if_t<std::is_same_v<T, const char *> ||
                                 std::is_same_v<T, char *>,
                             int> = 0>
  TokenStream &operator<<(T str) {
    return *this << llvm::StringRef(str);
  }
  TokenStream &operator<<(const std::string &str) {
    return *this << llvm::StringRef(str);
  }
  /// A single character is a one-character text.
  TokenStream &operator<<(char c) { return *this << llvm::StringRef(&c, 1); }
  /// Integers print in decimal.
  template <typename T,
            std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool> &&
                                 !std::is_same_v<T, char>,
                             int> = 0>
  TokenStream &operator<<(T value) {
    // Widened so that 8-bit integers print as numbers, not characters.
    if constexpr (std::is_signed_v<T>)
      addAsString(static_cast<long long>(value));
    else
      addAsString(static_cast<unsigned long long>(value));
    return *this;
  }

  /// Formats `value` with raw_ostream and pushes the result as one saved
  /// text; pushes nothing when the result is empty.
  template <typename T>
  void addAsString(T &&value) {
    invokeWithStringOS([&](llvm::raw_ostream &os) { os << value; });
  }

  /// Calls `fn` with a stream whose text becomes one saved text token
  /// (nothing for an empty text). Returns what `fn` returns.
  template <typename Callable>
  auto invokeWithStringOS(Callable &&fn) {
    llvm::SmallString<64> buffer;
    llvm::raw_svector_ostream os(buffer);
    if constexpr (std::is_void_v<decltype(fn(os))>) {
      fn(os);
      *this << buffer.str();
    } else {
      auto result = fn(os);
      *this << buffer.str();
      return result;
    }
  }

  /// Pushes `begin`, calls `fn`, pushes endBox. Returns what `fn` returns.
  template <typename Callable>
  auto scopedBox(PP begin, Callable &&fn) {
    *this << begin;
    return closeBoxAfter(std::forward<Callable>(fn));
  }
  template <typename Callable>
  auto scopedBox(Token begin, Callable &&fn) {
    assert(begin.isBeginBox() && "scopedBox needs a begin-box token");
    *this << begin;
    return closeBoxAfter(std::forward<Callable>(fn));
  }

  /// Pushes `n` spaces that never break.
  void nbsp(unsigned n) {
    addNBSP(n, [&](const Token &t) { pp.add(t); });
  }
  void eof() { pp.eof(); }

  PPTy &getPrinter() { return pp; }
  TokenStringSaver &getSaver() { return saver; }

private:
  template <typename Callable>
  auto closeBoxAfter(Callable &&fn) {
    if constexpr (std::is_void_v<decltype(fn())>) {
      fn();
      *this << PP::endBox;
    } else {
      auto result = fn();
      *this << PP::endBox;
      return result;
    }
  }

  PPTy &pp;
  TokenStringSaver &saver;
};

/// A printer listener that also stores token texts, and turns each callback
/// token into a call `(*callable)(datum)` with the oldest queued datum.
/// Data are queued by TokenStreamWithCallback, one per callback token, so the
/// calls happen in stream order at the moment the printer reaches each one.
template <typename CallableType, typename DataType>
class PrintEventAndStorageListener : public TokenStringSaver,
                                     public PrettyPrinter::Listener {
public:
  explicit PrintEventAndStorageListener(CallableType &callable)
      : callable(&callable) {}

  void print() override {
    // A callback token pushed without a datum (by hand) has nothing to say.
    if (queue.empty())
      return;
    DataType datum = std::move(queue.front());
    queue.pop_front();
    if (callable)
      (*callable)(datum);
  }

  void addToQueue(DataType datum) { queue.push_back(std::move(datum)); }
  size_t getNumQueued() const { return queue.size(); }
  void setCallable(CallableType *newCallable) { callable = newCallable; }
  CallableType *getCallable() const { return callable; }

private:
  CallableType *callable;
  std::deque<DataType> queue;
};

/// A token stream that can also push callback tokens carrying data to a
/// PrintEventAndStorageListener. With callbacks disabled, addCallback does
/// nothing at all: no datum is queued and no token is pushed.
template <typename CallableType, typename DataType,
          typename PPTy = PrettyPrinter>
class TokenStreamWithCallback : public TokenStream<PPTy> {
public:
  using Listener = PrintEventAndStorageListener<CallableType, DataType>;

  TokenStreamWithCallback(PPTy &pp, Listener &listener, bool enableCallback)
      : TokenStream<PPTy>(pp, listener), listener(listener),
        enableCallback(enableCallback) {}

  /// Queues `datum` and pushes a callback token for it.
  void addCallback(DataType datum) {
    if (!enableCallback)
      return;
    listener.addToQueue(std::move(datum));
    this->getPrinter().add(Token::callback());
  }

  bool isCallbackEnabled() const { return enableCallback; }
  Listener &getListener() { return listener; }

private:
  Listener &listener;
  bool enableCallback;
};

} // namespace pretty
} // namespace orvix

#endif // ORVIX_SUPPORT_PRETTYPRINTERHELPERS_H

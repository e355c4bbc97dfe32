//===- PrettyPrinter.cpp - Line-breaking pretty-printing engine -----------===//
//
// The printer has two halves, as in Oppen's algorithm.
//
// The scanning half queues tokens and works out each box's and break's size:
// for a box, the width of its contents; for a break, its spaces plus the width
// up to the next break of the same box or the end of the box. A size is
// undecided until that end point arrives; undecided entries sit on the scan
// stack. When the queued text is wider than what is left of the line, the
// oldest undecided entry cannot fit whatever follows, so it is marked
// infinite and printing can proceed past it. This bounds the queue by the
// margin.
//
// The printing half consumes decided entries in order and keeps a stack of
// open boxes, each knowing whether it fits on the line or how its breaks
// behave.
//
//===----------------------------------------------------------------------===//

#include "orvix/Support/PrettyPrinter.h"

#include "llvm/ADT/STLExtras.h"
#include "llvm/Support/ErrorHandling.h"

#include <algorithm>

using namespace orvix;
using namespace orvix::pretty;

/// Size of an entry known not to fit on any line.
static constexpr int64_t kInfinity = int64_t(1) << 48;

bool Token::operator==(const Token &other) const {
  if (kind != other.kind)
    return false;
  switch (kind) {
  case Kind::Text:
    return getText() == other.getText();
  case Kind::Break:
    return length == other.length && offset == other.offset &&
           neverBreak == other.neverBreak;
  case Kind::BeginBox:
    return offset == other.offset && breaks == other.breaks &&
           style == other.style;
  case Kind::EndBox:
  case Kind::Callback:
    return true;
  }
  return false;
}

PrettyPrinter::Listener::~Listener() = default;

PrettyPrinter::PrettyPrinter(llvm::raw_ostream &os, uint32_t margin,
                             std::optional<uint32_t> maxStartingIndent,
                             uint32_t currentColumn, Listener *listener)
    : os(os), margin(margin),
      maxStartingIndent(maxStartingIndent
                            ? *maxStartingIndent
                            : std::max(margin, kDefaultMaxStartingIndent)),
      listener(listener),
      space(static_cast<int64_t>(margin) - currentColumn) {
  // The bottom frame stands for the stream outside every box, whose breaks
  // fill the line, so that printing never finds the stack empty.
  printStack.push_back({0, Mode::Inconsistent});
}

PrettyPrinter::~PrettyPrinter() { eof(); }

/// The width a token adds to a line when it is not broken. A forced newline
/// adds nothing: it always ends the line.
static int64_t widthOf(const Token &token) {
  if (token.isText())
    return token.getText().size();
  if (token.isBreak() && !token.isForcedNewline())
    return token.getSpaces();
  return 0;
}

//===----------------------------------------------------------------------===//
// Scanning
//===----------------------------------------------------------------------===//

void PrettyPrinter::addBreak(const Token &token) {
  if (token.isForcedNewline())
    return scanForcedNewline(token);
  // A break that can never end a line is just spaces; it must not end the
  // segment that the previous break measures either.
  if (token.isNeverBreak() || scanNeverDepth)
    return enqueueDecided(token);
  scanBreak(token);
}

void PrettyPrinter::addBeginBox(const Token &token) {
  bool never = scanNeverDepth || token.getBreaks() == Breaks::Never;
  scanBoxIsNever.push_back(never);
  if (never) {
    ++scanNeverDepth;
    return enqueueDecided(token);
  }
  scanBeginBox(token);
}

void PrettyPrinter::addEndBox(const Token &token) {
  // An end without a matching begin would unbalance the box stacks.
  if (scanBoxIsNever.empty())
    return;
  if (scanBoxIsNever.pop_back_val()) {
    --scanNeverDepth;
    return enqueueDecided(token);
  }
  scanEndBox(token);
}

void PrettyPrinter::enqueueDecided(const Token &token) {
  // Nothing undecided before it: print right away.
  int64_t width = widthOf(token);
  if (queue.empty())
    return printNow(token, width);
  pushEntry(token, width);
  rightTotal += width;
  checkStream();
}

void PrettyPrinter::pushUndecided(const Token &token) {
  if (queue.empty()) {
    // Totals only matter relative to each other while tokens are queued.
    // Starting at 1 keeps every undecided size (-rightTotal) negative.
    leftTotal = rightTotal = 1;
  }
  scanStack.push_back(queueStart + queue.size());
  pushEntry(token, -rightTotal);
}

void PrettyPrinter::scanBeginBox(const Token &token) { pushUndecided(token); }

void PrettyPrinter::scanEndBox(const Token &token) {
  // Nothing queued: the box is printed up to here and just closes.
  if (queue.empty()) {
    if (printStack.size() > 1)
      printStack.pop_back();
    return;
  }
  pushEntry(token, 0);
  // The box's last break, then the box itself, end here. Either may be gone
  // from the scan stack already when it was found not to fit.
  if (!scanStack.empty() && entryAt(scanStack.back()).token.isBreak()) {
    entryAt(scanStack.back()).size += rightTotal;
    scanStack.pop_back();
  }
  if (!scanStack.empty() && entryAt(scanStack.back()).token.isBeginBox()) {
    entryAt(scanStack.back()).size += rightTotal;
    scanStack.pop_back();
  }
  advanceLeft();
}

void PrettyPrinter::closePreviousBreak() {
  if (!scanStack.empty() && entryAt(scanStack.back()).token.isBreak()) {
    entryAt(scanStack.back()).size += rightTotal;
    scanStack.pop_back();
  }
}

void PrettyPrinter::scanBreak(const Token &token) {
  if (!queue.empty()) {
    closePreviousBreak();
    advanceLeft();
  }
  pushUndecided(token);
  rightTotal += token.getSpaces();
  checkStream();
}

void PrettyPrinter::scanForcedNewline(const Token &token) {
  // Nothing queued, as after most statements: the new line starts at once.
  if (queue.empty())
    return printNewline(
        clampIndent(printStack.back().indent + token.getOffset()));
  // The previous break of the same box measures up to here; every box still
  // open contains this newline and so cannot fit.
  closePreviousBreak();
  while (!scanStack.empty()) {
    entryAt(scanStack.back()).size = kInfinity;
    scanStack.pop_back();
  }
  pushEntry(token, kInfinity);
  advanceLeft();
}

void PrettyPrinter::checkStream() {
  while (!queue.empty() && rightTotal - leftTotal > space) {
    // The oldest undecided entry cannot fit: what is queued after it is
    // already wider than the rest of the line.
    if (!scanStack.empty() && scanStack.front() == queueStart) {
      queue.front().size = kInfinity;
      scanStack.pop_front();
    }
    // Undecided entries are exactly those on the scan stack, so the front
    // is decided now and the loop makes progress.
    assert(queue.front().size >= 0 && "undecided entry off the scan stack");
    advanceLeft();
  }
}

void PrettyPrinter::advanceLeft() {
  // printEntry counts the printed width into leftTotal.
  while (!queue.empty() && queue.front().size >= 0) {
    printEntry(queue.front());
    queue.pop_front();
    ++queueStart;
  }
}

void PrettyPrinter::eof() {
  if (!queue.empty()) {
    // Nothing more will arrive: what is open ends here.
    while (!scanStack.empty()) {
      entryAt(scanStack.back()).size += rightTotal;
      scanStack.pop_back();
    }
    advanceLeft();
  }
  fireDeferredCallbacks();
}

void PrettyPrinter::clear() {
  queue.clear();
  scanStack.clear();
  queueStart = 0;
  leftTotal = rightTotal = 0;
  // Boxes whose begin was dropped are no longer open.
  scanBoxIsNever.clear();
  scanNeverDepth = 0;
  for (const Frame &frame : llvm::drop_begin(printStack)) {
    bool never = frame.mode == Mode::Never;
    scanBoxIsNever.push_back(never);
    scanNeverDepth += never;
  }
}

void PrettyPrinter::setMargin(uint32_t newMargin) {
  int64_t col = column();
  margin = newMargin;
  space = static_cast<int64_t>(newMargin) - col;
}

//===----------------------------------------------------------------------===//
// Printing
//===----------------------------------------------------------------------===//

int64_t PrettyPrinter::clampIndent(int64_t indent) const {
  return std::clamp<int64_t>(indent, 0, maxStartingIndent);
}

void PrettyPrinter::printNow(const Token &token, int64_t size) {
  printEntry(Entry(token, size));
}

void PrettyPrinter::printEntry(const Entry &entry) {
  // Besides printing, counts the width of texts and unbroken-width of breaks
  // into leftTotal. With nothing queued that count is unused: the totals
  // restart with the next undecided entry.
  const Token &token = entry.token;
  // Texts are over half of the entries: tested before the dispatch.
  if (LLVM_LIKELY(token.isText())) {
    leftTotal += token.getText().size();
    return printText(token.getText());
  }
  switch (token.getKind()) {
  case Token::Kind::Text:
    llvm_unreachable("handled above");

  case Token::Kind::Callback:
    // Pending spaces are written only when text follows; the callback
    // belongs after them, so it waits for that text or for the line's end.
    if (pendingSpaces)
      ++deferredCallbacks;
    else if (listener)
      listener->print();
    return;

  case Token::Kind::BeginBox: {
    const Frame &parent = printStack.back();
    int64_t base = token.getIndentStyle() == IndentStyle::Block
                       ? parent.indent
                       : column();
    Mode mode;
    if (parent.mode == Mode::Never || token.getBreaks() == Breaks::Never)
      mode = Mode::Never;
    else if (entry.size <= space)
      mode = Mode::Fits;
    else if (token.getBreaks() == Breaks::Consistent)
      mode = Mode::Consistent;
    else
      mode = Mode::Inconsistent;
    printStack.push_back({clampIndent(base + token.getOffset()), mode});
    return;
  }

  case Token::Kind::EndBox:
    // The bottom frame is never popped.
    if (printStack.size() > 1)
      printStack.pop_back();
    return;

  case Token::Kind::Break: {
    const Frame &frame = printStack.back();
    if (token.isForcedNewline())
      return printNewline(clampIndent(frame.indent + token.getOffset()));
    uint32_t spaces = token.getSpaces();
    leftTotal += spaces;
    bool breakLine = false;
    if (!token.isNeverBreak()) {
      if (frame.mode == Mode::Consistent)
        breakLine = true;
      else if (frame.mode == Mode::Inconsistent)
        breakLine = entry.size > space;
    }
    if (breakLine)
      return printNewline(clampIndent(frame.indent + token.getOffset()));
    pendingSpaces += spaces;
    space -= spaces;
    return;
  }
  }
}

void PrettyPrinter::printPendingBeforeText() {
  static const char spaces[] = "                                "
                               "                                ";
  constexpr int64_t chunk = sizeof(spaces) - 1;
  // Mostly the one space of an unbroken break.
  if (pendingSpaces == 1) {
    os << ' ';
  } else {
    for (; pendingSpaces > chunk; pendingSpaces -= chunk)
      os << llvm::StringRef(spaces, chunk);
    os << llvm::StringRef(spaces, pendingSpaces);
  }
  pendingSpaces = 0;
  if (deferredCallbacks)
    fireDeferredCallbacks();
}

void PrettyPrinter::printNewline(int64_t indent) {
  // Spaces pending at the end of the line are dropped.
  fireDeferredCallbacks();
  os << '\n';
  pendingSpaces = indent;
  space = static_cast<int64_t>(margin) - indent;
}

void PrettyPrinter::fireDeferredCallbacks() {
  for (; deferredCallbacks; --deferredCallbacks)
    if (listener)
      listener->print();
}

//===- PrettyPrinterHelpers.cpp - Token streams over the printer ----------===//

#include "orvix/Support/PrettyPrinterHelpers.h"

#include <algorithm>

using namespace orvix;
using namespace orvix::pretty;

// Turns space counts and layout commands into pretty-printer tokens, handed one by one to a
// caller's callback, and replays buffered tokens into a printer. The end of the stream is not a
// token: it travels as a return value or a flag, and is acted on after the tokens before it.
void pretty::detail::emitNBSP(unsigned n,
                              llvm::function_ref<void(Token)> add) {
  // Static storage keeps the text valid for as long as a queued token may refer to it.
  static const char spaces[] = "                                "
                               "                                "
                               "                                "
                               "                                ";
  constexpr unsigned chunk = sizeof(spaces) - 1;
  while (n) {
    unsigned count = std::min(n, chunk);
    add(Token::text(llvm::StringRef(spaces, count)));
    n -= count;
  }
}

bool pretty::addTokensForPP(PP command, llvm::function_ref<void(Token)> add) {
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
  // False tells the caller that nothing was added and the stream ends here.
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
    // Zero wide and never a line end, so the printer does not let it close the segment the
    // previous break measures.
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

void BufferingPP::flush(PrettyPrinter &pp) {
  for (const Token &token : tokens)
    pp.add(token);
  tokens.clear();
  // Must follow the tokens: eof() sizes whatever is still undecided as ending there.
  if (hasEOF) {
    pp.eof();
    hasEOF = false;
  }
}

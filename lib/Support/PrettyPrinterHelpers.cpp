//===- PrettyPrinterHelpers.cpp - Token streams over the printer ----------===//

#include "orvix/Support/PrettyPrinterHelpers.h"

using namespace orvix;
using namespace orvix::pretty;

// Replays buffered tokens into a printer in stored order, followed by any recorded end of stream;
// the table holds 128 spaces plus the terminating null.
const char pretty::detail::kSpaces[129] = "                                "
                                         "                                "
                                         "                                "
                                         "                                ";

void BufferingPP::flush(PrettyPrinter &pp) {
  for (const Token &token : tokens)
    pp.add(token);
  tokens.clear();
  // The end must follow the tokens, because eof() settles every size still undecided. Resetting
  // the flag keeps a later flush of new tokens from ending the stream again.
  if (hasEOF) {
    pp.eof();
    hasEOF = false;
  }
}

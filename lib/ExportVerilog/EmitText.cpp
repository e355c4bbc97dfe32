//===- EmitText.cpp - Text from the IR inside comments, strings, files ----===//
//
// Names, comments, locations and file names come from the IR and may hold
// anything. Each kind of place they are printed into has one helper here
// that either makes the text safe for that place or says why it cannot be
// printed there, so that no text can end a comment, an attribute or a
// string early, or start a new line of Verilog.
//
//===----------------------------------------------------------------------===//

#include "ExportVerilogInternals.h"

#include "llvm/Support/ConvertUTF.h"
#include "llvm/Support/Format.h"

using namespace mlir;
using namespace orvix;
using namespace orvix::ExportVerilog;

/// The length of the well-formed UTF-8 sequence at the start of `text`, or
/// 0 when it does not start with one.
static size_t getUTF8SequenceLength(StringRef text) {
  auto *begin = reinterpret_cast<const llvm::UTF8 *>(text.data());
  unsigned length = llvm::getNumBytesForUTF8(*begin);
  if (length == 0 || length > text.size() ||
      !llvm::isLegalUTF8Sequence(begin, begin + length))
    return 0;
  return length;
}

static bool isControl(unsigned char c) { return c < 0x20 || c == 0x7f; }

/// Calls `onPlain(length)` for each run of bytes that may stand in a
/// comment as they are, and `onEscape(byte)` for each byte that must be
/// written as an escape: control characters but tab, bytes that are not
/// part of well-formed UTF-8, and (in block comments) the '/' of "*/".
template <typename PlainFn, typename EscapeFn>
static void scanCommentText(StringRef text, CommentKind kind, PlainFn onPlain,
                            EscapeFn onEscape) {
  size_t plainStart = 0, i = 0;
  auto flushPlain = [&] {
    if (i != plainStart)
      onPlain(text.slice(plainStart, i));
  };
  while (i < text.size()) {
    unsigned char c = text[i];
    if (c >= 0x80) {
      if (size_t length = getUTF8SequenceLength(text.drop_front(i))) {
        i += length;
        continue;
      }
    } else if ((!isControl(c) || c == '\t') &&
               !(kind == CommentKind::Block && c == '/' && i != 0 &&
                 text[i - 1] == '*')) {
      ++i;
      continue;
    }
    flushPlain();
    onEscape(c);
    plainStart = ++i;
  }
  flushPlain();
}

bool ExportVerilog::isSafeCommentText(StringRef text, CommentKind kind) {
  // The common case, plain ASCII, is decided without the scanner.
  bool plain = llvm::all_of(text, [](char c) {
    unsigned char u = c;
    return u < 0x80 && (!isControl(u) || u == '\t');
  });
  if (plain && (kind == CommentKind::Line || !text.contains("*/")))
    return true;
  bool safe = true;
  scanCommentText(
      text, kind, [](StringRef) {}, [&](unsigned char) { safe = false; });
  return safe;
}

void ExportVerilog::writeCommentText(llvm::raw_ostream &os, StringRef text,
                                     CommentKind kind) {
  scanCommentText(
      text, kind, [&](StringRef plain) { os << plain; },
      [&](unsigned char c) {
        switch (c) {
        case '\n':
          os << "\\n";
          break;
        case '\r':
          os << "\\r";
          break;
        case '/':
          // "*/" is written "*\/".
          os << "\\/";
          break;
        default:
          os << "\\x" << llvm::format_hex_no_prefix(c, 2, /*Upper=*/true);
        }
      });
}

std::string ExportVerilog::getSafeCommentText(StringRef text,
                                              CommentKind kind) {
  std::string result;
  llvm::raw_string_ostream os(result);
  writeCommentText(os, text, kind);
  return result;
}

void ExportVerilog::writeStringLiteralBody(llvm::raw_ostream &os,
                                           StringRef text) {
  // Quotes, backslashes and every byte that is not printable ASCII become
  // escapes ("\n", "\t", "\"", "\\", octal), which keeps the bytes of the
  // string and keeps the literal on its line.
  os.write_escaped(text);
}

/// Whether `text` holds a control character or bytes that are not UTF-8.
static bool holdsControlOrInvalidUTF8(StringRef text) {
  for (size_t i = 0; i < text.size();) {
    unsigned char c = text[i];
    if (c < 0x80) {
      if (isControl(c))
        return true;
      ++i;
      continue;
    }
    size_t length = getUTF8SequenceLength(text.drop_front(i));
    if (!length)
      return true;
    i += length;
  }
  return false;
}

std::optional<StringRef>
ExportVerilog::whyNotAttributeValue(StringRef value) {
  // Some readers end an attribute at the first "*)", even inside a string.
  if (value.contains("*)"))
    return StringRef("it holds \"*)\"");
  if (value.contains("(*"))
    return StringRef("it holds \"(*\"");
  if (holdsControlOrInvalidUTF8(value))
    return StringRef("it holds a line break, another control character or "
                     "bytes that are not UTF-8");
  // Some readers expand macros even inside the strings of an attribute.
  if (value.contains('`'))
    return StringRef("it holds a compiler directive");
  bool inString = false;
  for (size_t i = 0; i < value.size(); ++i) {
    char c = value[i];
    if (inString) {
      if (c == '\\')
        ++i;
      else if (c == '"')
        inString = false;
      continue;
    }
    if (c == '"') {
      inString = true;
      continue;
    }
    if ((unsigned char)c >= 0x80)
      return StringRef("it holds a character that is not ASCII outside a "
                       "string");
    if (c == '/' && i + 1 < value.size() &&
        (value[i + 1] == '/' || value[i + 1] == '*'))
      return StringRef("it holds a comment");
  }
  if (inString)
    return StringRef("it holds an unterminated string");
  return std::nullopt;
}

std::optional<StringRef> ExportVerilog::whyNotFileName(StringRef name,
                                                       FileNameUse use) {
  if (holdsControlOrInvalidUTF8(name))
    return StringRef("it holds a line break, another control character or "
                     "bytes that are not UTF-8");
  if (name.contains('"'))
    return StringRef("it holds a quote");
  if (name.contains('\\'))
    return StringRef("it holds a backslash");
  switch (use) {
  case FileNameUse::QuotedInclude:
    break;
  case FileNameUse::SystemInclude:
    if (name.contains('>'))
      return StringRef("it holds \">\"");
    break;
  case FileNameUse::OutputFile:
    // Output files are named one per line in file lists, which tools split
    // at white space and read options from.
    if (llvm::any_of(name, [](char c) { return c == ' '; }))
      return StringRef("it holds a space");
    if (name.starts_with("-") || name.starts_with("+"))
      return StringRef("it starts like a command-line option");
    break;
  }
  return std::nullopt;
}

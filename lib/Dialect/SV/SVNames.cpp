//===- SVNames.cpp - Legal SystemVerilog identifiers ----------------------===//
#include "orvix/Dialect/SV/SVNames.h"

#include "llvm/ADT/STLExtras.h"
#include "llvm/ADT/SmallString.h"
#include "llvm/ADT/StringExtras.h"
#include "llvm/ADT/StringSet.h"

#include <cassert>
#include <string>

using namespace orvix;
using namespace orvix::sv;

/// The reserved words of IEEE 1800-2017 (Annex B).
static const char *const kKeywords[] = {
    "accept_on", "alias", "always", "always_comb", "always_ff",
    "always_latch", "and", "assert", "assign", "assume", "automatic",
    "before", "begin", "bind", "bins", "binsof", "bit", "break", "buf",
    "bufif0", "bufif1", "byte", "case", "casex", "casez", "cell", "chandle",
    "checker", "class", "clocking", "cmos", "config", "const", "constraint",
    "context", "continue", "cover", "covergroup", "coverpoint", "cross",
    "deassign", "default", "defparam", "design", "disable", "dist", "do",
    "edge", "else", "end", "endcase", "endchecker", "endclass",
    "endclocking", "endconfig", "endfunction", "endgenerate", "endgroup",
    "endinterface", "endmodule", "endpackage", "endprimitive", "endprogram",
    "endproperty", "endspecify", "endsequence", "endtable", "endtask",
    "enum", "event", "eventually", "expect", "export", "extends", "extern",
    "final", "first_match", "for", "force", "foreach", "forever", "fork",
    "forkjoin", "function", "generate", "genvar", "global", "highz0",
    "highz1", "if", "iff", "ifnone", "ignore_bins", "illegal_bins",
    "implements", "implies", "import", "incdir", "include", "initial",
    "inout", "input", "inside", "instance", "int", "integer",
    "interconnect", "interface", "intersect", "join", "join_any",
    "join_none", "large", "let", "liblist", "library", "local", "localparam",
    "logic", "longint", "macromodule", "matches", "medium", "modport",
    "module", "nand", "negedge", "nettype", "new", "nexttime", "nmos", "nor",
    "noshowcancelled", "not", "notif0", "notif1", "null", "or", "output",
    "package", "packed", "parameter", "pmos", "posedge", "primitive",
    "priority", "program", "property", "protected", "pull0", "pull1",
    "pulldown", "pullup", "pulsestyle_ondetect", "pulsestyle_onevent",
    "pure", "rand", "randc", "randcase", "randsequence", "rcmos", "real",
    "realtime", "ref", "reg", "reject_on", "release", "repeat", "restrict",
    "return", "rnmos", "rpmos", "rtran", "rtranif0", "rtranif1", "s_always",
    "s_eventually", "s_nexttime", "s_until", "s_until_with", "scalared",
    "sequence", "shortint", "shortreal", "showcancelled", "signed", "small",
    "soft", "solve", "specify", "specparam", "static", "string", "strong",
    "strong0", "strong1", "struct", "super", "supply0", "supply1",
    "sync_accept_on", "sync_reject_on", "table", "tagged", "task", "this",
    "throughout", "time", "timeprecision", "timeunit", "tran", "tranif0",
    "tranif1", "tri", "tri0", "tri1", "triand", "trior", "trireg", "type",
    "typedef", "union", "unique", "unique0", "unsigned", "until",
    "until_with", "untyped", "use", "uwire", "var", "vectored", "virtual",
    "void", "wait", "wait_order", "wand", "weak", "weak0", "weak1", "while",
    "wildcard", "wire", "with", "within", "wor", "xnor", "xor"};

/// Names that strict mode also keeps free: the compiler directives and the
/// predefined macros, which read badly (and confuse text tools) as signal
/// names.
static const char *const kStrictReserved[] = {
    "define", "undef", "undefineall", "ifdef", "ifndef", "elsif", "endif",
    "timescale", "celldefine", "endcelldefine", "default_nettype",
    "resetall", "line", "pragma", "begin_keywords", "end_keywords",
    "unconnected_drive", "nounconnected_drive", "__FILE__", "__LINE__"};

namespace {
struct ReservedSets {
  llvm::StringSet<> keywords;
  llvm::StringSet<> strict;
  ReservedSets() {
    for (const char *word : kKeywords)
      add(keywords, keywordLengths, word);
    for (const char *word : kStrictReserved)
      add(strict, strictLengths, word);
  }

  /// Whether a reserved word of the mode has the first character and the
  /// length of `name`: nearly every name is told apart by this alone, without
  /// hashing it.
  bool mayBeReserved(llvm::StringRef name, bool strictMode) const {
    if (name.empty() || name.size() >= maxLength)
      return false;
    int slot = getSlot(name.front());
    if (slot < 0)
      return false;
    uint32_t lengths = keywordLengths[slot];
    if (strictMode)
      lengths |= strictLengths[slot];
    return (lengths >> name.size()) & 1;
  }

private:
  /// Reserved words are shorter than this.
  static constexpr size_t maxLength = 32;
  /// Reserved words start with a lowercase letter or '_'.
  static constexpr int numSlots = 27;
  static int getSlot(char c) {
    if (c >= 'a' && c <= 'z')
      return c - 'a';
    return c == '_' ? 26 : -1;
  }
  static void add(llvm::StringSet<> &set, uint32_t *lengths, const char *word) {
    llvm::StringRef name(word);
    set.insert(name);
    int slot = getSlot(name.front());
    assert(slot >= 0 && name.size() < maxLength && "unexpected reserved word");
    lengths[slot] |= uint32_t(1) << name.size();
  }

  /// Per first character, bit n set when a reserved word has length n.
  uint32_t keywordLengths[numSlots] = {};
  uint32_t strictLengths[numSlots] = {};
};
} // namespace

static const ReservedSets &getReservedSets() {
  static const ReservedSets sets;
  return sets;
}

bool sv::isReservedKeyword(llvm::StringRef name) {
  return getReservedSets().keywords.contains(name);
}

static bool isLegalFirstChar(char c) { return llvm::isAlpha(c) || c == '_'; }

static bool isLegalChar(char c, bool strictMode) {
  return llvm::isAlnum(c) || c == '_' || (c == '$' && !strictMode);
}

/// Reserved in the given mode (keywords and, in strict mode, directives).
static bool isReserved(llvm::StringRef name, bool strictMode) {
  const auto &sets = getReservedSets();
  if (!sets.mayBeReserved(name, strictMode))
    return false;
  return sets.keywords.contains(name) ||
         (strictMode && sets.strict.contains(name));
}

bool sv::isNameValid(llvm::StringRef name, bool strictMode) {
  if (name.empty() || !isLegalFirstChar(name.front()))
    return false;
  for (char c : name)
    if (!isLegalChar(c, strictMode))
      return false;
  return !isReserved(name, strictMode);
}

/// Replaces illegal characters by '_' and makes the name start legally.
static std::string sanitizeName(llvm::StringRef name, bool strictMode) {
  // Unnamed values (temporaries made while preparing a module) get a
  // recognisable name rather than a bare underscore.
  if (name.empty())
    return "_GEN";
  std::string result;
  result.reserve(name.size() + 1);
  if (name.empty() || !isLegalFirstChar(name.front()))
    result.push_back('_');
  for (char c : name)
    result.push_back(isLegalChar(c, strictMode) ? c : '_');
  return result;
}

template <typename MapT>
static llvm::StringRef legalizeNameIn(llvm::StringRef name, MapT &takenNames,
                                      bool strictMode) {
  // Nearly every name is legal as given: only the others are copied.
  std::string sanitized;
  llvm::StringRef base = name;
  if (name.empty() || !isLegalFirstChar(name.front()) ||
      llvm::any_of(name, [&](char c) { return !isLegalChar(c, strictMode); }))
    base = sanitized = sanitizeName(name, strictMode);

  // One lookup finds the base name free, or its entry with the counter.
  auto [entry, inserted] = takenNames.try_emplace(base, 0);
  if (inserted && !isReserved(base, strictMode))
    return entry->getKey();

  // Append "_<n>" with the first n that gives a legal, free name. The
  // counter lives in the base name's entry so later collisions start where
  // this one stopped.
  uint64_t counter = entry->second;
  llvm::SmallString<64> candidate(base);
  candidate.push_back('_');
  size_t prefixSize = candidate.size();
  while (true) {
    candidate.resize(prefixSize);
    char digits[20];
    unsigned numDigits = 0;
    for (uint64_t value = counter++; numDigits == 0 || value; value /= 10)
      digits[numDigits++] = char('0' + value % 10);
    while (numDigits)
      candidate.push_back(digits[--numDigits]);
    // The base entry stays valid until the map grows, so the counter is
    // stored before the candidate goes in.
    entry->second = counter;
    auto [candidateEntry, isFree] = takenNames.try_emplace(candidate, 0);
    if (isFree && !isReserved(candidate, strictMode))
      return candidateEntry->getKey();
    // A reserved word left in the map is only ever refused again; the
    // insertion may have moved the base entry.
    if (isFree)
      entry = takenNames.find(base);
  }
}

llvm::StringRef sv::legalizeName(llvm::StringRef name,
                                 llvm::StringMap<uint64_t> &takenNames,
                                 bool strictMode) {
  return legalizeNameIn(name, takenNames, strictMode);
}

llvm::StringRef sv::legalizeName(
    llvm::StringRef name,
    llvm::StringMap<uint64_t, llvm::BumpPtrAllocator> &takenNames,
    bool strictMode) {
  return legalizeNameIn(name, takenNames, strictMode);
}

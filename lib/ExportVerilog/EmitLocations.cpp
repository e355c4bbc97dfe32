//===- EmitLocations.cpp - Location comments and output locations ---------===//
//
// Source-location comments at the end of emitted lines, and the tracking of
// where in the output each operation was printed ("verilogLocations").
//
//===----------------------------------------------------------------------===//

#include "ExportVerilogInternals.h"

#include "llvm/ADT/TypeSwitch.h"

#include <cstring>
#include <mutex>

using namespace mlir;
using namespace orvix;
using namespace orvix::ExportVerilog;
using namespace orvix::pretty;

//===----------------------------------------------------------------------===//
// Location comments
//===----------------------------------------------------------------------===//

/// The most decimal digits of an unsigned.
static constexpr size_t kMaxDigits = 10;

namespace {
/// The distinct leaf locations of one comment (fusions looked into), in the
/// order first seen. A statement names few locations: they are searched
/// linearly until there are many.
class LeafLocations {
public:
  void add(Location loc) {
    if (auto fused = dyn_cast<FusedLoc>(loc)) {
      runWithSufficientStack([&] {
        for (Location member : fused.getLocations())
          add(member);
      });
      return;
    }
    Attribute attr = loc;
    if (!index.empty()) {
      if (index.insert(attr).second)
        items.push_back(attr);
      return;
    }
    if (llvm::is_contained(items, attr))
      return;
    if (items.size() == kLinearLimit) {
      index.insert(items.begin(), items.end());
      index.insert(attr);
    }
    items.push_back(attr);
  }

  ArrayRef<Attribute> get() const { return items; }

private:
  static constexpr size_t kLinearLimit = 16;
  SmallVector<Attribute, kLinearLimit> items;
  llvm::DenseSet<Attribute> index;
};

/// Builds the text of a location comment into a character buffer. Texts
/// taken from the IR (file and location names) are noted when they are not
/// plain ASCII: only then does the finished comment need a scan for what a
/// line comment cannot hold.
class LocationTextBuilder {
public:
  explicit LocationTextBuilder(SmallVectorImpl<char> &out) : out(out) {}

  void text(StringRef str) { out.append(str.begin(), str.end()); }
  /// A short text of our own, without a call to memcpy.
  template <size_t N>
  void literal(const char (&str)[N]) {
    for (size_t i = 0; i + 1 < N; ++i)
      out.push_back(str[i]);
  }
  void irText(StringRef str) {
    if (!allPlain || !isPlainASCII(str))
      allPlain = false;
    text(str);
  }
  void character(char c) { out.push_back(c); }
  size_t size() const { return out.size(); }
  void truncate(size_t size) { out.resize(size); }

  /// Whether every text taken from the IR was plain ASCII.
  bool isAllPlain() const { return allPlain; }

  /// The parts of a file location, read once rather than at each
  /// comparison.
  struct FileLocation {
    StringAttr file;
    unsigned line, column;

    bool operator==(const FileLocation &other) const {
      return file == other.file && line == other.line &&
             column == other.column;
    }
  };

  /// The leaf locations `locs`, sorted and merged.
  void locationSet(ArrayRef<Attribute> locs);
  /// The file locations `locs`, which may repeat: sorted, repeats dropped,
  /// merged.
  void fileLocations(MutableArrayRef<FileLocation> locs);
  /// One location.
  void location(Location loc);

private:

  static bool isPlainByte(unsigned char u) {
    return u < 0x7f && (u >= 0x20 || u == '\t');
  }
  /// Whether `str` holds only printable ASCII and tabs; file names are
  /// checked eight bytes at a time.
  static bool isPlainASCII(StringRef str) {
    constexpr uint64_t ones = 0x0101010101010101ull;
    constexpr uint64_t highs = 0x8080808080808080ull;
    const char *p = str.data(), *end = p + str.size();
    for (; end - p >= 8; p += 8) {
      uint64_t word;
      std::memcpy(&word, p, sizeof(word));
      // A byte of 0x80 or more, then (all below 0x80) a byte of 0x7f.
      if ((word & highs) || ((word + ones) & highs))
        return false;
      // Some byte below 0x20: only tabs may be.
      if ((word - 0x20 * ones) & ~word & highs)
        for (const char *q = p; q != p + 8; ++q)
          if (!isPlainByte(*q))
            return false;
    }
    for (; p != end; ++p)
      if (!isPlainByte(*p))
        return false;
    return true;
  }

  void fileLocationSet(ArrayRef<FileLocation> locations);

  SmallVectorImpl<char> &out;
  bool allPlain = true;
};
} // namespace

/// Orders locations: file locations first (by file, line, column), then
/// named locations, then call sites. Returns true when `lhs` sorts first.
static std::optional<bool> compareLocations(Location lhs, Location rhs);

static std::optional<bool> compareLocsImpl(FileLineColLoc lhs,
                                           FileLineColLoc rhs) {
  // File names are uniqued: equal attributes need no string comparison.
  if (lhs.getFilename() != rhs.getFilename()) {
    int fileCmp = lhs.getFilename().getValue().compare(
        rhs.getFilename().getValue());
    if (fileCmp != 0)
      return fileCmp < 0;
  }
  if (lhs.getLine() != rhs.getLine())
    return lhs.getLine() < rhs.getLine();
  return lhs.getColumn() < rhs.getColumn();
}

static std::optional<bool> compareLocsImpl(NameLoc lhs, NameLoc rhs) {
  if (lhs.getName() == rhs.getName() ||
      lhs.getName().getValue() == rhs.getName().getValue())
    return compareLocations(lhs.getChildLoc(), rhs.getChildLoc());
  return lhs.getName().getValue() < rhs.getName().getValue();
}

static std::optional<bool> compareLocsImpl(CallSiteLoc lhs, CallSiteLoc rhs) {
  auto callee = compareLocations(lhs.getCallee(), rhs.getCallee());
  if (callee.has_value())
    return callee;
  return compareLocations(lhs.getCaller(), rhs.getCaller());
}

template <typename T>
static std::optional<bool> tryCompare(Location lhs, Location rhs) {
  auto l = dyn_cast<T>(lhs);
  auto r = dyn_cast<T>(rhs);
  if (l && r)
    return compareLocsImpl(l, r);
  if (l)
    return true;
  if (r)
    return false;
  return std::nullopt;
}

static std::optional<bool> compareLocations(Location lhs, Location rhs) {
  if (auto result = tryCompare<FileLineColLoc>(lhs, rhs))
    return result;
  if (auto result = tryCompare<NameLoc>(lhs, rhs))
    return result;
  if (auto result = tryCompare<CallSiteLoc>(lhs, rhs))
    return result;
  return std::nullopt;
}

void LocationTextBuilder::location(Location loc) {
  TypeSwitch<Location>(loc)
      .Case<FileLineColLoc>([&](FileLineColLoc file) {
        FileLocation only{file.getFilename(), file.getLine(), file.getColumn()};
        fileLocationSet(only);
      })
      .Case<NameLoc>([&](NameLoc name) {
        if (name.getName().getValue().empty()) {
          location(name.getChildLoc());
          return;
        }
        character('\'');
        irText(name.getName().getValue());
        literal("'(");
        location(name.getChildLoc());
        character(')');
      })
      .Case<CallSiteLoc>([&](CallSiteLoc callSite) {
        character('{');
        location(callSite.getCallee());
        literal(" <- ");
        location(callSite.getCaller());
        character('}');
      })
      .Case<FusedLoc>([&](FusedLoc fused) {
        LeafLocations members;
        members.add(fused);
        locationSet(members.get());
      })
      .Default([](Location) {});
}

/// Writes `value` in decimal at `p`, two digits at a time (lines and columns
/// are most of a comment); returns the end. Always stores kMaxDigits bytes,
/// so the caller leaves that much room.
static char *writeNumber(char *p, unsigned value) {
  static constexpr char pairs[] = "00010203040506070809"
                                  "10111213141516171819"
                                  "20212223242526272829"
                                  "30313233343536373839"
                                  "40414243444546474849"
                                  "50515253545556575859"
                                  "60616263646566676869"
                                  "70717273747576777879"
                                  "80818283848586878889"
                                  "90919293949596979899";
  // The digits end in the middle of the buffer: the fixed-size copy below
  // reads past them.
  char digits[2 * kMaxDigits];
  char *end = digits + kMaxDigits, *first = end;
  while (value >= 100) {
    unsigned pair = value % 100;
    value /= 100;
    *--first = pairs[2 * pair + 1];
    *--first = pairs[2 * pair];
  }
  if (value >= 10) {
    *--first = pairs[2 * value + 1];
    *--first = pairs[2 * value];
  } else {
    *--first = char('0' + value);
  }
  std::memcpy(p, first, kMaxDigits);
  return p + (end - first);
}

/// Prints sorted file locations, merging runs on the same file and line.
/// The text is written through a pointer into room made once for the
/// longest text the set can print: this runs for nearly every line.
void LocationTextBuilder::fileLocationSet(ArrayRef<FileLocation> locations) {
  // Per location: its file name, ", " or ",", ':' twice and two numbers;
  // a run adds ":{" and "}". kMaxDigits more for the last fixed-size copy.
  size_t bound = kMaxDigits;
  StringAttr sizedFile;
  size_t fileSize = 0;
  for (const FileLocation &loc : locations) {
    if (loc.file != sizedFile) {
      sizedFile = loc.file;
      fileSize = loc.file.getValue().size();
    }
    bound += fileSize + 2 * kMaxDigits + 8;
  }
  size_t start = out.size();
  out.resize_for_overwrite(start + bound);
  char *p = out.data() + start;

  StringAttr lastFile;
  for (size_t i = 0, e = locations.size(); i != e;) {
    if (i) {
      *p++ = ',';
      *p++ = ' ';
    }
    const FileLocation &first = locations[i];
    // Uniqued names: a different attribute is a different file name.
    if (first.file != lastFile) {
      StringRef name = first.file.getValue();
      if (!lastFile || name != lastFile.getValue()) {
        if (allPlain && !isPlainASCII(name))
          allPlain = false;
        std::memcpy(p, name.data(), name.size());
        p += name.size();
      }
      lastFile = first.file;
    }
    size_t end = i + 1;
    while (end != e && locations[end].file == first.file &&
           locations[end].line == first.line)
      ++end;

    if (end == i + 1) {
      if (first.line) {
        *p++ = ':';
        p = writeNumber(p, first.line);
        if (first.column) {
          *p++ = ':';
          p = writeNumber(p, first.column);
        }
      }
    } else {
      *p++ = ':';
      p = writeNumber(p, first.line);
      *p++ = ':';
      *p++ = '{';
      for (size_t j = i; j != end; ++j) {
        if (j != i)
          *p++ = ',';
        p = writeNumber(p, locations[j].column);
      }
      *p++ = '}';
    }
    i = end;
  }
  out.truncate(p - out.data());
}

/// Orders file locations by file name, line and column.
static bool fileLocationBefore(const LocationTextBuilder::FileLocation &lhs,
                               const LocationTextBuilder::FileLocation &rhs) {
  if (lhs.file != rhs.file) {
    int fileCmp = lhs.file.getValue().compare(rhs.file.getValue());
    if (fileCmp != 0)
      return fileCmp < 0;
  }
  if (lhs.line != rhs.line)
    return lhs.line < rhs.line;
  return lhs.column < rhs.column;
}

/// Sorts file locations. A line names a handful: those are sorted in
/// place by insertion. Locations that compare equal are the same attribute,
/// so the order of the sort does not show in the text.
static void
sortFileLocations(MutableArrayRef<LocationTextBuilder::FileLocation> locs) {
  if (locs.size() > 16) {
    std::sort(locs.begin(), locs.end(), fileLocationBefore);
    return;
  }
  for (size_t i = 1, e = locs.size(); i < e; ++i) {
    if (!fileLocationBefore(locs[i], locs[i - 1]))
      continue;
    LocationTextBuilder::FileLocation moved = locs[i];
    size_t j = i;
    do {
      locs[j] = locs[j - 1];
      --j;
    } while (j && fileLocationBefore(moved, locs[j - 1]));
    locs[j] = moved;
  }
}

void LocationTextBuilder::fileLocations(MutableArrayRef<FileLocation> locs) {
  sortFileLocations(locs);
  auto last = std::unique(locs.begin(), locs.end());
  fileLocationSet(locs.take_front(last - locs.begin()));
}

void LocationTextBuilder::locationSet(ArrayRef<Attribute> locs) {
  if (locs.empty())
    return;
  if (locs.size() == 1) {
    location(cast<LocationAttr>(locs.front()));
    return;
  }

  // The parts of file locations are read once, not at every comparison.
  SmallVector<FileLocation, 16> fileLocs;
  SmallVector<Location, 4> others;
  for (Attribute attr : locs) {
    if (auto file = dyn_cast<FileLineColLoc>(attr))
      fileLocs.push_back({file.getFilename(), file.getLine(), file.getColumn()});
    else
      others.push_back(cast<LocationAttr>(attr));
  }
  sortFileLocations(fileLocs);
  std::sort(others.begin(), others.end(), [](Location lhs, Location rhs) {
    return compareLocations(lhs, rhs).value_or(false);
  });

  bool printedAny = false;
  for (Location loc : others) {
    // A location that prints nothing takes its separator back with it.
    size_t mark = size();
    if (printedAny)
      literal(", ");
    size_t start = size();
    location(loc);
    if (size() == start) {
      truncate(mark);
      continue;
    }
    printedAny = true;
  }
  if (printedAny && !fileLocs.empty())
    literal(", ");
  fileLocationSet(fileLocs);
}

/// Appends the text that `print` builds in `style` to `out`; returns
/// whether every text taken from the IR was plain ASCII.
template <typename PrintFn>
static bool appendLocationText(SmallVectorImpl<char> &out,
                               LoweringOptions::LocationInfoStyle style,
                               PrintFn print) {
  if (style == LoweringOptions::LocationInfoStyle::NoLocation)
    return true;
  LocationTextBuilder builder(out);
  if (style != LoweringOptions::LocationInfoStyle::AtBracketed) {
    print(builder);
    return builder.isAllPlain();
  }
  // The brackets are taken back when nothing was printed between them.
  size_t start = out.size();
  builder.literal("@[");
  print(builder);
  if (out.size() == start + 2)
    out.resize(start);
  else
    builder.character(']');
  return builder.isAllPlain();
}

/// Appends the text of the leaf locations `locs` in `style` to `out`; returns
/// whether every text taken from the IR was plain ASCII.
static bool appendLocationSetInfo(SmallVectorImpl<char> &out,
                                  LoweringOptions::LocationInfoStyle style,
                                  ArrayRef<Attribute> locs) {
  return appendLocationText(out, style, [&](LocationTextBuilder &builder) {
    builder.locationSet(locs);
  });
}

/// The prefix of a trailing location comment.
static constexpr StringLiteral kCommentPrefix = "\t// ";

/// Pushes a trailing location comment: a never-breaking break and, unless
/// the comment is empty, one text. File names and location names may hold
/// anything, so the text is made safe for a line comment unless everything
/// taken from the IR was plain ASCII. With `keep`, the text is saved and
/// returned (it lives as long as the stream's saved texts), so that it can
/// be pushed again; else it may be printed at once and nothing is returned.
static StringRef pushLocationComment(EmitterTokenStream &ps,
                                     SmallVectorImpl<char> &comment,
                                     bool allPlain, bool keep) {
  ps << PP::noBreak;
  StringRef text(comment.data() + kCommentPrefix.size(),
                 comment.size() - kCommentPrefix.size());
  if (text.empty())
    return {};
  SmallString<128> escaped;
  StringRef finished(comment.data(), comment.size());
  if (!allPlain && !isSafeCommentText(text, CommentKind::Line)) {
    escaped = kCommentPrefix;
    llvm::raw_svector_ostream os(escaped);
    writeCommentText(os, text, CommentKind::Line);
    finished = escaped.str();
  }
  if (!keep) {
    ps << finished;
    return {};
  }
  StringRef saved = ps.getSaver().save(finished);
  ps << PPExtString(saved);
  return saved;
}

StringRef EmitterBase::emitLocationInfo(Location loc) {
  SmallString<128> comment(kCommentPrefix);
  bool allPlain = true;
  auto style = state.options.locationCommentStyle;
  if (style != LoweringOptions::LocationInfoStyle::NoLocation) {
    LeafLocations locations;
    locations.add(loc);
    allPlain = appendLocationSetInfo(comment, style, locations.get());
  }
  return pushLocationComment(ps, comment, allPlain, /*keep=*/true);
}

void EmitterBase::emitLocationComment(StringRef savedText) {
  ps << PP::noBreak;
  if (!savedText.empty())
    ps << PPExtString(savedText);
}

void EmitterBase::emitLocationInfoAndNewLine(
    const SmallPtrSetImpl<Operation *> &ops) {
  SmallString<128> comment(kCommentPrefix);
  bool allPlain = true;
  auto style = state.options.locationCommentStyle;
  if (style != LoweringOptions::LocationInfoStyle::NoLocation &&
      !ops.empty()) {
    // Most operations carry a plain file location: their parts are taken
    // directly, without gathering the set of leaf locations first.
    SmallVector<LocationTextBuilder::FileLocation, 16> fileLocs;
    bool onlyFileLocations = true;
    for (Operation *op : ops) {
      auto file = dyn_cast<FileLineColLoc>(op->getLoc());
      if (!file) {
        onlyFileLocations = false;
        break;
      }
      fileLocs.push_back({file.getFilename(), file.getLine(), file.getColumn()});
    }
    if (onlyFileLocations) {
      allPlain = appendLocationText(
          comment, style,
          [&](LocationTextBuilder &builder) { builder.fileLocations(fileLocs); });
    } else {
      LeafLocations locations;
      for (Operation *op : ops)
        locations.add(op->getLoc());
      allPlain = appendLocationSetInfo(comment, style, locations.get());
    }
  }
  pushLocationComment(ps, comment, allPlain, /*keep=*/false);
  setPendingNewline();
}

//===----------------------------------------------------------------------===//
// Output locations
//===----------------------------------------------------------------------===//

OpLocMap::LocationRange::Position OpLocMap::currentPosition() {
  assert(fStream && "location map without a stream");
  // getLine/getColumn first account for what is still in the buffer.
  return {fStream->getLine(), fStream->getColumn()};
}

void OpLocMap::addBeginLoc(Operation *op) {
  LocationRange range;
  range.begin = currentPosition();
  map[op].push_back(range);
}

void OpLocMap::addEndLoc(Operation *op) {
  auto it = map.find(op);
  if (it == map.end() || it->second.empty())
    return;
  it->second.back().end = currentPosition();
}

void OpLocMap::takeLocations(
    unsigned lineOffset, StringAttr fileName, MLIRContext *context,
    std::vector<std::pair<Operation *, Location>> &out) {
  if (map.empty())
    return;
  if (!verilogLineAttr) {
    verilogLineAttr = StringAttr::get(context, "verilogLocations");
    metadataAttr = StringAttr::get(context, "Range");
  }
  for (auto &[op, ranges] : map) {
    SmallVector<Location, 2> rangeLocs;
    for (const LocationRange &range : ranges) {
      Location begin = FileLineColLoc::get(fileName,
                                           range.begin.first + lineOffset,
                                           range.begin.second);
      Location end = FileLineColLoc::get(fileName, range.end.first + lineOffset,
                                         range.end.second);
      rangeLocs.push_back(FusedLoc::get(context, {begin, end}, metadataAttr));
    }
    out.emplace_back(op, FusedLoc::get(context, rangeLocs, verilogLineAttr));
  }
}

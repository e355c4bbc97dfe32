//===- EmitLocations.cpp - Location comments and output locations ---------===//
//
// Source-location comments at the end of emitted lines, and the tracking of
// where in the output each operation was printed ("verilogLocations").
//
//===----------------------------------------------------------------------===//

#include "ExportVerilogInternals.h"

#include "llvm/ADT/TypeSwitch.h"

#include <mutex>

using namespace mlir;
using namespace orvix;
using namespace orvix::ExportVerilog;
using namespace orvix::pretty;

//===----------------------------------------------------------------------===//
// Location comments
//===----------------------------------------------------------------------===//

/// Adds the leaf locations of `loc` to `locations`, looking into fusions.
static void collectAndUniqueLocations(Location loc,
                                      SmallPtrSetImpl<Attribute> &locations) {
  if (auto fused = dyn_cast<FusedLoc>(loc)) {
    runWithSufficientStack([&] {
      for (Location member : fused.getLocations())
        collectAndUniqueLocations(member, locations);
    });
    return;
  }
  locations.insert(loc);
}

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

static void sortLocationVector(SmallVectorImpl<Location> &locations) {
  std::sort(locations.begin(), locations.end(),
            [](Location lhs, Location rhs) {
              return compareLocations(lhs, rhs).value_or(false);
            });
}

// Location comments are built by appending to one character buffer: they
// are printed once per emitted line, and most of them are short runs of
// line and column numbers.

static void appendText(SmallVectorImpl<char> &out, StringRef text) {
  out.append(text.begin(), text.end());
}

static void appendNumber(SmallVectorImpl<char> &out, unsigned value) {
  char digits[10];
  char *end = digits + sizeof(digits), *first = end;
  do {
    *--first = char('0' + value % 10);
    value /= 10;
  } while (value);
  out.append(first, end);
}

static void emitLocationSetInfoImpl(SmallVectorImpl<char> &out,
                                    const SmallPtrSetImpl<Attribute> &locs);

/// The text of a single location.
static void emitLocationInfo(SmallVectorImpl<char> &out, Location loc) {
  TypeSwitch<Location>(loc)
      .Case<FileLineColLoc>([&](FileLineColLoc file) {
        appendText(out, file.getFilename().getValue());
        if (file.getLine()) {
          out.push_back(':');
          appendNumber(out, file.getLine());
          if (file.getColumn()) {
            out.push_back(':');
            appendNumber(out, file.getColumn());
          }
        }
      })
      .Case<NameLoc>([&](NameLoc name) {
        if (name.getName().getValue().empty()) {
          emitLocationInfo(out, name.getChildLoc());
          return;
        }
        out.push_back('\'');
        appendText(out, name.getName().getValue());
        appendText(out, "'(");
        emitLocationInfo(out, name.getChildLoc());
        out.push_back(')');
      })
      .Case<CallSiteLoc>([&](CallSiteLoc callSite) {
        out.push_back('{');
        emitLocationInfo(out, callSite.getCallee());
        appendText(out, " <- ");
        emitLocationInfo(out, callSite.getCaller());
        out.push_back('}');
      })
      .Case<FusedLoc>([&](FusedLoc fused) {
        SmallPtrSet<Attribute, 8> members;
        collectAndUniqueLocations(fused, members);
        emitLocationSetInfoImpl(out, members);
      })
      .Default([](Location) {});
}

/// Prints sorted file locations, merging runs on the same file and line.
static void printFileLineColSetInfo(SmallVectorImpl<char> &out,
                                    ArrayRef<FileLineColLoc> locations) {
  StringAttr lastFile;
  for (size_t i = 0, e = locations.size(); i != e;) {
    if (i)
      appendText(out, ", ");
    FileLineColLoc first = locations[i];
    // Uniqued names: a different attribute is a different file name.
    if (first.getFilename() != lastFile) {
      if (!lastFile || first.getFilename().getValue() != lastFile.getValue())
        appendText(out, first.getFilename().getValue());
      lastFile = first.getFilename();
    }
    size_t end = i + 1;
    while (end != e && locations[end].getFilename() == first.getFilename() &&
           locations[end].getLine() == first.getLine())
      ++end;

    if (end == i + 1) {
      if (first.getLine()) {
        out.push_back(':');
        appendNumber(out, first.getLine());
        if (first.getColumn()) {
          out.push_back(':');
          appendNumber(out, first.getColumn());
        }
      }
    } else {
      out.push_back(':');
      appendNumber(out, first.getLine());
      appendText(out, ":{");
      for (size_t j = i; j != end; ++j) {
        if (j != i)
          out.push_back(',');
        appendNumber(out, locations[j].getColumn());
      }
      out.push_back('}');
    }
    i = end;
  }
}

static void emitLocationSetInfoImpl(SmallVectorImpl<char> &out,
                                    const SmallPtrSetImpl<Attribute> &locs) {
  if (locs.empty())
    return;
  if (locs.size() == 1) {
    emitLocationInfo(out, cast<LocationAttr>(*locs.begin()));
    return;
  }

  SmallVector<FileLineColLoc, 8> fileLocs;
  SmallVector<Location, 8> others;
  for (Attribute attr : locs) {
    if (auto file = dyn_cast<FileLineColLoc>(attr))
      fileLocs.push_back(file);
    else
      others.push_back(cast<LocationAttr>(attr));
  }
  std::sort(fileLocs.begin(), fileLocs.end(),
            [](FileLineColLoc lhs, FileLineColLoc rhs) {
              return *compareLocsImpl(lhs, rhs);
            });
  sortLocationVector(others);

  bool printedAny = false;
  for (Location loc : others) {
    // A location that prints nothing takes its separator back with it.
    size_t mark = out.size();
    if (printedAny)
      appendText(out, ", ");
    size_t start = out.size();
    emitLocationInfo(out, loc);
    if (out.size() == start) {
      out.resize(mark);
      continue;
    }
    printedAny = true;
  }
  if (printedAny && !fileLocs.empty())
    appendText(out, ", ");
  printFileLineColSetInfo(out, fileLocs);
}

void LocationEmitter::emitLocationSetInfo(
    SmallVectorImpl<char> &out, LoweringOptions::LocationInfoStyle style,
    const SmallPtrSetImpl<Attribute> &locations) {
  if (style == LoweringOptions::LocationInfoStyle::NoLocation)
    return;
  if (style != LoweringOptions::LocationInfoStyle::AtBracketed) {
    emitLocationSetInfoImpl(out, locations);
    return;
  }
  // The brackets are taken back when nothing was printed between them.
  size_t start = out.size();
  appendText(out, "@[");
  emitLocationSetInfoImpl(out, locations);
  if (out.size() == start + 2)
    out.resize(start);
  else
    out.push_back(']');
}

LocationEmitter::LocationEmitter(LoweringOptions::LocationInfoStyle style,
                                 Location loc) {
  SmallPtrSet<Attribute, 8> locations;
  collectAndUniqueLocations(loc, locations);
  emitLocationSetInfo(output, style, locations);
}

LocationEmitter::LocationEmitter(LoweringOptions::LocationInfoStyle style,
                                 const SmallPtrSetImpl<Operation *> &ops) {
  if (style == LoweringOptions::LocationInfoStyle::NoLocation)
    return;
  SmallPtrSet<Attribute, 8> locations;
  for (Operation *op : ops)
    collectAndUniqueLocations(op->getLoc(), locations);
  emitLocationSetInfo(output, style, locations);
}

/// Pushes a trailing location comment. File names and location names may
/// hold anything, so the text is made safe for a line comment.
static void pushLocationComment(EmitterTokenStream &ps, StringRef text) {
  ps << PP::noBreak;
  if (text.empty())
    return;
  ps << "\t// ";
  printCommentText(ps, text, CommentKind::Line);
}

void EmitterBase::emitLocationInfo(Location loc) {
  LocationEmitter emitter(state.options.locationCommentStyle, loc);
  pushLocationComment(ps, emitter.strref());
}

void EmitterBase::emitLocationInfoAndNewLine(
    const SmallPtrSetImpl<Operation *> &ops) {
  LocationEmitter emitter(state.options.locationCommentStyle, ops);
  pushLocationComment(ps, emitter.strref());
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

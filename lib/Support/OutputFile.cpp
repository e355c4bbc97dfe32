//===- OutputFile.cpp - Output files replaced only on success -------------===//
//
// The temporary files are deliberately not registered for removal on signals:
// LLVM keeps that registry in a list searched on every removal, which makes a
// split export of many files quadratic. A temporary left by a killed process
// is hidden (a leading dot) and named as temporary, so no build takes it for
// an output.
//
//===----------------------------------------------------------------------===//

#include "orvix/Support/OutputFile.h"

#include "llvm/ADT/STLFunctionalExtras.h"
#include "llvm/ADT/SmallString.h"
#include "llvm/ADT/Twine.h"
#include "llvm/Support/FileSystem.h"
#include "llvm/Support/Error.h"
#include "llvm/Support/Path.h"

#include <algorithm>
#include <optional>
#include <vector>

using namespace orvix;
namespace fs = llvm::sys::fs;

/// Reads `file` in pieces of `buffer`'s size and calls `consume` on each,
/// until the end, a read error or `consume` returning false. Reading by
/// pieces rather than mapping the file keeps a large output from counting
/// again in the process's memory each time it is compared.
static bool readInPieces(fs::file_t file, llvm::MutableArrayRef<char> buffer,
                         llvm::function_ref<bool(llvm::StringRef)> consume) {
  while (true) {
    llvm::Expected<size_t> read = fs::readNativeFile(file, buffer);
    if (!read) {
      llvm::consumeError(read.takeError());
      return false;
    }
    if (*read == 0)
      return true;
    if (!consume(llvm::StringRef(buffer.data(), *read)))
      return false;
  }
}

/// Fills `buffer` from `file` at its current position; a short read is not
/// the end. False on a read error or when the file ends first.
static bool readExactly(fs::file_t file, llvm::MutableArrayRef<char> buffer) {
  size_t filled = 0;
  while (filled < buffer.size()) {
    llvm::Expected<size_t> read =
        fs::readNativeFile(file, buffer.drop_front(filled));
    if (!read) {
      llvm::consumeError(read.takeError());
      return false;
    }
    if (*read == 0)
      return false;
    filled += *read;
  }
  return true;
}

static constexpr size_t comparePieceSize = 1 << 16;

/// Whether the file at `path` holds exactly `contents`.
static bool fileHolds(llvm::StringRef path, llvm::StringRef contents) {
  uint64_t size;
  if (fs::file_size(path, size) || size != contents.size())
    return false;
  llvm::Expected<fs::file_t> file = fs::openNativeFileForRead(path);
  if (!file) {
    llvm::consumeError(file.takeError());
    return false;
  }
  std::vector<char> buffer(comparePieceSize);
  llvm::StringRef rest = contents;
  bool same = readInPieces(*file, buffer, [&](llvm::StringRef piece) {
    if (!rest.starts_with(piece))
      return false;
    rest = rest.drop_front(piece.size());
    return true;
  });
  fs::closeFile(*file);
  return same && rest.empty();
}

/// Whether the files at `a` and `b` hold the same bytes.
static bool filesHoldSameBytes(llvm::StringRef a, llvm::StringRef b) {
  uint64_t sizeA, sizeB;
  if (fs::file_size(a, sizeA) || fs::file_size(b, sizeB) || sizeA != sizeB)
    return false;
  llvm::Expected<fs::file_t> fileA = fs::openNativeFileForRead(a);
  if (!fileA) {
    llvm::consumeError(fileA.takeError());
    return false;
  }
  llvm::Expected<fs::file_t> fileB = fs::openNativeFileForRead(b);
  if (!fileB) {
    llvm::consumeError(fileB.takeError());
    fs::closeFile(*fileA);
    return false;
  }
  std::vector<char> bufferA(comparePieceSize), bufferB(comparePieceSize);
  uint64_t compared = 0;
  bool same = readInPieces(*fileA, bufferA, [&](llvm::StringRef pieceA) {
    // Exactly as many bytes of `b`.
    llvm::MutableArrayRef<char> pieceB =
        llvm::MutableArrayRef<char>(bufferB).take_front(pieceA.size());
    if (!readExactly(*fileB, pieceB))
      return false;
    compared += pieceA.size();
    return pieceA == llvm::StringRef(pieceB.data(), pieceB.size());
  });
  fs::closeFile(*fileA);
  fs::closeFile(*fileB);
  return same && compared == sizeA;
}

namespace {
/// The stream handed out by a staged file. It keeps the file stream's error
/// to itself: code that clears errors of the file streams it is given (the
/// exporter does, to report them) cannot hide a failed write from `close`.
class StagedStream : public llvm::raw_ostream {
public:
  /// Writes to `fd`. With `existing` (an open file of `existingSize` bytes,
  /// which the stream closes), the text is compared with it as it comes, and
  /// written only from the first difference on, after the part of the
  /// existing file that matched: an export that changes nothing writes
  /// nothing, and nothing is read back.
  StagedStream(int fd, std::optional<fs::file_t> existing = std::nullopt,
               uint64_t existingSize = 0)
      : file(fd, /*shouldClose=*/true), existing(existing),
        existingSize(existingSize) {
    file.SetUnbuffered();
    if (existing)
      compareBuffer.resize(comparePieceSize);
  }
  ~StagedStream() override { (void)close(); }
  /// Flushes and closes the file; the first error, if any.
  std::error_code close() {
    flush();
    if (closed)
      return {};
    closed = true;
    if (existing) {
      if (matched == existingSize) {
        same = true;
        stopComparing();
      } else {
        // The text is the start of the existing file.
        differs();
      }
    }
    file.close();
    std::error_code ec = copyError ? copyError : file.error();
    file.clear_error();
    return ec;
  }

  /// After `close`: whether the text equals the existing file's, when the
  /// stream compared them. When it does, the file written is empty.
  std::optional<bool> getSameAsExisting() const { return same; }

private:
  void write_impl(const char *ptr, size_t size) override {
    position += size;
    if (existing) {
      if (matchesExisting(llvm::StringRef(ptr, size))) {
        matched += size;
        return;
      }
      differs();
    }
    file.write(ptr, size);
  }
  uint64_t current_pos() const override { return position; }

  /// Whether `text` is what the existing file holds next.
  bool matchesExisting(llvm::StringRef text) {
    if (existingSize - matched < text.size())
      return false;
    while (!text.empty()) {
      size_t piece = std::min(text.size(), compareBuffer.size());
      if (!readExactly(
              *existing,
              llvm::MutableArrayRef<char>(compareBuffer).take_front(piece)))
        return false;
      if (text.take_front(piece) !=
          llvm::StringRef(compareBuffer.data(), piece))
        return false;
      text = text.drop_front(piece);
    }
    return true;
  }
  /// Ends the comparison at a difference: the part of the existing file
  /// that matched is written first.
  void differs() {
    same = false;
    std::vector<char> &buffer = compareBuffer;
    for (uint64_t offset = 0; offset < matched;) {
      size_t piece = std::min<uint64_t>(buffer.size(), matched - offset);
      llvm::Expected<size_t> read = fs::readNativeFileSlice(
          *existing, llvm::MutableArrayRef<char>(buffer).take_front(piece),
          offset);
      if (!read || *read == 0) {
        // The existing file changed under the export: the staged text
        // would not be the export's.
        copyError = read ? std::make_error_code(std::errc::io_error)
                         : llvm::errorToErrorCode(read.takeError());
        break;
      }
      file.write(buffer.data(), *read);
      offset += *read;
    }
    stopComparing();
  }
  void stopComparing() {
    if (existing)
      fs::closeFile(*existing);
    existing.reset();
    std::vector<char>().swap(compareBuffer);
  }

  llvm::raw_fd_ostream file;
  bool closed = false;
  std::optional<fs::file_t> existing;
  uint64_t existingSize;
  /// How much of the text matched the existing file and is not written.
  uint64_t matched = 0;
  uint64_t position = 0;
  std::vector<char> compareBuffer;
  std::optional<bool> same;
  std::error_code copyError;
};
} // namespace

static std::string describe(llvm::StringRef what, llvm::StringRef path,
                            std::error_code error) {
  return (what + " '" + path + "': " + error.message()).str();
}

StagedOutputFile::StagedOutputFile(StagedOutputFile &&other)
    : target(std::move(other.target)), temporary(std::move(other.temporary)),
      stream(std::move(other.stream)), unchanged(other.unchanged),
      sameAsTarget(other.sameAsTarget) {
  other.temporary.clear();
}

StagedOutputFile &StagedOutputFile::operator=(StagedOutputFile &&other) {
  if (this != &other) {
    discard();
    target = std::move(other.target);
    temporary = std::move(other.temporary);
    stream = std::move(other.stream);
    unchanged = other.unchanged;
    sameAsTarget = other.sameAsTarget;
    other.temporary.clear();
  }
  return *this;
}

StagedOutputFile::~StagedOutputFile() { discard(); }

bool StagedOutputFile::open(llvm::StringRef path, std::string &error) {
  return open(path, error, /*compareWithTarget=*/true);
}

bool StagedOutputFile::open(llvm::StringRef path, std::string &error,
                            bool compareWithTarget) {
  discard();
  target = path.str();
  unchanged = false;
  sameAsTarget.reset();

  int fd;
  fs::file_status status;
  bool exists = !fs::status(path, status);
  if (exists && !fs::is_regular_file(status) &&
      status.type() != fs::file_type::directory_file) {
    // A device or a pipe (/dev/null, a named pipe) is a stream, not a file
    // to replace: write to it directly.
    if (std::error_code ec = fs::openFileForWrite(path, fd)) {
      error = describe("cannot open output file", path, ec);
      return false;
    }
    stream = std::make_unique<StagedStream>(fd);
    return true;
  }

  llvm::SmallString<128> model = llvm::sys::path::parent_path(path);
  llvm::sys::path::append(model, "." + llvm::sys::path::filename(path) +
                                     ".tmp-%%%%%%%%");
  llvm::SmallString<128> created;
  if (std::error_code ec = fs::createUniqueFile(model, fd, created)) {
    error = describe("cannot open output file", path, ec);
    return false;
  }
  temporary = std::string(created);
  // A replaced file keeps its permissions.
  if (exists)
    (void)fs::setPermissions(temporary, status.permissions());
  // The text is compared with the target's while it is written, unless
  // the target cannot be read (then it is replaced).
  std::optional<fs::file_t> existing;
  if (compareWithTarget && exists && fs::is_regular_file(status)) {
    llvm::Expected<fs::file_t> opened = fs::openNativeFileForRead(path);
    if (opened)
      existing = *opened;
    else
      llvm::consumeError(opened.takeError());
  }
  stream = std::make_unique<StagedStream>(fd, existing, status.getSize());
  return true;
}

bool StagedOutputFile::close(std::string &error) {
  if (!stream)
    return true;
  auto &staged = static_cast<StagedStream &>(*stream);
  std::error_code ec = staged.close();
  if (!temporary.empty())
    sameAsTarget = staged.getSameAsExisting();
  stream.reset();
  if (ec) {
    error = describe("cannot write", target, ec);
    discard();
    return false;
  }
  return true;
}

bool StagedOutputFile::stage(llvm::StringRef path, llvm::StringRef contents,
                             std::string &error) {
  if (fileHolds(path, contents)) {
    discard();
    target = path.str();
    unchanged = true;
    return true;
  }
  // Known to differ already: nothing to compare while writing.
  if (!open(path, error, /*compareWithTarget=*/false))
    return false;
  *stream << contents;
  if (!close(error))
    return false;
  // Known to differ: commit need not compare again.
  unchanged = false;
  sameAsTarget = false;
  return true;
}

bool StagedOutputFile::commit(std::string &error) {
  if (stream && !close(error))
    return false;
  if (unchanged || temporary.empty())
    return true;

  // Same bytes as the target: keep the target and its timestamp.
  if (sameAsTarget ? *sameAsTarget : filesHoldSameBytes(temporary, target)) {
    discard();
    return true;
  }

  if (std::error_code ec = fs::rename(temporary, target)) {
    error = describe("cannot replace", target, ec);
    discard();
    return false;
  }
  temporary.clear();
  return true;
}

void StagedOutputFile::discard() {
  stream.reset();
  if (!temporary.empty()) {
    (void)fs::remove(temporary);
    temporary.clear();
  }
}

std::string orvix::takeStreamError(llvm::raw_fd_ostream &os) {
  os.flush();
  if (!os.has_error())
    return {};
  std::string reason = os.error().message();
  os.clear_error();
  return reason;
}

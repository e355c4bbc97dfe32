//===- OutputFile.h - Output files replaced only on success -----*- C++ -*-===//
//
// An output file whose target is replaced in one step: the text goes to a
// hidden temporary file in the target's directory, and only `commit` moves it
// over the target. Until then, and forever when the file is discarded, the
// target keeps its previous contents; a reader never sees half-written text.
// Every write is checked, so an I/O error (a full disk, say) becomes an error
// message naming the file instead of a fatal error in a stream destructor.
//
//===----------------------------------------------------------------------===//

#ifndef ORVIX_SUPPORT_OUTPUTFILE_H
#define ORVIX_SUPPORT_OUTPUTFILE_H

#include "llvm/ADT/StringRef.h"
#include "llvm/Support/raw_ostream.h"

#include <memory>
#include <optional>
#include <string>

namespace orvix {

class StagedOutputFile {
public:
  StagedOutputFile() = default;
  StagedOutputFile(StagedOutputFile &&other);
  StagedOutputFile &operator=(StagedOutputFile &&other);
  StagedOutputFile(const StagedOutputFile &) = delete;
  StagedOutputFile &operator=(const StagedOutputFile &) = delete;
  /// Removes the temporary file unless it was committed.
  ~StagedOutputFile();

  /// Creates the temporary file next to `path` and opens `os()` on it. The
  /// target's directory must exist. False, with `error` set, on failure.
  bool open(llvm::StringRef path, std::string &error);

  /// The stream into the temporary file (after a successful `open`).
  llvm::raw_ostream &os() { return *stream; }

  /// Flushes and closes the temporary file. False, with `error` naming the
  /// file and the reason, when any write failed.
  bool close(std::string &error);

  /// Stages `contents` for `path`: when the target already holds exactly
  /// these bytes nothing is written, and `commit` leaves the target (and its
  /// timestamp) alone; otherwise open, write and close in one step.
  bool stage(llvm::StringRef path, llvm::StringRef contents,
             std::string &error);

  /// Moves the closed temporary file over the target, unless the target
  /// already holds the same bytes (then the temporary is removed and the
  /// target keeps its timestamp). False, with `error` set, on failure.
  bool commit(std::string &error);

  /// Removes the temporary file; the target stays as it was.
  void discard();

  llvm::StringRef getTarget() const { return target; }

private:
  bool open(llvm::StringRef path, std::string &error, bool compareWithTarget);

  std::string target;
  std::string temporary;
  std::unique_ptr<llvm::raw_ostream> stream;
  /// The target is known to hold the staged text already.
  bool unchanged = false;
  /// Whether the staged text equals the target's, once known: the stream
  /// compares what it writes with the target as it goes.
  std::optional<bool> sameAsTarget;
};

/// Flushes `os` and, when a write failed, returns the reason and clears the
/// error (an unchecked stream error is fatal when the stream is destroyed).
/// Empty when every write succeeded.
std::string takeStreamError(llvm::raw_fd_ostream &os);

} // namespace orvix

#endif // ORVIX_SUPPORT_OUTPUTFILE_H

//===- OutputFileTest.cpp - Staged output files ---------------------------===//

#include "orvix/Support/OutputFile.h"

#include "llvm/ADT/SmallString.h"
#include "llvm/Support/FileSystem.h"
#include "llvm/Support/MemoryBuffer.h"
#include "llvm/Support/Path.h"
#include "gtest/gtest.h"

#include <string>

using namespace orvix;
namespace fs = llvm::sys::fs;

namespace {
class OutputFileTest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_FALSE(fs::createUniqueDirectory("orvix-output-file", dir));
  }
  void TearDown() override { fs::remove_directories(dir); }

  std::string path(llvm::StringRef name) {
    llvm::SmallString<128> p(dir);
    llvm::sys::path::append(p, name);
    return std::string(p);
  }
  static void write(llvm::StringRef file, llvm::StringRef text) {
    std::error_code ec;
    llvm::raw_fd_ostream os(file, ec);
    ASSERT_FALSE(ec);
    os << text;
  }
  static std::string read(llvm::StringRef file) {
    auto buffer = llvm::MemoryBuffer::getFile(file);
    return buffer ? (*buffer)->getBuffer().str() : "<missing>";
  }
  /// Modification time of `file`, set to a fixed old value by `age`.
  static void age(llvm::StringRef file) {
    int fd;
    ASSERT_FALSE(fs::openFileForWrite(file, fd, fs::CD_OpenExisting));
    ASSERT_FALSE(fs::setLastAccessAndModificationTime(
        fd, llvm::sys::TimePoint<>(std::chrono::seconds(1000000))));
    fs::closeFile(fd);
  }
  static bool keptOldTime(llvm::StringRef file) {
    fs::file_status status;
    EXPECT_FALSE(fs::status(file, status));
    return status.getLastModificationTime() ==
           llvm::sys::TimePoint<>(std::chrono::seconds(1000000));
  }

  llvm::SmallString<128> dir;
};

/// Old and new texts of one target; large texts span several of the pieces
/// in which files are compared, and differ at their edges.
struct Case {
  const char *name;
  std::string before, after;
};

std::vector<Case> cases() {
  std::string big(200000, 'x');
  for (size_t i = 0; i < big.size(); i += 61)
    big[i] = '\n';
  auto changedAt = [&](size_t at) {
    std::string text = big;
    text[at] = '#';
    return text;
  };
  return {
      {"same small", "module m;\n", "module m;\n"},
      {"same large", big, big},
      {"same empty", "", ""},
      {"first byte", big, changedAt(0)},
      {"last byte", big, changedAt(big.size() - 1)},
      {"piece edge", big, changedAt(65536)},
      {"after piece edge", big, changedAt(65537)},
      {"shorter", big, big.substr(1)},
      {"prefix", big, big.substr(0, big.size() - 1)},
      {"longer", "a", "ab"},
      {"extended", big, big + "x"},
  };
}

// Both ways of writing an output, through the stream (which compares what it
// writes with the target) and staged from memory (stage compares the text),
// replace the target exactly when the bytes differ, and keep its timestamp
// otherwise. The stream is also written in pieces that do not line up with
// those it compares in.
TEST_F(OutputFileTest, ReplacesOnlyWhatChanged) {
  enum class Way { Stream, StreamInPieces, Staged };
  for (const Case &c : cases()) {
    for (Way way : {Way::Stream, Way::StreamInPieces, Way::Staged}) {
      const char *wayName[] = {" (stream)", " (stream in pieces)", " (staged)"};
      SCOPED_TRACE(std::string(c.name) + wayName[static_cast<int>(way)]);
      std::string target = path("out.sv");
      write(target, c.before);
      age(target);
      StagedOutputFile file;
      std::string error;
      if (way == Way::Staged) {
        ASSERT_TRUE(file.stage(target, c.after, error)) << error;
      } else {
        ASSERT_TRUE(file.open(target, error)) << error;
        if (way == Way::Stream) {
          file.os() << c.after;
        } else {
          llvm::StringRef rest = c.after;
          for (size_t piece = 1; !rest.empty(); piece = piece * 3 + 1) {
            file.os() << rest.take_front(piece);
            file.os().flush();
            rest = rest.drop_front(piece);
          }
        }
        ASSERT_TRUE(file.close(error)) << error;
      }
      ASSERT_TRUE(file.commit(error)) << error;
      EXPECT_EQ(read(target), c.after);
      EXPECT_EQ(keptOldTime(target), c.before == c.after);
      // No temporary is left beside the target.
      std::error_code ec;
      size_t entries = 0;
      for (fs::directory_iterator it(dir, ec), end; it != end && !ec;
           it.increment(ec))
        ++entries;
      EXPECT_EQ(entries, 1u);
    }
  }
}
// The part of the target that matched is copied into the staged file only
// at the first difference. A target cut short meanwhile cannot give that
// part back: the staged text would be wrong, so closing reports an error and
// the target is left as the other writer left it.
TEST_F(OutputFileTest, TargetCutShortWhileStagedIsAnError) {
  std::string big(200000, 'x');
  std::string target = path("out.sv");
  write(target, big);
  StagedOutputFile file;
  std::string error;
  ASSERT_TRUE(file.open(target, error)) << error;
  file.os() << big.substr(0, 150000);
  file.os().flush();
  write(target, "cut");
  file.os() << "#";
  EXPECT_FALSE(file.close(error));
  EXPECT_NE(error.find("out.sv"), std::string::npos) << error;
  EXPECT_EQ(read(target), "cut");
}
} // namespace

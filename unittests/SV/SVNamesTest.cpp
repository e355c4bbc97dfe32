//===- SVNamesTest.cpp - Legal SystemVerilog identifiers ------------------===//
#include "orvix/Dialect/SV/SVNames.h"

#include "gtest/gtest.h"

#include <string>

using namespace orvix::sv;

namespace {

TEST(SVNamesTest, ValidityOfNames) {
  struct Case {
    const char *name;
    bool relaxed, strict;
  } cases[] = {
      {"a", true, true},
      {"_private", true, true},
      {"__x", true, true},
      {"data_1", true, true},
      {"a$b", true, false},
      {"", false, false},
      {"1abc", false, false},
      {"$root", false, false},
      {"a-b", false, false},
      {"a.b", false, false},
      {"\\escaped ", false, false},
      // Keywords of every generation of the language.
      {"module", false, false},
      {"wire", false, false},
      {"always_ff", false, false},
      {"unique0", false, false},
      {"s_until_with", false, false},
      {"interconnect", false, false},
      {"nettype", false, false},
      // Keywords are case sensitive.
      {"Module", true, true},
      // The shortest and the longest reserved words, and words that share
      // a first letter and a length with them.
      {"do", false, false},
      {"dp", true, true},
      {"pulsestyle_ondetect", false, false},
      {"pulsestyle_ondetecx", true, true},
      {"xor", false, false},
      {"xorr", true, true},
      // Compiler directives are reserved only in strict mode.
      {"define", true, false},
      {"timescale", true, false},
      {"__FILE__", true, false},
      {"__LINE__", true, false},
      {"__FILEX_", true, true},
      {"nounconnected_drive", true, false},
  };
  for (const auto &c : cases) {
    EXPECT_EQ(isNameValid(c.name, false), c.relaxed) << c.name;
    EXPECT_EQ(isNameValid(c.name, true), c.strict) << c.name;
  }
}

TEST(SVNamesTest, LegalFreeNameIsReturnedAndRecorded) {
  llvm::StringMap<uint64_t> taken;
  EXPECT_EQ(legalizeName("counter", taken), "counter");
  EXPECT_TRUE(taken.count("counter"));
  // Asking again hands out a different name.
  EXPECT_EQ(legalizeName("counter", taken), "counter_0");
  EXPECT_EQ(legalizeName("counter", taken), "counter_1");
  EXPECT_EQ(taken.size(), 3u);
}

TEST(SVNamesTest, IllegalNamesAreRewritten) {
  struct Case {
    const char *name, *expected;
  } cases[] = {
      {"a-b.c", "a_b_c"}, {"1st", "_1st"},  {"$x", "_$x"},
      {"", "_GEN"},          {"sp ace", "sp_ace"}, {"module", "module_0"},
      {"reg", "reg_0"},
  };
  for (const auto &c : cases) {
    llvm::StringMap<uint64_t> taken;
    std::string result = legalizeName(c.name, taken).str();
    EXPECT_EQ(result, c.expected) << c.name;
    EXPECT_TRUE(isNameValid(result)) << result;
  }
}

TEST(SVNamesTest, CountersSkipTakenAndReservedNames) {
  llvm::StringMap<uint64_t> taken;
  taken.insert({"x", 0});
  taken.insert({"x_0", 0});
  taken.insert({"x_1", 0});
  EXPECT_EQ(legalizeName("x", taken), "x_2");
  // The counter continues where the last collision stopped.
  EXPECT_EQ(legalizeName("x", taken), "x_3");
  // Sanitizing happens before the collision check: "x!" is "x_".
  EXPECT_EQ(legalizeName("x!", taken), "x_");
  EXPECT_EQ(legalizeName("x?", taken), "x__0");

  // A rewritten name that is itself taken also gets a suffix.
  llvm::StringMap<uint64_t> taken2;
  EXPECT_EQ(legalizeName("a.b", taken2), "a_b");
  EXPECT_EQ(legalizeName("a-b", taken2), "a_b_0");
}

TEST(SVNamesTest, StrictModeRewritesDollarsAndDirectives) {
  llvm::StringMap<uint64_t> taken;
  EXPECT_EQ(legalizeName("a$b", taken, /*strictMode=*/false), "a$b");
  EXPECT_EQ(legalizeName("a$b", taken, /*strictMode=*/true), "a_b");
  EXPECT_EQ(legalizeName("define", taken, /*strictMode=*/false), "define");
  llvm::StringMap<uint64_t> strictTaken;
  std::string name = legalizeName("define", strictTaken, true).str();
  EXPECT_NE(name, "define");
  EXPECT_TRUE(isNameValid(name, true)) << name;
}

TEST(SVNamesTest, BumpAllocatedTableHandsOutTheSameNames) {
  // Sequences mixing free, taken, illegal and reserved names, in both modes.
  const char *names[] = {"a",   "a",     "",    "",      "_GEN", "_GEN_0",
                         "reg", "reg_0", "reg", "1x",    "_1x",  "a$b",
                         "a_b", "define", "__FILE__", "x-y", "x_y", ""};
  for (bool strict : {false, true}) {
    llvm::StringMap<uint64_t> mallocTable;
    llvm::StringMap<uint64_t, llvm::BumpPtrAllocator> bumpTable;
    for (const char *name : names) {
      std::string expected = legalizeName(name, mallocTable, strict).str();
      EXPECT_EQ(legalizeName(name, bumpTable, strict), expected)
          << name << (strict ? " (strict)" : "");
    }
    EXPECT_EQ(bumpTable.size(), mallocTable.size());
  }
}

TEST(SVNamesTest, ManyCollisionsStayUnique) {
  llvm::StringMap<uint64_t> taken;
  for (int i = 0; i < 50; ++i)
    legalizeName(i % 2 ? "begin" : "n", taken);
  EXPECT_EQ(taken.size(), 50u + 1u); // plus the entry counting "begin"
  for (auto &entry : taken) {
    if (entry.getKey() != "begin") {
      EXPECT_TRUE(isNameValid(entry.getKey())) << entry.getKey().str();
    }
  }
}

} // namespace

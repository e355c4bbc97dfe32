//===- SymCacheTest.cpp - Tests of the symbol cache and path helper -------===//
#include "orvix/Support/SymCache.h"
#include "orvix/Support/Utils.h"

#include "mlir/IR/Builders.h"
#include "mlir/IR/BuiltinOps.h"
#include "mlir/IR/MLIRContext.h"
#include "llvm/ADT/SmallString.h"
#include "gtest/gtest.h"

using namespace mlir;
using namespace orvix;

TEST(PathTest, AppendsRelativeAndReplacesAbsolute) {
  llvm::SmallString<64> buf("out/dir");
  appendPossiblyAbsolutePath(buf, "a/b.sv");
  EXPECT_EQ(buf.str(), "out/dir/a/b.sv");
  // An absolute path replaces the whole buffer, including what the first call appended.
  appendPossiblyAbsolutePath(buf, "/abs/c.sv");
  EXPECT_EQ(buf.str(), "/abs/c.sv");
}

TEST(VersionTest, CommentNamesTheVersion) {
  std::string comment = getOrvixVersionComment();
  EXPECT_NE(comment.find(getOrvixVersion().str()), std::string::npos);
  // Searching backwards from position 0 can match only at the very start, so this is a prefix
  // test.
  EXPECT_EQ(comment.rfind("//", 0), 0u);
}

TEST(SymCacheTest, FindsNestedSymbolsOnly) {
  MLIRContext ctx;
  OpBuilder b(&ctx);
  // Nothing owns this module, so the test erases it at the end. That also destroys `inner`, after
  // which the cached pointer must not be used.
  auto top = ModuleOp::create(b.getUnknownLoc());
  b.setInsertionPointToEnd(top.getBody());
  auto inner = ModuleOp::create(b, b.getUnknownLoc(), StringRef("inner"));
  SymbolCache cache;
  // Registers the symbols inside `top`; an unknown name yields null.
  cache.addDefinitions(top);
  EXPECT_EQ(cache.getDefinition(b.getStringAttr("inner")), inner.getOperation());
  EXPECT_EQ(cache.getDefinition(b.getStringAttr("missing")), nullptr);
  top->erase();
}

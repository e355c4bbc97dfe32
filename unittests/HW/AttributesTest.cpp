//===- AttributesTest.cpp - Output files, inner symbols, enum fields ------===//
#include "orvix/Dialect/HW/HWAttributes.h"
#include "orvix/Dialect/HW/HWDialect.h"

#include "mlir/IR/Builders.h"
#include "mlir/IR/Diagnostics.h"
#include "mlir/IR/MLIRContext.h"
#include "gtest/gtest.h"

using namespace mlir;
using namespace orvix::hw;

namespace {
TEST(OutputFileAttrTest, NamesDirectoriesAndFlags) {
  MLIRContext ctx;
  // MLIR requires the dialect that owns an attribute to be loaded before one is created in the
  // context.
  ctx.loadDialect<HWDialect>();
  // A trailing slash is what marks a directory, and it survives normalization. For
  // "out/./sub/../a.sv" the "." drops out and "sub/.." cancels, leaving "out/a.sv" with directory
  // "out/". A bare file name has an empty directory.
  struct Case {
    const char *given, *stored, *directory;
    bool isDirectory;
  } cases[] = {
      {"a.sv", "a.sv", "", false},
      {"out/./sub/../a.sv", "out/a.sv", "out/", false},
      {"out/", "out/", "out/", true},
      {"out/sub/../", "out/", "out/", true},
      {"/abs/b.sv", "/abs/b.sv", "/abs/", false},
  };
  for (auto &c : cases) {
    auto attr = OutputFileAttr::getFromFilename(&ctx, c.given);
    EXPECT_EQ(attr.getFilename().getValue(), c.stored) << c.given;
    EXPECT_EQ(attr.isDirectory(), c.isDirectory) << c.given;
    EXPECT_EQ(attr.getDirectory(), c.directory) << c.given;
    EXPECT_FALSE(attr.getExcludeFromFilelist());
    EXPECT_FALSE(attr.getIncludeReplicatedOps());
  }
  // The two trailing arguments are exclude-from-filelist and include-replicated-ops, in that
  // order; both default to false, as the loop checks.
  auto flagged = OutputFileAttr::getFromFilename(&ctx, "x.sv", true, false);
  EXPECT_TRUE(flagged.getExcludeFromFilelist());
  EXPECT_FALSE(flagged.getIncludeReplicatedOps());
  // The flags are part of the attribute's identity, so the same name with different flags compares
  // unequal.
  EXPECT_NE(flagged, OutputFileAttr::getFromFilename(&ctx, "x.sv"));

  // The missing trailing slash is added, so the result counts as a directory.
  EXPECT_EQ(OutputFileAttr::getAsDirectory(&ctx, "gen").getFilename().getValue(),
            "gen/");
  EXPECT_EQ(OutputFileAttr::getFromDirectoryAndFilename(&ctx, "gen", "m.sv")
                .getFilename()
                .getValue(),
            "gen/m.sv");
  // An absolute file name wins over the directory, which is then ignored.
  EXPECT_EQ(OutputFileAttr::getFromDirectoryAndFilename(&ctx, "gen", "/t/m.sv")
                .getFilename()
                .getValue(),
            "/t/m.sv");
}

TEST(InnerSymAttrTest, SymbolsPerField) {
  MLIRContext ctx;
  ctx.loadDialect<HWDialect>();
  Builder b(&ctx);
  auto prop = [&](StringRef name, uint64_t field) {
    return InnerSymPropertiesAttr::get(&ctx, b.getStringAttr(name), field,
                                       b.getStringAttr("public"));
  };
  // Field 0 stands for the whole value, and getSymName looks up that field only.
  auto sym = InnerSymAttr::get(&ctx, {prop("whole", 0), prop("bit2", 2)});
  EXPECT_EQ(sym.getSymName().getValue(), "whole");
  EXPECT_EQ(sym.getSymIfExists(2).getValue(), "bit2");
  // A field without a symbol yields a null attribute, not an error.
  EXPECT_FALSE(sym.getSymIfExists(1));
  EXPECT_EQ(sym.size(), 2u);
  // Attributes are immutable, so erase returns a new one. The "bit2" entry remains in it, yet
  // getSymName is null because nothing names field 0 any more.
  auto rest = sym.erase(0);
  EXPECT_FALSE(rest.getSymName());
  EXPECT_EQ(rest.getProps().size(), 1u);
  EXPECT_TRUE(InnerSymAttr::get(&ctx).empty());
  // Building from a bare string puts the name on field 0.
  EXPECT_EQ(InnerSymAttr::get(b.getStringAttr("s")).getSymName().getValue(),
            "s");

  auto ref = InnerRefAttr::get(b.getStringAttr("Mod"), b.getStringAttr("x"));
  EXPECT_EQ(ref.getModule().getValue(), "Mod");
  EXPECT_EQ(ref.getName().getValue(), "x");
}

TEST(EnumFieldAttrTest, OnlyMembersOfTheEnum) {
  MLIRContext ctx;
  ctx.loadDialect<HWDialect>();
  Builder b(&ctx);
  auto enumType =
      EnumType::get(&ctx, b.getArrayAttr({b.getStringAttr("A"),
                                          b.getStringAttr("B")}));
  auto loc = b.getUnknownLoc();
  // The location is where a failed lookup reports its error.
  auto field = EnumFieldAttr::get(loc, b.getStringAttr("B"), enumType);
  ASSERT_TRUE(field);
  EXPECT_EQ(field.getField().getValue(), "B");
  EXPECT_EQ(field.getType().getValue(), enumType);

  // A field through an alias keeps the alias as its type.
  auto alias = TypeAliasType::get(
      SymbolRefAttr::get(b.getStringAttr("S"),
                         {FlatSymbolRefAttr::get(b.getStringAttr("e"))}),
      enumType);
  EXPECT_EQ(EnumFieldAttr::get(loc, b.getStringAttr("A"), alias)
                .getType()
                .getValue(),
            alias);

  // Declared before the handler, which captures it by reference, so it outlives the handler.
  std::string message;
  // Returning success marks the diagnostic as handled, which keeps the expected error from
  // reaching the default handler.
  ScopedDiagnosticHandler handler(&ctx, [&](Diagnostic &diag) {
    message = diag.str();
    return success();
  });
  // A name outside the enum gives a null attribute as well as the diagnostic, so callers must
  // check the result.
  EXPECT_FALSE(EnumFieldAttr::get(loc, b.getStringAttr("C"), enumType));
  EXPECT_NE(message.find("'C' is not a member"), std::string::npos) << message;
}
} // namespace

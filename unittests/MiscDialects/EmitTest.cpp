//===- EmitTest.cpp - Tests of emit builders and accessors ----------------===//
#include "orvix/Dialect/Emit/EmitOps.h"

#include "mlir/IR/BuiltinOps.h"
#include "mlir/IR/MLIRContext.h"
#include "mlir/IR/Verifier.h"
#include "mlir/Parser/Parser.h"
#include "gtest/gtest.h"

using namespace mlir;
using namespace orvix::emit;

namespace {

// Exercises the emit dialect from two directions: one test creates a fragment, files and a file
// list through the op builders and reads them back with the accessors, the other parses such ops
// from text and resolves the symbols between them. In both, the ops sit directly in the body of a
// ModuleOp, which is the symbol table that references are looked up in. The dialect has to be
// loaded into the context before an op is built or parsed.
TEST(EmitTest, BuildersFillTheBodyAndVerify) {
  MLIRContext context;
  context.loadDialect<EmitDialect>();
  OpBuilder builder(&context);
  Location loc = builder.getUnknownLoc();
  OwningOpRef<ModuleOp> module = ModuleOp::create(loc);
  builder.setInsertionPointToEnd(module->getBody());

  // The callback uses the outer builder, yet its ops land in the new op's block: the insertion
  // point moves inside for the callback and returns to the module afterwards. The body sizes
  // checked at the end depend on this.
  auto fragment = FragmentOp::create(builder, loc, "Defs", [&] {
    VerbatimOp::create(builder, loc, "`define W 8");
  });
  auto named = FileOp::create(builder, loc, "a.sv",
                              builder.getStringAttr("a"), [&] {
                                VerbatimOp::create(builder, loc, "// one");
                                RefOp::create(
                                    builder, loc,
                                    FlatSymbolRefAttr::get(fragment));
                              });
  // Without a body builder the file still gets its (empty) block.
  auto anonymous = FileOp::create(builder, loc, "b.sv");
  auto list = FileListOp::create(
      builder, loc, "files.f",
      builder.getArrayAttr({FlatSymbolRefAttr::get(named)}), StringAttr());

  ASSERT_TRUE(succeeded(verify(*module)));

  EXPECT_EQ(named.getFileName(), "a.sv");
  EXPECT_EQ(named.getSymName(), std::optional<StringRef>("a"));
  // Fatal on a mismatch, because front() and back() below need a non-empty block, and exactly two
  // ops make them the text and the reference.
  ASSERT_EQ(named.getBodyBlock()->getOperations().size(), 2u);
  auto verbatim = cast<VerbatimOp>(named.getBodyBlock()->front());
  EXPECT_EQ(verbatim.getText(), "// one");
  auto ref = cast<RefOp>(named.getBodyBlock()->back());
  // MLIR uniques attributes within a context, so equal names are the same attribute and this
  // compares identity, not characters.
  EXPECT_EQ(ref.getTarget().getRootReference(), fragment.getSymNameAttr());

  EXPECT_TRUE(anonymous.getBodyBlock()->empty());
  EXPECT_FALSE(anonymous.getSymName().has_value());
  // A file without a name is not a symbol for the symbol table.
  EXPECT_EQ(SymbolTable::lookupSymbolIn(*module, "b.sv"), nullptr);

  EXPECT_EQ(list.getFileName(), "files.f");
  ASSERT_EQ(list.getFiles().size(), 1u);
  EXPECT_EQ(cast<FlatSymbolRefAttr>(list.getFiles()[0]).getValue(), "a");
  EXPECT_EQ(fragment.getBodyBlock()->getOperations().size(), 1u);
}

TEST(EmitTest, SymbolsResolveThroughTheTopModule) {
  MLIRContext context;
  context.loadDialect<EmitDialect>();
  OwningOpRef<ModuleOp> module = parseSourceString<ModuleOp>(R"mlir(
    emit.file "a.sv" sym @a {
    }
    emit.file "b.sv" sym @b {
      emit.ref @a
    }
    emit.file_list "files.f", [@b, @a]
  )mlir",
                                                             &context);
  ASSERT_TRUE(module);
  SymbolTable table(*module);
  auto fileA = table.lookup<FileOp>("a");
  auto fileB = table.lookup<FileOp>("b");
  ASSERT_TRUE(fileA && fileB);
  auto ref = cast<RefOp>(fileB.getBodyBlock()->front());
  // The lookup climbs from the reference to the closest enclosing symbol table. It finds @a only
  // because emit.file is not a symbol table itself, which makes the module the closest one.
  EXPECT_EQ(SymbolTable::lookupNearestSymbolFrom(ref, ref.getTarget()),
            fileA.getOperation());

  // The order of a file list is kept.
  auto list = *module->getOps<FileListOp>().begin();
  // The list names @b before @a, the reverse of the declarations, so walking the module instead of
  // the list would give "a.sv" first and fail.
  SmallVector<StringRef> names;
  for (auto file : list.getFiles().getAsRange<FlatSymbolRefAttr>())
    names.push_back(table.lookup<FileOp>(file.getValue()).getFileName());
  EXPECT_EQ(names, (SmallVector<StringRef>{"b.sv", "a.sv"}));
}

} // namespace

//===- StatementsTest.cpp - Statements in procedural code -----------------===//
//
// Procedural blocks do not print yet, so their bodies are printed here
// directly through the module-body entry point: declarations of variables,
// their initializers, and blocking, non-blocking and force assignments.
//
//===----------------------------------------------------------------------===//

#include "ExportVerilogInternals.h"

#include "orvix/Dialect/Comb/CombDialect.h"
#include "orvix/Dialect/HW/HWDialect.h"
#include "orvix/Dialect/SV/SVDialect.h"

#include "mlir/IR/Diagnostics.h"
#include "mlir/IR/MLIRContext.h"
#include "mlir/IR/OwningOpRef.h"
#include "mlir/Parser/Parser.h"
#include "gtest/gtest.h"

using namespace mlir;
using namespace orvix;
using namespace orvix::ExportVerilog;

namespace {
class StatementsTest : public ::testing::Test {
protected:
  StatementsTest() {
    ctx.loadDialect<hw::HWDialect, comb::CombDialect, sv::SVDialect>();
  }

  /// Prints the body of the first operation named `blockOwner` in the design
  /// `text` as a statement block; `errors` collects the diagnostics.
  std::string printBody(StringRef text, StringRef blockOwner,
                        const LoweringOptions &options = {}) {
    errors.clear();
    ScopedDiagnosticHandler handler(&ctx, [&](Diagnostic &diag) {
      errors.push_back(diag.str());
      return success();
    });
    OwningOpRef<ModuleOp> top = parseSourceString<ModuleOp>(text, &ctx);
    if (!top)
      return "<parse error>";
    Operation *owner = nullptr;
    top->walk([&](Operation *op) {
      if (!owner && op->getName().getStringRef() == blockOwner)
        owner = op;
    });
    if (!owner)
      return "<no " + blockOwner.str() + ">";

    std::string text2;
    llvm::raw_string_ostream raw(text2);
    llvm::formatted_raw_ostream os(raw);
    SharedEmitterState shared(*top, options, GlobalNameTable());
    hw::HWSymbolCache symbolCache;
    symbolCache.freeze();
    llvm::DenseMap<StringAttr, Operation *> fileMapping;
    OpLocMap locations(os);
    VerilogEmitterState state(*top, shared, options, symbolCache,
                              shared.nameTable, fileMapping, os,
                              StringAttr::get(&ctx, "out.sv"), locations);
    {
      ModuleEmitter emitter(state);
      if (isa<sv::FuncOp>(owner))
        emitter.moduleBeingEmitted = owner;
      else
        emitter.moduleBeingEmitted = owner->getParentOfType<hw::HWModuleOp>();
      // Every line, the first included, starts with a break and indentation.
      state.newlinePending = true;
      emitModuleBody(emitter, owner->getRegion(0).front());
    }
    os.flush();
    hadError = state.hadEmitError;
    return text2;
  }

  MLIRContext ctx;
  std::vector<std::string> errors;
  bool hadError = false;
};

LoweringOptions noLocations() {
  LoweringOptions options;
  options.locationCommentStyle = LoweringOptions::NoLocation;
  return options;
}
} // namespace

// Variables of procedural code are automatic; their single blocking
// assignment becomes the initializer when nothing can change what it reads.
static const char *kProceduralDesign = R"mlir(
hw.module @P(in %a : i8, in %b : i8) {
  %w = sv.wire : !hw.inout<i8>
  %q = sv.reg : !hw.inout<i8>
  %r = sv.read_inout %w : !hw.inout<i8>
  sv.alwayscomb {
    %c1 = hw.constant 1 : i8
    %fromConst = sv.logic : !hw.inout<i8>
    %fromPort = sv.logic : !hw.inout<i8>
    %fromWire = sv.logic : !hw.inout<i8>
    %fromFolded = sv.logic : !hw.inout<i8>
    %twice = sv.logic : !hw.inout<i8>
    %fromTwice = sv.logic : !hw.inout<i8>
    %readFirst = sv.logic : !hw.inout<i8>
    %s = sv.logic : !hw.inout<!hw.struct<x: i1>>
    %sa = sv.logic : !hw.inout<!hw.array<2x!hw.struct<x: i1>>>
    sv.bpassign %fromConst, %c1 : i8
    sv.bpassign %fromPort, %a : i8
    %x = comb.xor %r, %b : i8
    sv.bpassign %fromWire, %x : i8
    %rc = sv.read_inout %fromConst : !hw.inout<i8>
    %y = comb.and %rc, %a : i8
    sv.bpassign %fromFolded, %y : i8
    sv.bpassign %twice, %a : i8
    sv.bpassign %twice, %b : i8
    %rt = sv.read_inout %twice : !hw.inout<i8>
    %z = comb.or %rt, %a : i8
    sv.bpassign %fromTwice, %z : i8
    %rf = sv.read_inout %readFirst : !hw.inout<i8>
    sv.bpassign %readFirst, %a : i8
    sv.passign %q, %rf : i8
  }
}
)mlir";

TEST_F(StatementsTest, ProceduralDeclarationsAndInitializers) {
  std::string text =
      printBody(kProceduralDesign, "sv.alwayscomb", noLocations());
  EXPECT_TRUE(errors.empty()) << errors.front();
  // Columns: "automatic logic" and the 30 characters of the struct array.
  const char *expected =
      "\n"
      "  automatic logic [7:0]                          fromConst = 8'h1;\n"
      "  automatic logic [7:0]                          fromPort = a;\n"
      "  automatic logic [7:0]                          fromWire = w ^ b;\n"
      "  automatic logic [7:0]                          fromFolded = "
      "fromConst & a;\n"
      "  automatic logic [7:0]                          twice;\n"
      "  automatic logic [7:0]                          fromTwice;\n"
      "  automatic logic [7:0]                          readFirst;\n"
      "  automatic       struct packed {logic x; }      s;\n"
      // Arrays of structs count as struct types.
      "  automatic       struct packed {logic x; }[1:0] sa;\n";
  EXPECT_EQ(text.substr(0, std::string(expected).size()), expected) << text;
  // The refused initializers stay assignments, in order.
  size_t first = text.find("  twice = a;\n");
  size_t second = text.find("  twice = b;\n");
  size_t third = text.find("  fromTwice = twice | a;\n");
  size_t fourth = text.find("  readFirst = a;\n");
  size_t fifth = text.find("  q <= readFirst;\n");
  EXPECT_TRUE(first < second && second < third && third < fourth &&
              fifth != std::string::npos && fourth < fifth)
      << text;
  // Folded assignments are not printed again.
  EXPECT_EQ(text.find("\n  fromConst ="), std::string::npos) << text;
  EXPECT_EQ(text.find("\n  fromPort ="), std::string::npos) << text;
}

TEST_F(StatementsTest, BareProceduralDeclarations) {
  LoweringOptions options = noLocations();
  options.keepDeclarationsBare = true;
  std::string text = printBody(kProceduralDesign, "sv.alwayscomb", options);
  // No declaration carries an initializer.
  llvm::SmallVector<StringRef> lines;
  StringRef(text).split(lines, '\n');
  for (StringRef line : lines) {
    if (line.ltrim().starts_with("automatic")) {
      EXPECT_FALSE(line.contains('=')) << line.str();
    }
  }
  EXPECT_NE(text.find("  automatic logic [7:0]                          "
                      "fromConst;\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("  fromConst = 8'h1;\n"), std::string::npos) << text;
}

// Statement kinds that cannot print attributes report them and print
// without; blocking assignments print them above.
TEST_F(StatementsTest, ForceReleaseAndAttributes) {
  std::string text = printBody(R"mlir(
hw.module @F(in %a : i8) {
  %w = sv.reg : !hw.inout<i8>
  sv.initial {
    sv.force %w, %a {sv.attributes = [#sv.attribute<"keep">]} : i8
    sv.release %w {sv.attributes = [#sv.attribute<"keep">]} : !hw.inout<i8>
    sv.bpassign %w, %a {sv.attributes = [#sv.attribute<"note", emitAsComment>]} : i8
  }
}
)mlir",
                               "sv.initial", noLocations());
  EXPECT_EQ(text, "\n  force w = a;\n  release w;\n  /* note */\n  w = a;\n");
  ASSERT_EQ(errors.size(), 2u);
  for (const std::string &error : errors)
    EXPECT_EQ(error, "SV attributes emission is unimplemented for the op");
  EXPECT_TRUE(hadError);
}

// Inside a function, variables are not automatic.
TEST_F(StatementsTest, FunctionVariables) {
  std::string text = printBody(R"mlir(
sv.func @f(in %a : i8, out b : i8) {
  %t = sv.logic : !hw.inout<i8>
  %s = sv.logic : !hw.inout<!hw.struct<x: i1>>
  sv.bpassign %t, %a : i8
  %r = sv.read_inout %t : !hw.inout<i8>
  sv.return %r : i8
}
)mlir",
                               "sv.func", noLocations());
  EXPECT_NE(text.find("\n  logic [7:0]                     t = a;\n"
                      "  struct packed {logic x; }       s;\n"),
            std::string::npos)
      << text;
  EXPECT_EQ(text.find("automatic"), std::string::npos) << text;
}

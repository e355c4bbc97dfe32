//===- EntryPointsTest.cpp - The library's export functions and passes ----===//
//
// The export functions and passes as a library user calls them: on a context
// that has loaded only the dialects of the design (preparation creates sv
// operations all the same), with threading on and off, into one stream and
// into a directory, and through a pass manager the test builds itself.
//
//===----------------------------------------------------------------------===//

#include "orvix/Dialect/Comb/CombDialect.h"
#include "orvix/Dialect/Emit/EmitDialect.h"
#include "orvix/Dialect/HW/HWDialect.h"
#include "orvix/Dialect/Seq/SeqDialect.h"
#include "orvix/Dialect/SV/SVDialect.h"
#include "orvix/ExportVerilog/ExportVerilog.h"
#include "orvix/Support/LoweringOptions.h"

#include "mlir/IR/Diagnostics.h"
#include "mlir/IR/MLIRContext.h"
#include "mlir/IR/OwningOpRef.h"
#include "mlir/Parser/Parser.h"
#include "mlir/Pass/PassManager.h"
#include "llvm/Support/FileSystem.h"
#include "llvm/Support/MemoryBuffer.h"
#include "llvm/Support/Path.h"
#include "gtest/gtest.h"

#include <string>
#include <vector>

using namespace mlir;
using namespace orvix;

namespace {

/// Only hw and comb: preparation spills the extract of the sum into an sv
/// wire, and splits nothing else.
constexpr const char *plainDesign = R"mlir(
hw.module @Plain(in %a : i8, in %b : i8, in %c : i8, out o : i4, out s : i8) {
  %sum = comb.add %a, %b, %c : i8
  %x = comb.extract %sum from 2 : (i8) -> i4
  hw.output %x, %sum : i4, i8
}
hw.module @User(in %a : i8, out o : i4) {
  %o, %s = hw.instance "p" @Plain(a: %a : i8, b: %a : i8, c: %a : i8) -> (o : i4, s : i8)
  hw.output %o : i4
}
)mlir";

constexpr const char *plainText = R"sv(module Plain(
  input  [7:0] a,
               b,
               c,
  output [3:0] o,
  output [7:0] s
);

  wire [7:0] _GEN = a + b + c;
  assign o = _GEN[5:2];
  assign s = _GEN;
endmodule

module User(
  input  [7:0] a,
  output [3:0] o
);

  Plain p (
    .a (a),
    .b (a),
    .c (a),
    .o (o),
    .s (/* unused */)
  );
endmodule

)sv";

/// A design that already holds sv operations, and a variadic operator in a
/// function, which is prepared like a module.
constexpr const char *svDesign = R"mlir(
sv.func @f(in %a : i8, in %x : i8, out r : i8 {sv.func.explicitly_returned}) {
  %s = comb.and %x, %x : i8
  %t = comb.add %s, %x, %a : i8
  sv.return %t : i8
}
hw.module @Reg(in %clk : i1, in %d : i8, out q : i8) {
  %r = sv.reg : !hw.inout<i8>
  sv.always posedge %clk {
    sv.passign %r, %d : i8
  }
  %v = sv.read_inout %r : !hw.inout<i8>
  hw.output %v : i8
}
)mlir";

constexpr const char *svText = R"sv(function automatic logic [7:0] f(
  input [7:0] a,
              x
);

  f = (x & x) + x + a;
endfunction
module Reg(
  input        clk,
  input  [7:0] d,
  output [7:0] q
);

  reg [7:0] r;
  always @(posedge clk)
    r <= d;
  assign q = r;
endmodule

)sv";

/// Name legalization reports the external module's name and goes on.
constexpr const char *badNameDesign = R"mlir(
hw.module.extern @Keyword() attributes {verilogName = "module"}
hw.module @Top() {
  hw.instance "k" @Keyword() -> ()
  hw.output
}
)mlir";

/// One module referenced by two emit files: a file-assignment error.
constexpr const char *twoFilesDesign = R"mlir(
hw.module @Shared() {
  hw.output
}
emit.file "a.sv" {
  emit.ref @Shared
}
emit.file "b.sv" {
  emit.ref @Shared
}
)mlir";

std::string readFile(const llvm::Twine &path) {
  auto buffer = llvm::MemoryBuffer::getFile(path);
  return buffer ? (*buffer)->getBuffer().str() : "<cannot read " + path.str() + ">";
}

/// The fixture's parameter: whether the context runs threads.
class EntryPointsTest : public ::testing::TestWithParam<bool> {
protected:
  EntryPointsTest()
      : context(GetParam() ? MLIRContext::Threading::ENABLED
                           : MLIRContext::Threading::DISABLED) {
    // Only what the designs are written in; never sv up front.
    context.loadDialect<hw::HWDialect, comb::CombDialect>();
    context.allowUnregisteredDialects(false);
    handler = context.getDiagEngine().registerHandler([&](Diagnostic &diag) {
      if (diag.getSeverity() == DiagnosticSeverity::Error) {
        errors.push_back(diag.str());
        auto loc = dyn_cast<FileLineColLoc>(diag.getLocation());
        errorLines.push_back(loc ? loc.getLine() : 0);
      }
      return success();
    });
    llvm::SmallString<128> path;
    EXPECT_FALSE(
        llvm::sys::fs::createUniqueDirectory("orvix-entry-points", path));
    directory = std::string(path);
  }
  ~EntryPointsTest() override {
    context.getDiagEngine().eraseHandler(handler);
    llvm::sys::fs::remove_directories(directory);
  }

  /// Parses `text` with the location comments and the version comment off,
  /// so that the text compares exactly.
  OwningOpRef<ModuleOp> parse(StringRef text, bool loadSV = false) {
    if (loadSV)
      context.loadDialect<sv::SVDialect>();
    if (text.contains("emit."))
      context.loadDialect<emit::EmitDialect>();
    if (text.contains("seq."))
      context.loadDialect<seq::SeqDialect>();
    OwningOpRef<ModuleOp> module = parseSourceString<ModuleOp>(text, &context);
    EXPECT_TRUE(module) << "parse failed";
    if (module) {
      LoweringOptions options(
          "locationCommentStyle=none,omitVersionComment",
          [](llvm::Twine message) { ADD_FAILURE() << message.str(); });
      options.setAsAttribute(*module);
    }
    return module;
  }

  std::string path(StringRef name) const {
    llvm::SmallString<128> full(directory);
    llvm::sys::path::append(full, name);
    return std::string(full);
  }

  /// Runs `exportOne` (single stream into the given stream, or split into
  /// `directory`) on each design that reports exactly one error, and expects
  /// the export to fail with that one error.
  void expectReportedErrorsFail(
      llvm::function_ref<LogicalResult(ModuleOp, bool split, raw_ostream &)>
          exportOne) {
    for (const char *design : {badNameDesign, twoFilesDesign}) {
      for (bool split : {false, true}) {
        errors.clear();
        OwningOpRef<ModuleOp> module = parse(design);
        ASSERT_TRUE(module);
        std::string text;
        llvm::raw_string_ostream os(text);
        EXPECT_TRUE(failed(exportOne(*module, split, os)))
            << design << (split ? " split" : "");
        EXPECT_EQ(errors.size(), 1u) << design;
      }
    }
  }

  MLIRContext context;
  DiagnosticEngine::HandlerID handler;
  std::vector<std::string> errors;
  std::vector<unsigned> errorLines;
  std::string directory;
};

TEST_P(EntryPointsTest, SingleStreamWithoutSVDialect) {
  OwningOpRef<ModuleOp> module = parse(plainDesign);
  ASSERT_TRUE(module);
  ASSERT_FALSE(context.getLoadedDialect<sv::SVDialect>());
  std::string text;
  llvm::raw_string_ostream os(text);
  EXPECT_TRUE(succeeded(exportVerilog(*module, os)));
  EXPECT_EQ(text, plainText);
  EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_P(EntryPointsTest, SingleStreamWithSVOperations) {
  OwningOpRef<ModuleOp> module = parse(svDesign, /*loadSV=*/true);
  ASSERT_TRUE(module);
  std::string text;
  llvm::raw_string_ostream os(text);
  EXPECT_TRUE(succeeded(exportVerilog(*module, os)));
  EXPECT_EQ(text, svText);
  EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_P(EntryPointsTest, SplitWithoutSVDialect) {
  OwningOpRef<ModuleOp> module = parse(plainDesign);
  ASSERT_TRUE(module);
  EXPECT_TRUE(succeeded(exportSplitVerilog(*module, directory)));
  EXPECT_TRUE(errors.empty()) << errors.front();
  EXPECT_EQ(readFile(path("filelist.f")), "Plain.sv\nUser.sv\n");
  // Each file holds its module as the single stream prints it.
  StringRef whole(plainText);
  size_t user = whole.find("module User(");
  EXPECT_EQ(readFile(path("Plain.sv")), whole.take_front(user).str());
  EXPECT_EQ(readFile(path("User.sv")), whole.drop_front(user).str());
}

TEST_P(EntryPointsTest, SplitWithSVOperations) {
  OwningOpRef<ModuleOp> module = parse(svDesign, /*loadSV=*/true);
  ASSERT_TRUE(module);
  EXPECT_TRUE(succeeded(exportSplitVerilog(*module, directory)));
  EXPECT_TRUE(errors.empty()) << errors.front();
  EXPECT_EQ(readFile(path("filelist.f")), "Reg.sv\n");
  EXPECT_EQ(readFile(path("Reg.sv")), svText);
}

TEST_P(EntryPointsTest, ReportedErrorsFailTheFunctions) {
  expectReportedErrorsFail([&](ModuleOp module, bool split, raw_ostream &os) {
    return split ? exportSplitVerilog(module, directory)
                 : exportVerilog(module, os);
  });
  EXPECT_EQ(errors.front(), "modules can be emitted to a single file");
}

TEST_P(EntryPointsTest, EveryPreparationErrorInModuleOrder) {
  // Every module fails preparation; each must report, in module order,
  // whatever the threads do.
  constexpr unsigned numModules = 64;
  std::string design;
  for (unsigned i = 0; i != numModules; ++i)
    design += "hw.module @M" + std::to_string(i) +
              "(in %clk : !seq.clock, in %d : i8, out q : i8) {\n"
              "  %q = seq.compreg %d, %clk : i8\n"
              "  hw.output %q : i8\n"
              "}\n";
  for (bool split : {false, true}) {
    errors.clear();
    errorLines.clear();
    OwningOpRef<ModuleOp> module = parse(design);
    ASSERT_TRUE(module);
    std::string text;
    llvm::raw_string_ostream os(text);
    LogicalResult result = split ? exportSplitVerilog(*module, directory)
                                 : exportVerilog(*module, os);
    EXPECT_TRUE(failed(result));
    EXPECT_TRUE(text.empty()) << text;
    ASSERT_EQ(errors.size(), numModules) << (split ? "split" : "stream");
    EXPECT_TRUE(llvm::is_sorted(errorLines));
    EXPECT_EQ(errors.front(),
              "dialect \"seq\" not supported for direct Verilog emission");
  }
}

/// An unbuffered stream, as files and callbacks hand out, that counts the
/// writes reaching it.
class CountingStream : public llvm::raw_ostream {
public:
  explicit CountingStream(std::string &text) : text(text) { SetUnbuffered(); }
  ~CountingStream() override { flush(); }
  size_t writes = 0;

private:
  void write_impl(const char *ptr, size_t size) override {
    ++writes;
    text.append(ptr, size);
  }
  uint64_t current_pos() const override { return text.size(); }
  std::string &text;
};

TEST_P(EntryPointsTest, SingleStreamWritesInLargePieces) {
  // Hundreds of small modules: a write per module would be a system call
  // per module on a file.
  std::string design;
  for (int i = 0; i < 400; ++i)
    design += "hw.module @M" + std::to_string(i) +
              "(in %a : i8, in %b : i8, out o : i8) {\n"
              "  %s = comb.add %a, %b : i8\n"
              "  hw.output %s : i8\n}\n";
  OwningOpRef<ModuleOp> module = parse(design);
  ASSERT_TRUE(module);
  std::string expected;
  {
    llvm::raw_string_ostream os(expected);
    ASSERT_TRUE(succeeded(exportVerilog(*module, os)));
  }
  std::string text;
  CountingStream os(text);
  ASSERT_TRUE(succeeded(exportVerilog(*module, os)));
  EXPECT_EQ(text, expected);
  EXPECT_GT(expected.size(), size_t(40000));
  EXPECT_LE(os.writes, expected.size() / 8192 + 2);
}

/// Runs `pass` alone in a pass manager built here.
LogicalResult runPass(ModuleOp module, std::unique_ptr<Pass> pass) {
  PassManager pm(module.getContext());
  pm.addPass(std::move(pass));
  return pm.run(module);
}

TEST_P(EntryPointsTest, PassIntoOwnedStream) {
  OwningOpRef<ModuleOp> module = parse(plainDesign);
  ASSERT_TRUE(module);
  std::string text;
  {
    auto pass = createExportVerilogPass(
        std::make_unique<llvm::raw_string_ostream>(text));
    EXPECT_TRUE(succeeded(runPass(*module, std::move(pass))));
  }
  EXPECT_EQ(text, plainText);
}

TEST_P(EntryPointsTest, PassIntoBorrowedStream) {
  OwningOpRef<ModuleOp> module = parse(svDesign, /*loadSV=*/true);
  ASSERT_TRUE(module);
  std::string text;
  llvm::raw_string_ostream os(text);
  EXPECT_TRUE(succeeded(runPass(*module, createExportVerilogPass(os))));
  EXPECT_EQ(text, svText);
}

TEST_P(EntryPointsTest, PassIntoStandardOutput) {
  OwningOpRef<ModuleOp> module = parse(plainDesign);
  ASSERT_TRUE(module);
  llvm::outs().flush();
  ::testing::internal::CaptureStdout();
  LogicalResult result = runPass(*module, createExportVerilogPass());
  llvm::outs().flush();
  std::string text = ::testing::internal::GetCapturedStdout();
  EXPECT_TRUE(succeeded(result));
  EXPECT_EQ(text, plainText);
}

TEST_P(EntryPointsTest, SplitPass) {
  OwningOpRef<ModuleOp> module = parse(svDesign, /*loadSV=*/true);
  ASSERT_TRUE(module);
  EXPECT_TRUE(
      succeeded(runPass(*module, createExportSplitVerilogPass(directory))));
  EXPECT_EQ(readFile(path("filelist.f")), "Reg.sv\n");
  EXPECT_EQ(readFile(path("Reg.sv")), svText);
}

TEST_P(EntryPointsTest, ReportedErrorsFailThePasses) {
  expectReportedErrorsFail([&](ModuleOp module, bool split, raw_ostream &os) {
    return runPass(module, split ? createExportSplitVerilogPass(directory)
                                 : createExportVerilogPass(os));
  });
}

INSTANTIATE_TEST_SUITE_P(Threading, EntryPointsTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool> &info) {
                           return info.param ? "On" : "Off";
                         });

} // namespace

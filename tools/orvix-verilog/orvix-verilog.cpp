//===- orvix-verilog.cpp - Export MLIR designs as SystemVerilog -----------===//
//
// Reads a .mlir file of hardware dialects and writes SystemVerilog, either to
// one stream (standard output or -o FILE) or, with --split-dir, to a directory
// of files with a file list.
//
//===----------------------------------------------------------------------===//

#include "orvix/ExportVerilog/ExportVerilog.h"
#include "orvix/InitAllDialects.h"
#include "orvix/Support/LargeStack.h"
#include "orvix/Support/LoweringOptions.h"
#include "orvix/Support/OutputFile.h"
#include "orvix/Support/BytecodeGuard.h"
#include "orvix/Support/ParallelParse.h"
#include "orvix/Support/ToolHelp.h"

#include "mlir/IR/AsmState.h"
#include "mlir/IR/BuiltinOps.h"
#include "mlir/IR/Diagnostics.h"
#include "mlir/IR/MLIRContext.h"
#include "mlir/IR/Verifier.h"
#include "mlir/Parser/Parser.h"
#include "mlir/Pass/PassManager.h"
#include "mlir/Support/FileUtilities.h"
#include "mlir/Support/Timing.h"
#include "mlir/Support/ToolUtilities.h"
#include "llvm/Support/CommandLine.h"
#include "llvm/Support/InitLLVM.h"
#include "llvm/Support/SourceMgr.h"
#include "llvm/Support/raw_ostream.h"

#include <atomic>
#include <csignal>

#ifdef __GLIBC__
#include <malloc.h>
#endif

using namespace mlir;
using namespace orvix;

static llvm::cl::OptionCategory exportCategory("Export options");

static llvm::cl::opt<std::string>
    inputFilename(llvm::cl::Positional, llvm::cl::desc("<input .mlir or .mlirbc file>"),
                  llvm::cl::init("-"), llvm::cl::cat(exportCategory));

static llvm::cl::opt<std::string>
    outputFilename("o", llvm::cl::desc("Write the SystemVerilog to this file"),
                   llvm::cl::value_desc("file"), llvm::cl::init("-"),
                   llvm::cl::cat(exportCategory));

static llvm::cl::opt<std::string> splitDirectory(
    "split-dir",
    llvm::cl::desc("Write one file per module into this directory, with a "
                   "filelist.f"),
    llvm::cl::value_desc("dir"), llvm::cl::cat(exportCategory));

static llvm::cl::opt<std::string> loweringOptionsText(
    "lowering-options",
    llvm::cl::desc("Lowering options, applied over those stored on the "
                   "module (comma-separated, e.g. "
                   "'lineWidthLimit=100,forceBeginEnd')"),
    llvm::cl::value_desc("options"), llvm::cl::cat(exportCategory));

static llvm::cl::opt<bool> listLoweringOptions(
    "list-lowering-options",
    llvm::cl::desc("List the lowering options with their defaults and exit"),
    llvm::cl::init(false), llvm::cl::cat(exportCategory));

static llvm::cl::opt<bool> verifyDiagnostics(
    "verify-diagnostics",
    llvm::cl::desc("Check that the diagnostics match the expected-* comments "
                   "of the input (for tests)"),
    llvm::cl::init(false), llvm::cl::cat(exportCategory));

static llvm::cl::opt<bool> verifyEach(
    "verify-each",
    llvm::cl::desc("Verify the IR after each preparation pass (the input is "
                   "always verified after parsing)"),
    llvm::cl::init(false), llvm::cl::cat(exportCategory));

static llvm::cl::opt<size_t> parallelParseMinSize(
    "parallel-parse-min-size",
    llvm::cl::desc("Parse inputs of at least this many bytes in pieces on "
                   "several threads (when threading is on)"),
    llvm::cl::value_desc("bytes"), llvm::cl::init(1 << 20),
    llvm::cl::cat(exportCategory));

namespace {
/// Counts error diagnostics so that the exit code reflects every error
/// reported, including those of steps that still returned success.
struct ErrorCounter {
  std::atomic<unsigned> errors{0};
  void install(MLIRContext &ctx) {
    ctx.getDiagEngine().registerHandler([this](Diagnostic &diag) {
      if (diag.getSeverity() == DiagnosticSeverity::Error)
        ++errors;
      return failure(); // Let the next handler print it.
    });
  }
};
} // namespace

static LogicalResult applyCommandLineOptions(ModuleOp module) {
  if (loweringOptionsText.getNumOccurrences() == 0)
    return success();
  bool bad = false;
  LoweringOptions options(module);
  options.parse(loweringOptionsText, [&](llvm::Twine message) {
    module.emitError("--lowering-options: ") << message;
    bad = true;
  });
  if (bad)
    return failure();
  options.setAsAttribute(module);
  return success();
}

/// Work that cannot be spread over threads runs faster without them: MLIR
/// uniques attributes and types under locks while threading is enabled.
/// Turns threading off for the scope when `serial` holds, then back on.
class SerialScope {
public:
  SerialScope(MLIRContext &context, bool serial)
      : context(context),
        restore(serial && context.isMultithreadingEnabled()) {
    if (restore)
      context.disableMultithreading();
  }
  ~SerialScope() {
    if (restore)
      context.enableMultithreading();
  }

private:
  MLIRContext &context;
  bool restore;
};

/// The export spreads its work over the top-level operations that hold
/// bodies (modules, interfaces, functions...); with one or none there is
/// nothing to spread.
static bool hasParallelExportWork(ModuleOp module) {
  unsigned bodies = 0;
  for (Operation &op : *module.getBody())
    if (op.getNumRegions() != 0 && ++bodies > 1)
      return true;
  return false;
}

static LogicalResult runExport(ModuleOp module, TimingScope &rootTiming,
                               const ErrorCounter &counter) {
  PassManager pm(module.getContext());
  if (failed(applyPassManagerCLOptions(pm)))
    return failure();
  // The parser has verified the input. Verifying again after every pass
  // costs more than the whole emission on large designs and only checks the
  // exporter's own rewrites, so it is opt-in.
  pm.enableVerifier(verifyEach);
  pm.enableTiming(rootTiming);

  if (!splitDirectory.empty()) {
    pm.addPass(createExportSplitVerilogPass(splitDirectory));
    return pm.run(module);
  }

  if (outputFilename == "-") {
    // The export reports a failed write to standard output itself.
    pm.addPass(createExportVerilogPass(llvm::outs()));
    return pm.run(module);
  }

  // The file is replaced only by a complete, successful export; after a
  // failure it stays as it was.
  StagedOutputFile output;
  std::string errorMessage;
  if (!output.open(outputFilename, errorMessage)) {
    module.emitError(errorMessage);
    return failure();
  }
  pm.addPass(createExportVerilogPass(output.os()));
  LogicalResult result = pm.run(module);
  if (!output.close(errorMessage)) {
    module.emitError(errorMessage);
    return failure();
  }
  if (failed(result) || counter.errors != 0)
    return failure();
  if (!output.commit(errorMessage)) {
    module.emitError(errorMessage);
    return failure();
  }
  return success();
}

/// `--mlir-disable-threading` keeps the context from ever running threads,
/// but it also makes `disableMultithreading` a no-op, and only that call
/// tells the context's attribute and type uniquers that no other thread
/// will come: they would take their locks for every attribute and type
/// built, parse and export alike. When the flag is set, it is taken back
/// and threading is turned off through the context, for good as well
/// (nothing here turns it on again once it is off).
static void turnThreadingOffThroughContext(MLIRContext &context) {
  if (context.isMultithreadingEnabled())
    return;
  llvm::cl::Option *flag =
      llvm::cl::getRegisteredOptions().lookup("mlir-disable-threading");
  if (!flag || flag->getNumOccurrences() == 0)
    return;
  // The option parses its value as the command line would.
  if (flag->addOccurrence(0, flag->ArgStr, "false"))
    return;
  context.disableMultithreading();
}

/// The MLIR options that matter when exporting, as --help groups them.
static llvm::ArrayRef<HelpGroup> helpGroups() {
  static llvm::cl::OptionCategory threadingCategory(
      "MLIR threading and timing");
  static llvm::cl::OptionCategory debugCategory(
      "MLIR diagnostics and debugging");
  static const llvm::StringRef threading[] = {
      "mlir-disable-threading", "mlir-timing", "mlir-timing-display"};
  static const llvm::StringRef debugging[] = {
      "mlir-print-op-on-diagnostic", "mlir-print-stacktrace-on-diagnostic",
      "mlir-print-ir-before-all",
      "mlir-print-ir-after-all", "mlir-print-ir-after-failure",
      "mlir-print-debuginfo", "mlir-pass-pipeline-crash-reproducer"};
  static const HelpGroup groups[] = {{threadingCategory, threading},
                                     {debugCategory, debugging}};
  return groups;
}

static int exportMain(int argc, char **argv) {
#ifdef SIGXFSZ
  // A write past the file-size limit is an I/O error like a full disk: let
  // it fail and be reported with the file's name, rather than end the
  // process with a signal.
  signal(SIGXFSZ, SIG_IGN);
#endif
#ifdef __GLIBC__
  // Each thread's malloc arena otherwise grows a page at a time, and every
  // growth changes the process's mappings under a lock all threads share.
  mallopt(M_TOP_PAD, 64 << 20);
#endif

  registerAsmPrinterCLOptions();
  registerMLIRContextCLOptions();
  registerPassManagerCLOptions();
  registerDefaultTimingManagerCLOptions();
  focusHelp({&exportCategory}, helpGroups());
  setVersionPrinter();
  llvm::cl::ParseCommandLineOptions(
      argc, argv,
      "orvix-verilog: export hardware IR (.mlir text or .mlirbc bytecode) as "
      "SystemVerilog\n");
  if (listLoweringOptions) {
    LoweringOptions::printHelp(llvm::outs());
    return 0;
  }

  DefaultTimingManager timingManager;
  applyDefaultTimingManagerCLOptions(timingManager);
  TimingScope rootTiming = timingManager.getRootScope();

  DialectRegistry registry;
  registerAllDialects(registry);
  MLIRContext context(registry);
  turnThreadingOffThroughContext(context);
  // The operation's text would repeat the design in every message: only on
  // request.
  llvm::cl::Option *printOp =
      llvm::cl::getRegisteredOptions().lookup("mlir-print-op-on-diagnostic");
  if (!printOp || printOp->getNumOccurrences() == 0)
    context.printOpOnDiagnostic(false);

  std::string errorMessage;
  auto input = openInputFile(inputFilename, &errorMessage);
  if (!input) {
    llvm::errs() << "orvix-verilog: " << errorMessage << "\n";
    return 1;
  }
  llvm::SourceMgr sourceMgr;
  sourceMgr.AddNewSourceBuffer(std::move(input), llvm::SMLoc());

  ErrorCounter counter;
  std::unique_ptr<SourceMgrDiagnosticHandler> printer;
  std::unique_ptr<SourceMgrDiagnosticVerifierHandler> verifier;
  if (verifyDiagnostics)
    verifier = std::make_unique<SourceMgrDiagnosticVerifierHandler>(
        sourceMgr, &context);
  else
    printer = std::make_unique<SourceMgrDiagnosticHandler>(sourceMgr, &context);
  counter.install(context);

  bool ok;
  {
    TimingScope parseTiming = rootTiming.nest("Parse");
    OwningOpRef<ModuleOp> module =
        parseModuleInParallel(sourceMgr, &context, parallelParseMinSize,
                              parseTiming);
    bool parsed = true;
    if (module) {
      // Pieces are parsed unverified: verify the joined design once.
      TimingScope verifyTiming = parseTiming.nest("Verify");
      parsed = succeeded(verify(*module));
    } else {
      // The whole file is read by one thread.
      SerialScope serial(context, /*serial=*/true);
      module = parseSourceFileGuarded(sourceMgr, &context);
      parsed = bool(module);
    }
    parseTiming.stop();
    ok = parsed && succeeded(applyCommandLineOptions(*module));
    if (ok) {
      SerialScope serial(context, !hasParallelExportWork(*module));
      ok = succeeded(runExport(*module, rootTiming, counter));
    }
    // The process ends here: freeing a large design operation by operation
    // takes longer than letting the system reclaim the memory.
    (void)module.release();
  }
  ok = ok && counter.errors == 0;

  if (verifier)
    return failed(verifier->verify()) ? 1 : 0;
  return ok ? 0 : 1;
}

int main(int argc, char **argv) {
  llvm::InitLLVM initLLVM(argc, argv);
  // Deeply nested input recurses deeply in the parser and the exporter.
  return runOnLargeStack([&] { return exportMain(argc, argv); });
}

//===- orvix-opt.cpp - The ORVIX optimizer driver -------------------------===//
//
// Parses, verifies, transforms and prints IR of every dialect of the project,
// with every pass of the project registered. An output file is replaced only
// by a successful run: a failed pipeline or a failed write leaves it as it
// was, and a failed write is an error naming the file.
//
//===----------------------------------------------------------------------===//

#include "orvix/InitAllDialects.h"
#include "orvix/InitAllPasses.h"
#include "orvix/Support/LargeStack.h"
#include "orvix/Support/OutputFile.h"
#include "orvix/Support/ToolHelp.h"

#include "mlir/Debug/Counter.h"
#include "mlir/IR/AsmState.h"
#include "mlir/IR/BuiltinDialect.h"
#include "mlir/IR/DialectRegistry.h"
#include "mlir/IR/MLIRContext.h"
#include "mlir/Pass/PassManager.h"
#include "mlir/Pass/PassRegistry.h"
#include "mlir/Support/FileUtilities.h"
#include "mlir/Support/Timing.h"
#include "mlir/Tools/mlir-opt/MlirOptMain.h"
#include "llvm/ADT/STLExtras.h"
#include "llvm/Support/CommandLine.h"
#include "llvm/Support/InitLLVM.h"
#include "llvm/Support/MemoryBuffer.h"
#include "llvm/Support/Process.h"
#include "llvm/Support/WithColor.h"
#include "llvm/Support/raw_ostream.h"

#include <csignal>
#include <cstdio>

using namespace orvix;

/// The options of MlirOptMain that --help shows, grouped.
static llvm::ArrayRef<HelpGroup> helpGroups() {
  static llvm::cl::OptionCategory ioCategory("Input and output");
  static llvm::cl::OptionCategory passCategory("Pass pipeline");
  static llvm::cl::OptionCategory diagnosticCategory("Diagnostics");
  static llvm::cl::OptionCategory printCategory("IR printing");
  static llvm::cl::OptionCategory threadingCategory("Threading and timing");
  static const llvm::StringRef io[] = {
      "split-input-file", "output-split-marker", "emit-bytecode",
      "emit-bytecode-version", "allow-unregistered-dialect",
      "no-implicit-module", "show-dialects"};
  // The list of passes is one option, registered under each pass's name.
  static const llvm::StringRef passes[] = {
      "prepare-for-emission", "pass-pipeline", "list-passes", "dump-pass-pipeline", "verify-each",
      "mlir-pass-statistics", "mlir-pass-pipeline-crash-reproducer"};
  static const llvm::StringRef diagnostics[] = {
      "verify-diagnostics", "mlir-print-op-on-diagnostic",
      "mlir-print-stacktrace-on-diagnostic",
      "mlir-diagnostic-verbosity-level", "mlir-disable-diagnostic-notes"};
  static const llvm::StringRef printing[] = {
      "mlir-print-debuginfo",         "mlir-pretty-debuginfo",
      "mlir-print-op-generic",        "mlir-print-local-scope",
      "mlir-print-ir-before-all",     "mlir-print-ir-after-all",
      "mlir-print-ir-after-failure",  "mlir-print-ir-after-change"};
  static const llvm::StringRef threading[] = {
      "mlir-disable-threading", "mlir-timing", "mlir-timing-display"};
  static const HelpGroup groups[] = {{ioCategory, io},
                                     {passCategory, passes},
                                     {diagnosticCategory, diagnostics},
                                     {printCategory, printing},
                                     {threadingCategory, threading}};
  return groups;
}

static bool reportError(const llvm::Twine &message) {
  llvm::WithColor::error(llvm::errs(), "orvix-opt") << message << "\n";
  return false;
}

/// Runs MlirOptMain on `inputFilename`, writing to standard output for "-"
/// and otherwise to a staged file that replaces `outputFilename` only when
/// the run succeeded and every write did.
static bool runOptimizer(llvm::StringRef inputFilename,
                         llvm::StringRef outputFilename,
                         mlir::DialectRegistry &registry) {
  mlir::MlirOptMainConfig config =
      mlir::MlirOptMainConfig::createFromCLOptions();
  if (config.shouldShowDialects()) {
    llvm::outs() << "Available Dialects: ";
    llvm::interleave(registry.getDialectNames(), llvm::outs(), ",");
    llvm::outs() << "\n";
    return true;
  }
  if (config.shouldListPasses()) {
    mlir::printRegisteredPasses();
    return true;
  }

  // Reading a terminal looks like a hang: say what is going on.
  if (inputFilename == "-" &&
      llvm::sys::Process::FileDescriptorIsDisplayed(fileno(stdin)))
    llvm::errs() << "(processing input from stdin now, hit ctrl-c/ctrl-d to "
                    "interrupt)\n";

  std::string errorMessage;
  std::unique_ptr<llvm::MemoryBuffer> input =
      mlir::openInputFile(inputFilename, &errorMessage);
  if (!input)
    return reportError(errorMessage);

  if (outputFilename == "-") {
    bool ran = mlir::succeeded(
        mlir::MlirOptMain(llvm::outs(), std::move(input), registry, config));
    // Checked here: an error left on the stream is fatal at exit.
    std::string writeError = takeStreamError(llvm::outs());
    if (!writeError.empty())
      return reportError("cannot write to standard output: " + writeError);
    return ran;
  }

  StagedOutputFile output;
  if (!output.open(outputFilename, errorMessage))
    return reportError(errorMessage);
  bool ran = mlir::succeeded(
      mlir::MlirOptMain(output.os(), std::move(input), registry, config));
  if (!output.close(errorMessage))
    return reportError(errorMessage);
  if (!ran)
    return false;
  if (!output.commit(errorMessage))
    return reportError(errorMessage);
  return true;
}

int main(int argc, char **argv) {
  setVersionPrinter();

  mlir::DialectRegistry registry;
  registerAllDialects(registry);
  registerAllPasses();

  // registerAndParseCLIOptions registers MlirOptMain's options and parses
  // the command line in one call. Registering them first (registering again
  // does nothing) lets --help group them and hide the rest, LLVM's code
  // generators' above all.
  mlir::MlirOptMainConfig::registerCLOptions(registry);
  mlir::registerAsmPrinterCLOptions();
  mlir::registerMLIRContextCLOptions();
  mlir::registerPassManagerCLOptions();
  mlir::registerDefaultTimingManagerCLOptions();
  mlir::tracing::DebugCounter::registerCLOptions();
  focusHelp({}, helpGroups());

  // Deeply nested input recurses deeply in the parser, the printer and the
  // passes.
  return orvix::runOnLargeStack([&] {
    auto [inputFilename, outputFilename] = mlir::registerAndParseCLIOptions(
        argc, argv, "ORVIX modular optimizer driver\n", registry);
    llvm::InitLLVM initLLVM(argc, argv);
#ifdef SIGXFSZ
    // A write past the file-size limit is an I/O error like a full disk: let
    // it fail and be reported with the file's name, rather than end the
    // process with a signal (or, after InitLLVM, a stack dump).
    signal(SIGXFSZ, SIG_IGN);
#endif
    return runOptimizer(inputFilename, outputFilename, registry)
               ? EXIT_SUCCESS
               : EXIT_FAILURE;
  });
}

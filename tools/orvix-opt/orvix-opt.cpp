//===- orvix-opt.cpp - The ORVIX optimizer driver -------------------------===//
//
// Parses, verifies, transforms and prints IR of every dialect of the project,
// with every pass of the project registered.
//
//===----------------------------------------------------------------------===//

#include "orvix/InitAllDialects.h"
#include "orvix/InitAllPasses.h"
#include "orvix/Support/LargeStack.h"
#include "orvix/Support/ToolHelp.h"

#include "mlir/Debug/Counter.h"
#include "mlir/IR/AsmState.h"
#include "mlir/IR/BuiltinDialect.h"
#include "mlir/IR/DialectRegistry.h"
#include "mlir/IR/MLIRContext.h"
#include "mlir/Pass/PassManager.h"
#include "mlir/Support/Timing.h"
#include "mlir/Tools/mlir-opt/MlirOptMain.h"
#include "llvm/Support/CommandLine.h"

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

int main(int argc, char **argv) {
  setVersionPrinter();

  mlir::DialectRegistry registry;
  registerAllDialects(registry);
  registerAllPasses();

  // MlirOptMain registers its options and parses the command line in one
  // call. Registering them first (registering again does nothing) lets
  // --help group them and hide the rest, LLVM's code generators' above all.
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
    return mlir::asMainReturnCode(
        mlir::MlirOptMain(argc, argv, "ORVIX modular optimizer driver\n",
                          registry));
  });
}

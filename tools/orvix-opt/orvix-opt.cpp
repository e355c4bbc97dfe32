//===- orvix-opt.cpp - The ORVIX optimizer driver -------------------------===//
//
// Parses, verifies, transforms and prints IR of every dialect of the project,
// with every pass of the project registered.
//
//===----------------------------------------------------------------------===//

#include "orvix/InitAllDialects.h"
#include "orvix/InitAllPasses.h"
#include "orvix/Support/ToolHelp.h"

#include "mlir/IR/BuiltinDialect.h"
#include "mlir/IR/DialectRegistry.h"
#include "mlir/Tools/mlir-opt/MlirOptMain.h"
#include "llvm/Support/CommandLine.h"
#include "llvm/Support/raw_ostream.h"

using namespace orvix;

int main(int argc, char **argv) {
  setVersionPrinter();
  // MlirOptMain registers its options and parses the command line in one
  // call; what is registered by now belongs to LLVM's code generators.
  focusHelp({});

  mlir::DialectRegistry registry;
  registerAllDialects(registry);
  registerAllPasses();

  return mlir::asMainReturnCode(
      mlir::MlirOptMain(argc, argv, "ORVIX modular optimizer driver\n",
                        registry));
}

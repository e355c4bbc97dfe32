//===- orvix-opt.cpp - The ORVIX optimizer driver -------------------------===//
//
// Parses, verifies, transforms and prints IR of every dialect of the project,
// with every pass of the project registered.
//
//===----------------------------------------------------------------------===//

#include "orvix/InitAllDialects.h"
#include "orvix/InitAllPasses.h"
#include "orvix/Support/Version.h"

#include "mlir/IR/BuiltinDialect.h"
#include "mlir/IR/DialectRegistry.h"
#include "mlir/Tools/mlir-opt/MlirOptMain.h"
#include "llvm/Support/CommandLine.h"
#include "llvm/Support/raw_ostream.h"

int main(int argc, char **argv) {
  llvm::cl::SetVersionPrinter([](llvm::raw_ostream &os) {
    os << "ORVIX version " << ORVIX_VERSION_STRING << "\n";
  });

  mlir::DialectRegistry registry;
  orvix::registerAllDialects(registry);
  orvix::registerAllPasses();

  return mlir::asMainReturnCode(
      mlir::MlirOptMain(argc, argv, "ORVIX modular optimizer driver\n",
                        registry));
}

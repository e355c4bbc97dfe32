//===- main.cpp - A program built against an installed ORVIX --------------===//
//
// Parses the lowering options given as its argument, stores them on a module,
// reads them back from the module and prints the result. Exits with 1 when the
// argument had errors.
//
//===----------------------------------------------------------------------===//
#include "orvix/Support/LoweringOptions.h"
#include "orvix/Support/Utils.h"
#include "orvix/Support/Version.h"

#include "mlir/IR/BuiltinOps.h"
#include "mlir/IR/MLIRContext.h"
#include "mlir/IR/OwningOpRef.h"
#include "llvm/Support/raw_ostream.h"

int main(int argc, char **argv) {
  llvm::StringRef text = argc > 1 ? argv[1] : "";
  unsigned errors = 0;
  orvix::LoweringOptions parsed(text, [&](llvm::Twine message) {
    llvm::outs() << "error: " << message << "\n";
    ++errors;
  });

  mlir::MLIRContext context;
  mlir::OwningOpRef<mlir::ModuleOp> module =
      mlir::ModuleOp::create(mlir::UnknownLoc::get(&context));
  parsed.setAsAttribute(*module);
  orvix::LoweringOptions stored(*module);

  // The header's version and the library's must agree.
  llvm::outs() << "built against " << ORVIX_VERSION_STRING << ", library "
               << orvix::getOrvixVersion() << "\n";
  llvm::outs() << "options: " << stored.toString() << "\n";
  llvm::outs() << "lineWidthLimit: " << stored.lineWidthLimit << "\n";
  module->print(llvm::outs());
  llvm::outs() << "\n";
  return errors ? 1 : 0;
}

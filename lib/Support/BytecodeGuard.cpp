//===- BytecodeGuard.cpp - Parse a file whose bytecode may be corrupt -----===//

#include "orvix/Support/BytecodeGuard.h"

#include "mlir/Bytecode/BytecodeReader.h"
#include "mlir/Parser/Parser.h"
#include "llvm/Support/CrashRecoveryContext.h"
#include "llvm/Support/SourceMgr.h"
#include "llvm/Support/raw_ostream.h"

#include <string>
#include <unistd.h>

using namespace mlir;

OwningOpRef<ModuleOp>
orvix::parseSourceFileGuarded(llvm::SourceMgr &sourceMgr,
                              MLIRContext *context) {
  ParserConfig config(context);
  const llvm::MemoryBuffer *buffer =
      sourceMgr.getMemoryBuffer(sourceMgr.getMainFileID());
  if (!isBytecode(*buffer))
    return parseSourceFile<ModuleOp>(sourceMgr, config);

  // Composed before reading: after a crash the heap cannot be trusted.
  std::string message = (buffer->getBufferIdentifier() +
                         ": error: malformed bytecode: MLIR's bytecode "
                         "reader stopped abnormally\n")
                            .str();
  OwningOpRef<ModuleOp> module;
  llvm::CrashRecoveryContext::Enable();
  llvm::CrashRecoveryContext recovery;
  recovery.DumpStackAndCleanupOnFailure = false;
  bool finished = recovery.RunSafely(
      [&] { module = parseSourceFile<ModuleOp>(sourceMgr, config); });
  if (!finished) {
    ssize_t written = ::write(STDERR_FILENO, message.data(), message.size());
    (void)written;
    ::_exit(1);
  }
  llvm::CrashRecoveryContext::Disable();
  // The reader may have written out of bounds before it noticed the damage
  // and reported it; the diagnostics are out, end before freeing anything.
  if (!module) {
    llvm::errs().flush();
    ::_exit(1);
  }
  return module;
}

//===- BytecodeGuard.h - Parse a file whose bytecode may be corrupt -*- C++ -*-===//
//
// MLIR's bytecode reader trusts the counts and offsets of its input: a
// corrupted .mlirbc file can make it write past the end of its tables or
// abort on an impossible allocation, where a text file only gets an error.
//
//===----------------------------------------------------------------------===//

#ifndef ORVIX_SUPPORT_BYTECODEGUARD_H
#define ORVIX_SUPPORT_BYTECODEGUARD_H

#include "mlir/IR/BuiltinOps.h"
#include "mlir/IR/OwningOpRef.h"

namespace llvm {
class SourceMgr;
} // namespace llvm

namespace orvix {

/// Parses and verifies the main buffer of `sourceMgr` like
/// mlir::parseSourceFile. Bytecode is read under crash recovery: when the
/// reader crashes or aborts, "error: malformed bytecode" is reported for the
/// file; when it fails, its diagnostics are. Either way the process then ends
/// at once with exit status 1, since the reader may have corrupted the heap
/// and nothing else can safely run. For tools only.
mlir::OwningOpRef<mlir::ModuleOp>
parseSourceFileGuarded(llvm::SourceMgr &sourceMgr, mlir::MLIRContext *context);

} // namespace orvix

#endif // ORVIX_SUPPORT_BYTECODEGUARD_H

//===- ParallelParse.h - Parse a large module file on several threads -----===//
//
// MLIR's parser reads a file on one thread. A design file is usually one
// `module { ... }` holding thousands of isolated top-level operations, so its
// body can be cut at operation boundaries and the pieces parsed concurrently
// into the same context, then joined in order.
//
//===----------------------------------------------------------------------===//

#ifndef ORVIX_SUPPORT_PARALLELPARSE_H
#define ORVIX_SUPPORT_PARALLELPARSE_H

#include "mlir/IR/BuiltinOps.h"
#include "mlir/IR/OwningOpRef.h"
#include "llvm/ADT/StringRef.h"

#include <cstddef>
#include <vector>

namespace llvm {
class SourceMgr;
} // namespace llvm

namespace mlir {
class TimingScope;
} // namespace mlir

namespace orvix {

/// Where the top-level operations of a `module { ... }` file start, as found
/// by a light scan of the text (strings, comments and bracket nesting only).
struct ModuleTextLayout {
  /// Offset just past the `{` that opens the module body.
  size_t bodyBegin = 0;
  /// Offset of the `}` that closes the module body.
  size_t bodyEnd = 0;
  /// Line starts inside the body where a top-level operation begins, with
  /// the number of line breaks before each, in increasing order.
  std::vector<std::pair<size_t, size_t>> opStarts;
  /// Number of line breaks before `bodyBegin`.
  size_t bodyBeginLine = 0;
  /// The operations stand at the top level of the file, without a module
  /// around them; `bodyBegin` is then the first operation's line and
  /// `bodyEnd` the start of the alias definitions after the operations.
  bool implicitModule = false;
};

/// Scans `text` for one top-level `module` operation in custom form, or for
/// top-level operations without a module. Fails on anything else (several
/// modules, a module in generic form, resource sections, aliases between
/// operations, unbalanced brackets); the caller then parses the text whole.
mlir::LogicalResult scanModuleText(llvm::StringRef text,
                                   ModuleTextLayout &layout);

/// Parses the main buffer of `sourceMgr` in pieces on the context's threads.
/// Locations are those a whole-file parse gives. The result is not verified.
/// Phases are timed under `timing`.
/// Returns null, having reported nothing, when the text is smaller than
/// `minBytes`, cannot be cut, or a piece does not parse on its own (for
/// example a value defined in one piece and used in another): the caller
/// then parses the file whole, which reports any error in the usual way.
mlir::OwningOpRef<mlir::ModuleOp>
parseModuleInParallel(const llvm::SourceMgr &sourceMgr,
                      mlir::MLIRContext *context, size_t minBytes,
                      mlir::TimingScope &timing);

} // namespace orvix

#endif // ORVIX_SUPPORT_PARALLELPARSE_H

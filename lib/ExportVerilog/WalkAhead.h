//===- WalkAhead.h - Loading a body's operations ahead of a walk ---------===//
//
// Each walk over a body steps from an operation to the next through the
// block's list, and the next operation is seldom near the last in memory:
// the allocator keeps operations of each size in their own pages, and
// rewrites add operations anywhere. A walk over operations that are not in
// the cache then waits for a load from memory at every step, one after the
// other: in a large body every walk does, in a small one the first walk of
// each step of the export. The walks of the preparation and of naming meet
// the operations in nearly the same order, so a walk records the order it
// met them in, and the next one asks the cache for the operations a few
// steps ahead in that record: their loads overlap.
//
// The record is only a hint. Operations created since are met without it,
// and the walk goes on past those erased or moved; an operation that is
// gone is compared by address and prefetched, never read.
//
//===----------------------------------------------------------------------===//

#ifndef ORVIX_LIB_EXPORTVERILOG_WALKAHEAD_H
#define ORVIX_LIB_EXPORTVERILOG_WALKAHEAD_H

#include "mlir/IR/Operation.h"
#include "llvm/ADT/DenseMap.h"
#include "llvm/Support/Compiler.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace orvix {
namespace ExportVerilog {

/// The order the last walk over a body met its operations in, and the order
/// of the walk under way.
class WalkAhead {
public:
  /// A body smaller than this stays in the caches from one walk to the
  /// next of the same step: only the first walk of each step needs an order.
  static constexpr size_t kMinOps = 1 << 12;

  /// Starts a walk, following the order of the last one when there was one.
  /// A walk that no other follows need not record its own.
  void startWalk(bool record = true) {
    expected.swap(recorded);
    recorded.clear();
    if (record)
      recorded.reserve(expected.size());
    else
      recorded.shrink_to_fit();
    recording = record;
    cursor = 0;
    for (size_t i = 0, e = std::min(kDistance, expected.size()); i != e; ++i)
      prefetch(expected[i]);
  }

  /// Notes that the walk is at `op`, and loads the operations expected a few
  /// steps ahead.
  LLVM_ATTRIBUTE_ALWAYS_INLINE void visit(mlir::Operation *op) {
    if (recording)
      recorded.push_back(op);
    size_t size = expected.size();
    if (cursor >= size)
      return;
    // In step with the record, or past operations of it erased or moved
    // since; an operation created since leaves the cursor where it is.
    if (expected[cursor] == op) {
      ++cursor;
    } else {
      size_t end = std::min(size, cursor + 1 + kResync);
      size_t i = cursor + 1;
      while (i != end && expected[i] != op)
        ++i;
      if (i != end)
        cursor = i + 1;
    }
    if (cursor + kDistance < size)
      prefetch(expected[cursor + kDistance]);
  }

  /// Whether a walk was recorded, and how many operations it met.
  bool hasRecord() const { return !recorded.empty(); }
  size_t getRecordSize() const { return recorded.size(); }
  /// How many operations the walk under way expects to meet.
  size_t getExpectedSize() const { return expected.size(); }

  /// Forgets both orders.
  void reset() {
    std::vector<mlir::Operation *>().swap(expected);
    std::vector<mlir::Operation *>().swap(recorded);
    cursor = 0;
    recording = true;
  }

private:
  /// Enough steps for a load from memory to arrive before the walk gets
  /// there, and few enough for the loads to stay in the cache until then.
  static constexpr size_t kDistance = 16;
  /// How far ahead in the record the walk's operation is looked for: the
  /// rewrites erase a few operations together (the copies they inline, the
  /// parts of a split), never a long run.
  static constexpr size_t kResync = 8;

  /// The results lie before an operation; its header, the first operands
  /// after it.
  static void prefetch(mlir::Operation *op) {
    const char *at = reinterpret_cast<const char *>(op);
    __builtin_prefetch(at - 16);
    __builtin_prefetch(at + 48);
  }

  std::vector<mlir::Operation *> expected;
  std::vector<mlir::Operation *> recorded;
  size_t cursor = 0;
  bool recording = true;
};

/// The orders the preparation's last walks left, by body, for the naming
/// walk that follows.
using WalkAheadByBody = llvm::DenseMap<mlir::Block *, WalkAhead>;

} // namespace ExportVerilog
} // namespace orvix

#endif // ORVIX_LIB_EXPORTVERILOG_WALKAHEAD_H

//===- LargeStack.h - Run a tool on large thread stacks ---------*- C++ -*-===//
//
// Parsing, verifying and exporting IR recurse along its nesting (regions,
// types, attributes). The tools run their work on a thread with a large
// stack, and give every thread they start afterwards (the MLIR context's
// thread pool) a large stack too, so that deeply nested input is handled
// instead of overflowing the default 8 MiB. The memory is reserved, not
// used: pages are only touched as deep as the recursion goes.
//
//===----------------------------------------------------------------------===//

#ifndef ORVIX_SUPPORT_LARGESTACK_H
#define ORVIX_SUPPORT_LARGESTACK_H

#include "llvm/ADT/STLFunctionalExtras.h"

#include <optional>

namespace orvix {

/// Stack of the thread that runs a tool's work.
constexpr unsigned kToolStackSize = 1u << 30;
/// Stack of each thread started while the work runs.
constexpr unsigned kWorkerStackSize = 256u << 20;

/// Calls `fn` on this thread's stack while the guarded recursion that
/// reaches here has used less than a budget of it (1 MiB from the outermost
/// guarded call on the thread), and on a fresh 64 MiB stack otherwise. A
/// recursion that calls this at every level runs at any depth on any
/// thread, moving to a new stack every 60 MiB.
void runWithSufficientStack(llvm::function_ref<void()> fn);

/// `runWithSufficientStack` for a function with a result.
template <typename Fn> auto withSufficientStack(Fn &&fn) {
  std::optional<decltype(fn())> result;
  runWithSufficientStack([&] { result.emplace(fn()); });
  return std::move(*result);
}

/// Runs `fn` on a thread with a stack of `kToolStackSize` bytes, after making
/// `kWorkerStackSize` the default stack of threads started from then on, and
/// returns its result.
int runOnLargeStack(llvm::function_ref<int()> fn);

} // namespace orvix

#endif // ORVIX_SUPPORT_LARGESTACK_H

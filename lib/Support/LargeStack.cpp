//===- LargeStack.cpp - Run a tool on large thread stacks -----------------===//
#include "orvix/Support/LargeStack.h"

#include "llvm/Support/ProgramStack.h"
#include "llvm/Support/thread.h"

#if defined(__GLIBC__)
#include <pthread.h>
#endif

int orvix::runOnLargeStack(llvm::function_ref<int()> fn) {
#if defined(__GLIBC__)
  // Threads started without an explicit stack size, as the thread pool's
  // are, take the process default.
  pthread_attr_t attr;
  if (pthread_getattr_default_np(&attr) == 0) {
    size_t size = 0;
    if (pthread_attr_getstacksize(&attr, &size) == 0 &&
        size < kWorkerStackSize &&
        pthread_attr_setstacksize(&attr, kWorkerStackSize) == 0)
      (void)pthread_setattr_default_np(&attr);
    pthread_attr_destroy(&attr);
  }
#endif
  int result = 1;
  llvm::thread worker(std::optional<unsigned>(kToolStackSize),
                      [&] { result = fn(); });
  worker.join();
  return result;
}

namespace {
/// The part of the current stack the guarded recursion may use: measured
/// from `base`, at most `budget` bytes. Empty outside guarded calls.
struct StackWindow {
  uintptr_t base = 0;
  size_t budget = 0;
};
thread_local StackWindow window;

constexpr size_t kCallerStackBudget = 1u << 20;
constexpr unsigned kSpareStackSize = 64u << 20;
constexpr size_t kSpareStackBudget = 60u << 20;
} // namespace

void orvix::runWithSufficientStack(llvm::function_ref<void()> fn) {
  uintptr_t sp = llvm::getStackPointer();
  if (window.base == 0) {
    window = {sp, kCallerStackBudget};
    fn();
    window = {};
    return;
  }
  uintptr_t used = sp < window.base ? window.base - sp : sp - window.base;
  if (used < window.budget) {
    fn();
    return;
  }
  StackWindow saved = window;
  llvm::runOnNewStack(kSpareStackSize, [&] {
    window = {llvm::getStackPointer(), kSpareStackBudget};
    fn();
  });
  window = saved;
}

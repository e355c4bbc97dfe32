//===- AddressTables.h - Small entries kept by an object's address --------===//
//
// Walks over a large body ask, for operation after operation, about objects
// met before: whether a value was visited, which cache entry a value has. A
// set or map of pointers that grows with the body makes each of those
// questions a cache miss. These tables keep one small entry per object in
// chunks of 32 KiB of address space: operations are allocated about in
// block order, so the objects a walk asks about lie in few chunks, whose
// entries stay cached. Asking never touches the object itself.
//
//===----------------------------------------------------------------------===//

#ifndef ORVIX_LIB_EXPORTVERILOG_ADDRESSTABLES_H
#define ORVIX_LIB_EXPORTVERILOG_ADDRESSTABLES_H

#include "mlir/IR/Value.h"
#include "llvm/ADT/SmallVector.h"
#include "llvm/ADT/bit.h"
#include "llvm/Support/Allocator.h"
#include "llvm/Support/Compiler.h"

#include <algorithm>
#include <cstdint>

namespace orvix {
namespace ExportVerilog {

/// The chunks of `kWordsPerChunk` words, zero when created, for the chunk
/// numbers (address >> kChunkShift) asked about, found in an open-addressed
/// table by the number.
template <typename Word, size_t kWordsPerChunk>
class AddressChunks {
public:
  static constexpr unsigned kChunkShift = 15;

  AddressChunks() { slots.resize(kInitialSlots); }

  /// The chunk of `key`, or null. The questions mostly go to a few dozen
  /// chunks that the allocator fills side by side (one run per size of
  /// operation): a direct-mapped cache by the chunk number's low bits keeps
  /// them, ahead of the hashed table.
  LLVM_ATTRIBUTE_ALWAYS_INLINE Word *find(uintptr_t key) {
    Slot &recent = recentSlots[key & (kRecentSlots - 1)];
    if (recent.key == key)
      return recent.words;
    const Slot *table = slots.data();
    for (size_t i = getHome(key);; i = (i + 1) & mask) {
      if (table[i].key == key) {
        recent = table[i];
        return recent.words;
      }
      if (table[i].key == 0)
        return nullptr;
    }
  }

  LLVM_ATTRIBUTE_ALWAYS_INLINE Word *findOrCreate(uintptr_t key) {
    Word *words = find(key);
    return LLVM_LIKELY(words) ? words : create(key);
  }

private:
  static constexpr size_t kInitialSlots = 64;
  static constexpr size_t kRecentSlots = 64;

  /// An empty slot has key 0: no object lies in the first chunk of memory.
  struct Slot {
    uintptr_t key = 0;
    Word *words = nullptr;
  };

  /// The first slot to look at for `key`. The chunk numbers in use run in
  /// a few long series: a multiplicative hash spreads them, where their low
  /// bits would fill the table in runs that a search for an absent chunk
  /// walks to the end.
  size_t getHome(uintptr_t key) const {
    return (key * 0x9E3779B97F4A7C15ull) >> shift;
  }

  LLVM_ATTRIBUTE_NOINLINE Word *create(uintptr_t key) {
    // At most half full, so that a search for an absent chunk ends soon.
    if (2 * (numChunks + 1) > slots.size()) {
      llvm::SmallVector<Slot, 0> old(slots.size() * 2);
      std::swap(old, slots);
      mask = slots.size() - 1;
      --shift;
      for (const Slot &slot : old)
        if (slot.key)
          place(slot);
    }
    ++numChunks;
    Word *words = allocator.Allocate<Word>(kWordsPerChunk);
    std::fill_n(words, kWordsPerChunk, Word());
    place({key, words});
    return words;
  }

  void place(Slot slot) {
    size_t i = getHome(slot.key);
    while (slots[i].key)
      i = (i + 1) & mask;
    slots[i] = slot;
  }

  llvm::SmallVector<Slot, 0> slots;
  size_t mask = kInitialSlots - 1;
  unsigned shift = 64 - llvm::countr_zero(kInitialSlots);
  Slot recentSlots[kRecentSlots];
  size_t numChunks = 0;
  llvm::BumpPtrAllocator allocator;
};

/// The values or operations a walk has passed: one bit per 8 bytes, as
/// values and operations are 8-byte aligned.
class AddressMarks {
public:
  /// Marks `object`; whether it was not marked yet.
  LLVM_ATTRIBUTE_ALWAYS_INLINE bool mark(const void *object) {
    uintptr_t address = reinterpret_cast<uintptr_t>(object);
    uint64_t &word = chunks.findOrCreate(address >> Chunks::kChunkShift)
                         [getWord(address)];
    uint64_t bit = getBit(address);
    bool isNew = !(word & bit);
    word |= bit;
    return isNew;
  }
  bool mark(mlir::Value value) { return mark(value.getAsOpaquePointer()); }

  LLVM_ATTRIBUTE_ALWAYS_INLINE bool isMarked(const void *object) {
    uintptr_t address = reinterpret_cast<uintptr_t>(object);
    const uint64_t *bits = chunks.find(address >> Chunks::kChunkShift);
    return bits && (bits[getWord(address)] & getBit(address));
  }
  bool isMarked(mlir::Value value) {
    return isMarked(value.getAsOpaquePointer());
  }

private:
  static constexpr unsigned kGrainShift = 3;
  static constexpr size_t kWordsPerChunk =
      (size_t(1) << (15 - kGrainShift)) / 64;
  using Chunks = AddressChunks<uint64_t, kWordsPerChunk>;

  static size_t getWord(uintptr_t address) {
    return (address >> (kGrainShift + 6)) & (kWordsPerChunk - 1);
  }
  static uint64_t getBit(uintptr_t address) {
    return uint64_t(1) << ((address >> kGrainShift) & 63);
  }

  Chunks chunks;
};

/// A 32-bit number per operation result, zero until set: one per 16 bytes,
/// as no two results are closer than that (each is at least 16 bytes).
class ResultNumbers {
public:
  /// The number of the result at `value`, which is an operation's result.
  LLVM_ATTRIBUTE_ALWAYS_INLINE uint32_t &operator[](mlir::Value value) {
    uintptr_t address = reinterpret_cast<uintptr_t>(value.getAsOpaquePointer());
    return chunks.findOrCreate(address >> Chunks::kChunkShift)
        [(address >> kGrainShift) & (kWordsPerChunk - 1)];
  }

private:
  static constexpr unsigned kGrainShift = 4;
  static constexpr size_t kWordsPerChunk = size_t(1) << (15 - kGrainShift);
  using Chunks = AddressChunks<uint32_t, kWordsPerChunk>;

  Chunks chunks;
};

} // namespace ExportVerilog
} // namespace orvix

#endif // ORVIX_LIB_EXPORTVERILOG_ADDRESSTABLES_H

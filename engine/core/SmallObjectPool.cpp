/*
 * Hands out small memory blocks from free lists, one for each size class, and cuts new blocks from
 * 64 KiB chunks when a list is empty. Freed blocks return to their list rather than to the system,
 * and chunks_ keeps the chunks. No lock is taken, so a pool must not be used by two threads at
 * once.
 */
#include "engine/core/SmallObjectPool.h"

#include <new>

namespace engine {
namespace {

constexpr size_t kChunkBytes = 64 * 1024;

// Under the sanitizers every block comes from the system allocator, so that use after free is
// still reported.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kPooled = false;
#else
constexpr bool kPooled = true;
#endif

} // namespace

SmallObjectPool& SmallObjectPool::Components() {
    static SmallObjectPool pool;
    return pool;
}

SmallObjectPool& SmallObjectPool::Routines() {
    static SmallObjectPool pool;
    return pool;
}

void* SmallObjectPool::Allocate(size_t size) {
    // Free repeats this test, so it must be given the size used here; another size could pick the
    // wrong allocator or class.
    if (!kPooled || size == 0 || size > kLargest) {
        return ::operator new(size);
    }
    // Rounds up to whole granules, counted from 0: sizes 1 to kGranule give class 0, and kGranule
    // + 1 gives class 1.
    const size_t c = (size + kGranule - 1) / kGranule - 1;
    if (FreeBlock* block = freeLists_[c]) {
        freeLists_[c] = block->next;
        return block;
    }
    const size_t blockBytes = (c + 1) * kGranule;
    // A remainder too short for a block stays unused when the class moves on to a new chunk.
    if (bumpNext_[c] == nullptr || bumpNext_[c] + blockBytes > bumpEnd_[c]) {
        chunks_.push_back(std::unique_ptr<char[]>(new char[kChunkBytes]));
        bumpNext_[c] = chunks_.back().get();
        bumpEnd_[c] = bumpNext_[c] + kChunkBytes;
    }
    void* block = bumpNext_[c];
    bumpNext_[c] += blockBytes;
    return block;
}

void SmallObjectPool::Free(void* block, size_t size) {
    if (block == nullptr) {
        return;
    }
    if (!kPooled || size == 0 || size > kLargest) {
        ::operator delete(block);
        return;
    }
    const size_t c = (size + kGranule - 1) / kGranule - 1;
    auto* free = static_cast<FreeBlock*>(block);
    // The link is stored in the freed block itself, so the list needs no memory of its own, and
    // the block freed last is reused first.
    free->next = freeLists_[c];
    freeLists_[c] = free;
}

} // namespace engine

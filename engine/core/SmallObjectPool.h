#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <vector>

namespace engine {

// Hands out small blocks from large chunks, one free list per size class, so that objects made
// one after another lie next to each other in memory. The scene's per-frame loops over thousands
// of components depend on that locality. Main thread only; chunks are kept for reuse.
class SmallObjectPool {
public:
    void* Allocate(size_t size);
    void Free(void* block, size_t size);

    // Components and routines have pools of their own, so that a loop over components does not
    // step over the routines that were made between them.
    static SmallObjectPool& Components();
    static SmallObjectPool& Routines();

private:
    static constexpr size_t kGranule = 16;
    static constexpr size_t kLargest = 512;
    static constexpr size_t kClasses = kLargest / kGranule;

    struct FreeBlock {
        FreeBlock* next;
    };

    std::array<FreeBlock*, kClasses> freeLists_{};
    std::array<char*, kClasses> bumpNext_{};
    std::array<char*, kClasses> bumpEnd_{};
    std::vector<std::unique_ptr<char[]>> chunks_;
};

} // namespace engine

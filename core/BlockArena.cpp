#include "core/BlockArena.h"

#include <cstdlib>
#include <new>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace {

// Chunks come from the system 2 MiB at a time, aligned to it, which is the size of a huge page.
constexpr std::size_t GroupSize = std::size_t{2} << 20;

// Asks for huge pages where the system gives them on request: a tree of a million nodes then
// costs a few dozen page faults instead of ten thousand.
void PreferHugePages([[maybe_unused]] std::byte* group) noexcept {
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    (void)madvise(group, GroupSize, MADV_HUGEPAGE);
#endif
}

} // namespace

void TBlockArena::NextChunk() {
    if (!FIdle) {
        // Straight from the system, not from operator new: the chunks stay with the arena for
        // the life of the thread, and only the blocks cut from them are counted as in use.
        auto* group = static_cast<std::byte*>(std::aligned_alloc(GroupSize, GroupSize));
        if (!group)
            throw std::bad_alloc();
        PreferHugePages(group);
        // Linked so that the chunks are taken in the order of their addresses.
        for (std::size_t i = GroupSize / ChunkSize; i-- > 0;) {
            auto* chunk = reinterpret_cast<TChunk*>(group + i * ChunkSize);
            *chunk = TChunk{0, FIdle};
            FIdle = chunk;
        }
    }
    FCurrent = FIdle;
    FIdle = FIdle->Next;
    FFree = FirstBlock(FCurrent);
    FEnd = reinterpret_cast<std::byte*>(FCurrent) + ChunkSize;
}

void TBlockArena::Recycle(TChunk* chunk) noexcept {
    if (chunk == FCurrent) {
        FFree = FirstBlock(chunk);
        return;
    }
    chunk->Next = FIdle;
    FIdle = chunk;
}

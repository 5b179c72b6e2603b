#include "core/BlockArena.h"

#include <new>
#include <sys/mman.h>

namespace {

// Chunks come from the system 2 MiB at a time, aligned to it, which is the size of a huge page.
constexpr std::size_t GroupSize = std::size_t{2} << 20;
constexpr std::size_t ChunksPerGroup = GroupSize / TBlockArena::ChunkSize;

// A group of chunks straight from the system, not from operator new: it is given back as a
// whole, and takes no more address space than its size, which counts under a memory limit.
std::byte* MapGroup() noexcept {
    // Twice the size, so that an aligned group lies within it; the rest is unmapped at once.
    void* mapped =
        ::mmap(nullptr, 2 * GroupSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED)
        return nullptr;
    auto* start = static_cast<std::byte*>(mapped);
    const std::size_t before =
        -reinterpret_cast<std::uintptr_t>(start) & (GroupSize - 1); // bytes up to the alignment
    if (before > 0)
        ::munmap(start, before);
    std::byte* group = start + before;
    ::munmap(group + GroupSize, GroupSize - before);
    // Huge pages where the system gives them on request: a tree of a million nodes then costs a
    // few dozen page faults instead of ten thousand.
    (void)::madvise(group, GroupSize, MADV_HUGEPAGE);
    return group;
}

} // namespace

TBlockArena::TChunk* TBlockArena::GroupOf(TChunk* chunk) noexcept {
    return reinterpret_cast<TChunk*>(reinterpret_cast<std::uintptr_t>(chunk) &
                                     ~std::uintptr_t{GroupSize - 1});
}

void TBlockArena::NextChunk() {
    if (!FIdle) {
        std::byte* group = MapGroup();
        if (!group)
            throw std::bad_alloc();
        ++FGroups;
        // Linked so that the chunks are taken in the order of their addresses.
        for (std::size_t i = ChunksPerGroup; i-- > 0;) {
            auto* chunk = reinterpret_cast<TChunk*>(group + i * ChunkSize);
            *chunk = TChunk{0, FIdle, 0};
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

void TBlockArena::Trim() noexcept {
    // The chunk that blocks are cut from is never idle, so its group always stays.
    if (FGroups <= 1)
        return;
    for (TChunk* chunk = FIdle; chunk; chunk = chunk->Next)
        GroupOf(chunk)->IdleChunks = 0;
    for (TChunk* chunk = FIdle; chunk; chunk = chunk->Next)
        ++GroupOf(chunk)->IdleChunks;
    // The idle chunks of the groups that stay keep their order; the groups that go are linked
    // through their first chunks.
    TChunk* kept = nullptr;
    TChunk** keptEnd = &kept;
    TChunk* idleGroups = nullptr;
    for (TChunk *chunk = FIdle, *next; chunk; chunk = next) {
        next = chunk->Next;
        TChunk* group = GroupOf(chunk);
        if (group->IdleChunks < ChunksPerGroup) {
            *keptEnd = chunk;
            keptEnd = &chunk->Next;
        } else if (chunk == group) {
            chunk->Next = idleGroups;
            idleGroups = chunk;
        }
    }
    *keptEnd = nullptr;
    FIdle = kept;
    while (idleGroups) {
        TChunk* next = idleGroups->Next;
        ::munmap(idleGroups, GroupSize);
        --FGroups;
        idleGroups = next;
    }
}

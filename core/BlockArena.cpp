#include "core/BlockArena.h"

#include <cstdlib>
#include <new>

namespace {

// Chunks come from the system this many at a time.
constexpr std::size_t ChunksPerGroup = 16;

} // namespace

void TBlockArena::NextChunk() {
    if (!FIdle) {
        // Straight from the system, not from operator new: the chunks stay with the arena for
        // the life of the thread, and only the blocks cut from them are counted as in use.
        auto* group =
            static_cast<std::byte*>(std::aligned_alloc(ChunkSize, ChunksPerGroup * ChunkSize));
        if (!group)
            throw std::bad_alloc();
        // Linked so that the chunks are taken in the order of their addresses.
        for (std::size_t i = ChunksPerGroup; i-- > 0;) {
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

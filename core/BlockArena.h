#pragma once

#include <cstddef>
#include <cstdint>
#include <new>

// Memory for the core's many small blocks: tree objects and node records, or stack cells.
//
// Blocks are cut one after another from chunks of 64 KiB, so a tree that is built node by node
// lies in memory in the order of its build, and walking it reads memory nearly in order. A
// released block is not handed out again on its own, as a free list would do, scattering the
// next tree over the holes of the last one: its chunk is reused once all of its blocks are
// released, and a block released right after it was cut (a stack's top cell) is cut again next.
// Chunks come from the system in groups and are kept for the next tree until Trim gives the groups
// with no block in use back.
//
// An arena belongs to one thread: the blocks it hands out are released on the same thread. Under
// AddressSanitizer every block comes from operator new instead, so that a block used after its
// release or never released is still reported.
class TBlockArena {
public:
    // The arena of the calling thread for tree objects and their node records.
    static TBlockArena& Tree() noexcept {
        static thread_local constinit TBlockArena arena;
        return arena;
    }
    // The arena of the calling thread for stack cells.
    static TBlockArena& Stack() noexcept {
        static thread_local constinit TBlockArena arena;
        return arena;
    }

    // Whether every block comes from operator new: under AddressSanitizer.
#if defined(__SANITIZE_ADDRESS__)
    static constexpr bool Plain = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    static constexpr bool Plain = true;
#else
    static constexpr bool Plain = false;
#endif
#else
    static constexpr bool Plain = false;
#endif
    // Blocks are cut from chunks of this size, aligned to it.
    static constexpr std::size_t ChunkSize = std::size_t{1} << 16;
    // Every block is aligned for this much: the core's blocks hold pointers and characters.
    static constexpr std::size_t Alignment = alignof(void*);

    constexpr TBlockArena() = default;
    TBlockArena(const TBlockArena&) = delete;
    TBlockArena& operator=(const TBlockArena&) = delete;

    [[nodiscard]] void* Allocate(std::size_t size) {
        if (Plain || size > MaxBlock)
            return ::operator new(size);
        size = Round(size);
        if (static_cast<std::size_t>(FEnd - FFree) < size)
            NextChunk();
        std::byte* block = FFree;
        FFree += size;
        ++ChunkOf(block)->Live;
        ++FLive;
        return block;
    }

    void Release(void* block, std::size_t size) noexcept {
        if (Plain || size > MaxBlock) {
            ::operator delete(block);
            return;
        }
        --FLive;
        std::byte* bytes = static_cast<std::byte*>(block);
        TChunk* chunk = ChunkOf(bytes);
        if (--chunk->Live == 0)
            Recycle(chunk);
        else if (bytes + Round(size) == FFree)
            FFree = bytes;
    }

    // Gives every group of chunks none of whose blocks is in use back to the system, but for the
    // group that blocks are cut from: what a large tree took goes back once the tree is released,
    // and the next small tree still finds its memory mapped. Cheap when there is nothing to give.
    void Trim() noexcept;

    // Groups of chunks taken from the system and not given back.
    [[nodiscard]] std::size_t Groups() const noexcept {
        return FGroups;
    }

    // Blocks cut from the chunks and not yet released. Blocks larger than MaxBlock, and under
    // AddressSanitizer every block, come from operator new and are not counted here.
    [[nodiscard]] std::size_t Live() const noexcept {
        return FLive;
    }

private:
    static constexpr std::size_t MaxBlock = 256;

    // The head of a chunk; its blocks follow it.
    struct TChunk {
        std::size_t Live;       // blocks cut from this chunk and not yet released
        TChunk* Next;           // the next chunk with no block in use
        std::size_t IdleChunks; // in the first chunk of a group, while Trim counts them
    };

    static constexpr std::size_t Round(std::size_t size) noexcept {
        return (size + Alignment - 1) & ~(Alignment - 1);
    }
    static TChunk* ChunkOf(std::byte* block) noexcept {
        return reinterpret_cast<TChunk*>(reinterpret_cast<std::uintptr_t>(block) &
                                         ~std::uintptr_t{ChunkSize - 1});
    }
    static std::byte* FirstBlock(TChunk* chunk) noexcept {
        return reinterpret_cast<std::byte*>(chunk) + Round(sizeof(TChunk));
    }
    // The first chunk of the chunk's group.
    static TChunk* GroupOf(TChunk* chunk) noexcept;

    // Makes the next chunk with no block in use the one that blocks are cut from.
    void NextChunk();
    // A chunk whose last block was released: cut from it again, from its start.
    void Recycle(TChunk* chunk) noexcept;

    TChunk* FCurrent = nullptr; // the chunk that blocks are cut from
    std::byte* FFree = nullptr; // its first byte not yet cut
    std::byte* FEnd = nullptr;  // its end
    TChunk* FIdle = nullptr;    // chunks with no block in use, linked through Next
    std::size_t FGroups = 0;
    std::size_t FLive = 0;
};

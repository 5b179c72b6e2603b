#include "core/BlockArena.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <gtest/gtest.h>
#include <random>
#include <set>
#include <vector>

namespace {

struct TBlock {
    unsigned char* Bytes;
    std::size_t Size;
    unsigned char Mark;
};

bool Intact(const TBlock& block) {
    return std::all_of(block.Bytes, block.Bytes + block.Size,
                       [&](unsigned char byte) { return byte == block.Mark; });
}

std::size_t Cuts(const std::vector<TBlock>& blocks, std::size_t size) {
    return std::ranges::count_if(blocks, [&](const TBlock& block) { return block.Size == size; });
}

// Every block in use keeps what was written into it, whatever was cut and released around it:
// a chunk reused too early or a top block cut twice would overwrite one. Sizes past the largest
// block that the arena cuts itself go to operator new.
TEST(BlockArena, blocks_in_use_keep_their_contents_through_any_order_of_release) {
    TBlockArena arena;
    std::mt19937 random(7);
    constexpr std::size_t sizes[] = {1, 8, 16, 24, 40, 256, 300};
    std::vector<TBlock> blocks;
    for (int step = 0; step < 200'000; ++step) {
        // Now and then a run of releases, from the top or from anywhere, so that whole chunks
        // fall empty while others stay in use.
        const bool release = !blocks.empty() && random() % 100 < (step % 5000 < 2500 ? 30 : 70);
        if (release) {
            const std::size_t at = random() % 2 == 0 ? blocks.size() - 1 : random() % blocks.size();
            ASSERT_TRUE(Intact(blocks[at])) << "step " << step;
            arena.Release(blocks[at].Bytes, blocks[at].Size);
            blocks.erase(blocks.begin() + static_cast<std::ptrdiff_t>(at));
        } else {
            const std::size_t size = sizes[random() % std::size(sizes)];
            auto* bytes = static_cast<unsigned char*>(arena.Allocate(size));
            ASSERT_EQ(reinterpret_cast<std::uintptr_t>(bytes) % TBlockArena::Alignment, 0u);
            const auto mark = static_cast<unsigned char>(step);
            std::memset(bytes, mark, size);
            blocks.push_back({bytes, size, mark});
        }
    }
    for (const TBlock& block : blocks)
        EXPECT_TRUE(Intact(block));
    EXPECT_EQ(arena.Live(), TBlockArena::Plain ? 0 : blocks.size() - Cuts(blocks, 300));
    for (const TBlock& block : blocks)
        arena.Release(block.Bytes, block.Size);
    EXPECT_EQ(arena.Live(), 0u);
}

std::set<std::uintptr_t> Chunks(const std::vector<std::byte*>& blocks) {
    std::set<std::uintptr_t> chunks;
    for (std::byte* block : blocks)
        chunks.insert(reinterpret_cast<std::uintptr_t>(block) / TBlockArena::ChunkSize);
    return chunks;
}

// What keeps a walk over a tree in order: blocks cut one after another lie one after another,
// and a tree built after the last one was released lies in the memory of the last one, not in
// new memory or in the holes of its release order.
TEST(BlockArena, a_tree_built_after_a_release_lies_where_the_last_one_did) {
    if (TBlockArena::Plain)
        GTEST_SKIP() << "every block comes from operator new";
    TBlockArena arena;
    constexpr std::size_t count = 20'000;
    constexpr std::size_t size = 24;
    const auto cut = [&] {
        std::vector<std::byte*> blocks;
        for (std::size_t i = 0; i < count; ++i)
            blocks.push_back(static_cast<std::byte*>(arena.Allocate(size)));
        return blocks;
    };
    const auto inOrder = [](const std::vector<std::byte*>& blocks) {
        std::size_t adjacent = 0;
        for (std::size_t i = 1; i < blocks.size(); ++i)
            adjacent += blocks[i] == blocks[i - 1] + size;
        return adjacent;
    };

    std::vector<std::byte*> first = cut();
    // Every chunk boundary breaks the order once; 20,000 blocks of 24 bytes fill 8 chunks.
    EXPECT_GE(inOrder(first), count - 10);
    std::shuffle(first.begin(), first.end(), std::mt19937(3));
    for (std::byte* block : first)
        arena.Release(block, size);
    EXPECT_EQ(arena.Live(), 0u);

    const std::vector<std::byte*> second = cut();
    EXPECT_GE(inOrder(second), count - 10);
    EXPECT_TRUE(std::ranges::includes(Chunks(first), Chunks(second)));
    for (std::byte* block : second)
        arena.Release(block, size);
}

TEST(BlockArena, the_top_block_released_is_the_next_one_cut) {
    if (TBlockArena::Plain)
        GTEST_SKIP() << "every block comes from operator new";
    TBlockArena arena;
    void* below = arena.Allocate(16);
    void* top = arena.Allocate(16);
    arena.Release(top, 16);
    void* again = arena.Allocate(16);
    EXPECT_EQ(again, top);
    arena.Release(again, 16);
    arena.Release(below, 16);
    EXPECT_EQ(arena.Allocate(16), below);
    arena.Release(below, 16);
}

} // namespace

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

// Sizes that the arena rounds up to its alignment, and one that it does not.
const std::size_t TopBlockSizes[] = {16, 1, 13, 17, 250};

TEST(BlockArena, the_top_block_released_is_the_next_one_cut) {
    if (TBlockArena::Plain)
        GTEST_SKIP() << "every block comes from operator new";
    for (const std::size_t size : TopBlockSizes) {
        TBlockArena arena;
        void* below = arena.Allocate(size);
        void* top = arena.Allocate(size);
        arena.Release(top, size);
        void* again = arena.Allocate(size);
        EXPECT_EQ(again, top) << size << " bytes";
        arena.Release(again, size);
        arena.Release(below, size);
        EXPECT_EQ(arena.Allocate(size), below) << size << " bytes";
        arena.Release(below, size);
    }
}

// After a large tree, Trim gives back every group of chunks with no block in use but the one
// that blocks are cut from. A block still in use keeps its contents, and the idle chunks of the
// groups that stay are cut again before the system is asked for more.
TEST(BlockArena, trim_gives_back_every_group_with_no_block_in_use_but_the_one_cut_from) {
    if (TBlockArena::Plain)
        GTEST_SKIP() << "every block comes from operator new";
    TBlockArena arena;
    constexpr std::size_t size = 40;
    const auto cut = [&] { return static_cast<std::byte*>(arena.Allocate(size)); };
    std::vector<std::byte*> blocks;
    while (arena.Groups() < 4)
        blocks.push_back(cut());
    const std::size_t perGroup = blocks.size() / 3;
    std::byte* const kept = blocks[perGroup + perGroup / 2];
    std::memset(kept, 0x5a, size);
    for (std::byte* block : blocks)
        if (block != kept)
            arena.Release(block, size);

    arena.Trim();
    EXPECT_EQ(arena.Groups(), 2u) << "the group of the block in use and the one cut from stay";
    EXPECT_TRUE(Intact({reinterpret_cast<unsigned char*>(kept), size, 0x5a}));
    std::vector<std::byte*> again;
    for (std::size_t i = 0; i < perGroup; ++i)
        again.push_back(cut());
    EXPECT_EQ(arena.Groups(), 2u) << "a group's worth of blocks fits in the chunks that stayed";

    for (std::byte* block : again)
        arena.Release(block, size);
    arena.Release(kept, size);
    arena.Trim();
    EXPECT_EQ(arena.Groups(), 1u);
    EXPECT_EQ(arena.Live(), 0u);
}

} // namespace

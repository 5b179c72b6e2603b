#pragma once

#include "core/TreeNodes.h"

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// An item list that records the outline as it is listed: each item's level (1 for the top
// level) and text, in the order in which the items were added.
class TOutline final : public TTreeNodes {
public:
    TOutline() = default;
    TOutline(TOutline&& other) noexcept;
    TOutline& operator=(TOutline&& other) noexcept;
    ~TOutline() override;

    struct Item {
        int Level;
        std::string Text;
        friend bool operator==(const Item&, const Item&) = default;
    };

    void Clear() override;
    TTreeNode AddChild(TTreeNode parent, std::string_view text) override;

    [[nodiscard]] std::size_t Count() const noexcept { return FCount; }
    [[nodiscard]] Item operator[](std::size_t index) const;
    // The outline written as level:text pairs separated by blanks, as in "1:+ 2:a 2:b".
    [[nodiscard]] std::string Format() const;

    // Spare pages that the thread keeps for its next outline; the pages of a longer listing
    // go back to the system once its outline is gone.
    static constexpr std::size_t SparePageLimit = 16;
    // The pages that the thread keeps for its next outline.
    [[nodiscard]] static std::size_t SparePageCount() noexcept;

private:
    static constexpr std::size_t PageItems = 4096;

    // The levels of a run of items and where their texts end in FTexts.
    struct TPage {
        std::array<int, PageItems> Levels;
        std::array<std::size_t, PageItems> TextEnds;
        TPage* NextSpare; // links the spare pages of a thread
    };

    // A page from the thread's spare pages, or a new one.
    static std::unique_ptr<TPage> TakePage();
    // Keeps a page for the thread's next outline while it keeps fewer than SparePageLimit.
    static void KeepPage(std::unique_ptr<TPage> page) noexcept;
    // The thread's spare pages, linked through NextSpare.
    struct TSpare {
        TPage* First;
        std::size_t Count;
    };
    static TSpare& SparePages() noexcept;

    [[nodiscard]] int LevelAt(std::size_t index) const;
    [[nodiscard]] std::size_t TextEndAt(std::size_t index) const noexcept;

    // An item's id is its position plus one. Items go into pages that are never moved, so a
    // listing of a million items grows without copying what it holds; a few pages outlive the
    // outline and serve the next one, which then writes into memory that is already mapped, as
    // the outlines of one command after another do. The texts stand end to end in FTexts.
    std::vector<std::unique_ptr<TPage>> FPages;
    std::size_t FCount = 0;
    std::string FTexts;
};

/*
 * Stores a listing as fixed-size pages of levels and text ends, beside one string that holds the
 * texts end to end. AddChild appends to both, and the indexed reads cut an item's text out between
 * two neighbouring ends. Pages of a destroyed or overwritten outline go to a per-thread spare
 * list, from which AddChild draws before it allocates.
 */
#include "core/Outline.h"

#include "core/BlockArena.h"

#include <stdexcept>
#include <utility>

TOutline::TOutline(TOutline&& other) noexcept
    : FPages(std::move(other.FPages)), FCount(std::exchange(other.FCount, 0)),
      FTexts(std::move(other.FTexts)) {
    // The count is 0 now, so no page may stay behind, and leftover characters would become part of
    // the next first item's text.
    other.FPages.clear();
    other.FTexts.clear();
}

TOutline& TOutline::operator=(TOutline&& other) noexcept {
    if (this != &other) {
        // Handed over before the vector is overwritten, which would free them instead of keeping
        // them as spares.
        for (std::unique_ptr<TPage>& page : FPages)
            KeepPage(std::move(page));
        FPages = std::move(other.FPages);
        other.FPages.clear();
        FCount = std::exchange(other.FCount, 0);
        FTexts = std::move(other.FTexts);
        other.FTexts.clear();
    }
    return *this;
}

TOutline::~TOutline() {
    for (std::unique_ptr<TPage>& page : FPages)
        KeepPage(std::move(page));
}

TOutline::TSpare& TOutline::SparePages() noexcept {
    static thread_local constinit TSpare spare{nullptr, 0};
    return spare;
}

std::size_t TOutline::SparePageCount() noexcept {
    return SparePages().Count;
}

std::unique_ptr<TOutline::TPage> TOutline::TakePage() {
    TSpare& spare = SparePages();
    if (!spare.First)
        // Left uninitialised, as the items are written before they are read; the web module's
        // standard library lacks make_unique_for_overwrite.
        return std::unique_ptr<TPage>(new TPage);
    std::unique_ptr<TPage> page(spare.First);
    spare.First = page->NextSpare;
    --spare.Count;
    return page;
}

void TOutline::KeepPage(std::unique_ptr<TPage> page) noexcept {
    // Under AddressSanitizer pages are released, so that a page used after its outline is gone
    // is still reported.
    TSpare& spare = SparePages();
    // Returning here frees the page, as the parameter still owns it.
    if (TBlockArena::Plain || spare.Count == SparePageLimit)
        return;
    page->NextSpare = spare.First;
    spare.First = page.release();
    ++spare.Count;
}

void TOutline::Clear() {
    // The pages stay, so the next listing refills them from the first slot.
    FCount = 0;
    FTexts.clear();
}

TTreeNode TOutline::AddChild(TTreeNode parent, std::string_view text) {
    // An unknown parent throws here, before anything has changed.
    const int level = parent.Id == 0 ? 1 : LevelAt(parent.Id - 1) + 1;
    // True at 0 items without pages and at 4096 with one; after Clear, pages already held are
    // filled first.
    if (FCount == FPages.size() * PageItems)
        FPages.push_back(TakePage());
    FTexts += text;
    TPage& page = *FPages[FCount / PageItems];
    page.Levels[FCount % PageItems] = level;
    page.TextEnds[FCount % PageItems] = FTexts.size();
    return TTreeNode{++FCount};
}

int TOutline::LevelAt(std::size_t index) const {
    if (index >= FCount)
        throw std::out_of_range("TOutline: no item " + std::to_string(index));
    return FPages[index / PageItems]->Levels[index % PageItems];
}

std::size_t TOutline::TextEndAt(std::size_t index) const noexcept {
    return FPages[index / PageItems]->TextEnds[index % PageItems];
}

TOutline::Item TOutline::operator[](std::size_t index) const {
    const int level = LevelAt(index);
    // For the texts +, a, b the ends are 1, 2, 3, so index 2 takes one character from offset 2.
    const std::size_t begin = index == 0 ? 0 : TextEndAt(index - 1);
    return {level, FTexts.substr(begin, TextEndAt(index) - begin)};
}

std::string TOutline::Format() const {
    std::string text;
    for (std::size_t i = 0; i < Count(); ++i) {
        if (i > 0)
            text += ' ';
        const Item item = (*this)[i];
        text += std::to_string(item.Level) + ':' + item.Text;
    }
    return text;
}

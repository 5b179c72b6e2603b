#include "core/UStack.h"

static_assert(alignof(TStackCell) <= TBlockArena::Alignment);

TStack::~TStack() {
    // Unlink the cells one at a time: letting the chain of unique_ptrs unwind itself would
    // recurse once per cell.
    while (FTop)
        FTop = std::move(FTop->Next);
}

void* TStack::Peek() const noexcept {
    return FTop ? FTop->Item : nullptr;
}

bool TStack::IsEmpty() const noexcept {
    return !FTop;
}

void* TStack::Pop() noexcept {
    if (!FTop)
        return nullptr;
    void* item = FTop->Item;
    FTop = std::move(FTop->Next);
    return item;
}

void TStack::Push(void* item) {
    auto cell = std::make_unique<TStackCell>();
    cell->Item = item;
    cell->Next = std::move(FTop);
    FTop = std::move(cell);
}

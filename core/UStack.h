#pragma once

#include "core/BlockArena.h"

#include <memory>

// One entry of a TStack: the stored pointer and the cell below it.
struct TStackCell {
    void* Item = nullptr;
    std::unique_ptr<TStackCell> Next;

    // Cells come and go at the top, so their arena hands out the same few blocks again and again.
    static void* operator new(std::size_t size) { return TBlockArena::Stack().Allocate(size); }
    static void operator delete(void* block, std::size_t size) noexcept {
        TBlockArena::Stack().Release(block, size);
    }
};

// A last-in, first-out stack of untyped pointers, a singly linked list of cells.
// The stack owns its cells and never the items: it neither reads nor releases what they point to.
class TStack {
public:
    TStack() = default;
    TStack(const TStack&) = delete;
    TStack& operator=(const TStack&) = delete;
    ~TStack();

    // The top item, or nullptr when the stack is empty.
    [[nodiscard]] void* Peek() const noexcept;
    [[nodiscard]] bool IsEmpty() const noexcept;
    // Unlinks the top cell and returns its item; nullptr, and no change, when the stack is empty.
    void* Pop() noexcept;
    void Push(void* item);

private:
    std::unique_ptr<TStackCell> FTop;
};

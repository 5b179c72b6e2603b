#pragma once

#include "core/BuildObserver.h"
#include "steps/BuildReason.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

// The recorded work of building a tree from postfix text, for a table of its steps and pictures
// of the working stack: pass it to TTree::BuildFromPostfix. A row for every character that the
// build reads as a token, and one for the end. Every tree that the build makes is kept once, as a
// node that names its operands and the tree below it on the working stack, so the stack after any
// row is a chain from the row's top, and each tree can be drawn from its node: memory linear in
// the text. Tree ids and positions are kept in 32 bits; a text that would outgrow them throws
// std::length_error. A row number of Count() or more, or a tree id that names no tree, throws
// std::out_of_range.
class TBuildSteps final : public TBuildObserver {
public:
    using TTreeId = std::uint32_t;
    // No tree: an empty working stack, a missing operand, the bottom of the stack.
    static constexpr TTreeId NoTree = static_cast<TTreeId>(-1);

    // A tree that the build made: a leaf, or a node over the trees of its operands.
    struct TTreeRecord {
        char Value;
        TTreeId Left;
        TTreeId Right;
        // The tree below it on the working stack while it stood there.
        TTreeId Below;
        // How many trees stood on the working stack with it on top.
        std::uint32_t Depth;
    };

    // Makes room for the build of this text at once: a row and at most a tree for every
    // character that is not a blank.
    void Reserve(std::string_view postfix);

    void Leaf(std::size_t at, char c) override;
    void Node(std::size_t at, char c) override;
    void Short(std::size_t at, char c, int missing) override;
    void Ignored(std::size_t at, char c) override;
    void Ended(bool kept) override;

    // The tokens read and one, for the end, once the build has ended.
    [[nodiscard]] std::size_t Count() const noexcept { return FRows.size(); }
    [[nodiscard]] bool IsEnd(std::size_t row) const;
    // What the build did with the row's token, or how it ended.
    [[nodiscard]] TBuildReason Reason(std::size_t row) const;
    // The token's index in the postfix text as given; for the end, the index after the last
    // token read (0 when none was).
    [[nodiscard]] std::size_t At(std::size_t row) const;
    // The token, the null character for the end.
    [[nodiscard]] char Char(std::size_t row) const;
    // For a Short row, the operands that the operator did not find: 1 (the left one, as the tree
    // it found became its right operand) or 2; otherwise 0.
    [[nodiscard]] int Missing(std::size_t row) const;
    // The tree on top of the working stack after the row, the one that a Leaf or Node row made;
    // for the end, the tree on top when the build ended, which a Kept end keeps.
    [[nodiscard]] TTreeId Top(std::size_t row) const;
    // How many trees the working stack holds after the row.
    [[nodiscard]] std::size_t Depth(std::size_t row) const;
    [[nodiscard]] const TTreeRecord& Tree(TTreeId tree) const;

    // Whether a tree became the result.
    [[nodiscard]] bool Kept() const;
    // How many trees that the build made stood apart when it ended and did not become the
    // result: those below the result, or those that a short operator found.
    [[nodiscard]] std::size_t Dropped() const;
    // The tree that became the result, or NoTree.
    [[nodiscard]] TTreeId Result() const;

private:
    struct TRow {
        std::uint32_t At;
        TTreeId Top;
        TBuildReason Reason;
        std::uint8_t Missing;
        char Char;
    };

    void Add(std::size_t at, char c, TBuildReason reason, TTreeId top, int missing = 0);
    void Push(char c, TTreeId left, TTreeId right);
    [[nodiscard]] const TRow& End() const;

    std::vector<TRow> FRows;
    std::vector<TTreeRecord> FTrees;
    // The working stack as the build left it after the last row.
    TTreeId FTop = NoTree;
    std::size_t FDropped = 0;
};

#pragma once

#include "core/UTree.h"
#include "practice/BuildMove.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The build of a tree from postfix text done by the learner, token by token, and checked against
// the build as BuildFromPostfix runs it: an operand is a leaf on the working stack, an operator a
// node of the two top trees, of which the top one, finished last, is the right operand. A move
// that is not the next one is refused: nothing changes, and the mistake is counted.
class TBuildDrill {
public:
    // The postfix text of the infix text. Throws std::invalid_argument for a text that Diagnose
    // does not find well formed.
    explicit TBuildDrill(std::string_view infix);

    // Makes the move if it is the next one and returns nothing; otherwise refuses it, counts a
    // mistake and returns the right move with its reason. Once done, every move is refused with
    // the reason Done and no mistake is counted.
    std::optional<TBuildCue> Try(TBuildMove move);
    // The right move and its reason, counted as a hint.
    TBuildCue Hint();

    [[nodiscard]] const std::string& Postfix() const noexcept { return FPostfix; }
    // The index of the current token in the postfix text; its length once every token is read.
    [[nodiscard]] std::size_t Position() const noexcept { return FPosition; }
    // Whether a node waits for the learner to say which of the two top trees is its right
    // operand; its operator is the current token.
    [[nodiscard]] bool Choosing() const noexcept { return FChoosing; }
    // How many trees the working stack holds, and the tree `depth` places below the top (0 for
    // the top).
    [[nodiscard]] std::size_t Depth() const noexcept { return FStack.size(); }
    [[nodiscard]] const TTree& Tree(std::size_t depth) const;
    // Once done, the one tree left: the tree of the text.
    [[nodiscard]] bool Done() const noexcept { return FPosition == FPostfix.size(); }
    [[nodiscard]] int Mistakes() const noexcept { return FMistakes; }
    [[nodiscard]] int Hints() const noexcept { return FHints; }

private:
    [[nodiscard]] TBuildCue Next() const;
    void Make(TBuildMove move);
    // Moves past the current token and the blanks after it.
    void Advance();

    std::string FPostfix;
    std::size_t FPosition = 0;
    bool FChoosing = false;
    std::vector<std::unique_ptr<TTree>> FStack;
    int FMistakes = 0;
    int FHints = 0;
};

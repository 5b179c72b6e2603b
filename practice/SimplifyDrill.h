#pragma once

#include "core/Outline.h"
#include "practice/RewriteMove.h"
#include "steps/RewriteReplay.h"
#include "steps/SimplificationSteps.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The simplification of a tree done by the learner, rewrite by rewrite, and checked against the
// one bottom-up pass of Simplify: the learner names the node that the pass rewrites next and the
// rule that it applies there, and at last that nothing is left. A move that is not the next one
// is refused: nothing changes, and the mistake is counted.
class TSimplifyDrill {
public:
    // The tree of the infix text. Throws std::invalid_argument for a text that Diagnose does not
    // find well formed.
    explicit TSimplifyDrill(std::string_view infix);

    // Makes the move if it is the next one and returns nothing; otherwise refuses it, counts a
    // mistake and returns why. Once done, every move is refused with the reason Done and no
    // mistake is counted.
    std::optional<TRewriteCue> Try(const TRewriteMove& move);
    // The right move and its reason, counted as a hint.
    TRewriteCue Hint();

    [[nodiscard]] const std::string& Postfix() const noexcept { return FPostfix; }
    // The tree as it now stands, listed as Display lists it: one item per node, in preorder.
    [[nodiscard]] const TOutline& Items() const noexcept;
    // How many rewrites are made, and how many the pass makes in all.
    [[nodiscard]] std::size_t Made() const noexcept { return FMade; }
    [[nodiscard]] std::size_t Count() const noexcept { return FSteps.Count(); }
    [[nodiscard]] bool Done() const noexcept { return FDone; }
    [[nodiscard]] int Mistakes() const noexcept { return FMistakes; }
    [[nodiscard]] int Hints() const noexcept { return FHints; }

private:
    [[nodiscard]] TRewriteCue Next() const;
    [[nodiscard]] TRewriteCue Refusal(const TRewriteMove& move) const;
    // Lists the tree as it stands after the rewrites made.
    void Show();

    std::string FPostfix;
    TSimplificationSteps FSteps{TSimplificationSteps::TTexts::Omitted};
    std::size_t FMade = 0;
    bool FDone = false;
    // The tree just before the next rewrite, with its node marked; once every rewrite is made,
    // the simplified tree in FFinal.
    std::optional<TRewriteReplay> FReplay;
    TOutline FFinal;
    // The level and the character of every node of the tree as it stands, in listing order.
    std::vector<int> FLevels;
    std::string FValues;
    int FMistakes = 0;
    int FHints = 0;
};

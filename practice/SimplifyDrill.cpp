/*
 * Checks a learner's rewrites against a simplification that is run to its end in the constructor.
 * That run leaves its steps in FSteps and the simplified tree in FFinal; afterwards only FMade
 * moves forward, and Show derives the current listing from it and the postfix text. Try compares a
 * move with Next, and Refusal works out the reason from the flat arrays of levels and characters.
 * Those arrays and FReplay must match FMade, so Show has to follow every change of it.
 */
#include "practice/SimplifyDrill.h"

#include "core/CharClasses.h"
#include "core/SimplificationRules.h"
#include "core/UTree.h"
#include "input/Diagnosis.h"
#include "input/InfixToPostfix.h"

#include <optional>
#include <stdexcept>
#include <vector>

namespace {

// The operands of a node in a preorder listing: the items one level deeper that follow it before
// the listing comes back to its level.
struct Operands {
    std::optional<std::size_t> Left;
    std::optional<std::size_t> Right;
};

// With levels 1 2 3 3 2, node 0 gets 1 as its left operand, skips the deeper 2 and 3, and gets 4
// as its right one. For node 1 the operands are 2 and 3. A leaf gets neither.
Operands OperandsOf(const std::vector<int>& levels, std::size_t node) {
    const int level = levels[node];
    Operands operands;
    for (std::size_t at = node + 1; at < levels.size() && levels[at] > level; ++at) {
        if (levels[at] != level + 1)
            continue;
        if (operands.Left) {
            operands.Right = at;
            break;
        }
        operands.Left = at;
    }
    return operands;
}

// As LeafChar tells it from a tree: the null character for an operator.
char LeafCharOf(char c) {
    return chars::IsOperator(c) ? '\0' : c;
}

bool RuleHoldsAt(const std::vector<int>& levels, const std::string& values, std::size_t node,
                 int number) {
    const TSimplificationRule* rule = FindRule(number);
    const Operands operands = OperandsOf(levels, node);
    // The order of the tests matters: an unknown rule number gives a null rule, and a leaf has no
    // operands to dereference.
    return rule && rule->Operator == values[node] && operands.Left && operands.Right &&
           Holds(rule->Test, LeafCharOf(values[*operands.Left]),
                 LeafCharOf(values[*operands.Right]));
}

bool AnyRuleHoldsAt(const std::vector<int>& levels, const std::string& values, std::size_t node) {
    for (const TSimplificationRule& rule : SimplificationRules)
        if (RuleHoldsAt(levels, values, node, rule.Number))
            return true;
    return false;
}

// Whether `above` is a node on the way from the root down to `below`.
bool Encloses(const std::vector<int>& levels, std::size_t above, std::size_t below) {
    // In preorder a node stands before everything below it. With levels 1 2 3 3 2, node 1 encloses
    // node 3, but not node 4, where the level is back at 2.
    if (above >= below)
        return false;
    for (std::size_t at = above + 1; at <= below; ++at)
        if (levels[at] <= levels[above])
            return false;
    return true;
}

} // namespace

TSimplifyDrill::TSimplifyDrill(std::string_view infix) {
    if (!Diagnose(infix).WellFormed)
        throw std::invalid_argument("the simplification drill takes a well-formed text");
    FPostfix = InfixToPostfix(infix);
    TTree tree;
    tree.BuildFromPostfix(FPostfix);
    tree.Simplify(FSteps);
    tree.Display(FFinal);
    Show();
}

const TOutline& TSimplifyDrill::Items() const noexcept {
    return FReplay ? FReplay->Before().Items : FFinal;
}

std::optional<TRewriteCue> TSimplifyDrill::Try(const TRewriteMove& move) {
    if (FDone)
        return Next();
    const TRewriteCue next = Next();
    // For a claim that nothing is left only the flag counts; a node or rule sent along with it is
    // ignored.
    const bool right = move.NothingLeft ? next.Move.NothingLeft : move == next.Move;
    if (!right) {
        ++FMistakes;
        return Refusal(move);
    }
    if (move.NothingLeft) {
        // The last rewrite does not end the drill. The learner must still say that nothing is
        // left, and only that sets FDone.
        FDone = true;
    } else {
        ++FMade;
        Show();
    }
    return std::nullopt;
}

TRewriteCue TSimplifyDrill::Hint() {
    ++FHints;
    return Next();
}

TRewriteCue TSimplifyDrill::Next() const {
    if (FDone)
        return {TRewriteMoveReason::Done, {true, 0, 0}, '\0', '\0'};
    // Show drops the replay once all recorded rewrites are made, so its absence means that no rule
    // is left to apply.
    if (!FReplay)
        return {TRewriteMoveReason::NothingHolds, {true, 0, 0}, '\0', '\0'};
    const std::size_t node = FReplay->Before().Marked;
    // FMade counts the rewrites made, so it is also the zero-based index of the next step. The
    // marked node can index FValues because Show filled that from the same listing.
    return {TRewriteMoveReason::RuleHolds, {false, node, FSteps.Rule(FMade)}, FValues[node], '\0'};
}

TRewriteCue TSimplifyDrill::Refusal(const TRewriteMove& move) const {
    // Starting from Next keeps the right move and its character in the cue; below, only the reason
    // and the tried character change.
    TRewriteCue cue = Next();
    if (move.NothingLeft) {
        cue.Reason = TRewriteMoveReason::RuleStillHolds;
        return cue;
    }
    // This test must precede the lookup in FValues, since the index comes from the caller.
    if (move.Node >= FValues.size()) {
        cue.Reason = TRewriteMoveReason::NoSuchNode;
        return cue;
    }
    cue.TriedChar = FValues[move.Node];
    if (cue.Reason == TRewriteMoveReason::NothingHolds)
        return cue;
    // Try has already ruled out the right move, so on the right node it is the rule that differs:
    // it either holds but comes later in the table, or does not hold at all.
    if (move.Node == cue.Move.Node)
        cue.Reason = RuleHoldsAt(FLevels, FValues, move.Node, move.Rule)
                         ? TRewriteMoveReason::EarlierRuleFirst
                         : TRewriteMoveReason::RuleDoesNotHold;
    else if (!AnyRuleHoldsAt(FLevels, FValues, move.Node))
        cue.Reason = TRewriteMoveReason::NoRuleAtNode;
    else if (Encloses(FLevels, move.Node, cue.Move.Node))
        cue.Reason = TRewriteMoveReason::OperandsFirst;
    else
        cue.Reason = TRewriteMoveReason::EarlierNodeFirst;
    return cue;
}

void TSimplifyDrill::Show() {
    // FReplay is settled before Items is called, because Items chooses between the replay's
    // listing and FFinal by it.
    if (FMade < FSteps.Count())
        FReplay.emplace(FPostfix, FMade);
    else
        FReplay.reset();
    const TOutline& items = Items();
    FLevels.resize(items.Count());
    FValues.resize(items.Count());
    for (std::size_t node = 0; node < items.Count(); ++node) {
        const TOutline::Item item = items[node];
        FLevels[node] = item.Level;
        FValues[node] = item.Text.empty() ? '\0' : item.Text.front();
    }
}

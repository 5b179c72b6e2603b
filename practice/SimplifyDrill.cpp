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

char NodeChar(const TOutline& items, std::size_t node) {
    const std::string text = items[node].Text;
    return text.empty() ? '\0' : text.front();
}

// As LeafChar tells it from a tree: the null character for an operator.
char LeafCharAt(const TOutline& items, std::size_t node) {
    const char c = NodeChar(items, node);
    return chars::IsOperator(c) ? '\0' : c;
}

struct Operands {
    std::optional<std::size_t> Left;
    std::optional<std::size_t> Right;
};

// The operands of a node in a preorder listing: the items one level deeper that follow it before
// the listing comes back to its level.
Operands OperandsOf(const TOutline& items, std::size_t node) {
    const int level = items[node].Level;
    std::vector<std::size_t> found;
    for (std::size_t at = node + 1; at < items.Count() && found.size() < 2; ++at) {
        const int itemLevel = items[at].Level;
        if (itemLevel <= level)
            break;
        if (itemLevel == level + 1)
            found.push_back(at);
    }
    Operands operands;
    if (!found.empty())
        operands.Left = found[0];
    if (found.size() == 2)
        operands.Right = found[1];
    return operands;
}

bool RuleHoldsAt(const TOutline& items, std::size_t node, int number) {
    const TSimplificationRule* rule = FindRule(number);
    const Operands operands = OperandsOf(items, node);
    return rule && rule->Operator == NodeChar(items, node) && operands.Left && operands.Right &&
           Holds(rule->Test, LeafCharAt(items, *operands.Left), LeafCharAt(items, *operands.Right));
}

bool AnyRuleHoldsAt(const TOutline& items, std::size_t node) {
    for (const TSimplificationRule& rule : SimplificationRules)
        if (RuleHoldsAt(items, node, rule.Number))
            return true;
    return false;
}

// Whether `above` is a node on the way from the root down to `below`.
bool Encloses(const TOutline& items, std::size_t above, std::size_t below) {
    if (above >= below)
        return false;
    const int level = items[above].Level;
    for (std::size_t at = above + 1; at <= below; ++at)
        if (items[at].Level <= level)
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
    const bool right = move.NothingLeft ? next.Move.NothingLeft : move == next.Move;
    if (!right) {
        ++FMistakes;
        return Refusal(move);
    }
    if (move.NothingLeft) {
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
    if (!FReplay)
        return {TRewriteMoveReason::NothingHolds, {true, 0, 0}, '\0', '\0'};
    const std::size_t node = FReplay->Before().Marked;
    return {TRewriteMoveReason::RuleHolds,
            {false, node, FSteps.Rule(FMade)},
            NodeChar(Items(), node),
            '\0'};
}

TRewriteCue TSimplifyDrill::Refusal(const TRewriteMove& move) const {
    TRewriteCue cue = Next();
    const TOutline& items = Items();
    if (move.NothingLeft) {
        cue.Reason = TRewriteMoveReason::RuleStillHolds;
        return cue;
    }
    if (move.Node >= items.Count()) {
        cue.Reason = TRewriteMoveReason::NoSuchNode;
        return cue;
    }
    cue.TriedChar = NodeChar(items, move.Node);
    if (cue.Reason == TRewriteMoveReason::NothingHolds)
        return cue;
    if (move.Node == cue.Move.Node)
        cue.Reason = RuleHoldsAt(items, move.Node, move.Rule) ? TRewriteMoveReason::EarlierRuleFirst
                                                              : TRewriteMoveReason::RuleDoesNotHold;
    else if (!AnyRuleHoldsAt(items, move.Node))
        cue.Reason = TRewriteMoveReason::NoRuleAtNode;
    else if (Encloses(items, move.Node, cue.Move.Node))
        cue.Reason = TRewriteMoveReason::OperandsFirst;
    else
        cue.Reason = TRewriteMoveReason::EarlierNodeFirst;
    return cue;
}

void TSimplifyDrill::Show() {
    if (FMade < FSteps.Count())
        FReplay.emplace(FPostfix, FMade);
    else
        FReplay.reset();
}

/*
 * Turns the recorded rows of a postfix build into sentences. Action takes the row's reason, picks
 * the sentence with Template and fills in the token and the names of the trees involved; the end's
 * reasons go to End, which adds the count of dropped trees. Tree names a tree from its records,
 * which are reached by id and walked with explicit stacks instead of recursion.
 */
#include "explain/BuildWords.h"

#include "explain/Filled.h"
#include "explain/Utf8.h"

#include <vector>

namespace {

using TTreeId = TBuildSteps::TTreeId;

std::string Char(char c) {
    return Utf8FromLatin1(std::string_view(&c, 1));
}

bool IsLeaf(const TBuildSteps::TTreeRecord& record) {
    // Testing Left alone relies on a record having both operands or neither; the walks below
    // follow Right without a check.
    return record.Left == TBuildSteps::NoTree;
}

// Whether the tree has at most `limit` nodes; stops counting once it has more, so a row costs
// the same however big its trees.
bool AtMost(const TBuildSteps& steps, TTreeId tree, std::size_t limit) {
    std::size_t count = 0;
    std::vector<TTreeId> pending{tree};
    while (!pending.empty()) {
        const TBuildSteps::TTreeRecord& record = steps.Tree(pending.back());
        pending.pop_back();
        // Counted before the test, so a tree of exactly `limit` nodes passes: with 15, the
        // sixteenth node met ends the walk.
        if (++count > limit)
            return false;
        if (!IsLeaf(record))
            pending.insert(pending.end(), {record.Left, record.Right});
    }
    return true;
}

// The bracketed infix text, as the window's result box writes a tree: "(a)+((b)*(c))".
std::string Infix(const TBuildSteps& steps, TTreeId tree) {
    struct Visit {
        TTreeId Tree;
        int Done; // how many of the node's parts are written: none, the left operand, both
    };
    std::string infix;
    std::vector<Visit> pending{{tree, 0}};
    while (!pending.empty()) {
        const TBuildSteps::TTreeRecord& record = steps.Tree(pending.back().Tree);
        if (IsLeaf(record)) {
            // Stays a raw byte: Tree converts the finished text in one go, and converting here as
            // well would encode it twice.
            infix += record.Value;
            pending.pop_back();
            continue;
        }
        // Done is raised before any push, as push_back may move the entries. For a+b the three
        // passes write "(", ")+(" and ")", with a written after the first and b after the second:
        // "(a)+(b)".
        switch (pending.back().Done++) {
        case 0:
            infix += '(';
            pending.push_back({record.Left, 0});
            break;
        case 1:
            infix += ')';
            infix += record.Value;
            infix += '(';
            pending.push_back({record.Right, 0});
            break;
        default:
            infix += ')';
            pending.pop_back();
        }
    }
    return infix;
}

} // namespace

std::string TBuildWords::Tree(const TBuildSteps& steps, TTreeId tree) {
    const TBuildSteps::TTreeRecord& record = steps.Tree(tree);
    if (IsLeaf(record))
        return Filled(Tr("лист %1"), {Char(record.Value)});
    // Tested before Infix so that the text stays short: 15 nodes are 8 leaves and 7 operators with
    // 4 brackets each, 43 characters.
    if (!AtMost(steps, tree, WrittenNodes))
        return BigTree(record.Value);
    return Filled(Tr("дерево %1"), {Utf8FromLatin1(Infix(steps, tree))});
}

std::string TBuildWords::BigTree(char root) {
    return Filled(Tr("дерево с корнем %1"), {Char(root)});
}

std::string TBuildWords::Token(const TBuildSteps& steps, std::size_t row) {
    return steps.IsEnd(row) ? Tr("конец") : Char(steps.Char(row));
}

std::string TBuildWords::Template(TBuildReason reason, int missing) {
    switch (reason) {
    case TBuildReason::Leaf:
        return Tr("операнд: новый лист %1 в стек");
    case TBuildReason::Node:
        return Tr("%1: правый операнд — %2, левый — %3; новый узел в стек");
    case TBuildReason::Short:
        return missing == 1
                   ? Tr("%1: взят правый операнд — %2, левого нет — построение остановлено")
                   : Tr("%1: нет ни одного операнда — построение остановлено");
    case TBuildReason::Ignored:
        return Tr("не операнд и не оператор — пропущен");
    case TBuildReason::Kept:
        return Tr("результат — %1");
    case TBuildReason::Stopped:
        return Tr("результат пуст: оператору не хватило операндов");
    case TBuildReason::NoTree:
        return Tr("результат пуст: в записи нет ни одного операнда");
    }
    return {};
}

std::string TBuildWords::DroppedTemplate() {
    return Tr("; отброшено деревьев: %1");
}

std::string TBuildWords::Action(const TBuildSteps& steps, std::size_t row) {
    const TBuildReason reason = steps.Reason(row);
    const std::string action = Template(reason, steps.Missing(row));
    const std::string token = Char(steps.Char(row));
    switch (reason) {
    case TBuildReason::Leaf:
        return Filled(action, {token});
    // An operator short of one operand took the only tree on the stack, which was on top after the
    // row before; for "a+" that is row 0, the leaf a.
    case TBuildReason::Short:
        // The tree that the operator took is gone with the build, and the end counts it.
        return steps.Missing(row) == 1 ? Filled(action, {token, Tree(steps, steps.Top(row - 1))}) +
                                             Filled(DroppedTemplate(), {"1"})
                                       : Filled(action, {token});
    case TBuildReason::Node: {
        // The new node is on top after its own row, so its operands come from its record, right
        // first to match %2 and %3.
        const TBuildSteps::TTreeRecord& node = steps.Tree(steps.Top(row));
        return Filled(action, {token, Tree(steps, node.Right), Tree(steps, node.Left)});
    }
    case TBuildReason::Ignored:
        return action;
    case TBuildReason::Kept:
    case TBuildReason::NoTree:
    case TBuildReason::Stopped:
        break;
    }
    return End(steps);
}

std::string TBuildWords::End(const TBuildSteps& steps) {
    // The end is the last row; Count() must be at least 1, or the index wraps around.
    const TBuildReason reason = steps.Reason(steps.Count() - 1);
    std::string end = Template(reason);
    if (reason == TBuildReason::Kept)
        end = Filled(end, {Tree(steps, steps.Result())});
    if (steps.Dropped() > 0)
        end += Filled(DroppedTemplate(), {std::to_string(steps.Dropped())});
    return end;
}

#include "explain/BuildWords.h"

#include <string>
#include <vector>

namespace {

using TTreeId = TBuildSteps::TTreeId;

QString Char(char c) {
    return QString(QChar::fromLatin1(c));
}

bool IsLeaf(const TBuildSteps::TTreeRecord& record) {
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
            infix += record.Value;
            pending.pop_back();
            continue;
        }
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

QString TBuildWords::Tree(const TBuildSteps& steps, TTreeId tree) {
    const TBuildSteps::TTreeRecord& record = steps.Tree(tree);
    if (IsLeaf(record))
        return tr("лист %1").arg(Char(record.Value));
    if (!AtMost(steps, tree, WrittenNodes))
        return tr("дерево с корнем %1").arg(Char(record.Value));
    return tr("дерево %1").arg(QString::fromLatin1(Infix(steps, tree)));
}

QString TBuildWords::Token(const TBuildSteps& steps, std::size_t row) {
    return steps.IsEnd(row) ? tr("конец") : Char(steps.Char(row));
}

QString TBuildWords::Template(TBuildReason reason, int missing) {
    switch (reason) {
    case TBuildReason::Leaf:
        return tr("операнд: новый лист %1 в стек");
    case TBuildReason::Node:
        return tr("%1: правый операнд — %2, левый — %3; новый узел в стек");
    case TBuildReason::Short:
        return missing == 1
                   ? tr("%1: взят правый операнд — %2, левого нет — построение остановлено")
                   : tr("%1: нет ни одного операнда — построение остановлено");
    case TBuildReason::Ignored:
        return tr("не операнд и не оператор — пропущен");
    case TBuildReason::Kept:
        return tr("результат — %1");
    case TBuildReason::Stopped:
        return tr("результат пуст: оператору не хватило операндов");
    case TBuildReason::NoTree:
        return tr("результат пуст: в записи нет ни одного операнда");
    }
    return {};
}

QString TBuildWords::DroppedTemplate() {
    return tr("; отброшено деревьев: %1");
}

QString TBuildWords::Action(const TBuildSteps& steps, std::size_t row) {
    const TBuildReason reason = steps.Reason(row);
    const QString action = Template(reason, steps.Missing(row));
    const QString token = Char(steps.Char(row));
    switch (reason) {
    case TBuildReason::Leaf:
        return action.arg(token);
    case TBuildReason::Short:
        // The tree that the operator took is gone with the build, and the end counts it.
        return steps.Missing(row) == 1
                   ? action.arg(token, Tree(steps, steps.Top(row - 1))) + DroppedTemplate().arg(1)
                   : action.arg(token);
    case TBuildReason::Node: {
        const TBuildSteps::TTreeRecord& node = steps.Tree(steps.Top(row));
        return action.arg(token, Tree(steps, node.Right), Tree(steps, node.Left));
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

QString TBuildWords::End(const TBuildSteps& steps) {
    const TBuildReason reason = steps.Reason(steps.Count() - 1);
    QString end = Template(reason);
    if (reason == TBuildReason::Kept)
        end = end.arg(Tree(steps, steps.Result()));
    if (steps.Dropped() > 0)
        end += DroppedTemplate().arg(steps.Dropped());
    return end;
}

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

QString TBuildWords::Action(const TBuildSteps& steps, std::size_t row) {
    const QString token = Char(steps.Char(row));
    switch (steps.Reason(row)) {
    case TBuildReason::Leaf:
        return tr("операнд: новый лист %1 в стек").arg(token);
    case TBuildReason::Node: {
        const TBuildSteps::TTreeRecord& node = steps.Tree(steps.Top(row));
        return tr("%1: правый операнд — %2, левый — %3; новый узел в стек")
            .arg(token, Tree(steps, node.Right), Tree(steps, node.Left));
    }
    case TBuildReason::Short:
        return steps.Missing(row) == 1
                   ? tr("%1: нет левого операнда — построение остановлено").arg(token)
                   : tr("%1: нет ни одного операнда — построение остановлено").arg(token);
    case TBuildReason::Ignored:
        return tr("не операнд и не оператор — пропущен");
    case TBuildReason::Kept:
    case TBuildReason::NoTree:
    case TBuildReason::Stopped:
        return End(steps);
    }
    return {};
}

QString TBuildWords::End(const TBuildSteps& steps) {
    QString end;
    switch (steps.Reason(steps.Count() - 1)) {
    case TBuildReason::Kept:
        end = tr("результат — %1").arg(Tree(steps, steps.Result()));
        break;
    case TBuildReason::Stopped:
        end = tr("результат пуст: оператору не хватило операндов");
        break;
    default:
        end = tr("результат пуст: в записи нет ни одного операнда");
    }
    if (steps.Dropped() > 0)
        end += tr("; отброшено деревьев: %1").arg(steps.Dropped());
    return end;
}

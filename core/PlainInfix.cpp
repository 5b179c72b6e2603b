#include "core/PlainInfix.h"

#include "core/Operators.h"
#include "core/UTree.h"

#include <vector>

namespace {

enum class TSide { Left, Right };

// Whether an operand needs brackets under its operator: it binds more loosely, or as tightly on
// the side that its operator does not group from.
bool NeedsBrackets(const TTree* operand, char op, TSide side) noexcept {
    if (!operand || !operand->FNode)
        return false;
    const TOperator* inner = FindOperator(operand->FNode->Value);
    const TOperator* outer = FindOperator(op);
    if (!inner || !outer)
        return false;
    if (inner->Binding != outer->Binding)
        return inner->Binding < outer->Binding;
    return outer->LeftAssociative == (side == TSide::Right);
}

// What is still to be written: a subtree, or one character of the text.
struct TPending {
    const TNode* Node;
    char Text;
};

} // namespace

std::string PlainInfix(const TTree& tree) {
    // An explicit stack instead of recursion, as a tree can be a million levels deep. A node's
    // parts go on it last first, so that they come off in the order written.
    std::string infix;
    std::vector<TPending> pending;
    if (tree.FNode)
        pending.push_back({tree.FNode.get(), '\0'});
    const auto push = [&](const TTree* operand, bool brackets) {
        if (brackets)
            pending.push_back({nullptr, ')'});
        if (operand && operand->FNode)
            pending.push_back({operand->FNode.get(), '\0'});
        if (brackets)
            pending.push_back({nullptr, '('});
    };
    while (!pending.empty()) {
        const TPending next = pending.back();
        pending.pop_back();
        if (!next.Node) {
            infix += next.Text;
            continue;
        }
        const char value = next.Node->Value;
        if (!FindOperator(value)) {
            infix += value;
            continue;
        }
        const TTree* left = next.Node->Left.get();
        const TTree* right = next.Node->Right.get();
        push(right, NeedsBrackets(right, value, TSide::Right));
        pending.push_back({nullptr, value});
        push(left, NeedsBrackets(left, value, TSide::Left));
    }
    return infix;
}

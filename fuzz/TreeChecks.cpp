#include "fuzz/TreeChecks.h"

#include "core/CharClasses.h"
#include "fuzz/InfixForm.h"
#include "fuzz/Require.h"
#include "input/InfixToPostfix.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace tree_checks {

namespace {

// Calls visit on every node in postfix order.
template <typename Visit> void ForEachPostorder(const TTree& tree, Visit visit) {
    if (!tree.FNode)
        return;
    std::vector<std::pair<const TNode*, bool>> pending{{tree.FNode.get(), false}};
    while (!pending.empty()) {
        auto& [node, operandsDone] = pending.back();
        if (operandsDone) {
            visit(*node);
            pending.pop_back();
            continue;
        }
        operandsDone = true;
        const TNode* current = node;
        for (const TTree* operand : {current->Right.get(), current->Left.get()})
            if (operand && operand->FNode)
                pending.emplace_back(operand->FNode.get(), false);
    }
}

// The expression's value in an algebra in which every simplification rule is an identity:
// integers modulo 2^64 with +, - and *, and x/y read as x*(y*K+C), which is 0 whenever x is.
// Operands other than 0 and 1 stand for scattered values, equal characters for equal values.
std::uint64_t Value(const TTree& tree) {
    const auto operand = [](char c) -> std::uint64_t {
        if (c == '0' || c == '1')
            return static_cast<std::uint64_t>(c - '0');
        std::uint64_t x = static_cast<unsigned char>(c) * 0x9E3779B97F4A7C15u;
        x ^= x >> 31;
        return x * 0xBF58476D1CE4E5B9u + 2;
    };
    std::vector<std::uint64_t> values;
    ForEachPostorder(tree, [&](const TNode& node) {
        if (!chars::IsOperator(node.Value)) {
            values.push_back(operand(node.Value));
            return;
        }
        const std::uint64_t right = values.back();
        values.pop_back();
        std::uint64_t& left = values.back();
        switch (node.Value) {
        case '+':
            left += right;
            break;
        case '-':
            left -= right;
            break;
        case '*':
            left *= right;
            break;
        default:
            left *= right * 0xD6E8FEB86659FD93u + 0x2545F4914F6CDD1Du;
            break;
        }
    });
    return values.empty() ? 0 : values.back();
}

bool SameTree(const TTree& a, const TTree& b) {
    std::vector<std::pair<const TTree*, const TTree*>> pending{{&a, &b}};
    while (!pending.empty()) {
        const auto [x, y] = pending.back();
        pending.pop_back();
        if (!x || !y || !x->FNode || !y->FNode) {
            if ((x && x->FNode) || (y && y->FNode))
                return false;
            continue;
        }
        if (x->FNode->Value != y->FNode->Value)
            return false;
        pending.emplace_back(x->FNode->Left.get(), y->FNode->Left.get());
        pending.emplace_back(x->FNode->Right.get(), y->FNode->Right.get());
    }
    return true;
}

void CheckOutline(const TTree& tree, const TCountingOutline& outline, std::size_t nodes) {
    const auto& items = outline.Items();
    Require(items.size() == nodes, "the outline has one item per node");
    if (nodes == 0)
        return;
    // Each pending node carries the id of the item that its own item must stand under.
    std::vector<std::pair<const TNode*, std::size_t>> pending{{tree.FNode.get(), 0}};
    std::size_t next = 0;
    while (!pending.empty()) {
        const auto [node, parent] = pending.back();
        pending.pop_back();
        const TCountingOutline::Item& item = items[next++];
        Require(item.Text == node->Value, "the items show the nodes' characters in listing order");
        Require(item.Parent == parent, "every item stands under the item of its node's parent");
        if (!chars::IsOperator(node->Value)) {
            Require(item.Children == 0, "an operand item has no children");
            continue;
        }
        Require(item.Children == 2, "an operator item has exactly two children");
        pending.emplace_back(node->Right->FNode.get(), next);
        pending.emplace_back(node->Left->FNode.get(), next);
    }
}

void CheckInfix(const TTree& tree, std::size_t nodes) {
    const std::string infix = tree.ToInfix();
    if (nodes == 0) {
        Require(infix.empty(), "the empty tree renders as the empty text");
        return;
    }
    Require(infix.size() == 3 * nodes - 2, "ToInfix of a tree of n nodes has 3n-2 characters");
    Require(infix_form::IsWellFormed(infix), "ToInfix writes a well-formed expression");
    TTree again;
    again.BuildFromPostfix(InfixToPostfix(infix));
    Require(SameTree(tree, again), "the infix text converts and builds back to the same tree");
}

void CheckNoRuleApplies(const TTree& tree) {
    const auto leaf = [](const TTree& operand) {
        const char c = operand.FNode->Value;
        return chars::IsOperator(c) ? '\0' : c;
    };
    ForEachPostorder(tree, [&](const TNode& node) {
        if (!chars::IsOperator(node.Value))
            return;
        const char left = leaf(*node.Left);
        const char right = leaf(*node.Right);
        switch (node.Value) {
        case '+':
            Require(left != '0' && right != '0', "no + with the leaf 0 is left after Simplify");
            break;
        case '-':
            Require(right != '0', "no - with the leaf 0 on the right is left after Simplify");
            Require(left == '\0' || left != right,
                    "no - between two equal leaves is left after Simplify");
            break;
        case '/':
            Require(left != '0', "no / with the leaf 0 on the left is left after Simplify");
            break;
        default:
            Require(left != '0' && right != '0' && left != '1' && right != '1',
                    "no * with the leaf 0 or 1 is left after Simplify");
            break;
        }
    });
}

} // namespace

std::size_t CheckShape(const TTree& tree) {
    if (!tree.FNode)
        return 0;
    std::size_t nodes = 0;
    std::vector<const TNode*> pending{tree.FNode.get()};
    while (!pending.empty()) {
        const TNode* node = pending.back();
        pending.pop_back();
        ++nodes;
        const bool isOperator = chars::IsOperator(node->Value);
        Require(isOperator || chars::IsOperand(node->Value),
                "every node holds an operand or an operator");
        Require(!isOperator || (node->Left && node->Right), "no operator node lacks an operand");
        Require(isOperator || (!node->Left && !node->Right), "no operand node has operands");
        for (const TTree* operand : {node->Left.get(), node->Right.get()}) {
            if (!operand)
                continue;
            Require(operand->FNode != nullptr, "every operand object holds a node");
            pending.push_back(operand->FNode.get());
        }
    }
    return nodes;
}

std::string Postorder(const TTree& tree) {
    std::string text;
    ForEachPostorder(tree, [&](const TNode& node) { text += node.Value; });
    return text;
}

void CheckBuild(std::string_view postfix, const TTree& tree) {
    // The model keeps, for every tree on the working stack, where its tokens begin: a tree's
    // tokens are a run that ends with its own character.
    std::string tokens;
    std::vector<std::size_t> starts;
    for (const char c : postfix) {
        if (chars::IsOperand(c)) {
            starts.push_back(tokens.size());
        } else if (chars::IsOperator(c)) {
            if (starts.size() < 2) {
                Require(!tree.FNode, "an operator short of operands leaves the empty tree");
                return;
            }
            starts.pop_back();
        } else {
            continue;
        }
        tokens += c;
    }
    if (starts.empty()) {
        Require(!tree.FNode, "a text that leaves no tree builds the empty tree");
        return;
    }
    Require(Postorder(tree) == std::string_view(tokens).substr(starts.back()),
            "the build keeps the tree completed last, every token in place");
}

std::size_t CheckRenderings(const TTree& tree, TCountingOutline& outline) {
    const std::size_t nodes = CheckShape(tree);
    tree.Display(outline);
    CheckOutline(tree, outline, nodes);
    CheckInfix(tree, nodes);
    return nodes;
}

void CheckSimplify(TTree& tree, std::size_t nodes, TCountingOutline& outline) {
    const std::uint64_t value = Value(tree);
    tree.Simplify();
    const std::size_t simplified = CheckRenderings(tree, outline);
    Require(simplified <= nodes, "Simplify never adds nodes");
    Require((simplified == 0) == (nodes == 0),
            "Simplify leaves a tree a tree, the empty one empty");
    Require(Value(tree) == value, "Simplify keeps the value of the expression");
    CheckNoRuleApplies(tree);

    const std::string once = Postorder(tree);
    tree.Simplify();
    Require(Postorder(tree) == once, "the second Simplify changes nothing");
}

} // namespace tree_checks

/*
 * Checks a tree against models worked out here: its shape, the build that made it, its outline and
 * infix text, and its simplification. CheckShape comes first wherever renderings are checked,
 * because the later walks follow operand pointers without testing them. CheckSimplify changes the
 * tree it is given, then runs the rendering checks again on the result. To tell whether the
 * meaning survived, it compares the expression's value before and after, in an algebra over 64-bit
 * integers. Nothing is returned on a broken property, since Require ends the run.
 */
#include "fuzz/TreeChecks.h"

#include "core/CharClasses.h"
#include "core/SimplificationRules.h"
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
        // The flag must be set and the node copied before anything is pushed: node and
        // operandsDone refer into the vector, and a push may move its elements.
        operandsDone = true;
        const TNode* current = node;
        // The right operand is pushed first so that the left one is popped first: a+b is visited
        // as a, b, +.
        for (const TTree* operand : {current->Right.get(), current->Left.get()})
            if (operand && operand->FNode)
                pending.emplace_back(operand->FNode.get(), false);
    }
}

// The value of an operand in the algebra below: 0 and 1 stand for themselves, other characters
// for scattered values, equal characters for equal values.
std::uint64_t OperandValue(char c) {
    if (c == '0' || c == '1')
        return static_cast<std::uint64_t>(c - '0');
    std::uint64_t x = static_cast<unsigned char>(c) * 0x9E3779B97F4A7C15u;
    x ^= x >> 31;
    return x * 0xBF58476D1CE4E5B9u + 2;
}

// An operator applied in the algebra: integers modulo 2^64 with +, - and *, and x/y read as
// x*(y*K+C), which is 0 whenever x is.
std::uint64_t Apply(char op, std::uint64_t left, std::uint64_t right) {
    switch (op) {
    case '+':
        return left + right;
    case '-':
        return left - right;
    case '*':
        return left * right;
    // Nothing is really divided, so a tree that divides by 0 still has a value: x/0 gives x*C.
    default:
        return left * (right * 0xD6E8FEB86659FD93u + 0x2545F4914F6CDD1Du);
    }
}

// The expression's value in an algebra in which every simplification rule is an identity.
std::uint64_t Value(const TTree& tree) {
    std::vector<std::uint64_t> values;
    ForEachPostorder(tree, [&](const TNode& node) {
        if (!chars::IsOperator(node.Value)) {
            values.push_back(OperandValue(node.Value));
            return;
        }
        // In postfix order the right operand is finished last and lies on top, with the left one
        // beneath it. The order matters for '-' and '/': 1-0 pushes 1, then 0, and leaves 1. An
        // operator without both operands would read an empty vector here.
        const std::uint64_t right = values.back();
        values.pop_back();
        values.back() = Apply(node.Value, values.back(), right);
    });
    return values.empty() ? 0 : values.back();
}

// What a rule's test asks of the leaf characters of two operands ('\0' for an operator), read
// here apart from Simplify.
bool TestHolds(TRuleTest test, char left, char right) {
    switch (test) {
    case TRuleTest::LeftIsZero:
        return left == '0';
    case TRuleTest::RightIsZero:
        return right == '0';
    case TRuleTest::LeftIsOne:
        return left == '1';
    case TRuleTest::RightIsOne:
        return right == '1';
    case TRuleTest::SameLeaves:
        // Two operators both arrive as '\0', which must not count as equal leaves: the operands of
        // (a+b)-(a+b) are not leaves at all.
        return left != '\0' && left == right;
    case TRuleTest::EitherIsZero:
        return left == '0' || right == '0';
    }
    return false;
}

// Simplify keeps the value only while every rule of the table is an identity of the algebra: a
// rule added to the table fails here until the algebra honours it.
void CheckRulesAreIdentities() {
    // 0 and 1 meet the tests that ask for them; the other three characters stand for arbitrary
    // values. Each rule is tried on all 25 pairs, and pairs on which its test does not hold are
    // skipped.
    constexpr std::string_view leaves = "01aZ7";
    for (const TSimplificationRule& rule : SimplificationRules)
        for (const char left : leaves)
            for (const char right : leaves) {
                if (!TestHolds(rule.Test, left, right))
                    continue;
                const std::uint64_t l = OperandValue(left);
                const std::uint64_t r = OperandValue(right);
                // A rewrite that takes neither operand counts as giving 0, so a new kind of
                // rewrite needs its own case here.
                const std::uint64_t rewritten = rule.Rewrite == TRuleRewrite::TakeLeft    ? l
                                                : rule.Rewrite == TRuleRewrite::TakeRight ? r
                                                                                          : 0;
                Require(Apply(rule.Operator, l, r) == rewritten,
                        "every simplification rule is an identity of the value's algebra");
            }
}

bool SameTree(const TTree& a, const TTree& b) {
    std::vector<std::pair<const TTree*, const TTree*>> pending{{&a, &b}};
    while (!pending.empty()) {
        const auto [x, y] = pending.back();
        pending.pop_back();
        // A null pointer and a tree object without a node both count as empty, so the two match
        // each other; a node on one side only is a difference.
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
        // The index stays in range because the item count was just found equal to the number of
        // nodes that CheckShape counted.
        const TCountingOutline::Item& item = items[next++];
        Require(item.Text == node->Value, "the items show the nodes' characters in listing order");
        Require(item.Parent == parent, "every item stands under the item of its node's parent");
        if (!chars::IsOperator(node->Value)) {
            Require(item.Children == 0, "an operand item has no children");
            continue;
        }
        Require(item.Children == 2, "an operator item has exactly two children");
        // next has already moved past this node's item, so it equals that item's id. For a+b the
        // item of + is at position 0 and next is 1, the parent that both a and b must show. Right
        // is pushed first so that left is read first.
        pending.emplace_back(node->Right->FNode.get(), next);
        pending.emplace_back(node->Left->FNode.get(), next);
    }
}

void CheckInfix(const TTree& tree, std::size_t nodes) {
    const std::string infix = tree.ToInfix();
    // Handled apart because 3 * 0 - 2 would wrap around in the unsigned arithmetic below.
    if (nodes == 0) {
        Require(infix.empty(), "the empty tree renders as the empty text");
        return;
    }
    // A single leaf gives 1 character, and an operator over two leaves, with n = 3, gives 7: each
    // operator adds five to the lengths of its operands' texts.
    Require(infix.size() == 3 * nodes - 2, "ToInfix of a tree of n nodes has 3n-2 characters");
    Require(infix_form::IsWellFormed(infix), "ToInfix writes a well-formed expression");
    TTree again;
    // The round trip goes through the program's own conversion and build, so a failure here can
    // come from either of them as well as from ToInfix.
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
        // The operator is compared first: a rule's test says nothing about a node that holds
        // another operator.
        for (const TSimplificationRule& rule : SimplificationRules)
            Require(rule.Operator != node.Value || !TestHolds(rule.Test, left, right),
                    "no rule applies anywhere after Simplify");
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
        // Only the root may lack a node. A null pointer is passed over, as the tests above allow
        // it for operand nodes alone; an operand object that is present must be filled, so every
        // pointer on the stack can be followed.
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
            // Dropping the right operand's start leaves the left one's, where the joined run
            // begins. For ab+c the starts go 0, then 0 1, then 0 after the +, then 0 3, so the
            // tree kept is the run from 3, which is c.
            starts.pop_back();
        } else {
            // Characters that are neither operand nor operator are left out of tokens, so the
            // positions in starts count tokens and not characters of the text.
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
    // The shape is settled before the tree is rendered, as CheckOutline reaches through Left and
    // Right of every operator node.
    const std::size_t nodes = CheckShape(tree);
    tree.Display(outline);
    CheckOutline(tree, outline, nodes);
    CheckInfix(tree, nodes);
    return nodes;
}

void CheckSimplify(TTree& tree, std::size_t nodes, TCountingOutline& outline) {
    // The static's initialiser runs the rule check once, on the first call, and before any values
    // are compared: equal values mean something only if the rules are identities.
    static const bool identities = (CheckRulesAreIdentities(), true);
    (void)identities;
    // Taken now because Simplify works on the tree in place.
    const std::uint64_t value = Value(tree);
    tree.Simplify();
    const std::size_t simplified = CheckRenderings(tree, outline);
    Require(simplified <= nodes, "Simplify never adds nodes");
    Require((simplified == 0) == (nodes == 0),
            "Simplify leaves a tree a tree, the empty one empty");
    Require(Value(tree) == value, "Simplify keeps the value of the expression");
    CheckNoRuleApplies(tree);

    // The text is enough to compare whole trees: every operator takes exactly two operands, so a
    // postfix text belongs to one tree only.
    const std::string once = Postorder(tree);
    tree.Simplify();
    Require(Postorder(tree) == once, "the second Simplify changes nothing");
}

} // namespace tree_checks

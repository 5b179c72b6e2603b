// The yardstick for velmora-batch --fields simplified_infix: the same steps written as plainly as
// they go, with nothing of the expression core but its table of rules. For each line of the file
// it builds the tree straight from the infix text by shunting-yard, one heap node per token,
// applies the rules of the table in one bottom-up pass, writes the bracketed text of the result
// on a line of its own and releases the tree without recursion.
#include "core/SimplificationRules.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

bool IsOperator(char c) {
    return c == '+' || c == '-' || c == '*' || c == '/';
}

bool IsOperand(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

int Rank(char op) {
    return op == '*' || op == '/' ? 2 : 1;
}

struct Node {
    char Value;
    Node* Left;
    Node* Right;
};

// The tree of one line; it owns every node reachable from Root.
class Tree {
public:
    explicit Tree(std::string_view infix) { Build(infix); }
    Tree(const Tree&) = delete;
    Tree& operator=(const Tree&) = delete;
    ~Tree() { Release(Root); }

    void Simplify();
    [[nodiscard]] std::string Bracketed() const;

private:
    void Build(std::string_view infix);
    // Makes an operator node of the two trees on top of the operand stack.
    void Reduce(std::vector<Node*>& operands, char op);
    static void Release(Node* node);
    static void Rewrite(Node*& slot);

    Node* Root = nullptr;
};

void Tree::Build(std::string_view infix) {
    std::vector<Node*> operands;
    std::vector<char> operators;
    for (const char c : infix) {
        if (IsOperand(c)) {
            operands.push_back(new Node{c, nullptr, nullptr});
        } else if (c == '(') {
            operators.push_back(c);
        } else if (c == ')') {
            while (!operators.empty() && operators.back() != '(') {
                Reduce(operands, operators.back());
                operators.pop_back();
            }
            if (!operators.empty())
                operators.pop_back();
        } else if (IsOperator(c)) {
            while (!operators.empty() && operators.back() != '(' &&
                   Rank(operators.back()) >= Rank(c)) {
                Reduce(operands, operators.back());
                operators.pop_back();
            }
            operators.push_back(c);
        }
    }
    for (; !operators.empty(); operators.pop_back())
        if (operators.back() != '(')
            Reduce(operands, operators.back());
    if (!operands.empty()) {
        Root = operands.back();
        operands.pop_back();
    }
    for (Node* left : operands)
        Release(left);
}

void Tree::Reduce(std::vector<Node*>& operands, char op) {
    if (operands.size() < 2)
        return;
    Node* right = operands.back();
    operands.pop_back();
    operands.back() = new Node{op, operands.back(), right};
}

void Tree::Release(Node* node) {
    std::vector<Node*> pending;
    if (node)
        pending.push_back(node);
    while (!pending.empty()) {
        Node* top = pending.back();
        pending.pop_back();
        if (top->Left)
            pending.push_back(top->Left);
        if (top->Right)
            pending.push_back(top->Right);
        delete top;
    }
}

char LeafChar(const Node* node) {
    return IsOperator(node->Value) ? '\0' : node->Value;
}

// Applies the first rule that holds at the node in slot, whose operands are simplified already.
void Tree::Rewrite(Node*& slot) {
    Node* node = slot;
    if (!node->Left)
        return;
    const char left = LeafChar(node->Left);
    const char right = LeafChar(node->Right);
    for (const TSimplificationRule& rule : SimplificationRules) {
        if (rule.Operator != node->Value || !Holds(rule.Test, left, right))
            continue;
        // The operand that takes the node's place, or none when the node becomes the leaf 0.
        // Every kind of rewrite has its case, so that a new kind cannot compile as another.
        Node* kept = nullptr;
        switch (rule.Rewrite) {
        case TRuleRewrite::TakeLeft:
            kept = node->Left;
            break;
        case TRuleRewrite::TakeRight:
            kept = node->Right;
            break;
        case TRuleRewrite::MakeZero:
            Release(node->Left);
            Release(node->Right);
            *node = Node{'0', nullptr, nullptr};
            return;
        }
        Release(kept == node->Left ? node->Right : node->Left);
        delete node;
        slot = kept;
        return;
    }
}

void Tree::Simplify() {
    // Post-order over the slots that hold the subtrees; a slot is rewritten once both of its
    // operands are done.
    struct Visit {
        Node** slot;
        bool operandsDone;
    };
    std::vector<Visit> pending;
    if (Root)
        pending.push_back({&Root, false});
    while (!pending.empty()) {
        Visit& visit = pending.back();
        Node* node = *visit.slot;
        if (visit.operandsDone || !node->Left) {
            Node** slot = visit.slot;
            pending.pop_back();
            Rewrite(*slot);
        } else {
            visit.operandsDone = true;
            pending.push_back({&node->Right, false});
            pending.push_back({&node->Left, false});
        }
    }
}

std::string Tree::Bracketed() const {
    // An entry is either a node still to write or one of the texts that stand between and after
    // its operands.
    struct Step {
        const Node* node;
        char text;
    };
    std::string out;
    std::vector<Step> pending;
    if (Root)
        pending.push_back({Root, '\0'});
    while (!pending.empty()) {
        const Step step = pending.back();
        pending.pop_back();
        if (!step.node) {
            out += step.text;
        } else if (!step.node->Left) {
            out += step.node->Value;
        } else {
            out += '(';
            pending.push_back({nullptr, ')'});
            pending.push_back({step.node->Right, '\0'});
            pending.push_back({nullptr, '('});
            pending.push_back({nullptr, step.node->Value});
            pending.push_back({nullptr, ')'});
            pending.push_back({step.node->Left, '\0'});
        }
    }
    return out;
}

void AnswerLines(std::istream& in) {
    std::string line;
    while (std::getline(in, line)) {
        Tree tree(line);
        tree.Simplify();
        std::string text = tree.Bracketed();
        text += '\n';
        std::fwrite(text.data(), 1, text.size(), stdout);
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        AnswerLines(std::cin);
        return 0;
    }
    for (int i = 1; i < argc; ++i) {
        std::ifstream in(argv[i], std::ios::binary);
        if (!in) {
            std::fprintf(stderr, "cannot read '%s'\n", argv[i]);
            return 1;
        }
        AnswerLines(in);
    }
    return 0;
}

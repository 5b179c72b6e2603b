#include "core/UTree.h"

#include "core/BuildObserver.h"
#include "core/CharClasses.h"
#include "core/UStack.h"

static_assert(alignof(TTree) <= TBlockArena::Alignment && alignof(TNode) <= TBlockArena::Alignment);

namespace {

// Releases a subtree without recursion: while the top has a left operand, that operand is
// rotated up to the top; a top without one is released and its right operand comes next.
// Every object is released with no operand left below it, so no destructor recurses.
void Release(std::unique_ptr<TTree> tree) noexcept {
    while (tree) {
        TNode* node = tree->FNode.get();
        if (node && node->Left) {
            std::unique_ptr<TTree> left = std::move(node->Left);
            TNode* leftNode = left->FNode.get();
            if (!leftNode)
                continue; // a shell with nothing below it, released here
            node->Left = std::move(leftNode->Right);
            leftNode->Right = std::move(tree);
            tree = std::move(left);
        } else {
            std::unique_ptr<TTree> right = node ? std::move(node->Right) : nullptr;
            tree = std::move(right);
        }
    }
}

// The working stack of a build: a TStack of trees that releases whatever is still on it.
class TTreeStack {
public:
    TTreeStack() = default;
    TTreeStack(const TTreeStack&) = delete;
    TTreeStack& operator=(const TTreeStack&) = delete;
    ~TTreeStack() {
        while (!FStack.IsEmpty())
            Pop();
    }

    void Push(std::unique_ptr<TTree> tree) {
        FStack.Push(tree.get());
        tree.release(); // the stack holds it now
    }
    std::unique_ptr<TTree> Pop() noexcept {
        return std::unique_ptr<TTree>(static_cast<TTree*>(FStack.Pop()));
    }

private:
    TStack FStack;
};

// Drops leading and trailing characters of codes 0 to 32, blanks and control characters alike.
std::string_view Trim(std::string_view text) noexcept {
    const auto kept = [](char c) { return static_cast<unsigned char>(c) > ' '; };
    std::size_t first = 0;
    while (first < text.size() && !kept(text[first]))
        ++first;
    std::size_t end = text.size();
    while (end > first && !kept(text[end - 1]))
        --end;
    return text.substr(first, end - first);
}

// Stands in for an observer when nobody watches: the calls are empty and inline, so the plain
// build compiles to the scan alone.
struct TNoObserver {
    void Leaf(std::size_t, char) noexcept {}
    void Node(std::size_t, char) noexcept {}
    void Short(std::size_t, char, int) noexcept {}
    void Ignored(std::size_t, char) noexcept {}
    void Ended(bool) noexcept {}
};

// The tree that a postfix text leaves on top of the working stack, or nullptr when an operator
// finds fewer than two operands or no tree is left. The trees below the top are released.
// `offset` is where the trimmed text stands in the text as given, for the observer.
template <class Observer>
std::unique_ptr<TTree> BuildTop(std::string_view text, std::size_t offset, Observer& observer) {
    TTreeStack stack;
    for (const char& c : text) {
        const auto at = [&] { return offset + static_cast<std::size_t>(&c - text.data()); };
        if (chars::IsOperator(c)) {
            // The first tree popped is the right operand.
            std::unique_ptr<TTree> right = stack.Pop();
            std::unique_ptr<TTree> left = stack.Pop();
            if (!left || !right) {
                observer.Short(at(), c, right ? 1 : 2);
                observer.Ended(false);
                return nullptr;
            }
            stack.Push(std::make_unique<TTree>(c, std::move(left), std::move(right)));
            observer.Node(at(), c);
        } else if (chars::IsOperand(c)) {
            stack.Push(std::make_unique<TTree>(c));
            observer.Leaf(at(), c);
        } else if (c != ' ') {
            // Brackets and every other character are ignored.
            observer.Ignored(at(), c);
        }
    }
    std::unique_ptr<TTree> top = stack.Pop();
    observer.Ended(top != nullptr);
    return top;
}

template <class Observer> void Build(TTree& tree, std::string_view postfix, Observer& observer) {
    // The previous tree goes first: a text of megabytes makes trees of millions of nodes, and
    // the new one can then reuse the memory of the old instead of adding to it.
    tree.FNode.reset();
    const std::string_view trimmed = Trim(postfix);
    std::unique_ptr<TTree> top =
        BuildTop(trimmed, static_cast<std::size_t>(trimmed.data() - postfix.data()), observer);
    // Adopting the new root's node record keeps this object, and every reference to it, valid.
    tree.FNode = top ? std::move(top->FNode) : nullptr;
    (void)TTree::FreeShell(std::move(top));
}

} // namespace

TTree::TTree(char value) : FNode(std::make_unique<TNode>(TNode{value, nullptr, nullptr})) {}

TTree::TTree(char value, std::unique_ptr<TTree> left, std::unique_ptr<TTree> right)
    : FNode(std::make_unique<TNode>(TNode{value, std::move(left), std::move(right)})) {}

TTree::~TTree() {
    if (FNode) {
        Release(std::move(FNode->Left));
        Release(std::move(FNode->Right));
    }
}

std::pair<std::unique_ptr<TTree>, std::unique_ptr<TTree>>
TTree::FreeShell(std::unique_ptr<TTree> tree) noexcept {
    if (!tree || !tree->FNode)
        return {};
    return {std::move(tree->FNode->Left), std::move(tree->FNode->Right)};
}

void TTree::BuildFromPostfix(std::string_view postfix) {
    TNoObserver nobody;
    Build(*this, postfix, nobody);
}

void TTree::BuildFromPostfix(std::string_view postfix, TBuildObserver& observer) {
    Build(*this, postfix, observer);
}

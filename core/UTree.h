#pragma once

#include "core/BlockArena.h"
#include "core/TreeNodes.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

class TBuildObserver;
class TSimplifyObserver;
class TTree;
struct TNode;
using PNode = TNode*;

// An expression tree: one TTree object per subtree, each holding the node record of its root.
// A missing operand is nullptr, never an empty TTree; only a root can be empty.
class TTree {
public:
    // The empty tree.
    TTree() = default;
    // A leaf.
    explicit TTree(char value);
    // An inner node that owns both operands.
    TTree(char value, std::unique_ptr<TTree> left, std::unique_ptr<TTree> right);
    TTree(const TTree&) = delete;
    TTree& operator=(const TTree&) = delete;
    // Releases the whole tree without recursing, however deep it is.
    virtual ~TTree();

    // Objects and node records come from one arena, so that a node's object and record, and the
    // nodes of one subtree, lie close together.
    static void* operator new(std::size_t size) { return TBlockArena::Tree().Allocate(size); }
    static void operator delete(void* block, std::size_t size) noexcept {
        TBlockArena::Tree().Release(block, size);
    }

    // Releases the object and its node record but none of the operands, which go back to the
    // caller as {left, right}.
    [[nodiscard]] static std::pair<std::unique_ptr<TTree>, std::unique_ptr<TTree>>
    FreeShell(std::unique_ptr<TTree> tree) noexcept;

    // Replaces the tree by the tree of a postfix text. A text in which an operator finds fewer
    // than two operands, or that leaves no tree, gives the empty tree; of several trees left at
    // the end the one completed last is kept. This object stays the caller's object.
    void BuildFromPostfix(std::string_view postfix);
    // The same build, telling the observer every token that it reads, and the end.
    void BuildFromPostfix(std::string_view postfix, TBuildObserver& observer);

    // Clears the list and lists the tree into it, an operator before its operands, left first.
    void Display(TTreeNodes& items) const;
    // The infix text with every operand in brackets; the empty text for the empty tree.
    [[nodiscard]] std::string ToInfix() const;
    // Rewrites the tree in place by the 0/1 rules, bottom-up in one pass. The object stays the
    // root; nothing is allocated for the tree, and whatever leaves it is released.
    void Simplify();
    // The same pass, telling the observer about every rewrite as it happens.
    void Simplify(TSimplifyObserver& observer);

    std::unique_ptr<TNode> FNode;

private:
    static void AddNodes(const TNode& node, TTreeNode parent, TTreeNodes& items);
    template <class Observer> void Walk(Observer& observer);
    template <class Observer> void ApplyRules(Observer& observer, std::size_t at);
    void TakeLeft() noexcept;
    void TakeRight() noexcept;
    void MakeZero() noexcept;
};

struct TNode {
    char Value = '\0';
    std::unique_ptr<TTree> Left;
    std::unique_ptr<TTree> Right;

    static void* operator new(std::size_t size) { return TBlockArena::Tree().Allocate(size); }
    static void operator delete(void* block, std::size_t size) noexcept {
        TBlockArena::Tree().Release(block, size);
    }
};

// The node's character when it is a leaf, the null character when it is an operator.
char LeafChar(const TTree& tree) noexcept;

#pragma once

#include "core/Outline.h"
#include "core/UTree.h"
#include "input/InfixToPostfix.h"

#include <string>
#include <string_view>

// What velmora-batch does with a line (cli/Batch.cpp), short of writing JSON: the convert
// command, the infix text, then the simplify command, and the tree released at the end.
struct TChainTexts {
    std::string Bracketed;
    std::string Simplified;
};

inline TChainTexts RunChain(std::string_view infix) {
    TTree tree;
    TOutline outline;
    const std::string postfix = InfixToPostfix(infix);
    tree.BuildFromPostfix(postfix);
    tree.Display(outline);
    TChainTexts texts{tree.ToInfix(), {}};
    tree.Simplify();
    tree.Display(outline);
    texts.Simplified = tree.ToInfix();
    return texts;
}

#pragma once

#include "explain/Catalogue.h"
#include "steps/BuildSteps.h"

#include <cstddef>
#include <string>

// The words for the build of a tree from postfix text: what each recorded row did, and the
// trees that it names. Every text through the installed catalogue, in UTF-8.
class TBuildWords final {
    VELMORA_DECLARE_TR_FUNCTIONS(TBuildWords)

public:
    // Trees of more nodes are named by their root, not written out.
    static constexpr std::size_t WrittenNodes = 15;

    // «лист b», «дерево (a)+(b)», or for a big tree «дерево с корнем +».
    [[nodiscard]] static std::string Tree(const TBuildSteps& steps, TBuildSteps::TTreeId tree);
    // How Tree names a tree of more than WrittenNodes nodes with this root.
    [[nodiscard]] static std::string BigTree(char root);
    // What the row did: «+: правый операнд — лист b, левый — лист a».
    [[nodiscard]] static std::string Action(const TBuildSteps& steps, std::size_t row);
    // The row's token as the table shows it: the character, or «конец».
    [[nodiscard]] static std::string Token(const TBuildSteps& steps, std::size_t row);
    // The sentence of a row before its parts go in: %1 is the token, %2 and %3 the trees that a
    // node takes as its right and left operand; at the end, %1 is the tree that became the
    // result. `missing` picks the sentence of an operator short of operands: 1 (%2 is the tree
    // that it took as its right operand) or 2.
    [[nodiscard]] static std::string Template(TBuildReason reason, int missing = 1);
    // What the end's sentence goes on with when trees were dropped: %1 is their count.
    [[nodiscard]] static std::string DroppedTemplate();

private:
    [[nodiscard]] static std::string End(const TBuildSteps& steps);
};

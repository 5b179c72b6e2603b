// Any bytes as the text of the input box, through the convert command's chain and then the
// simplify command's, with every property that must hold for every text checked on the way.
#include "core/CharClasses.h"
#include "core/UTree.h"
#include "fuzz/CountingOutline.h"
#include "fuzz/InfixForm.h"
#include "fuzz/Require.h"
#include "fuzz/TreeChecks.h"
#include "input/Guard.h"
#include "input/InfixToPostfix.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

// What the conversion owes every text, well formed or not.
void CheckPostfixText(std::string_view infix, std::string_view postfix) {
    Require(infix_form::Operands(postfix) == infix_form::Operands(infix),
            "the postfix text holds the input's operands in order");
    Require(std::ranges::count_if(postfix, chars::IsOperator) ==
                std::ranges::count_if(infix, chars::IsOperator),
            "the postfix text holds every operator of the input");
    Require(!postfix.starts_with(' ') && postfix.find("  ") == std::string_view::npos,
            "the postfix text neither begins with a blank nor holds two in a row");
    Require(!BracketsBalanced(infix) || postfix.find('(') == std::string_view::npos,
            "a text whose brackets balance leaves no bracket in its postfix text");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const bool wellFormed = infix_form::IsWellFormed(text);
    Require(!wellFormed || ConvertEnabled(text),
            "the convert command is enabled for every well-formed text");

    const std::string postfix = InfixToPostfix(text);
    CheckPostfixText(text, postfix);
    std::string tokens = postfix;
    std::erase(tokens, ' ');
    Require(!wellFormed || tokens == infix_form::PostfixTokens(text),
            "a well-formed text converts to its exact postfix form");

    TTree tree;
    tree.BuildFromPostfix(postfix);
    tree_checks::CheckBuild(postfix, tree);
    TCountingOutline outline;
    const std::size_t nodes = tree_checks::CheckRenderings(tree, outline);
    Require(!wellFormed || nodes == tokens.size(),
            "a well-formed text builds one tree of all its operands and operators");
    tree_checks::CheckSimplify(tree, nodes, outline);
    return 0;
}

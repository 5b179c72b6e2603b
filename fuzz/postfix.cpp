// Any bytes as a postfix text straight into the build, then the renderings and the
// simplification of whatever tree it gives.
#include "core/UTree.h"
#include "fuzz/CountingOutline.h"
#include "fuzz/Require.h"
#include "fuzz/TreeChecks.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    TTree tree;
    tree.BuildFromPostfix(text);
    tree_checks::CheckBuild(text, tree);
    const std::string first = tree_checks::Postorder(tree);
    // A rebuild over a tree that is already there must release it and give the same tree.
    tree.BuildFromPostfix(text);
    Require(tree_checks::Postorder(tree) == first, "building twice gives the same tree");

    TCountingOutline outline;
    const std::size_t nodes = tree_checks::CheckRenderings(tree, outline);
    tree_checks::CheckSimplify(tree, nodes, outline);
    return 0;
}

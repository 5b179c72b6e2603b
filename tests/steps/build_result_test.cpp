/*
 * Checks which stretch of the postfix text a build reports as the source of the tree it keeps.
 * That stretch is cut out and built alone, and both trees must read the same in infix form.
 */
#include "core/UTree.h"
#include "steps/BuildResult.h"

#include <gtest/gtest.h>
#include <string>

namespace {

struct TCase {
    const char* Postfix;
    // The result's own text, "-" when the build keeps no tree.
    const char* Result;
    // Counts tree nodes, not characters: "ab%+" is four characters long but makes three nodes, as
    // the % adds none.
    std::size_t Nodes;
};

// The result's text builds the same tree as the whole text, for each way that a build ends.
TEST(BuildResultTest, FindsTheResultsOwnText) {
    for (const TCase& test : {TCase{"ab+", "ab+", 3},
                              {"  ab+ ", "ab+", 3},
                              {"a", "a", 1},
                              {"ab", "b", 1},
                              {"abc+", "bc+", 3},
                              {"ab+cd-*", "ab+cd-*", 7},
                              {"xab%+", "ab%+", 3},
                              {"ab+c", "c", 1},
                              {"a+b", "-", 0},
                              {"+", "-", 0},
                              {"", "-", 0},
                              {"%% ", "-", 0}}) {
        SCOPED_TRACE(test.Postfix);
        const std::string postfix = test.Postfix;
        TBuildResult result;
        TTree whole;
        whole.BuildFromPostfix(postfix, result);
        if (std::string(test.Result) == "-") {
            EXPECT_FALSE(result.Result());
            continue;
        }
        ASSERT_TRUE(result.Result());
        const TBuildResult::TSpan span = *result.Result();
        // Last is inclusive, hence the + 1: in "  ab+ " the span runs from 2 to 4, which gives 3
        // characters.
        const std::string own = postfix.substr(span.First, span.Last + 1 - span.First);
        EXPECT_EQ(own, test.Result);
        EXPECT_EQ(span.Nodes, test.Nodes);
        TTree alone;
        alone.BuildFromPostfix(own);
        EXPECT_EQ(alone.ToInfix(), whole.ToInfix());
    }
}

} // namespace

/*
 * Reads an input text in stages, each needed by the next: what blocks the conversion, what is
 * wrong with the form, and, for a text that is malformed yet converts, the tree it builds.
 */
#include "stepswindow/InputReading.h"

#include "core/UTree.h"
#include "explain/BuildWords.h"
#include "input/InfixToPostfix.h"
#include "steps/BuildResult.h"

TInputReading TInputReading::Of(std::string text) {
    TInputReading reading{std::move(text), {}, {}, false, nullptr, '\0'};
    reading.Block = ConvertBlocker(reading.Text);
    reading.Diagnosis = Diagnose(reading.Text);
    reading.Builds = reading.Block.Why == TInputProblem::None && !reading.Diagnosis.WellFormed;
    if (!reading.Builds)
        return reading;
    const std::string postfix = InfixToPostfix(reading.Text);
    TBuildResult result;
    TTree().BuildFromPostfix(postfix, result);
    // Without a tree, Result stays null and BigRoot the null character, which the strip words as
    // an empty tree. Last is inclusive, hence the + 1 below: First 2 and Last 4 give 3 characters.
    if (const auto& tree = result.Result()) {
        // Only the tree that the build keeps is worded, so only its own text is recorded.
        if (tree->Nodes <= TBuildWords::WrittenNodes)
            reading.Result = std::make_shared<const TBuildWork>(
                std::string_view(postfix).substr(tree->First, tree->Last + 1 - tree->First));
        else
            reading.BigRoot = postfix[tree->Last];
    }
    return reading;
}

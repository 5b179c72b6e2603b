#pragma once

#include "input/Diagnosis.h"
#include "input/Guard.h"
#include "stepswindow/BuildWork.h"

#include <memory>
#include <string>

// What the input strip reads of a text before it words it: why the convert command is disabled,
// where the text goes wrong, and for a text that converts all the same, the tree that it builds.
// It holds no words, which come from the windows' translators, so that a long text can be read
// on a worker thread while the input box takes the keys.
struct TInputReading {
    // Reads the text; in time linear in its length.
    [[nodiscard]] static TInputReading Of(std::string text);

    std::string Text;
    TConvertBlock Block;
    TDiagnosis Diagnosis;
    // The text converts but is not well formed: the strip says what its tree will be.
    bool Builds = false;
    // The build of the tree that the text's postfix text builds, from that tree's own postfix
    // text, when it has at most TBuildWords::WrittenNodes nodes; null otherwise.
    std::shared_ptr<const TBuildWork> Result;
    // The root of the tree that it builds when it has more nodes; otherwise the null character.
    char BigRoot = '\0';
};

#pragma once

#include "input/Diagnosis.h"
#include "input/Guard.h"
#include "stepswindow/BuildWork.h"

#include <memory>
#include <string>

// What the input strip reads of a text before it words it: why the convert command is disabled,
// where the text goes wrong, and for a text that converts all the same, the build of its tree.
// It holds no words, which come from the windows' translators, so that a long text can be read
// on a worker thread while the input box takes the keys.
struct TInputReading {
    // Reads the text; in time linear in its length.
    [[nodiscard]] static TInputReading Of(std::string text);

    std::string Text;
    TConvertBlock Block;
    TDiagnosis Diagnosis;
    // Null unless the text converts but is not well formed.
    std::shared_ptr<const TBuildWork> Build;
};

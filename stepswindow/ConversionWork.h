#pragma once

#include "steps/ConversionSteps.h"
#include "stepswindow/TreeDrawing.h"

#include <QString>
#include <memory>
#include <string_view>

// What the steps window shows of the last conversion: the recorded steps, with the text
// converted and its postfix text, and the tree as it was built, ready to be drawn.
struct TConversionWork {
    // Converts the text again, recording the steps, and builds and lays out its tree.
    explicit TConversionWork(std::string_view infix);

    TConversionSteps Steps;
    // The converted text, every byte one character.
    QString Text;
    std::shared_ptr<const TTreeDrawing> Tree;
};

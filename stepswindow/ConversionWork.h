#pragma once

#include "steps/ConversionSteps.h"
#include "widgets/TreeDrawing.h"

#include <QString>
#include <memory>
#include <string_view>

class TTree;

// What the steps window shows of the last conversion: the recorded steps, with the text
// converted and its postfix text, and the tree as it was built, ready to be drawn.
struct TConversionWork {
    // Converts the text again, recording the steps, and lays out its tree: the one given, which
    // must be the text's tree as converted, or, without one, the tree built again.
    TConversionWork(std::string_view infix, const TTree* converted);

    TConversionSteps Steps;
    // The converted text, every byte one character.
    QString Text;
    std::shared_ptr<const TTreeDrawing> Tree;
};

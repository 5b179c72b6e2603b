#pragma once

#include "steps/BuildSteps.h"

#include <string>
#include <string_view>

// What the steps window shows of the build of the tree from the last conversion's postfix text:
// the text and the recorded steps of building it again.
struct TBuildWork {
    explicit TBuildWork(std::string_view postfix);

    std::string Postfix;
    TBuildSteps Steps;
};

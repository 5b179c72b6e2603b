#pragma once

#include "explain/Catalogue.h"
#include "steps/ConversionSteps.h"

#include <cstddef>
#include <string>

// The words for a step of the conversion, in the installed catalogue's language: what the step did,
// as the steps window's table says it, and why.
class TConversionWords {
    VELMORA_DECLARE_TR_FUNCTIONS(TConversionWords)

public:
    // What the step did: «снять * в запись; + в стек». A long drain is shown by its two ends.
    [[nodiscard]] static std::string Did(const TConversionSteps& steps, std::size_t step);
    // Why the step did it, naming the operators compared: «* связывает сильнее, чем +: * в
    // стек».
    [[nodiscard]] static std::string Why(const TConversionSteps& steps, std::size_t step);
    // The sentence of a reason before the characters go in: %1 is the step's character, %2 the
    // top that it was compared with, %3 the operator below that top.
    [[nodiscard]] static std::string WhyTemplate(TConversionReason reason);
};

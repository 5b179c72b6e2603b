#pragma once

#include "explain/Catalogue.h"
#include "steps/ConversionSteps.h"

#include <cstddef>
#include <string>

// The conversion's table as the steps window shows it, in the installed catalogue's language:
// one row per character of the converted text and one for the end, with what the step did and
// why, the stack after it (bottom to top) and the postfix text written so far. Deep stacks and
// long written texts are elided at the start, keeping their newest part, so that a cell costs
// the same whatever the length of the text. Cells are UTF-8.
class TConversionTable final {
    VELMORA_DECLARE_TR_FUNCTIONS(TConversionTable)

public:
    enum TColumn {
        StepColumn,
        CharColumn,
        ActionColumn,
        WhyColumn,
        StackColumn,
        WrittenColumn,
        ColumnCount
    };
    // Entries of the stack, and characters of the written text, shown at most.
    static constexpr std::size_t ShownStack = 24;
    static constexpr std::size_t ShownWritten = 60;

    // The column's title; the empty text for a number that is no column.
    [[nodiscard]] static std::string Title(int column);
    // The step's cell; the empty text for a number that is no column. A step of steps.Count()
    // or more throws std::out_of_range.
    [[nodiscard]] static std::string Cell(const TConversionSteps& steps, std::size_t step,
                                          int column);
};

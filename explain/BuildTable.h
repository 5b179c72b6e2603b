#pragma once

#include "explain/Catalogue.h"
#include "steps/BuildSteps.h"

#include <cstddef>
#include <string>

// The build's table as the steps window shows it, in the installed catalogue's language: one row
// per character that the build read as a token of the postfix text and one for the end, with
// what the step did and how many trees the working stack held after it. Cells are UTF-8.
class TBuildTable final {
    VELMORA_DECLARE_TR_FUNCTIONS(TBuildTable)

public:
    enum TColumn { StepColumn, CharColumn, ActionColumn, TreesColumn, ColumnCount };

    // The column's title; the empty text for a number that is no column.
    [[nodiscard]] static std::string Title(int column);
    // The row's cell; the empty text for a number that is no column. A row of steps.Count() or
    // more throws std::out_of_range.
    [[nodiscard]] static std::string Cell(const TBuildSteps& steps, std::size_t row, int column);
};

/*
 * Maps a column number to its translated title and, for a recorded row, to the cell's text,
 * leaving the token and the action's sentence to TBuildWords.
 */
#include "explain/BuildTable.h"

#include "explain/BuildWords.h"

std::string TBuildTable::Title(int column) {
    switch (column) {
    case StepColumn:
        return Tr("Шаг");
    case CharColumn:
        return Tr("Символ");
    case ActionColumn:
        return Tr("Что сделано");
    case TreesColumn:
        return Tr("Деревьев в стеке");
    default:
        return {};
    }
}

std::string TBuildTable::Cell(const TBuildSteps& steps, std::size_t row, int column) {
    // Depth checks the row for every column alike.
    const std::size_t depth = steps.Depth(row);
    switch (column) {
    case StepColumn:
        // Rows count from 0 in the record but from 1 on screen: row 0 shows as 1.
        return std::to_string(row + 1);
    case CharColumn:
        return TBuildWords::Token(steps, row);
    case ActionColumn:
        return TBuildWords::Action(steps, row);
    case TreesColumn:
        return std::to_string(depth);
    default:
        return {};
    }
}

/*
 * Turns the recorded steps of a conversion into the text of table cells, and column numbers into
 * titles. Each cell is built straight from the steps object, with no state kept between calls.
 * What was done and why is left to TConversionWords; the other columns are formatted here.
 */
#include "explain/ConversionTable.h"

#include "explain/ConversionWords.h"
#include "explain/Utf8.h"

#include <stdexcept>

std::string TConversionTable::Title(int column) {
    switch (column) {
    case StepColumn:
        return Tr("Шаг");
    case CharColumn:
        return Tr("Символ");
    case ActionColumn:
        return Tr("Что сделано");
    case WhyColumn:
        return Tr("Почему");
    case StackColumn:
        return Tr("Стек (снизу вверх)");
    case WrittenColumn:
        return Tr("Записано");
    default:
        return {};
    }
}

std::string TConversionTable::Cell(const TConversionSteps& steps, std::size_t step, int column) {
    // Checked before the column, so a bad step throws even for a number that is no column.
    if (step >= steps.Count())
        throw std::out_of_range("TConversionTable: no such step");
    switch (column) {
    case StepColumn:
        return std::to_string(step + 1);
    case CharColumn:
        if (steps.IsEnd(step))
            return Tr("конец");
        if (steps.Char(step) == ' ')
            return Tr("пробел");
        // A step's number is also the index of its character in the infix text.
        return Utf8FromLatin1(steps.Infix().substr(step, 1));
    case ActionColumn:
        return TConversionWords::Did(steps, step);
    case WhyColumn:
        return TConversionWords::Why(steps, step);
    case StackColumn: {
        const TConversionSteps::TStackTop top = steps.Stack(step, ShownStack);
        // The mark goes at the bottom end of the stack, where the omitted entries lie.
        return (top.Omitted > 0 ? "…" : "") + Utf8FromLatin1(top.Entries);
    }
    case WrittenColumn: {
        // Only the part shown is converted: the written text of a late step is as long as the
        // whole postfix text.
        const std::string_view written = steps.Written(step);
        // A written text of 75 characters gives the mark and the last 60, from index 15 on.
        return written.size() <= ShownWritten
                   ? Utf8FromLatin1(written)
                   : "…" + Utf8FromLatin1(written.substr(written.size() - ShownWritten));
    }
    default:
        return {};
    }
}

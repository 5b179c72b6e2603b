/*
 * Compares the Russian sentences said about bad input with fixed texts. One table covers problems
 * found in a text, given by a problem code, the character and the one before it; the other covers
 * a typed character together with the kind it was classed as. Each table feeds its own
 * parameterized suite, and a row holds the whole sentence, so a change of wording must be made
 * here too.
 */
#include "explain/InputWords.h"

#include <gtest/gtest.h>
#include <string>

namespace {

struct CauseCase {
    TInputProblem why;
    char c;
    char before;
    std::string cause;
};

class InputCause : public testing::TestWithParam<CauseCase> {};

TEST_P(InputCause, names_the_characters_that_its_sentence_names) {
    const auto& [why, c, before, cause] = GetParam();
    EXPECT_EQ(TInputWords::Cause(why, c, before), cause);
}

// A '\0' stands where there is no such character: nothing comes before an operator at the start,
// and no character is at fault when the text ends in an operator.
const CauseCase CauseCases[] = {
    {TInputProblem::OperatorAtStart, '*', '\0', "* в начале: нужен операнд или ("},
    {TInputProblem::OperandWithoutOperator, 'b', 'a', "b после a: нужен оператор или )"},
    // Sentences that name only the character before.
    {TInputProblem::OpenWithoutOperator, '(', 'a', "( после a: нужен оператор"},
    {TInputProblem::OperatorBeforeClose, ')', '+', ") после +: нужен операнд"},
    {TInputProblem::EndsInOperator, '\0', '-', "в конце оператор -"},
    // A character is shown as Latin-1, or by its code when no font shows it.
    {TInputProblem::ForeignChar, '\xe9', 'a', "é: символ вне языка"},
    {TInputProblem::ForeignChar, '\t', 'a', "символ с кодом 9: символ вне языка"},
    {TInputProblem::ForeignChar, ' ', 'a', "пробел: символ вне языка"},
    {TInputProblem::EmptyBrackets, ')', '(', "(): пустые скобки, нужен операнд"},
};
INSTANTIATE_TEST_SUITE_P(Problems, InputCause, testing::ValuesIn(CauseCases));

struct ForeignKeyCase {
    // A whole code point, since 𝑥 lies beyond 16 bits and would not fit a smaller character type.
    char32_t typed;
    TTypedKind kind;
    std::string words;
};

class ForeignKey : public testing::TestWithParam<ForeignKeyCase> {};

TEST_P(ForeignKey, shows_the_character_as_typed_and_says_what_it_is) {
    const auto& [typed, kind, words] = GetParam();
    EXPECT_EQ(TInputWords::ForeignKey(typed, kind), words);
}

// The kind is given by the row, not worked out from the character. The code in a sentence is
// decimal: 0x200B is shown as 8203.
const ForeignKeyCase ForeignKeyCases[] = {
    {U'ж', TTypedKind::CyrillicLetter,
     "ж: русская буква вне языка: операнды — только латинские буквы и цифры; похоже, включена "
     "русская раскладка клавиатуры"},
    {U'é', TTypedKind::OtherLetter,
     "é: буква вне языка: операнды — только латинские буквы и цифры"},
    {U'𝑥', TTypedKind::OtherLetter,
     "𝑥: буква вне языка: операнды — только латинские буквы и цифры"},
    {U'€', TTypedKind::NotLetter, "€: символ вне языка"},
    {0x200B, TTypedKind::Unprintable, "символ с кодом 8203: символ вне языка"},
};
INSTANTIATE_TEST_SUITE_P(Kinds, ForeignKey, testing::ValuesIn(ForeignKeyCases));

} // namespace

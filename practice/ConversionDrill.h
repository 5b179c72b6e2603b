#pragma once

#include "practice/ConversionMove.h"
#include "steps/ConversionSteps.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The conversion of an infix text to postfix text done by the learner, move by move, and checked
// against the conversion as InfixToPostfix runs it: at every character the moves that it makes,
// in its order (single conditional pops before an operator is pushed, the level written at a
// ')' and its '(' dropped, the stack drained at the end with no blanks). A move that is not the
// next one is refused: nothing changes, and the mistake is counted.
class TConversionDrill {
public:
    // Throws std::invalid_argument for a text that Diagnose does not find well formed.
    explicit TConversionDrill(std::string_view infix);

    // Makes the move if it is the next one and returns nothing; otherwise refuses it, counts a
    // mistake and returns the right move with its reason. Once done, every move is refused with
    // the reason Done and no mistake is counted.
    std::optional<TConversionCue> Try(TConversionMove move);
    // The right move and its reason, counted as a hint.
    TConversionCue Hint();

    [[nodiscard]] const std::string& Infix() const noexcept { return FSteps.Infix(); }
    // The index of the current character in the infix text; its length once the text is read.
    [[nodiscard]] std::size_t Position() const noexcept { return FStep; }
    // The conversion step that the drill is at, as TConversionSteps numbers them.
    [[nodiscard]] std::size_t Step() const noexcept { return FStep; }
    // The learner's stack, bottom to top.
    [[nodiscard]] const std::string& Stack() const noexcept { return FStack; }
    // The postfix text written so far, blanks included.
    [[nodiscard]] const std::string& Written() const noexcept { return FWritten; }
    [[nodiscard]] bool Done() const noexcept { return FStep == FSteps.Count(); }
    [[nodiscard]] int Mistakes() const noexcept { return FMistakes; }
    [[nodiscard]] int Hints() const noexcept { return FHints; }

private:
    [[nodiscard]] TConversionCue Next() const;
    // How many moves the current step takes.
    [[nodiscard]] std::size_t MovesOfStep() const;
    void Make(TConversionMove move);
    // Starts the current step, or the first one after it that takes a move.
    void Enter();

    TConversionSteps FSteps;
    std::size_t FStep = 0;
    std::size_t FMovesMade = 0;
    // What the conversion takes off the stack at the current step, in the order taken.
    std::string FPopped;
    std::string FStack;
    std::string FWritten;
    int FMistakes = 0;
    int FHints = 0;
};

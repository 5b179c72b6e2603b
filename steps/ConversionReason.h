#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

// Why a step of the infix-to-postfix conversion did what it did. The conversion makes single
// conditional pops, so an operator step takes at most the operator of its level that binds more
// tightly and then the one that binds equally tightly.
enum class TConversionReason : std::uint8_t {
    // An operand goes straight to the postfix text.
    Operand,
    // '(' opens a bracket level: it is pushed.
    Open,
    // ')' writes its level's operators, top first, and drops the '(' below them.
    Close,
    // ')' finds no '(': every entry on the stack is written, and the scan goes on.
    NoOpen,
    // An operator is pushed onto the empty stack.
    PushEmpty,
    // An operator is pushed onto a '('.
    PushOpenTop,
    // An operator is pushed onto an operator that binds less tightly.
    PushWeakerTop,
    // The top binds more tightly than the operator: it is written first.
    PopStronger,
    // The top binds as tightly as the operator: operators of equal precedence group from the
    // left, so it is written first.
    PopEqual,
    // The top binds more tightly and the operator below it as tightly: both are written first.
    PopStrongerEqual,
    // A blank is skipped.
    SkipBlank,
    // A character outside the language is skipped.
    SkipOther,
    // At the end the operators left on the stack are written, top first.
    Drain,
    // At the end the stack is empty.
    EndEmpty,
};

// Every reason with its code in the companion's answers, in the order of the enumeration.
struct TConversionReasonCode {
    TConversionReason Reason;
    std::string_view Code;
};

inline constexpr std::array<TConversionReasonCode, 14> ConversionReasonCodes{{
    {TConversionReason::Operand, "operand"},
    {TConversionReason::Open, "open"},
    {TConversionReason::Close, "close"},
    {TConversionReason::NoOpen, "no_open"},
    {TConversionReason::PushEmpty, "push_empty"},
    {TConversionReason::PushOpenTop, "push_open_top"},
    {TConversionReason::PushWeakerTop, "push_weaker_top"},
    {TConversionReason::PopStronger, "pop_stronger"},
    {TConversionReason::PopEqual, "pop_equal_left"},
    {TConversionReason::PopStrongerEqual, "pop_stronger_equal"},
    {TConversionReason::SkipBlank, "skip_blank"},
    {TConversionReason::SkipOther, "skip_other"},
    {TConversionReason::Drain, "drain"},
    {TConversionReason::EndEmpty, "end_empty"},
}};

static_assert(
    [] {
        for (std::size_t i = 0; i < ConversionReasonCodes.size(); ++i)
            if (static_cast<std::size_t>(ConversionReasonCodes[i].Reason) != i)
                return false;
        return ConversionReasonCodes.back().Reason == TConversionReason::EndEmpty;
    }(),
    "every reason has its code, in order");

constexpr std::string_view ReasonCode(TConversionReason reason) noexcept {
    return ConversionReasonCodes[static_cast<std::size_t>(reason)].Code;
}

// Whether the step compared the operator with the top of the stack and says which top it was.
constexpr bool ReasonCompares(TConversionReason reason) noexcept {
    return reason == TConversionReason::PushWeakerTop || reason == TConversionReason::PopStronger ||
           reason == TConversionReason::PopEqual || reason == TConversionReason::PopStrongerEqual;
}

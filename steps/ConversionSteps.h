#pragma once

#include "steps/ConversionReason.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The recorded work of one infix-to-postfix conversion, for a table of its steps: a step per
// input character and one more for the drain of the stack at the end. Recorded once, in memory
// linear in the text: the stack is kept persistent, every push a node that names the node below
// it, and a step keeps only the top after it and how much of the postfix text was written by
// then, and its reason in a byte; everything else is derived when asked for. Positions are
// kept in 32 bits, which halves the record: a text of 2^31 bytes or more, whose postfix text could
// outgrow them, throws std::length_error. A step number of Count() or more throws
// std::out_of_range.
class TConversionSteps {
public:
    // The top entries of the stack after a step, bottom to top, and how many entries lie below
    // them.
    struct TStackTop {
        std::string Entries;
        std::size_t Omitted = 0;
        friend bool operator==(const TStackTop&, const TStackTop&) = default;
    };

    // The characters that a step took off the stack, in the order taken, held without
    // allocating: a step of the scan takes at most three (a bracket level holds at most two
    // operators, and a ')' takes its '(' too), and the drain at the end takes exactly what it
    // writes.
    class TPopped {
    public:
        [[nodiscard]] std::string_view Text() const noexcept {
            return FDrained.empty() ? std::string_view(FScan.data(), FScanned) : FDrained;
        }

    private:
        friend class TConversionSteps;
        std::array<char, 3> FScan{};
        std::size_t FScanned = 0;
        std::string_view FDrained;
    };

    explicit TConversionSteps(std::string_view infix);

    [[nodiscard]] const std::string& Infix() const noexcept { return FInfix; }
    [[nodiscard]] const std::string& Postfix() const noexcept { return FPostfix; }
    // The length of the text and one, for the end.
    [[nodiscard]] std::size_t Count() const noexcept { return FTops.size(); }

    [[nodiscard]] bool IsEnd(std::size_t step) const;
    // The input character of the step, a byte as typed; the null character for the end.
    [[nodiscard]] char Char(std::size_t step) const;
    // The characters taken off the stack, in the order taken.
    [[nodiscard]] TPopped Popped(std::size_t step) const;
    // The character put on the stack, or the null character when the step put none.
    [[nodiscard]] char Pushed(std::size_t step) const;
    // What the step appended to the postfix text.
    [[nodiscard]] std::string_view Wrote(std::size_t step) const;
    // The postfix text written up to the end of the step.
    [[nodiscard]] std::string_view Written(std::size_t step) const;
    // How many entries the stack holds after the step.
    [[nodiscard]] std::size_t Depth(std::size_t step) const;
    // At most `limit` entries from the top of the stack after the step.
    [[nodiscard]] TStackTop Stack(std::size_t step, std::size_t limit) const;
    // Why the step did what it did.
    [[nodiscard]] TConversionReason Reason(std::size_t step) const;
    // The top of the stack that the step compared its operator with, for the reasons that
    // compare; the null character for the others.
    [[nodiscard]] char Compared(std::size_t step) const;

private:
    class TRecorder;

    using TIndex = std::uint32_t;
    static constexpr TIndex None = static_cast<TIndex>(-1);

    struct TEntry {
        TIndex Below;
        TIndex Depth;
        char Value;
    };

    void Check(std::size_t step) const;
    [[nodiscard]] TIndex TopBefore(std::size_t step) const noexcept;
    [[nodiscard]] std::size_t WrittenBefore(std::size_t step) const noexcept;

    std::string FInfix;
    std::string FPostfix;
    // Every entry ever pushed, in the order pushed: the persistent stack.
    std::vector<TEntry> FEntries;
    // Per step: the entry on top after it (None for the empty stack) and the length of the
    // postfix text written by then.
    std::vector<TIndex> FTops;
    std::vector<TIndex> FWrittenEnds;
    // Per step: why it did what it did.
    std::vector<TConversionReason> FReasons;
};

#include "steps/ConversionSteps.h"

#include "core/CharClasses.h"
#include "core/Operators.h"
#include "input/ConversionObserver.h"
#include "input/InfixToPostfix.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <stdexcept>

namespace {

// What a character is to the conversion, looked up once per step.
enum class TKind : std::uint8_t { Other, Operand, Open, Close, Operator, Blank };

constexpr std::array<TKind, 256> Kinds = [] {
    std::array<TKind, 256> kinds{};
    for (int code = 0; code < 256; ++code) {
        const auto c = static_cast<char>(code);
        kinds[static_cast<std::size_t>(code)] = chars::IsOperand(c)    ? TKind::Operand
                                                : c == '('             ? TKind::Open
                                                : c == ')'             ? TKind::Close
                                                : chars::IsOperator(c) ? TKind::Operator
                                                : c == ' '             ? TKind::Blank
                                                                       : TKind::Other;
    }
    return kinds;
}();

} // namespace

class TConversionSteps::TRecorder final : public TConversionObserver {
public:
    explicit TRecorder(TConversionSteps& steps)
        : FSteps(steps), FNext(steps.FInfix.data()), FEnd(FNext + steps.FInfix.size()),
          FTops(steps.FTops.data()), FWrittenEnds(steps.FWrittenEnds.data()),
          FReasons(steps.FReasons.data()) {}

    // The conversion only ever takes the top, which the persistent stack already knows.
    void Popped(char c) override {
        FTop = FSteps.FEntries.at(FTop).Below;
        ++FPops;
        FLastPopped = c;
    }
    void Pushed(char c) override {
        const TIndex depth = FTop == None ? 1 : FSteps.FEntries[FTop].Depth + 1;
        FSteps.FEntries.push_back({FTop, depth, c});
        FTop = static_cast<TIndex>(FSteps.FEntries.size() - 1);
    }
    void Wrote(std::string_view text) override { FWritten += static_cast<TIndex>(text.size()); }
    void StepDone() override {
        const std::size_t step = FStep++;
        FReasons[step] = StepReason();
        FTops[step] = FTop;
        FWrittenEnds[step] = FWritten;
        FTopBefore = FTop;
        FPops = 0;
        FLastPopped = '\0';
        ++FNext;
    }

private:
    // Why the step that ends did what it did, told by what it took off the stack: the
    // conversion takes at most the top that binds more tightly and then the one that binds as
    // tightly.
    [[nodiscard]] TConversionReason StepReason() const {
        if (FNext == FEnd)
            return FPops == 0 ? TConversionReason::EndEmpty : TConversionReason::Drain;
        const char c = *FNext;
        switch (Kinds[static_cast<unsigned char>(c)]) {
        case TKind::Operand:
            return TConversionReason::Operand;
        case TKind::Open:
            return TConversionReason::Open;
        case TKind::Close:
            return FLastPopped == '(' ? TConversionReason::Close : TConversionReason::NoOpen;
        case TKind::Blank:
            return TConversionReason::SkipBlank;
        case TKind::Other:
            return TConversionReason::SkipOther;
        case TKind::Operator:
            break;
        }
        if (FPops == 2)
            return TConversionReason::PopStrongerEqual;
        if (FTopBefore == None)
            return TConversionReason::PushEmpty;
        const char top = FSteps.FEntries[FTopBefore].Value;
        if (top == '(')
            return TConversionReason::PushOpenTop;
        if (FPops == 0)
            return TConversionReason::PushWeakerTop;
        return Binding(top) > Binding(c) ? TConversionReason::PopStronger
                                         : TConversionReason::PopEqual;
    }

    TConversionSteps& FSteps;
    // The character of the step under way; FEnd for the drain at the end.
    const char* FNext;
    const char* FEnd;
    // Where the steps' tops, written lengths and reasons go, sized for every step beforehand.
    TIndex* FTops;
    TIndex* FWrittenEnds;
    TConversionReason* FReasons;
    std::size_t FStep = 0;
    TIndex FTop = None;
    TIndex FWritten = 0;
    // The top before the step, and what the step has taken off the stack so far.
    TIndex FTopBefore = None;
    std::size_t FPops = 0;
    char FLastPopped = '\0';
};

TConversionSteps::TConversionSteps(std::string_view infix) {
    // The postfix text is at most twice as long as the infix text.
    if (infix.size() >= (std::size_t{1} << 31))
        throw std::length_error("text too long for a record of its conversion");
    FInfix = infix;
    // Every step is written in its place as it ends.
    FTops.resize(infix.size() + 1);
    FWrittenEnds.resize(infix.size() + 1);
    FReasons.resize(infix.size() + 1);
    // Every '(' and every operator is pushed once, and nothing else is.
    FEntries.reserve(static_cast<std::size_t>(std::count_if(
        infix.begin(), infix.end(), [](char c) { return c == '(' || chars::IsOperator(c); })));
    TRecorder recorder(*this);
    FPostfix = InfixToPostfix(FInfix, recorder);
}

void TConversionSteps::Check(std::size_t step) const {
    if (step >= Count())
        throw std::out_of_range("no such conversion step");
}

TConversionSteps::TIndex TConversionSteps::TopBefore(std::size_t step) const noexcept {
    return step == 0 ? None : FTops[step - 1];
}

std::size_t TConversionSteps::WrittenBefore(std::size_t step) const noexcept {
    return step == 0 ? 0 : FWrittenEnds[step - 1];
}

bool TConversionSteps::IsEnd(std::size_t step) const {
    Check(step);
    return step == FInfix.size();
}

char TConversionSteps::Char(std::size_t step) const {
    return IsEnd(step) ? '\0' : FInfix[step];
}

char TConversionSteps::Pushed(std::size_t step) const {
    Check(step);
    // Entries are numbered in the order pushed, and a step pushes at most one, after its pops:
    // a top newer than the top before the step is the entry that it pushed.
    const TIndex top = FTops[step];
    const TIndex before = TopBefore(step);
    if (top == None || (before != None && top <= before))
        return '\0';
    return FEntries[top].Value;
}

TConversionSteps::TPopped TConversionSteps::Popped(std::size_t step) const {
    TPopped popped;
    if (IsEnd(step)) {
        popped.FDrained = Wrote(step);
        return popped;
    }
    // The pops took the entries from the top before the step down to the one that the step's
    // push, if any, went onto.
    const TIndex top = FTops[step];
    const TIndex rest = Pushed(step) != '\0' ? FEntries[top].Below : top;
    for (TIndex entry = TopBefore(step); entry != rest; entry = FEntries[entry].Below)
        popped.FScan.at(popped.FScanned++) = FEntries[entry].Value;
    return popped;
}

std::string_view TConversionSteps::Wrote(std::size_t step) const {
    Check(step);
    const std::size_t begin = WrittenBefore(step);
    return std::string_view(FPostfix).substr(begin, FWrittenEnds[step] - begin);
}

std::string_view TConversionSteps::Written(std::size_t step) const {
    return std::string_view(FPostfix).substr(0, FWrittenEnds.at(step));
}

std::size_t TConversionSteps::Depth(std::size_t step) const {
    const TIndex top = FTops.at(step);
    return top == None ? 0 : FEntries[top].Depth;
}

TConversionSteps::TStackTop TConversionSteps::Stack(std::size_t step, std::size_t limit) const {
    TStackTop stack;
    TIndex entry = FTops.at(step);
    for (; entry != None && stack.Entries.size() < limit; entry = FEntries[entry].Below)
        stack.Entries += FEntries[entry].Value;
    std::reverse(stack.Entries.begin(), stack.Entries.end());
    stack.Omitted = entry == None ? 0 : FEntries[entry].Depth;
    return stack;
}

TConversionReason TConversionSteps::Reason(std::size_t step) const {
    Check(step);
    return FReasons[step];
}

char TConversionSteps::Compared(std::size_t step) const {
    return ReasonCompares(Reason(step)) ? FEntries[TopBefore(step)].Value : '\0';
}

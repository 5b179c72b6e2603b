#include "steps/ConversionSteps.h"

#include "core/CharClasses.h"
#include "input/ConversionObserver.h"
#include "input/InfixToPostfix.h"

#include <algorithm>
#include <stdexcept>

namespace {

// '*' and '/' bind more tightly than '+' and '-'.
int Binding(char c) noexcept {
    return c == '*' || c == '/' ? 2 : 1;
}

} // namespace

class TConversionSteps::TRecorder final : public TConversionObserver {
public:
    explicit TRecorder(TConversionSteps& steps) : FSteps(steps) {}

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
        FSteps.FReasons.push_back(StepReason());
        FSteps.FTops.push_back(FTop);
        FSteps.FWrittenEnds.push_back(FWritten);
        FTopBefore = FTop;
        FPops = 0;
        FLastPopped = '\0';
    }

private:
    // Why the step that ends did what it did, told by what it took off the stack: the
    // conversion takes at most the top that binds more tightly and then the one that binds as
    // tightly.
    [[nodiscard]] TConversionReason StepReason() const {
        const std::size_t step = FSteps.FReasons.size();
        if (step == FSteps.FInfix.size())
            return FPops == 0 ? TConversionReason::EndEmpty : TConversionReason::Drain;
        const char c = FSteps.FInfix[step];
        if (chars::IsOperand(c))
            return TConversionReason::Operand;
        if (c == '(')
            return TConversionReason::Open;
        if (c == ')')
            return FLastPopped == '(' ? TConversionReason::Close : TConversionReason::NoOpen;
        if (!chars::IsOperator(c))
            return c == ' ' ? TConversionReason::SkipBlank : TConversionReason::SkipOther;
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
    FTops.reserve(infix.size() + 1);
    FWrittenEnds.reserve(infix.size() + 1);
    FReasons.reserve(infix.size() + 1);
    // Every '(' and every operator is pushed once, and nothing else is.
    FEntries.reserve(static_cast<std::size_t>(
        std::ranges::count_if(infix, [](char c) { return c == '(' || chars::IsOperator(c); })));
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
    std::ranges::reverse(stack.Entries);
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

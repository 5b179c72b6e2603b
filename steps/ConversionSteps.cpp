#include "steps/ConversionSteps.h"

#include "core/CharClasses.h"
#include "input/ConversionObserver.h"
#include "input/InfixToPostfix.h"

#include <algorithm>
#include <stdexcept>

class TConversionSteps::TRecorder final : public TConversionObserver {
public:
    explicit TRecorder(TConversionSteps& steps) : FSteps(steps) {}

    // The conversion only ever takes the top, which the persistent stack already knows.
    void Popped(char) override { FTop = FSteps.FEntries.at(FTop).Below; }
    void Pushed(char c) override {
        const TIndex depth = FTop == None ? 1 : FSteps.FEntries[FTop].Depth + 1;
        FSteps.FEntries.push_back({FTop, depth, c});
        FTop = static_cast<TIndex>(FSteps.FEntries.size() - 1);
    }
    void Wrote(std::string_view text) override { FWritten += static_cast<TIndex>(text.size()); }
    void StepDone() override {
        FSteps.FTops.push_back(FTop);
        FSteps.FWrittenEnds.push_back(FWritten);
    }

private:
    TConversionSteps& FSteps;
    TIndex FTop = None;
    TIndex FWritten = 0;
};

namespace {

// A long run of characters shown by its two ends; only the drain at the end can pop a long one.
std::string Shortened(const std::string& text) {
    constexpr std::size_t End = 8;
    if (text.size() <= 2 * End + 1)
        return text;
    return text.substr(0, End) + "…" + text.substr(text.size() - End);
}

} // namespace

TConversionSteps::TConversionSteps(std::string_view infix) {
    // The postfix text is at most twice as long as the infix text.
    if (infix.size() >= (std::size_t{1} << 31))
        throw std::length_error("text too long for a record of its conversion");
    FInfix = infix;
    FTops.reserve(infix.size() + 1);
    FWrittenEnds.reserve(infix.size() + 1);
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

std::string TConversionSteps::Popped(std::size_t step) const {
    // The pops took the entries from the top before the step down to the one that the step's
    // push, if any, went onto.
    const TIndex top = FTops.at(step);
    const TIndex rest = Pushed(step) != '\0' ? FEntries[top].Below : top;
    std::string popped;
    for (TIndex entry = TopBefore(step); entry != rest; entry = FEntries[entry].Below)
        popped += FEntries[entry].Value;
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

std::string TConversionSteps::Description(std::size_t step) const {
    const std::string popped = Popped(step);
    // What a ')' writes stops short of its '(', which is dropped.
    const bool bracketFound = !popped.empty() && popped.back() == '(' && !IsEnd(step);
    const std::string written = bracketFound ? popped.substr(0, popped.size() - 1) : popped;
    const std::string takeOut = written.empty() ? "" : "снять " + Shortened(written) + " в запись";
    const char c = Char(step);
    if (IsEnd(step))
        return "конец — " + (takeOut.empty() ? "стек пуст" : takeOut);
    if (chars::IsOperand(c))
        return "операнд — в запись";
    if (c == '(')
        return "( — в стек";
    if (c == ')') {
        const std::string bracket = bracketFound ? "снять (" : "( не найдена";
        return ") — " + (takeOut.empty() ? bracket : takeOut + ", " + bracket);
    }
    if (chars::IsOperator(c))
        return (takeOut.empty() ? "" : takeOut + "; ") + c + " в стек";
    if (c == ' ')
        return "пробел — пропустить";
    return "другой символ — пропустить";
}

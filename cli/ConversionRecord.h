#pragma once

#include "input/ConversionObserver.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace batch {

// What each step of a conversion did, kept for its answer: the characters that it took off the
// stack, the character that it put on, and how far the postfix text reached after it. A step is
// one input character, or the drain at the end.
class TConversionRecord final : public TConversionObserver {
public:
    void Popped(char c) override { FPopped += c; }
    void Pushed(char c) override { FPushing = c; }
    void Wrote(std::string_view text) override { FWritten += text.size(); }
    void StepDone() override;

    [[nodiscard]] std::size_t Count() const noexcept { return FPushed.size(); }
    [[nodiscard]] std::string_view Popped(std::size_t step) const noexcept;
    // The character put on the stack; the null character when the step put none.
    [[nodiscard]] char Pushed(std::size_t step) const noexcept { return FPushed[step]; }
    // Where the step's part of the postfix text begins and ends.
    [[nodiscard]] std::size_t WroteBegin(std::size_t step) const noexcept {
        return step == 0 ? 0 : FWroteEnds[step - 1];
    }
    [[nodiscard]] std::size_t WroteEnd(std::size_t step) const noexcept { return FWroteEnds[step]; }

private:
    // Every character popped, step after step, with where each step's part ends.
    std::string FPopped;
    std::vector<std::size_t> FPoppedEnds;
    std::string FPushed;
    std::vector<std::size_t> FWroteEnds;
    char FPushing = '\0';
    std::size_t FWritten = 0;
};

} // namespace batch

/*
 * Cuts the running text of popped characters into steps by their end offsets.
 */
#include "cli/ConversionRecord.h"

namespace batch {

void TConversionRecord::StepDone() {
    FPoppedEnds.push_back(FPopped.size());
    FWroteEnds.push_back(FWritten);
    FPushed += FPushing;
    FPushing = '\0';
}

std::string_view TConversionRecord::Popped(std::size_t step) const noexcept {
    // With ends 0, 2, 2, step 1 gives two characters and step 2 none.
    const std::size_t begin = step == 0 ? 0 : FPoppedEnds[step - 1];
    return std::string_view(FPopped).substr(begin, FPoppedEnds[step] - begin);
}

} // namespace batch

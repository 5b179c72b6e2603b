/*
 * Copies the sentence byte by byte into a new string, putting an argument in place of each
 * placeholder that has one.
 */
#include "explain/Filled.h"

#include <cstddef>

std::string Filled(std::string_view sentence, std::initializer_list<std::string_view> args) {
    std::string filled;
    filled.reserve(sentence.size());
    for (std::size_t at = 0; at < sentence.size(); ++at) {
        // A '%' in last place gets '\0' as its next byte, so it is copied as written and nothing
        // past the end is read.
        const char next = at + 1 < sentence.size() ? sentence[at + 1] : '\0';
        // With two arguments, "%3" gives index 2, which is not below 2: the '%' is copied here and
        // the '3' on the next pass.
        if (sentence[at] == '%' && next >= '1' && next <= '9' &&
            std::size_t(next - '1') < args.size()) {
            filled += args.begin()[next - '1'];
            ++at;
        } else {
            filled += sentence[at];
        }
    }
    return filled;
}

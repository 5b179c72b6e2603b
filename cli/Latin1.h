#pragma once

#include "cli/RapidJson.h"

namespace batch {

// A RapidJSON source encoding in which every byte stands for the character of its code,
// U+0000 to U+00FF: the texts of the expression world are bytes, and an answer shows a byte of
// 128 or more as that character.
struct TLatin1 {
    using Ch = char;
    enum { supportUnicode = 1 };

    template <typename InputStream> static bool Decode(InputStream& is, unsigned* codepoint) {
        *codepoint = static_cast<unsigned char>(is.Take());
        return true;
    }
};

} // namespace batch

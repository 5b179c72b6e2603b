#pragma once

#include "cli/Output.h"

#include <cstddef>

namespace batch {

// The RapidJSON output stream of the answers: bytes go to the output, with the hexadecimal
// digits of every \u escape in lower case, as answers have always written them ("\u001f").
class TJsonStream {
public:
    using Ch = char;

    explicit TJsonStream(TOutput& output) noexcept : FOutput(output) {}

    void Put(char c) {
        if (FHexLeft > 0) {
            --FHexLeft;
            if (c >= 'A' && c <= 'F')
                c = static_cast<char>(c - 'A' + 'a');
        } else if (FEscaped) {
            FEscaped = false;
            if (c == 'u')
                FHexLeft = 4;
        } else if (c == '\\') {
            FEscaped = true;
        }
        FOutput.Put(c);
    }
    // The writer calls this at the end of every answer; the output decides when bytes leave.
    void Flush() noexcept {}

    // What RapidJSON's writer calls on a stream, found here by argument-dependent lookup.
    friend void PutUnsafe(TJsonStream& stream, char c) { stream.Put(c); }
    friend void PutReserve(TJsonStream&, std::size_t) noexcept {}

private:
    TOutput& FOutput;
    bool FEscaped = false;
    int FHexLeft = 0;
};

} // namespace batch

#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace batch {

// What a failed write throws: the system's error number.
struct TWriteError {
    int Errno;
};

// Buffered writing to a file descriptor. Nothing is allocated after construction; a failed
// write throws TWriteError, so that the run stops at the first one.
class TOutput {
public:
    explicit TOutput(int fd) noexcept : FFd(fd) {}
    TOutput(const TOutput&) = delete;
    TOutput& operator=(const TOutput&) = delete;

    void Put(char c) {
        if (FUsed == FBuffer.size())
            Flush();
        FBuffer[FUsed++] = c;
    }
    void Write(std::string_view bytes);
    // Hands everything buffered to the system.
    void Flush();

private:
    int FFd;
    std::size_t FUsed = 0;
    std::array<char, 64 * 1024> FBuffer;
};

} // namespace batch

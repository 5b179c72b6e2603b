#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <string>
#include <string_view>
#include <sys/types.h>

namespace batch {

// What a failed write throws: the system's error number.
struct TWriteError {
    int Errno;
};

// Buffered writing to a file descriptor. Nothing is allocated after construction; a failed
// write throws TWriteError, so that the run stops at the first one. What is written is lines,
// each ending at '\n': when the output is a regular file, a failed write cuts the file back to
// the end of the last whole line, so that a reader of the file never meets a line cut short. A
// pipe or a device keeps what it was given, as it cannot take it back.
class TOutput {
public:
    explicit TOutput(int fd) noexcept;
    // Gathers the bytes at the end of the string instead of writing them anywhere: answers asked
    // for by a caller in the same process, as the web module's are.
    explicit TOutput(std::string& gathered) noexcept;
    TOutput(const TOutput&) = delete;
    TOutput& operator=(const TOutput&) = delete;

    void Put(char c) {
        if (FUsed == FBuffer.size())
            Flush();
        FBuffer[FUsed++] = c;
    }
    void Write(std::string_view bytes);
    // Hands everything buffered to the system. A descriptor that would block (O_NONBLOCK) is
    // waited for.
    void Flush();
    // Cuts a regular file back to the end of the last whole line written into it, if a line was
    // written in part. Async-signal-safe, so that a signal that ends the program may call it.
    void CutBackToWholeLines() const noexcept;

private:
    // Notes where the last whole line that reached the file ends, after a write of the bytes.
    void Written(std::string_view bytes) noexcept;

    int FFd;
    std::string* FGathered = nullptr;
    bool FRegular;
    // Offsets in the regular file: the end of the last whole line written, and the end of what
    // was written; equal while no line is written in part.
    std::atomic<off_t> FWholeEnd = -1;
    std::atomic<off_t> FWrittenEnd = -1;
    // Set while a write is under way: a signal is taken as the write returns, before its end is
    // noted, so its bytes may be in the file beyond FWrittenEnd.
    std::atomic<bool> FWriting = false;
    std::size_t FUsed = 0;
    std::array<char, 64 * 1024> FBuffer;
};

} // namespace batch

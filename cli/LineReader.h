#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace batch {

// Reads the lines of a file descriptor. A line ends at '\n', which it does not include, and a
// '\r' before the end is dropped; the bytes after the last '\n' make a last line. A line that
// lies whole in the buffer is handed out where it lies, without a copy.
class TLineReader {
public:
    enum class TResult {
        Line,
        // A line too long to hold in memory: it was skipped.
        OutOfMemory,
        End,
        // A read failed; Error() tells why. The bytes after the last '\n' are dropped.
        Failed,
    };

    // beforeRead is called before every read, which may wait for the input.
    TLineReader(int fd, std::function<void()> beforeRead);
    TLineReader(const TLineReader&) = delete;
    TLineReader& operator=(const TLineReader&) = delete;

    // The next line, valid until the next call.
    TResult Next(std::string_view& line);
    // The system's error number of the failed read.
    [[nodiscard]] int Error() const noexcept { return FError; }

private:
    // Reads more into the empty buffer; false at the end of the input or after a failure.
    bool Fill();
    // Adds bytes to the long line; drops it when memory runs out.
    void Keep(std::string_view bytes) noexcept;

    int FFd;
    std::function<void()> FBeforeRead;
    int FError = 0;
    bool FEnded = false;
    std::size_t FBegin = 0;
    std::size_t FEnd = 0;
    // A line that spans several reads, gathered here.
    std::string FLong;
    bool FLongDropped = false;
    std::array<char, 64 * 1024> FBuffer;
};

} // namespace batch

#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string_view>

namespace batch {

// Reads the lines of a file descriptor. A line ends at '\n', which it does not include, and a
// '\r' right before the '\n' is dropped; the bytes after the last '\n' make a last line, kept
// whole. A line that lies whole in the buffer is handed out where it lies, without a copy.
class TLineReader {
public:
    enum class TResult {
        Line,
        // A line too long to hold in memory: it was skipped.
        OutOfMemory,
        End,
        // A read failed; Error() tells why. The bytes after the last '\n' are dropped.
        Failed,
        // A stop signal came while the reader waited for input.
        Stopped,
    };

    // beforeRead is called before every read, which may wait for the input; a descriptor that
    // would block (O_NONBLOCK) is waited for. Throws std::bad_alloc when there is no memory for
    // the buffer.
    TLineReader(int fd, std::function<void()> beforeRead);
    TLineReader(const TLineReader&) = delete;
    TLineReader& operator=(const TLineReader&) = delete;
    ~TLineReader();

    // The next line, valid until the next call.
    TResult Next(std::string_view& line);
    // The system's error number of the failed read.
    [[nodiscard]] int Error() const noexcept { return FError; }

private:
    // Reads more into the empty buffer; false at the end of the input, after a failure or on a
    // stop signal.
    bool Fill();
    // Adds bytes to the long line; drops it when memory runs out.
    void Keep(std::string_view bytes) noexcept;
    void DropLong() noexcept;

    int FFd;
    std::function<void()> FBeforeRead;
    int FError = 0;
    bool FEnded = false;
    bool FStopped = false;
    std::size_t FBegin = 0;
    std::size_t FEnd = 0;
    // A line that spans several reads, gathered here; its memory goes when the next line is asked
    // for. Its capacity grows through a fixed series of sizes, whatever the size of the first
    // part: the memory that a line takes depends on the line alone, not on where in a read it
    // begins. Blocks this large are mapped apart, and the C library moves them to a larger size
    // without a second copy.
    char* FLong = nullptr;
    std::size_t FLongSize = 0;
    std::size_t FLongCapacity = 0;
    bool FLongDropped = false;
    // On the heap rather than the stack, which may not grow under a memory limit.
    static constexpr std::size_t BufferSize = 64 * 1024;
    std::unique_ptr<char[]> FBuffer;
};

} // namespace batch

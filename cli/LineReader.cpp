/*
 * Splits what a file descriptor delivers into lines. Next searches the buffer for a line end and
 * calls Fill once the buffer is used up. A line that lies whole in one buffer is returned as a
 * view into it; one that runs over is gathered by Keep in a separate heap block. Either view holds
 * only until the following call of Next, which frees the block and may refill the buffer.
 */
#include "cli/LineReader.h"

#include "cli/StopSignals.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <new>
#include <unistd.h>
#include <utility>

namespace batch {

namespace {

std::string_view WithoutCarriageReturn(std::string_view line) noexcept {
    if (line.ends_with('\r'))
        line.remove_suffix(1);
    return line;
}

// The capacities of a long line: from 256 KiB on, each an eighth larger than the one before,
// in whole 64 KiB.
constexpr std::size_t FirstCapacity = 256 * 1024;
constexpr std::size_t CapacityStep = 64 * 1024;

std::size_t CapacityAfter(std::size_t capacity) noexcept {
    if (capacity == 0)
        return FirstCapacity;
    const std::size_t grown = capacity + capacity / 8;
    // Rounds up to whole steps: 256 KiB grows to 288, which becomes 320 KiB, and then 360 becomes
    // 384.
    return (grown + CapacityStep - 1) / CapacityStep * CapacityStep;
}

} // namespace

TLineReader::TLineReader(int fd, std::function<void()> beforeRead)
    : FFd(fd), FBeforeRead(std::move(beforeRead)), FBuffer(new char[BufferSize]) {}

TLineReader::~TLineReader() {
    std::free(FLong);
}

bool TLineReader::Fill() {
    if (FEnded)
        return false;
    // Runs once per fill, ahead of the wait, so a retried read does not repeat it.
    FBeforeRead();
    for (;;) {
        if (!WaitToRead(FFd)) {
            FStopped = true;
            return false;
        }
        const ssize_t count = ::read(FFd, FBuffer.get(), BufferSize);
        // An interrupted or not yet ready read goes back to the wait, where a stop is noticed.
        if (count < 0 && (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK))
            continue;
        if (count <= 0) {
            // Later calls return false without reading again; a count of zero leaves FError at 0,
            // which tells the end of input from a failure.
            FEnded = true;
            FError = count < 0 ? errno : 0;
            return false;
        }
        FBegin = 0;
        FEnd = static_cast<std::size_t>(count);
        return true;
    }
}

void TLineReader::Keep(std::string_view bytes) noexcept {
    // Once a line is dropped, its remaining bytes are still consumed but not stored, so the next
    // call starts at the next line.
    if (FLongDropped)
        return;
    std::size_t capacity = FLongCapacity;
    while (capacity - FLongSize < bytes.size())
        capacity = CapacityAfter(capacity);
    if (capacity != FLongCapacity) {
        char* const grown = static_cast<char*>(std::realloc(FLong, capacity));
        if (!grown) {
            // A failed realloc leaves the old block allocated, so it is freed here.
            DropLong();
            FLongDropped = true;
            return;
        }
        FLong = grown;
        FLongCapacity = capacity;
    }
    std::memcpy(FLong + FLongSize, bytes.data(), bytes.size());
    FLongSize += bytes.size();
}

void TLineReader::DropLong() noexcept {
    std::free(FLong);
    FLong = nullptr;
    FLongSize = 0;
    FLongCapacity = 0;
}

TLineReader::TResult TLineReader::Next(std::string_view& line) {
    // The long line of the last call goes with its memory, which a line that fits in the buffer
    // does not need.
    DropLong();
    FLongDropped = false;
    bool started = false;
    bool ended = false;
    for (;;) {
        if (FBegin == FEnd && !Fill()) {
            if (FStopped)
                return TResult::Stopped;
            if (FError != 0)
                return TResult::Failed;
            // Bytes gathered without a line end still make a last line; the call after it returns
            // End.
            if (!started)
                return TResult::End;
            break;
        }
        const std::string_view rest(FBuffer.get() + FBegin, FEnd - FBegin);
        const std::size_t end = rest.find('\n');
        if (end == std::string_view::npos) {
            Keep(rest);
            started = true;
            FBegin = FEnd;
            continue;
        }
        FBegin += end + 1;
        if (!started) {
            line = WithoutCarriageReturn(rest.substr(0, end));
            return TResult::Line;
        }
        // When the '\n' comes first in a new buffer this adds nothing, and a '\r' kept from the
        // buffer before is still removed below.
        Keep(rest.substr(0, end));
        ended = true;
        break;
    }
    if (FLongDropped)
        return TResult::OutOfMemory;
    // The last line of the input has no line end for a '\r' to belong to.
    const std::string_view gathered(FLong, FLongSize);
    line = ended ? WithoutCarriageReturn(gathered) : gathered;
    return TResult::Line;
}

} // namespace batch

#include "cli/LineReader.h"

#include <cerrno>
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

} // namespace

TLineReader::TLineReader(int fd, std::function<void()> beforeRead)
    : FFd(fd), FBeforeRead(std::move(beforeRead)),
      FBuffer(std::make_unique_for_overwrite<char[]>(BufferSize)) {}

bool TLineReader::Fill() {
    if (FEnded)
        return false;
    FBeforeRead();
    for (;;) {
        const ssize_t count = ::read(FFd, FBuffer.get(), BufferSize);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0) {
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
    if (FLongDropped)
        return;
    try {
        FLong += bytes;
    } catch (const std::bad_alloc&) {
        std::string().swap(FLong);
        FLongDropped = true;
    }
}

TLineReader::TResult TLineReader::Next(std::string_view& line) {
    // The long line of the last call goes with its memory, which a line that fits in the buffer
    // does not need.
    std::string().swap(FLong);
    FLongDropped = false;
    bool started = false;
    bool ended = false;
    for (;;) {
        if (FBegin == FEnd && !Fill()) {
            if (FError != 0)
                return TResult::Failed;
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
        Keep(rest.substr(0, end));
        ended = true;
        break;
    }
    if (FLongDropped)
        return TResult::OutOfMemory;
    // The last line of the input has no line end for a '\r' to belong to.
    line = ended ? WithoutCarriageReturn(FLong) : std::string_view(FLong);
    return TResult::Line;
}

} // namespace batch

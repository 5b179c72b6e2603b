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
    : FFd(fd), FBeforeRead(std::move(beforeRead)) {}

bool TLineReader::Fill() {
    if (FEnded)
        return false;
    FBeforeRead();
    for (;;) {
        const ssize_t count = ::read(FFd, FBuffer.data(), FBuffer.size());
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
    // The long line of the last call goes, but its memory stays for the next long line: a file
    // of long lines then maps and touches it once, not once a line.
    FLong.clear();
    FLongDropped = false;
    bool started = false;
    for (;;) {
        if (FBegin == FEnd && !Fill()) {
            if (FError != 0)
                return TResult::Failed;
            if (!started)
                return TResult::End;
            break;
        }
        const std::string_view rest(FBuffer.data() + FBegin, FEnd - FBegin);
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
        break;
    }
    if (FLongDropped)
        return TResult::OutOfMemory;
    line = WithoutCarriageReturn(FLong);
    return TResult::Line;
}

} // namespace batch

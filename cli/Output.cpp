#include "cli/Output.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

namespace batch {

namespace {

bool IsRegularFile(int fd) noexcept {
    struct stat status {};
    return ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode);
}

// Where the next write goes: the end of the file when it is open for appending.
off_t NextWriteAt(int fd) noexcept {
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0 && (flags & O_APPEND) != 0) {
        struct stat status {};
        return ::fstat(fd, &status) == 0 ? status.st_size : -1;
    }
    return ::lseek(fd, 0, SEEK_CUR);
}

// Waits until the descriptor takes more; a signal's interruption is waited through.
void WaitUntilWritable(int fd) noexcept {
    pollfd writable{fd, POLLOUT, 0};
    while (::poll(&writable, 1, -1) < 0 && errno == EINTR) {
    }
}

} // namespace

TOutput::TOutput(int fd) noexcept : FFd(fd), FRegular(IsRegularFile(fd)) {}

TOutput::TOutput(std::string& gathered) noexcept : FFd(-1), FGathered(&gathered), FRegular(false) {}

void TOutput::Write(std::string_view bytes) {
    while (!bytes.empty()) {
        if (FUsed == FBuffer.size())
            Flush();
        const std::size_t part = std::min(bytes.size(), FBuffer.size() - FUsed);
        std::memcpy(FBuffer.data() + FUsed, bytes.data(), part);
        FUsed += part;
        bytes.remove_prefix(part);
    }
}

void TOutput::Flush() {
    if (FGathered) {
        FGathered->append(FBuffer.data(), FUsed);
        FUsed = 0;
        return;
    }
    // After whole lines, other writers may have added to the file (messages on standard error,
    // with 2>&1): the lines written from here on start where the next write goes.
    if (FRegular && FUsed > 0 && FWrittenEnd.load() == FWholeEnd.load()) {
        const off_t start = NextWriteAt(FFd);
        FWholeEnd = start;
        FWrittenEnd = start;
    }
    std::size_t done = 0;
    while (done < FUsed) {
        FWriting = true;
        const ssize_t written = ::write(FFd, FBuffer.data() + done, FUsed - done);
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            WaitUntilWritable(FFd);
            continue;
        }
        if (written <= 0) {
            const int error = written < 0 ? errno : EIO;
            // What could not be written is dropped, so that nothing tries it again.
            FUsed = 0;
            FWriting = false;
            CutBackToWholeLines();
            throw TWriteError{error};
        }
        Written({FBuffer.data() + done, static_cast<std::size_t>(written)});
        FWriting = false;
        done += static_cast<std::size_t>(written);
    }
    FUsed = 0;
}

void TOutput::Written(std::string_view bytes) noexcept {
    if (!FRegular)
        return;
    // Where the write left the offset: after the bytes, also in a file open for appending.
    const off_t end = ::lseek(FFd, 0, SEEK_CUR);
    const std::size_t lineEnd = bytes.rfind('\n');
    if (lineEnd != std::string_view::npos)
        FWholeEnd = end - static_cast<off_t>(bytes.size() - lineEnd - 1);
    FWrittenEnd = end;
}

void TOutput::CutBackToWholeLines() const noexcept {
    const off_t wholeEnd = FWholeEnd.load();
    const off_t writtenEnd =
        FWriting.load() ? std::max(FWrittenEnd.load(), NextWriteAt(FFd)) : FWrittenEnd.load();
    if (FRegular && wholeEnd >= 0 && writtenEnd > wholeEnd) [[maybe_unused]]
        const int cut = ::ftruncate(FFd, wholeEnd);
}

} // namespace batch

#pragma once

#include <cerrno>
#include <string>
#include <string_view>
#include <sys/mman.h>
#include <system_error>
#include <unistd.h>

// A file in memory that holds the given bytes, read from its start: the companion reads and
// writes file descriptors, and its fuzz target and tests hand it these instead of real files.
class TMemoryFile {
public:
    explicit TMemoryFile(std::string_view bytes = {}) : FFd(memfd_create("batch", MFD_CLOEXEC)) {
        if (FFd < 0)
            throw std::system_error(errno, std::generic_category(), "memfd_create");
        for (std::size_t written = 0; written < bytes.size();) {
            const ssize_t count = ::write(FFd, bytes.data() + written, bytes.size() - written);
            if (count < 0) {
                ::close(FFd);
                throw std::system_error(errno, std::generic_category(), "write");
            }
            written += static_cast<std::size_t>(count);
        }
        ::lseek(FFd, 0, SEEK_SET);
    }
    TMemoryFile(const TMemoryFile&) = delete;
    TMemoryFile& operator=(const TMemoryFile&) = delete;
    ~TMemoryFile() { ::close(FFd); }

    [[nodiscard]] int Fd() const noexcept { return FFd; }

    // Everything written into the file so far.
    [[nodiscard]] std::string ReadAll() const {
        std::string bytes;
        char buffer[4096];
        ssize_t count = 0;
        for (off_t at = 0; (count = ::pread(FFd, buffer, sizeof buffer, at)) > 0; at += count)
            bytes.append(buffer, static_cast<std::size_t>(count));
        return bytes;
    }

private:
    int FFd;
};

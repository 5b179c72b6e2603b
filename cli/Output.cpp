#include "cli/Output.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace batch {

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
    std::size_t done = 0;
    while (done < FUsed) {
        const ssize_t written = ::write(FFd, FBuffer.data() + done, FUsed - done);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            // What could not be written is dropped, so that nothing tries it again.
            FUsed = 0;
            throw TWriteError{written < 0 ? errno : EIO};
        }
        done += static_cast<std::size_t>(written);
    }
    FUsed = 0;
}

} // namespace batch

// velmora-batch: answers each line of its input with what the window's convert and simplify
// commands make of it, as one JSON object a line.
#include "cli/Batch.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <malloc.h>
#include <string>
#include <unistd.h>

namespace {

// An input file open for the time that it is read.
class TInputFile {
public:
    explicit TInputFile(const std::string& name) noexcept
        : FFd(::open(name.c_str(), O_RDONLY | O_CLOEXEC)) {}
    TInputFile(const TInputFile&) = delete;
    TInputFile& operator=(const TInputFile&) = delete;
    ~TInputFile() {
        if (FFd >= 0)
            ::close(FFd);
    }

    [[nodiscard]] int Fd() const noexcept { return FFd; }

private:
    int FFd;
};

bool AnswerFile(const std::string& name, const batch::TOptions& options, batch::TOutput& output) {
    if (name == "-")
        return batch::AnswerLines(STDIN_FILENO, "standard input", options, output);
    const TInputFile file(name);
    if (file.Fd() < 0) {
        batch::Complain(name + ": " + std::strerror(errno));
        return false;
    }
    return batch::AnswerLines(file.Fd(), name, options, output);
}

// A reader that has gone away ends the run as it ends every filter: by SIGPIPE, quietly, even
// when the signal was ignored or blocked on the way in.
[[noreturn]] void EndByBrokenPipe() {
    std::signal(SIGPIPE, SIG_DFL);
    sigset_t pipe;
    sigemptyset(&pipe);
    sigaddset(&pipe, SIGPIPE);
    sigprocmask(SIG_UNBLOCK, &pipe, nullptr);
    std::raise(SIGPIPE);
    std::_Exit(128 + SIGPIPE);
}

int Run(const batch::TOptions& options, batch::TOutput& output) {
    using TAction = batch::TOptions::TAction;
    switch (options.Action) {
    case TAction::Usage:
        batch::Complain(options.Problem);
        try {
            batch::TOutput errors(STDERR_FILENO);
            errors.Write(batch::Usage);
            errors.Flush();
        } catch (const batch::TWriteError&) {
            // nowhere left to tell the usage
        }
        return 2;
    case TAction::Help:
        output.Write(batch::Usage);
        output.Flush();
        return 0;
    case TAction::Version:
        output.Write("velmora-batch " VELMORA_VERSION "\n");
        output.Flush();
        return 0;
    case TAction::Answer:
        break;
    }
    bool answeredAll = true;
    for (const std::string& name : options.Files)
        answeredAll = AnswerFile(name, options, output) && answeredAll;
    output.Flush();
    return answeredAll ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    // Blocks of 128 KiB or more are mapped apart and go back to the system when they are freed.
    // Left to itself, the allocator raises that bound to the largest block freed so far, and
    // the stacks and texts of one stage of a large line then pile up on the heap above its tree.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    const batch::TOptions options = batch::ParseOptions({argv + 1, argv + argc});
    batch::TOutput output(STDOUT_FILENO);
    try {
        return Run(options, output);
    } catch (const batch::TWriteError& error) {
        if (error.Errno == EPIPE)
            EndByBrokenPipe();
        batch::Complain(std::string("standard output: ") + std::strerror(error.Errno));
        return 1;
    }
}

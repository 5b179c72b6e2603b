// velmora-batch: answers each line of its input with what the window's convert and simplify
// commands make of it, as one JSON object a line.
#include "cli/Batch.h"
#include "cli/ExceptionReserve.h"
#include "cli/Messages.h"
#include "cli/StopSignals.h"

#include <cerrno>
#include <charconv>
#include <clocale>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <malloc.h>
#include <new>
#include <optional>
#include <random>
#include <span>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// An input file open for the time that it is read.
class TInputFile {
public:
    explicit TInputFile(const std::string& name) noexcept
        : FFd(::open(name.c_str(), O_RDONLY | O_CLOEXEC)), FError(FFd < 0 ? errno : 0) {}
    TInputFile(const TInputFile&) = delete;
    TInputFile& operator=(const TInputFile&) = delete;
    ~TInputFile() {
        if (FFd >= 0)
            ::close(FFd);
    }

    [[nodiscard]] int Fd() const noexcept { return FFd; }
    // The system's error number when the file could not be opened.
    [[nodiscard]] int Error() const noexcept { return FError; }

private:
    int FFd;
    int FError;
};

// Which file a descriptor is open on.
struct TFileId {
    dev_t Device;
    ino_t Inode;
    friend bool operator==(const TFileId&, const TFileId&) = default;
};

std::optional<TFileId> FileOf(int fd, bool regularOnly) noexcept {
    struct stat status {};
    if (::fstat(fd, &status) != 0 || (regularOnly && !S_ISREG(status.st_mode)))
        return std::nullopt;
    return TFileId{status.st_dev, status.st_ino};
}

// Answers the lines of an open input, unless it is the regular file that standard output writes
// into: read, it would answer its own answers until the disk is full (f >> f), or lose the lines
// that the answers overwrite before they are read (1<>f).
bool AnswerInput(int fd, std::string_view shownName, const std::optional<TFileId>& outputFile,
                 const batch::TOptions& options, batch::TOutput& output) {
    if (outputFile && FileOf(fd, false) == outputFile) {
        batch::Complain(output, {shownName, ": input file is output file"});
        return false;
    }
    return batch::AnswerLines(fd, shownName, options, output);
}

bool AnswerFile(const std::string& name, const std::optional<TFileId>& outputFile,
                const batch::TOptions& options, batch::TOutput& output) {
    if (name == "-")
        return AnswerInput(STDIN_FILENO, "standard input", outputFile, options, output);
    const TInputFile file(name);
    const std::string shownName = batch::Quoted(name, batch::TQuoting::WhenNeeded);
    if (file.Fd() < 0) {
        batch::Complain(output, {shownName, ": ", std::strerror(file.Error())});
        return false;
    }
    return AnswerInput(file.Fd(), shownName, outputFile, options, output);
}

// A seed that differs from run to run, when none is given.
std::uint64_t ChosenSeed() {
    std::random_device device;
    return (std::uint64_t{device()} << 32) ^ device();
}

// Answers the generated exercises, after reporting the seed that was chosen for them, so that
// the same ones can be asked for again.
int AnswerExercises(const batch::TOptions& options, batch::TOutput& output) {
    const batch::TExercises& exercises = *options.Exercises;
    std::uint64_t seed = 0;
    if (exercises.Seed) {
        seed = *exercises.Seed;
    } else {
        seed = ChosenSeed();
        char digits[24];
        const std::to_chars_result end = std::to_chars(std::begin(digits), std::end(digits), seed);
        batch::Complain(output, {"seed ", std::string_view(digits, end.ptr)});
    }
    const bool answeredAll = batch::AnswerExercises(exercises, seed, options, output);
    output.Flush();
    return answeredAll ? 0 : 1;
}

int AnswerFiles(const batch::TOptions& options, batch::TOutput& output) {
    const std::optional<TFileId> outputFile = FileOf(STDOUT_FILENO, true);
    bool answeredAll = true;
    for (const std::string& name : options.Files) {
        if (batch::StopSignal() != 0)
            break;
        answeredAll = AnswerFile(name, outputFile, options, output) && answeredAll;
    }
    output.Flush();
    return answeredAll ? 0 : 1;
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

int Run(std::span<const char* const> args, batch::TOutput& output) {
    const batch::TOptions options = batch::ParseOptions(args);
    using TAction = batch::TOptions::TAction;
    switch (options.Action) {
    case TAction::Usage:
        batch::Complain(output, {options.Problem}, batch::Usage);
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
    return options.Exercises ? AnswerExercises(options, output) : AnswerFiles(options, output);
}

} // namespace

// What the program needs before its first line, beyond its reserve: its options, the buffer of
// an input, the generator of exercises. The characters of the locale are loaded only while this
// much is free besides them, so that loading them never takes what the first line needs: under
// a memory limit, the run answers its lines at every limit from the least one up, with or
// without the locale.
constexpr std::size_t StartingNeed = 1024 * 1024;

int main(int argc, char** argv) {
    // Blocks of 128 KiB or more are mapped apart and go back to the system when they are freed.
    // Left to itself, the allocator raises that bound to the largest block freed so far, and
    // the stacks and texts of one stage of a large line then pile up on the heap above its tree.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    // Past a limit on the size of the files that it writes, a write fails as on a full disk
    // instead of the signal ending the program without a word.
    std::signal(SIGXFSZ, SIG_IGN);
    if (!batch::TakeExceptionReserve()) {
        static constexpr char message[] = "velmora-batch: out of memory\n";
        [[maybe_unused]] const ssize_t written =
            ::write(STDERR_FILENO, message, sizeof message - 1);
        return 1;
    }
    {
        void* const held = std::malloc(StartingNeed);
        // Names in messages are shown in the characters of the user's locale; without the memory
        // for them, in ASCII.
        if (held)
            std::setlocale(LC_CTYPE, "");
        std::free(held);
    }
    // Outside the stack, which may not grow under a memory limit.
    static batch::TOutput output(STDOUT_FILENO);
    batch::CatchStopSignals(output);
    try {
        try {
            const int status = Run({argv + 1, argv + argc}, output);
            // Stopped by a signal: the answers before it are out, whole.
            if (const int signal = batch::StopSignal(); signal != 0)
                batch::EndBySignal(signal);
            return status;
        } catch (const std::bad_alloc&) {
            // Thousands of file names may not fit: nothing more is answered.
            batch::Complain(output, {"out of memory"});
            return 1;
        }
    } catch (const batch::TWriteError& error) {
        if (error.Errno == EPIPE)
            EndByBrokenPipe();
        batch::Complain(output, {"standard output: ", std::strerror(error.Errno)});
        return 1;
    }
}

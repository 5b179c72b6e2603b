// The memory of velmora-batch as a whole process, every key of one line of each family of texts:
// - its peak, for lines of 1 MiB and 10 MiB, against the goal of 100 bytes of memory per byte of
//   the line; and the same with the diagnosis and the build of the tree asked for as well. Each run
//   starts the program on a file that holds the line and reads the peak resident size that the
//   system accounts to the finished child; the counters give it in bytes per input byte.
// - what it keeps after a line of 10 MiB: the resident size while it waits for the next line,
//   against the same after a short first line.
#include "bench/ExpressionTexts.h"

#include <algorithm>
#include <atomic>
#include <benchmark/benchmark.h>
#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <stdexcept>
#include <string>
#include <string_view>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

// The text of a family that just reaches the given size.
std::string TextOfSize(texts::Family family, std::size_t bytes) {
    switch (family) {
    case texts::Family::Random:
        return texts::RandomTextOfSize(bytes);
    case texts::Family::LeftDeep:
        return texts::LeftDeepChain(bytes / 2 + 1);
    case texts::Family::RightDeep:
        return texts::RightDeepChain(bytes / 4 + 1);
    }
    return {};
}

// Every key that an answer gives by default, with the diagnosis and the build of the tree.
const std::vector<std::string> Explained{"--fields",
                                         "input,enabled,diagnosis,postfix,build_steps,outline,"
                                         "infix,simplified_outline,simplified_infix"};

// Runs velmora-batch with the options on the file with its answers thrown away, and returns its
// peak resident size in bytes.
double PeakBytesOf(const std::string& path, const std::vector<std::string>& options) {
    std::vector<std::string> arguments{VELMORA_BATCH};
    arguments.insert(arguments.end(), options.begin(), options.end());
    arguments.push_back(path);
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const int failed = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed != 0)
        throw std::runtime_error("cannot start velmora-batch");
    int status = 0;
    rusage usage{};
    while (wait4(child, &status, 0, &usage) < 0)
        if (errno != EINTR)
            throw std::runtime_error("cannot wait for velmora-batch");
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error("velmora-batch failed");
    return 1024.0 * static_cast<double>(usage.ru_maxrss); // ru_maxrss counts kilobytes
}

void PeakMemory(benchmark::State& state, texts::Family family, std::size_t bytes,
                const std::vector<std::string>& options) {
    const std::string text = TextOfSize(family, bytes);
    const std::filesystem::path path = std::filesystem::temp_directory_path() /
                                       ("velmora-memory-bench-" + std::to_string(getpid()));
    std::ofstream(path, std::ios::binary) << text << '\n';
    double peak = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        peak = std::max(peak, PeakBytesOf(path, options));
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    std::filesystem::remove(path);
    state.counters["peak_MB"] = peak / 1e6;
    state.counters["per_byte"] = peak / static_cast<double>(text.size());
}

// The resident size of a running process, in bytes.
double ResidentBytesOf(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmRSS:"))
            return 1024.0 * std::stod(line.substr(6)); // in kilobytes
    throw std::runtime_error("no resident size for velmora-batch");
}

// velmora-batch reading from a pipe and answering into one that a thread drains, counting the
// answers.
class TFilter {
public:
    TFilter() {
        int in[2];
        int out[2];
        if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0)
            throw std::runtime_error("no pipes");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        std::string program = VELMORA_BATCH;
        char* argv[] = {program.data(), nullptr};
        const int failed = posix_spawn(&FPid, argv[0], &actions, nullptr, argv, environ);
        posix_spawn_file_actions_destroy(&actions);
        ::close(in[0]);
        ::close(out[1]);
        if (failed != 0)
            throw std::runtime_error("cannot start velmora-batch");
        FIn = in[1];
        FDrain = std::thread([this, fd = out[0]] {
            char buffer[65536];
            for (ssize_t count; (count = ::read(fd, buffer, sizeof buffer)) > 0;)
                FAnswers += std::count(buffer, buffer + count, '\n');
            ::close(fd);
        });
    }
    TFilter(const TFilter&) = delete;
    TFilter& operator=(const TFilter&) = delete;
    ~TFilter() {
        ::close(FIn);
        FDrain.join();
        int status = 0;
        waitpid(FPid, &status, 0);
    }

    // Writes the line and waits for its answer; the program then waits for the next line, with
    // what the line took given back.
    void Answer(std::string_view line) {
        const std::size_t answers = FAnswers + 1;
        for (std::string text = std::string(line) + '\n'; !text.empty();) {
            const ssize_t written = ::write(FIn, text.data(), text.size());
            if (written <= 0)
                throw std::runtime_error("velmora-batch does not read");
            text.erase(0, static_cast<std::size_t>(written));
        }
        while (FAnswers < answers)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    [[nodiscard]] double ResidentBytes() const { return ResidentBytesOf(FPid); }

private:
    pid_t FPid = 0;
    int FIn = -1;
    std::atomic<std::size_t> FAnswers = 0;
    std::thread FDrain;
};

void KeptAfterLine(benchmark::State& state, texts::Family family, std::size_t bytes) {
    const std::string text = TextOfSize(family, bytes);
    double start = 0;
    double after = 0;
    for (auto _ : state) {
        const auto begin = std::chrono::steady_clock::now();
        TFilter filter;
        filter.Answer("a+b");
        start = filter.ResidentBytes();
        filter.Answer(text);
        after = filter.ResidentBytes();
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count());
    }
    state.counters["start_MB"] = start / 1e6;
    state.counters["after_MB"] = after / 1e6;
    state.counters["kept_MB"] = (after - start) / 1e6;
}

[[maybe_unused]] const bool Registered = [] {
    for (const bool explained : {false, true})
        for (const texts::Family family : texts::Families)
            for (const std::size_t mebibytes : {1, 10})
                benchmark::RegisterBenchmark(
                    (std::string(explained ? "BatchMemory/explained/" : "BatchMemory/") +
                     std::string(texts::Name(family)) + '/' + std::to_string(mebibytes) + "MiB")
                        .c_str(),
                    PeakMemory, family, mebibytes << 20,
                    explained ? Explained : std::vector<std::string>())
                    ->UseManualTime()
                    ->Iterations(1)
                    ->Unit(benchmark::kMillisecond);
    for (const texts::Family family : texts::Families)
        benchmark::RegisterBenchmark(
            ("BatchMemory/kept/" + std::string(texts::Name(family)) + "/10MiB").c_str(),
            KeptAfterLine, family, std::size_t{10} << 20)
            ->UseManualTime()
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    return true;
}();

} // namespace

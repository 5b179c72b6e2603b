// The peak memory of velmora-batch as a whole process: every key of one line of each family of
// texts, 1 MiB and 10 MiB, against the goal of 100 bytes of memory per byte of the line. Each
// run starts the program on a file that holds the line and reads the peak resident size that
// the system accounts to the finished child; the counters give it in bytes per input byte.
#include "bench/ExpressionTexts.h"

#include <benchmark/benchmark.h>
#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <stdexcept>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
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

// Runs velmora-batch on the file with its answers thrown away, and returns its peak resident
// size in bytes.
double PeakBytesOf(const std::string& path) {
    std::vector<std::string> arguments{VELMORA_BATCH, path};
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

void PeakMemory(benchmark::State& state, texts::Family family, std::size_t bytes) {
    const std::string text = TextOfSize(family, bytes);
    const std::filesystem::path path = std::filesystem::temp_directory_path() /
                                       ("velmora-memory-bench-" + std::to_string(getpid()));
    std::ofstream(path, std::ios::binary) << text << '\n';
    double peak = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        peak = std::max(peak, PeakBytesOf(path));
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    std::filesystem::remove(path);
    state.counters["peak_MB"] = peak / 1e6;
    state.counters["per_byte"] = peak / static_cast<double>(text.size());
}

[[maybe_unused]] const bool Registered = [] {
    for (const texts::Family family : texts::Families)
        for (const std::size_t mebibytes : {1, 10})
            benchmark::RegisterBenchmark(("BatchMemory/" + std::string(texts::Name(family)) + '/' +
                                          std::to_string(mebibytes) + "MiB")
                                             .c_str(),
                                         PeakMemory, family, mebibytes << 20)
                ->UseManualTime()
                ->Iterations(1)
                ->Unit(benchmark::kMillisecond);
    return true;
}();

} // namespace

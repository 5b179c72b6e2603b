// velmora-batch as a whole process, against three yardsticks measured in the same iterations, so
// that a machine that speeds up or slows down during the run moves both sides alike:
// - with --fields simplified_infix, against velmora_baseline, the same steps written plainly;
// - with every key, against the core chain alone, run in this process with its memory already
//   touched by the runs before;
// - with every key, against the core chain alone as a fresh process (velmora_core_chain), which
//   like velmora-batch pays for the first touch of its memory.
// - with every key and the diagnosis and the build of the tree besides, against every key.
// Each iteration starts the programs on a line of 1 MiB of random infix text and waits for them.
// The time of a run is its CPU time, user and system, as the system accounts it to the finished
// child; the counters give both sides per run in milliseconds and their ratio.
#include "bench/CoreChain.h"
#include "bench/ExpressionTexts.h"

#include <benchmark/benchmark.h>
#include <cerrno>
#include <chrono>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <spawn.h>
#include <stdexcept>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

double Seconds(const timeval& time) {
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) * 1e-6;
}

// Runs a program with its output sent to the file at output, and returns its CPU seconds.
double CpuSecondsOf(const std::vector<std::string>& arguments, const std::string& output) {
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t child = 0;
    const int failed = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed != 0)
        throw std::runtime_error("cannot start " + arguments[0]);

    int status = 0;
    rusage usage{};
    while (wait4(child, &status, 0, &usage) < 0)
        if (errno != EINTR)
            throw std::runtime_error("cannot wait for " + arguments[0]);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error(arguments[0] + " failed");
    return Seconds(usage.ru_utime) + Seconds(usage.ru_stime);
}

double ProcessCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The input file, a single line of 1 MiB, in a folder of its own that goes when the run ends.
class TInput {
public:
    TInput()
        : FFolder(std::filesystem::temp_directory_path() /
                  ("velmora-process-bench-" + std::to_string(getpid()))),
          FText(texts::RandomTextOfSize(std::size_t{1} << 20)) {
        std::filesystem::create_directories(FFolder);
        std::ofstream(Path(), std::ios::binary) << FText << '\n';
    }
    TInput(const TInput&) = delete;
    TInput& operator=(const TInput&) = delete;
    ~TInput() {
        std::error_code ignored;
        std::filesystem::remove_all(FFolder, ignored);
    }

    [[nodiscard]] std::string Path() const { return FFolder / "line.txt"; }
    [[nodiscard]] std::string Output() const { return FFolder / "answer.txt"; }
    [[nodiscard]] const std::string& Text() const noexcept { return FText; }

private:
    std::filesystem::path FFolder;
    std::string FText;
};

const TInput& Input() {
    static const TInput input;
    return input;
}

void Report(benchmark::State& state, const char* name, double seconds, const char* yardstick,
            double yardstickSeconds) {
    const double runs = static_cast<double>(state.iterations());
    state.counters[name] = 1e3 * seconds / runs;
    state.counters[yardstick] = 1e3 * yardstickSeconds / runs;
    state.counters["ratio"] = seconds / yardstickSeconds;
}

// velmora-batch with the given options against a yardstick program, run in turn in the same
// iterations. The yardstick must do the same work: its answer is the simplified text of the core.
void AgainstProcess(benchmark::State& state, const std::vector<std::string>& options,
                    const char* yardstick, const char* yardstickName) {
    const TInput& input = Input();
    CpuSecondsOf({yardstick, input.Path()}, input.Output());
    if (ReadFile(input.Output()) != RunChain(input.Text()).Simplified + '\n') {
        state.SkipWithError("the yardstick's answer differs from the simplified infix text");
        return;
    }
    std::vector<std::string> arguments{VELMORA_BATCH};
    arguments.insert(arguments.end(), options.begin(), options.end());
    arguments.push_back(input.Path());
    double batch = 0;
    double measure = 0;
    for (auto _ : state) {
        const double run = CpuSecondsOf(arguments, input.Output());
        state.SetIterationTime(run);
        batch += run;
        measure += CpuSecondsOf({yardstick, input.Path()}, input.Output());
    }
    Report(state, "batch_ms", batch, yardstickName, measure);
}

void SimplifiedInfixAgainstBaseline(benchmark::State& state) {
    AgainstProcess(state, {"--fields", "simplified_infix"}, VELMORA_BASELINE, "baseline_ms");
}

void AllKeysAgainstChain(benchmark::State& state) {
    const TInput& input = Input();
    double batch = 0;
    double chain = 0;
    for (auto _ : state) {
        const double run = CpuSecondsOf({VELMORA_BATCH, input.Path()}, input.Output());
        state.SetIterationTime(run);
        batch += run;
        const double start = ProcessCpuSeconds();
        const TChainTexts texts = RunChain(input.Text());
        benchmark::DoNotOptimize(texts.Simplified.data());
        chain += ProcessCpuSeconds() - start;
    }
    Report(state, "batch_ms", batch, "chain_ms", chain);
}

void AllKeysAgainstChainProcess(benchmark::State& state) {
    AgainstProcess(state, {}, VELMORA_CORE_CHAIN, "chain_process_ms");
}

void ExplainedAgainstAllKeys(benchmark::State& state) {
    const TInput& input = Input();
    const std::vector<std::string> explained{
        VELMORA_BATCH, "--fields",
        "input,enabled,diagnosis,postfix,build_steps,outline,infix,simplified_outline,"
        "simplified_infix",
        input.Path()};
    double batch = 0;
    double allKeys = 0;
    for (auto _ : state) {
        const double run = CpuSecondsOf(explained, input.Output());
        state.SetIterationTime(run);
        batch += run;
        allKeys += CpuSecondsOf({VELMORA_BATCH, input.Path()}, input.Output());
    }
    Report(state, "explained_ms", batch, "all_keys_ms", allKeys);
}

BENCHMARK(SimplifiedInfixAgainstBaseline)
    ->Name("Process/simplified_infix_vs_baseline/1MiB")
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(AllKeysAgainstChain)
    ->Name("Process/all_keys_vs_chain/1MiB")
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(AllKeysAgainstChainProcess)
    ->Name("Process/all_keys_vs_chain_process/1MiB")
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(ExplainedAgainstAllKeys)
    ->Name("Process/explained_vs_all_keys/1MiB")
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

} // namespace

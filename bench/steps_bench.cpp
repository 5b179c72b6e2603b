// Recording the work of the conversion, of the build of the tree and of Simplify, with the
// reasons of every step, for the steps window and the companion, and laying the tree out for
// drawing. Besides the time per input byte, each benchmark reports the heap bytes that the
// record keeps per input byte (state_per_byte). BuildSteps times the build with its record, to
// be held against PlainBuild, the same build of the same text without one.
#include "bench/ExpressionTexts.h"
#include "core/Outline.h"
#include "core/UTree.h"
#include "input/InfixToPostfix.h"
#include "steps/BuildSteps.h"
#include "steps/ConversionSteps.h"
#include "steps/SimplificationSteps.h"
#include "steps/TreeLayout.h"

#include <benchmark/benchmark.h>
#include <cstdint>
#include <malloc.h>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace {

// The bytes that the heap holds for the program just now, the large blocks mapped of their own
// included.
std::size_t HeapInUse() {
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

void Count(benchmark::State& state, std::string_view infix, std::size_t stateBytes) {
    const auto bytes = static_cast<std::int64_t>(infix.size()) * state.iterations();
    state.SetBytesProcessed(bytes);
    state.counters["per_byte"] = benchmark::Counter(
        static_cast<double>(bytes), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["bytes"] = static_cast<double>(infix.size());
    state.counters["state_per_byte"] =
        static_cast<double>(stateBytes) / static_cast<double>(infix.size());
}

// The record of the last iteration is released untimed, so that each one starts from the same
// heap, and measured before that.
void ConversionSteps(benchmark::State& state, std::string_view infix) {
    std::optional<TConversionSteps> steps;
    std::size_t stateBytes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        steps.reset();
        const std::size_t before = HeapInUse();
        state.ResumeTiming();
        steps.emplace(infix);
        state.PauseTiming();
        stateBytes = HeapInUse() - before;
        state.ResumeTiming();
    }
    Count(state, infix, stateBytes);
    state.counters["rows"] = static_cast<double>(steps->Count());
}

// The record as the companion and the steps window use it: every step's reason and the top
// that it compared with, asked for once.
void ConversionReasons(benchmark::State& state, std::string_view infix) {
    std::optional<TConversionSteps> steps;
    std::size_t stateBytes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        steps.reset();
        const std::size_t before = HeapInUse();
        state.ResumeTiming();
        steps.emplace(infix);
        for (std::size_t step = 0; step < steps->Count(); ++step) {
            benchmark::DoNotOptimize(steps->Reason(step));
            benchmark::DoNotOptimize(steps->Compared(step));
        }
        state.PauseTiming();
        stateBytes = HeapInUse() - before;
        state.ResumeTiming();
    }
    Count(state, infix, stateBytes);
}

void SimplificationSteps(benchmark::State& state, std::string_view infix) {
    const std::string postfix = InfixToPostfix(infix);
    TTree tree;
    std::optional<TSimplificationSteps> steps;
    for (auto _ : state) {
        state.PauseTiming();
        steps.reset();
        tree.BuildFromPostfix("");
        tree.BuildFromPostfix(postfix);
        steps.emplace();
        state.ResumeTiming();
        tree.Simplify(*steps);
    }
    state.counters["rewrites"] = static_cast<double>(steps->Count());
    // Simplify releases what leaves the tree, which blurs the heap in use while it runs: the
    // record's own bytes are what its release gives back.
    const std::size_t before = HeapInUse();
    steps.reset();
    Count(state, infix, before - HeapInUse());
}

void PlainBuild(benchmark::State& state, std::string_view infix) {
    const std::string postfix = InfixToPostfix(infix);
    TTree tree;
    for (auto _ : state) {
        state.PauseTiming();
        tree.BuildFromPostfix("");
        state.ResumeTiming();
        tree.BuildFromPostfix(postfix);
    }
    Count(state, infix, 0);
}

void BuildSteps(benchmark::State& state, std::string_view infix) {
    const std::string postfix = InfixToPostfix(infix);
    TTree tree;
    std::optional<TBuildSteps> steps;
    for (auto _ : state) {
        state.PauseTiming();
        steps.reset();
        tree.BuildFromPostfix("");
        steps.emplace();
        state.ResumeTiming();
        steps->Reserve(postfix);
        tree.BuildFromPostfix(postfix, *steps);
    }
    state.counters["rows"] = static_cast<double>(steps->Count());
    // The tree is built beside the record; the record's own bytes are what its release gives
    // back.
    const std::size_t before = HeapInUse();
    steps.reset();
    Count(state, infix, before - HeapInUse());
}

void Layout(benchmark::State& state, std::string_view infix) {
    TOutline outline;
    {
        TTree tree;
        tree.BuildFromPostfix(InfixToPostfix(infix));
        tree.Display(outline);
    }
    std::optional<TTreeLayout> layout;
    std::size_t stateBytes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        layout.reset();
        const std::size_t before = HeapInUse();
        state.ResumeTiming();
        layout.emplace(outline);
        state.PauseTiming();
        stateBytes = HeapInUse() - before;
        state.ResumeTiming();
    }
    Count(state, infix, stateBytes);
    state.counters["height"] = static_cast<double>(layout->Height());
}

constexpr std::size_t TextBytes = 1'000'000;

// ((a-b)*1-b)*1...: every *1 is rewritten over the whole chain below it.
std::string FoldChain(std::size_t bytes) {
    const std::string_view level = "-b)*1";
    const std::size_t levels = (bytes - 1) / (level.size() + 1);
    std::string text(levels, '(');
    text += 'a';
    for (std::size_t i = 0; i < levels; ++i)
        text += level;
    return text;
}

// 0+0+0...: a left chain that folds entirely, one rewrite per operator.
std::string Zeros(std::size_t bytes) {
    std::string text = "0";
    while (text.size() + 2 <= bytes)
        text += "+0";
    return text;
}

const std::string& Text(std::string_view family) {
    static const std::string random = texts::RandomTextOfSize(TextBytes);
    static const std::string leftDeep = texts::LeftDeepChain(TextBytes / 2);
    static const std::string rightDeep = texts::RightDeepChain(TextBytes / 3);
    static const std::string zeros = Zeros(TextBytes);
    static const std::string fold = FoldChain(TextBytes);
    if (family == "random")
        return random;
    if (family == "left_deep")
        return leftDeep;
    if (family == "right_deep")
        return rightDeep;
    return family == "zeros" ? zeros : fold;
}

using Stage = void (*)(benchmark::State&, std::string_view);

[[maybe_unused]] const bool Registered = [] {
    constexpr std::pair<const char*, Stage> stages[] = {
        {"ConversionSteps", ConversionSteps},
        {"PlainBuild", PlainBuild},
        {"BuildSteps", BuildSteps},
        {"ConversionReasons", ConversionReasons},
        {"SimplificationSteps", SimplificationSteps},
        {"Layout", Layout},
    };
    for (const auto& [name, stage] : stages)
        for (const std::string_view family : {"random", "left_deep", "right_deep", "zeros", "fold"})
            benchmark::RegisterBenchmark(
                (std::string(name) + '/' + std::string(family) + "/1MB").c_str(),
                [stage, family](benchmark::State& state) { stage(state, Text(family)); })
                ->Unit(benchmark::kMillisecond);
    return true;
}();

} // namespace

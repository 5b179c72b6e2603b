// The stages of the expression core one by one, the whole pipeline of velmora-batch, and
// muparser parsing the same texts. Every benchmark counts the infix text's bytes, so that costs
// per byte compare across stages, sizes and parsers.
#include "bench/CoreChain.h"
#include "bench/ExpressionTexts.h"
#include "core/CharClasses.h"
#include "core/Outline.h"
#include "core/UTree.h"
#include "input/InfixToPostfix.h"

#include <algorithm>
#include <array>
#include <benchmark/benchmark.h>
#include <cstdint>
#include <memory>
#include <muParser.h>
#include <string>
#include <string_view>
#include <utility>

namespace {

// Reports the bytes processed and the time per byte, which stays flat when a stage is linear.
void CountBytes(benchmark::State& state, std::string_view infix) {
    const auto bytes = static_cast<std::int64_t>(infix.size()) * state.iterations();
    state.SetBytesProcessed(bytes);
    state.counters["per_byte"] = benchmark::Counter(
        static_cast<double>(bytes), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["bytes"] = static_cast<double>(infix.size());
    state.counters["nodes"] = static_cast<double>(std::ranges::count_if(
        infix, [](char c) { return chars::IsOperand(c) || chars::IsOperator(c); }));
}

void Convert(benchmark::State& state, std::string_view infix) {
    for (auto _ : state)
        benchmark::DoNotOptimize(InfixToPostfix(infix).size());
    CountBytes(state, infix);
}

// The untimed setups release the old tree before they build a new one, so that the build reuses
// its memory and the allocator has no heap of freed blocks to sort out inside the timed stage.
void Build(benchmark::State& state, std::string_view infix) {
    const std::string postfix = InfixToPostfix(infix);
    TTree tree;
    for (auto _ : state) {
        tree.BuildFromPostfix(postfix);
        state.PauseTiming();
        tree.BuildFromPostfix(""); // a text without an operand leaves the empty tree
        state.ResumeTiming();
    }
    CountBytes(state, infix);
}

// The outline is kept across iterations, as the window keeps its item list: this times the
// listing, and the pipeline below pays for growing a fresh list.
void Display(benchmark::State& state, std::string_view infix) {
    TTree tree;
    tree.BuildFromPostfix(InfixToPostfix(infix));
    TOutline outline;
    for (auto _ : state)
        tree.Display(outline);
    CountBytes(state, infix);
}

void ToInfix(benchmark::State& state, std::string_view infix) {
    TTree tree;
    tree.BuildFromPostfix(InfixToPostfix(infix));
    for (auto _ : state)
        benchmark::DoNotOptimize(tree.ToInfix().size());
    CountBytes(state, infix);
}

void Simplify(benchmark::State& state, std::string_view infix) {
    const std::string postfix = InfixToPostfix(infix);
    TTree tree;
    for (auto _ : state) {
        state.PauseTiming();
        tree.BuildFromPostfix("");
        tree.BuildFromPostfix(postfix);
        state.ResumeTiming();
        tree.Simplify();
    }
    CountBytes(state, infix);
}

void Release(benchmark::State& state, std::string_view infix) {
    const std::string postfix = InfixToPostfix(infix);
    std::unique_ptr<TTree> tree;
    for (auto _ : state) {
        state.PauseTiming();
        tree = std::make_unique<TTree>();
        tree->BuildFromPostfix(postfix);
        state.ResumeTiming();
        tree.reset();
    }
    CountBytes(state, infix);
}

// The whole chain of velmora-batch, short of writing JSON.
void Pipeline(benchmark::State& state, std::string_view infix) {
    for (auto _ : state) {
        const TChainTexts texts = RunChain(infix);
        benchmark::DoNotOptimize(texts.Bracketed.data());
        benchmark::DoNotOptimize(texts.Simplified.data());
    }
    CountBytes(state, infix);
}

// Our side of the comparison with muparser: from the text to a tree, as SetExpr and the first
// Eval take muparser from the text to its byte code. Unlike the build alone, this pays for
// merging the blocks freed by the untimed release: the conversion's first allocation is a large
// one, which makes the allocator merge them.
void ConvertBuild(benchmark::State& state, std::string_view infix) {
    TTree tree;
    for (auto _ : state) {
        tree.BuildFromPostfix(InfixToPostfix(infix));
        state.PauseTiming();
        tree.BuildFromPostfix("");
        state.ResumeTiming();
    }
    CountBytes(state, infix);
}

// muparser reads the letters of a text as variables, which it must know beforehand, and its
// digits as constants.
struct TLetterParser {
    explicit TLetterParser(std::string_view infix) {
        for (std::size_t i = 0; i < texts::Operands.size(); ++i) {
            const char c = texts::Operands[i];
            if (chars::IsLetter(c) && infix.find(c) != std::string_view::npos)
                Parser.DefineVar(std::string(1, c), &Values[i]);
        }
    }

    std::array<double, texts::Operands.size()> Values{};
    mu::Parser Parser;
};

// muparser parses at the first Eval after SetExpr, into the byte code that later Evals run.
void Muparser(benchmark::State& state, std::string_view infix) {
    TLetterParser muparser(infix);
    const std::string expression(infix);
    for (auto _ : state) {
        muparser.Parser.SetExpr(expression);
        benchmark::DoNotOptimize(muparser.Parser.Eval());
    }
    CountBytes(state, infix);
}

// muparser refuses texts of mu::MaxLenExpression characters or more with a ParserError.
bool MuparserAccepts(std::string_view infix) {
    try {
        TLetterParser muparser(infix);
        muparser.Parser.SetExpr(std::string(infix));
        muparser.Parser.Eval();
        return true;
    } catch (const mu::ParserError&) {
        return false;
    }
}

using Stage = void (*)(benchmark::State&, std::string_view);

void Register(const std::string& name, Stage stage, texts::Family family, std::size_t operands) {
    benchmark::RegisterBenchmark(name.c_str(), [=](benchmark::State& state) {
        stage(state, texts::Text(family, operands));
    })->Unit(benchmark::kMicrosecond);
}

std::string Suffix(texts::Family family, std::size_t operands) {
    return '/' + std::string(texts::Name(family)) + '/' + std::to_string(operands);
}

[[maybe_unused]] const bool Registered = [] {
    constexpr std::pair<const char*, Stage> stages[] = {
        {"Convert", Convert},   {"Build", Build},     {"Display", Display},  {"ToInfix", ToInfix},
        {"Simplify", Simplify}, {"Release", Release}, {"Pipeline", Pipeline}};
    for (const auto& [name, stage] : stages)
        for (const texts::Family family : texts::Families)
            for (const std::size_t operands : texts::OperandCounts)
                Register(name + Suffix(family, operands), stage, family, operands);

    benchmark::RegisterBenchmark("Pipeline/random/1MiB", [](benchmark::State& state) {
        static const std::string text = texts::RandomTextOfSize(std::size_t{1} << 20);
        Pipeline(state, text);
    })->Unit(benchmark::kMillisecond);

    // A text of n operands has at least 2n - 1 characters, so the larger sizes are never made
    // only to be refused.
    for (const texts::Family family : texts::Families)
        for (const std::size_t operands : texts::OperandCounts)
            if (2 * operands - 1 < static_cast<std::size_t>(mu::MaxLenExpression) &&
                MuparserAccepts(texts::Text(family, operands))) {
                Register("ConvertBuild" + Suffix(family, operands), ConvertBuild, family, operands);
                Register("Muparser" + Suffix(family, operands), Muparser, family, operands);
            }
    return true;
}();

} // namespace

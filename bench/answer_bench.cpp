// The companion's answer to one long random line, every key of the default answer, made in this
// process into a string as the web module makes it: the native side of web/answer_bench.mjs,
// which holds the module to twice this time. VELMORA_BENCH_LINE names a file into which the
// line is also written, so that the module answers the very same one.
#include "ExpressionTexts.h"
#include "cli/AnswerWriter.h"
#include "cli/Batch.h"
#include "cli/CompactOutline.h"
#include "cli/Options.h"
#include "cli/Output.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {

std::string RandomLine(std::size_t size) {
    texts::TRandomExpression expression(7);
    while (expression.Size() < size)
        expression.AddOperand();
    return expression.Finish();
}

void Answer(benchmark::State& state) {
    const std::string line = RandomLine(static_cast<std::size_t>(state.range(0)));
    if (const char* file = std::getenv("VELMORA_BENCH_LINE"))
        std::ofstream(file, std::ios::binary) << line;
    const batch::TOptions options;
    std::string answer;
    batch::TOutput output(answer);
    batch::TAnswerWriter writer(output);
    batch::TCompactOutline outline;
    for (auto _ : state) {
        answer.clear();
        batch::WriteWholeAnswer(line, options, outline, writer);
        output.Flush();
        benchmark::DoNotOptimize(answer.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * line.size()));
}

} // namespace

BENCHMARK(Answer)->Arg(1'000'000)->Unit(benchmark::kMillisecond)->UseRealTime();

// Copying every row of the conversion's table, as Ctrl+A, Ctrl+C in «Преобразование» does: the
// text that goes to the clipboard, made from what the table shows.
#include "stepswindow/ConversionModel.h"
#include "stepswindow/ConversionWork.h"
#include "stepswindow/StepsTable.h"

#include <benchmark/benchmark.h>
#include <fstream>
#include <string>

namespace {

// A figure of this process's memory from /proc/self/status, in bytes: VmRSS, what it holds now,
// or VmHWM, the most that it has held since the peak was last reset.
double Resident(const std::string& field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(field + ":", 0) == 0)
            return std::stod(line.substr(field.size() + 1)) * 1024;
    return 0;
}

// What one copy adds to the memory held, at its peak: the peak is reset before it.
double CopyPeak(const TStepsTable& table) {
    std::ofstream("/proc/self/clear_refs") << "5";
    const double before = Resident("VmRSS");
    {
        const QString copy = table.SelectedText();
        benchmark::DoNotOptimize(copy.data());
    }
    return Resident("VmHWM") - before;
}

// a-a-a-…: a row per character, the written text growing to the whole postfix text.
void CopyAllConversionRows(benchmark::State& state) {
    const auto length = std::size_t(state.range(0));
    std::string text = "a";
    while (text.size() + 2 <= length)
        text += "-a";
    TConversionModel model;
    model.SetWork(std::make_shared<const TConversionWork>(text, nullptr));
    TStepsTable table(QStringLiteral("Преобразование"));
    table.setModel(&model);
    table.selectAll();
    const double peak = CopyPeak(table);
    qsizetype copied = 0;
    for (auto _ : state) {
        const QString copy = table.SelectedText();
        copied = copy.size();
        benchmark::DoNotOptimize(copy.data());
    }
    state.counters["rows"] = double(model.rowCount());
    state.counters["copy_MB"] = double(copied) * sizeof(QChar) / 1e6;
    // What a copy adds to the memory held, beyond the table and its record.
    state.counters["peak_MB"] = peak / 1e6;
}

BENCHMARK(CopyAllConversionRows)
    ->Arg(10'000)
    ->Arg(20'000)
    ->Arg(100'000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace

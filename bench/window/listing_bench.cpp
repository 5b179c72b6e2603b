// The convert command's listing: from the typed text to the outline painted once, as the window
// runs it; and the outline's own share, a built tree listed, expanded whole and painted.
// Headless unless QT_QPA_PLATFORM asks for a display.
#include "bench/ExpressionTexts.h"
#include "core/UTree.h"
#include "input/InfixToPostfix.h"
#include "platform/TreeView.h"
#include "platform/UpdateBracket.h"

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

void Convert(benchmark::State& state, std::string (*typedText)(std::size_t)) {
    const std::string typed = typedText(std::size_t(state.range(0)));
    TTree tree;
    TTreeView view;
    view.resize(352, 537);
    view.show();
    QCoreApplication::processEvents();
    for (auto _ : state) {
        const std::string postfix = InfixToPostfix(typed);
        tree.BuildFromPostfix(postfix);
        {
            const TUpdateBracket bracket(view.Items());
            tree.Display(view.Items());
            view.FullExpand();
        }
        view.repaint();
        QCoreApplication::processEvents();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// A tree of the given text listed into the outline, expanded whole and painted once.
void Outline(benchmark::State& state, std::string (*typedText)(std::size_t)) {
    TTree tree;
    tree.BuildFromPostfix(InfixToPostfix(typedText(std::size_t(state.range(0)))));
    TTreeView view;
    view.resize(352, 537);
    view.show();
    QCoreApplication::processEvents();
    for (auto _ : state) {
        {
            const TUpdateBracket bracket(view.Items());
            tree.Display(view.Items());
            view.FullExpand();
        }
        view.repaint();
        QCoreApplication::processEvents();
    }
    state.counters["items"] = double(view.Rows().Count());
    state.counters["levels"] = double(view.Rows().MaxLevel() + 1);
}

BENCHMARK_CAPTURE(Convert, random, &texts::RandomText)
    ->RangeMultiplier(10)
    ->Range(1'000, 1'000'000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(Convert, left_deep, &texts::LeftDeepChain)
    ->RangeMultiplier(10)
    ->Range(1'000, 1'000'000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// n operands make a tree of 2n - 1 items: a random tree of a million items, and a chain of a
// million levels.
BENCHMARK_CAPTURE(Outline, random, &texts::RandomText)
    ->Arg(500'000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(Outline, left_deep, &texts::LeftDeepChain)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // What the steps window remembers goes here, not to the user's settings.
    const QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

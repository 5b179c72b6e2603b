// The steps window: a long text converted in the main window and its steps opened, and the
// tree picture laid out and painted, which sets the size of the largest tree that is drawn.
#include "bench/ExpressionTexts.h"
#include "core/UTree.h"
#include "input/InfixToPostfix.h"
#include "platform/Application.h"
#include "platform/Edit.h"
#include "platform/TreeView.h"
#include "stepswindow/ConversionModel.h"
#include "stepswindow/StepsEntry.h"
#include "stepswindow/StepsWindow.h"
#include "stepswindow/TreePicture.h"
#include "window/UMain.h"

#include <QApplication>
#include <QPushButton>
#include <benchmark/benchmark.h>

namespace {

// The main window with the steps entry, as the program starts it.
class TProgram {
public:
    TProgram() {
        FApplication.Initialize();
        FApplication.CreateForm(MainForm);
        FEntry = &TStepsEntry::Install(*MainForm->TreeViewMain, *MainForm->Einput,
                                       *MainForm->ButToTree, *MainForm->ButModify);
        MainForm->show();
        QCoreApplication::processEvents();
    }
    ~TProgram() { MainForm = nullptr; }

    TStepsEntry& Entry() { return *FEntry; }

private:
    int FArgc = 0;
    TApplication FApplication{FArgc, nullptr};
    TStepsEntry* FEntry = nullptr;
};

void Repaint(QWidget& window) {
    window.repaint();
    QCoreApplication::processEvents();
}

// Convert pressed in the main window, then the steps window opened and painted.
void ConvertThenOpen(benchmark::State& state) {
    const std::string text = texts::RandomTextOfSize(std::size_t(state.range(0)));
    TProgram program;
    MainForm->Einput->SetText(text);
    for (auto _ : state) {
        MainForm->ButToTree->click();
        Repaint(*MainForm);
        program.Entry().Open();
        Repaint(*program.Entry().Window());
        state.PauseTiming();
        program.Entry().Window()->close();
        delete program.Entry().Window();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * std::int64_t(text.size()));
}

// Convert pressed while the steps window is open: it follows.
void ConvertWhileOpen(benchmark::State& state) {
    const std::string text = texts::RandomTextOfSize(std::size_t(state.range(0)));
    TProgram program;
    MainForm->Einput->SetText(text);
    program.Entry().Open();
    for (auto _ : state) {
        MainForm->ButToTree->click();
        Repaint(*MainForm);
        Repaint(*program.Entry().Window());
    }
    state.SetBytesProcessed(state.iterations() * std::int64_t(text.size()));
}

// The picture of a random tree of about the given number of nodes: laid out, fitted to the
// widget and painted whole.
void DrawTree(benchmark::State& state) {
    // n operands make a tree of 2n - 1 nodes.
    const std::string text = texts::RandomText(std::size_t(state.range(0) + 1) / 2);
    TTree tree;
    tree.BuildFromPostfix(InfixToPostfix(text));
    TTreePicture picture;
    picture.resize(800, 600);
    picture.show();
    QCoreApplication::processEvents();
    for (auto _ : state) {
        picture.SetTree(TTreeDrawing::Of(tree, std::size_t(state.range(0)) * 2));
        Repaint(picture);
    }
    state.counters["nodes"] = double(picture.Tree().Count());
}

BENCHMARK(ConvertThenOpen)->Arg(1'000'000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(ConvertWhileOpen)->Arg(1'000'000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(DrawTree)
    ->RangeMultiplier(2)
    ->Range(1'000, 64'000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace

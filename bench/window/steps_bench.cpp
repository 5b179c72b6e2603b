// The steps window: a long text converted in the main window and its steps opened, a key typed
// into a long text while it is open and the time until its input strip follows, and the tree
// picture laid out and painted, which sets the size of the largest tree that is drawn.
#include "bench/ExpressionTexts.h"
#include "core/UTree.h"
#include "input/InfixToPostfix.h"
#include "platform/Application.h"
#include "platform/Edit.h"
#include "platform/TreeView.h"
#include "stepswindow/ConversionModel.h"
#include "stepswindow/InputReading.h"
#include "stepswindow/InputStrip.h"
#include "stepswindow/StepsEntry.h"
#include "stepswindow/StepsWindow.h"
#include "widgets/TreePicture.h"
#include "window/UMain.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <benchmark/benchmark.h>

namespace {

void Repaint(QWidget& window) {
    window.repaint();
    QCoreApplication::processEvents();
}

// The main window with the steps entry, as the program starts it.
class TProgram {
public:
    TProgram() {
        FApplication.Initialize();
        FApplication.CreateForm(MainForm);
        FEntry =
            &TStepsEntry::Install(*MainForm->TreeViewMain, *MainForm->Einput, *MainForm, ExprTree);
        MainForm->show();
        QCoreApplication::processEvents();
    }

    // Puts the text into the input box and converts and simplifies it once, so that the main
    // window has laid out its long texts before the measuring starts.
    void Type(const std::string& text) {
        MainForm->Einput->SetText(text);
        MainForm->ButToTree->click();
        MainForm->ButModify->click();
        Repaint(*MainForm);
    }
    ~TProgram() { MainForm = nullptr; }

    TStepsEntry& Entry() { return *FEntry; }

private:
    int FArgc = 0;
    TApplication FApplication{FArgc, nullptr};
    TStepsEntry* FEntry = nullptr;
};

// Convert pressed in the main window and its outline painted, as velmora_window_bench's Convert
// measures it, then the steps window opened and painted.
void ConvertThenOpen(benchmark::State& state) {
    const std::string text = texts::RandomTextOfSize(std::size_t(state.range(0)));
    TProgram program;
    program.Type(text);
    for (auto _ : state) {
        MainForm->ButToTree->click();
        Repaint(*MainForm->TreeViewMain);
        program.Entry().Open();
        Repaint(*program.Entry().Window());
        state.PauseTiming();
        program.Entry().Window()->close();
        delete program.Entry().Window();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * std::int64_t(text.size()));
}

// Convert, then simplify, pressed while the steps window is open: it follows both.
void ConvertSimplifyWhileOpen(benchmark::State& state) {
    const std::string text = texts::RandomTextOfSize(std::size_t(state.range(0)));
    TProgram program;
    program.Type(text);
    program.Entry().Open();
    for (auto _ : state) {
        MainForm->ButToTree->click();
        MainForm->ButModify->click();
        Repaint(*MainForm->TreeViewMain);
        Repaint(*program.Entry().Window());
    }
    state.SetBytesProcessed(state.iterations() * std::int64_t(text.size()));
}

// The text of TypeAndTakeBack: a random one in brackets followed by (a), which converts but is
// not well formed, so that the strip also builds its tree to say what it will be.
std::string TakeBackText(const benchmark::State& state) {
    return "(" + texts::RandomTextOfSize(std::size_t(state.range(0))) + ")(a)";
}

// The main window with the text typed, the caret at its end, and the steps window open or not.
void PrepareTakeBack(TProgram& program, const std::string& text, bool open) {
    MainForm->Einput->SetText(text);
    MainForm->Einput->setCursorPosition(int(text.size()));
    if (open)
        program.Entry().Open();
    QCoreApplication::processEvents();
}

// A key typed at the end of the text and taken back with Backspace.
void TypeKeyAndTakeBack() {
    for (const auto& [key, typed] : {std::pair{Qt::Key_Plus, QStringLiteral("+")},
                                     std::pair{Qt::Key_Backspace, QStringLiteral("\b")}}) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, typed);
        QCoreApplication::sendEvent(MainForm->Einput, &press);
    }
}

// A key typed at the end of a long text and taken back, with the steps window closed (0) or
// open (1): what the keys cost the input box, the events that they queue handled; the strip
// reads the text on a worker thread meanwhile.
void TypeAndTakeBack(benchmark::State& state) {
    const std::string text = TakeBackText(state);
    TProgram program;
    PrepareTakeBack(program, text, state.range(1) != 0);
    for (auto _ : state) {
        TypeKeyAndTakeBack();
        QCoreApplication::processEvents();
    }
    if (MainForm->Einput->Text() != text)
        state.SkipWithError("the key was not typed and taken back");
}

// The same with the steps window open, each iteration ending once its input strip shows the
// text as it is after the keys: the time from the pause in typing to the strip following.
void TypeAndTakeBackUntilFollowed(benchmark::State& state) {
    const std::string text = TakeBackText(state);
    TProgram program;
    PrepareTakeBack(program, text, true);
    TInputStrip& strip = program.Entry().Window()->Input();
    bool followed = false;
    QObject::connect(&strip, &TInputStrip::Followed, &strip, [&] { followed = true; });
    for (auto _ : state) {
        followed = false;
        TypeKeyAndTakeBack();
        while (!followed)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    if (MainForm->Einput->Text() != text)
        state.SkipWithError("the key was not typed and taken back");
}

// The strip's reading of the text of TypeAndTakeBack, which the worker thread does after the
// keys: its CPU time is the least that the strip can follow in.
void ReadInput(benchmark::State& state) {
    const std::string text = TakeBackText(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(TInputReading::Of(text));
    state.SetBytesProcessed(state.iterations() * std::int64_t(text.size()));
}

// The picture of a random tree of about the given number of nodes: laid out, fitted to the
// widget and painted whole.
void DrawTree(benchmark::State& state, std::string (*typedText)(std::size_t)) {
    // n operands make a tree of 2n - 1 nodes.
    const std::string text = typedText(std::size_t(state.range(0) + 1) / 2);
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
BENCHMARK(ConvertSimplifyWhileOpen)->Arg(1'000'000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(TypeAndTakeBack)
    ->Args({1'000'000, 0})
    ->Args({1'000'000, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(TypeAndTakeBackUntilFollowed)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(ReadInput)->Arg(1'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DrawTree, random, &texts::RandomText)
    ->RangeMultiplier(2)
    ->Range(1'000, 128'000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(DrawTree, left_deep, &texts::LeftDeepChain)
    ->RangeMultiplier(2)
    ->Range(1'000, 128'000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace

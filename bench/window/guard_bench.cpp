// Typing into the input box at the end of a long text: the typing guard's share of a keystroke,
// and a whole keystroke through the box, handled and painted, which a user feels; and the first
// paint of a long result in its box.
#include "bench/ExpressionTexts.h"
#include "platform/Application.h"
#include "platform/Edit.h"
#include "window/UMain.h"

#include <QApplication>
#include <QKeyEvent>
#include <benchmark/benchmark.h>

namespace {

// The window shown, the text in the input box with the caret at its end.
void StartWindow(TApplication& application, std::size_t length) {
    application.Initialize();
    application.CreateForm(MainForm);
    MainForm->show();
    MainForm->Einput->SetText(texts::RandomTextOfSize(length));
    MainForm->Einput->setFocus();
    MainForm->Einput->setCursorPosition(int(MainForm->Einput->text().size()));
    MainForm->repaint();
    QCoreApplication::processEvents();
}

// The handlers alone, as the edit box calls them for a typed operator.
void GuardPerKeystroke(benchmark::State& state) {
    int argc = 0;
    TApplication application(argc, nullptr);
    StartWindow(application, std::size_t(state.range(0)));
    for (auto _ : state) {
        char key = '+';
        MainForm->EinputKeyPress(MainForm->Einput, key);
        MainForm->EinputChange(MainForm->Einput);
        benchmark::DoNotOptimize(key);
    }
    MainForm = nullptr;
}

// One key an iteration, by turns an operator typed after the closing bracket at the end and the
// backspace that takes it back: through the key filter and the box, which then paints itself.
void KeystrokeThroughTheBox(benchmark::State& state) {
    int argc = 0;
    TApplication application(argc, nullptr);
    StartWindow(application, std::size_t(state.range(0)));
    bool typed = false;
    for (auto _ : state) {
        QKeyEvent press(QEvent::KeyPress, typed ? Qt::Key_Backspace : Qt::Key_Plus, Qt::NoModifier,
                        typed ? QStringLiteral("\b") : QStringLiteral("+"));
        QApplication::sendEvent(MainForm->Einput, &press);
        MainForm->Einput->repaint();
        typed = !typed;
    }
    MainForm = nullptr;
}

// A result box given a long text and painted, the first paint of each text, as after simplify.
void ResultFirstPaint(benchmark::State& state) {
    int argc = 0;
    TApplication application(argc, nullptr);
    StartWindow(application, 0);
    const std::string texts[] = {texts::RandomTextOfSize(std::size_t(state.range(0))),
                                 texts::RandomTextOfSize(std::size_t(state.range(0)) + 1)};
    std::size_t next = 0;
    for (auto _ : state) {
        MainForm->EOutput->SetText(texts[next]);
        MainForm->EOutput->repaint();
        next = 1 - next;
    }
    MainForm = nullptr;
}

BENCHMARK(GuardPerKeystroke)->Arg(100'000)->Unit(benchmark::kMicrosecond);
BENCHMARK(KeystrokeThroughTheBox)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();
BENCHMARK(ResultFirstPaint)->Arg(1'000'000)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

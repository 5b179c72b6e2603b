// The typing guard's share of one keystroke at the end of a long input text: the key filter
// before the character goes in and the enable rule after, each of which reads the whole text.
#include "bench/ExpressionTexts.h"
#include "platform/Application.h"
#include "platform/Edit.h"
#include "window/UMain.h"

#include <QApplication>
#include <QKeyEvent>
#include <benchmark/benchmark.h>

namespace {

void StartWindow(TApplication& application, std::size_t length) {
    application.Initialize();
    application.CreateForm(MainForm);
    MainForm->Einput->SetText(texts::RandomTextOfSize(length));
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
}

// For scale: a whole keystroke through the edit box, the guard included, typed and taken back.
void KeystrokeThroughTheBox(benchmark::State& state) {
    int argc = 0;
    TApplication application(argc, nullptr);
    StartWindow(application, std::size_t(state.range(0)));
    for (auto _ : state) {
        for (const auto& [key, text] : {std::pair{Qt::Key_Plus, "+"}, {Qt::Key_Backspace, "\b"}}) {
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString::fromLatin1(text));
            QApplication::sendEvent(MainForm->Einput, &press);
        }
    }
}

BENCHMARK(GuardPerKeystroke)->Arg(100'000)->Unit(benchmark::kMicrosecond);
BENCHMARK(KeystrokeThroughTheBox)->Arg(100'000)->Unit(benchmark::kMicrosecond);

} // namespace

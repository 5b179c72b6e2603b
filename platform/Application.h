#pragma once

#include "platform/Form.h"

#include <QApplication>
#include <memory>
#include <vector>

// The application object: it owns the windows that it creates. The first of them is the main
// window, which Run shows; Run returns once it has been closed. Destroying the application fires
// each window's OnDestroy and then destroys the window, the newest first.
class TApplication final {
public:
    TApplication(int& argc, char** argv);
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;
    ~TApplication();

    // Once, before any window exists.
    void Initialize();
    // Builds a window of class T with all its controls, stores it in reference, and only then
    // fires its OnCreate.
    template <class T> void CreateForm(T*& reference) {
        auto form = std::make_unique<T>();
        reference = form.get();
        Adopt(std::move(form));
    }
    void Run();

private:
    void Adopt(std::unique_ptr<TForm> form);

    int& FArgc;
    char** FArgv;
    std::unique_ptr<QApplication> FApplication;
    std::vector<std::unique_ptr<TForm>> FForms;
};

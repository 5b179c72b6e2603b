#pragma once

#include "platform/Form.h"

#include <QApplication>
#include <array>
#include <memory>
#include <string>
#include <vector>

class TTranslations;

// The application object: it owns the windows that it creates. The first of them is the main
// window, which Run shows; Run returns once it has been closed. Destroying the application fires
// each window's OnDestroy and then destroys the window, the newest first.
//
// The program takes no command line: Qt is handed the program's name alone, so that no argument
// changes what the program does. Qt's environment variables still apply.
class TApplication final {
public:
    TApplication(int argc, char** argv);
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;
    ~TApplication();

    // Once, before any window exists. From here on the windows' texts and Qt's own, such as
    // those of an edit box's context menu, are in the desktop's language: English on an English
    // desktop, Russian otherwise.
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

    // Qt keeps referring to its command line for as long as its application object lives.
    std::string FProgramName;
    int FArgc = 1;
    std::array<char*, 2> FArgv{};
    std::unique_ptr<QApplication> FApplication;
    std::unique_ptr<TTranslations> FTranslations;
    std::vector<std::unique_ptr<TForm>> FForms;
};

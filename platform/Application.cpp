#include "platform/Application.h"

#include <QFont>
#include <QIcon>

TApplication::TApplication(int& argc, char** argv) : FArgc(argc), FArgv(argv) {}

TApplication::~TApplication() {
    while (!FForms.empty()) {
        FForms.back()->BeforeDestruction();
        FForms.pop_back();
    }
}

void TApplication::Initialize() {
    // A host that runs Qt already, such as a test runner, keeps its own application object.
    if (!QApplication::instance())
        FApplication = std::make_unique<QApplication>(FArgc, FArgv);
    // Windows are laid out for this font, which only Windows has. The condensed DejaVu has
    // Cyrillic and is as narrow, so captions fit the sizes that the layout gives them.
    QFont::insertSubstitutions(
        QStringLiteral("MS Sans Serif"),
        {QStringLiteral("DejaVu Sans Condensed"), QStringLiteral("DejaVu Sans")});
    QGuiApplication::setDesktopFileName(QCoreApplication::applicationName());
    QApplication::setWindowIcon(QIcon::fromTheme(QCoreApplication::applicationName()));
}

void TApplication::Adopt(std::unique_ptr<TForm> form) {
    FForms.push_back(std::move(form));
    FForms.back()->AfterConstruction();
}

void TApplication::Run() {
    if (FForms.empty())
        return;
    FForms.front()->show();
    QApplication::exec();
}

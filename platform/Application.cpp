#include "platform/Application.h"

#include "translations/Translations.h"

#include <QFont>
#include <QLocale>

namespace {

std::string ProgramName(int argc, char** argv) {
    return argc > 0 && argv && argv[0] ? argv[0] : "velmora";
}

} // namespace

TApplication::TApplication(int argc, char** argv)
    : FProgramName(ProgramName(argc, argv)), FArgv{FProgramName.data(), nullptr} {}

TApplication::~TApplication() {
    while (!FForms.empty()) {
        FForms.back()->BeforeDestruction();
        FForms.pop_back();
    }
}

void TApplication::Initialize() {
    // A host that runs Qt already, such as a test runner, keeps its own application object.
    if (!QApplication::instance())
        FApplication = std::make_unique<QApplication>(FArgc, FArgv.data());
    // Windows are laid out for this font, which only Windows has. The condensed DejaVu has
    // Cyrillic and is as narrow, so captions fit the sizes that the layout gives them.
    QFont::insertSubstitutions(
        QStringLiteral("MS Sans Serif"),
        {QStringLiteral("DejaVu Sans Condensed"), QStringLiteral("DejaVu Sans")});
    QGuiApplication::setDesktopFileName(QCoreApplication::applicationName());
    FTranslations =
        std::make_unique<TTranslations>(DesktopLanguage(QLocale::system().uiLanguages()));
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

#pragma once

#include "translations/QtCatalogue.h"

#include <QStringList>
#include <QTranslator>

enum class TLanguage { Russian, English };

// The language of the windows: English when the desktop's first language is English, Russian
// otherwise, also under the C and POSIX locales. `uiLanguages` is the desktop's list, most
// wanted first, as QLocale::system().uiLanguages() reads it from LANGUAGE, LC_ALL, LC_MESSAGES
// and LANG.
[[nodiscard]] TLanguage DesktopLanguage(const QStringList& uiLanguages);

// The program's own texts and Qt's in one language, installed for as long as this lives, with the
// catalogue through which Qt-free code finds its sentences in them. The program's texts are
// written in Russian, so Russian needs only Qt's.
class TTranslations final {
public:
    explicit TTranslations(TLanguage language);
    TTranslations(const TTranslations&) = delete;
    TTranslations& operator=(const TTranslations&) = delete;
    ~TTranslations();

private:
    QTranslator FProgram;
    QTranslator FQt;
    TQtCatalogue FCatalogue;
    const TCatalogue* FOtherCatalogue;
};

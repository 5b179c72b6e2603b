/*
 * Chooses the windows' language and installs its translators and catalogue, which the destructor
 * takes out again.
 */
#include "translations/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>

TLanguage DesktopLanguage(const QStringList& uiLanguages) {
    const QString first = uiLanguages.value(0);
    // The separator is required, so a longer code that merely starts with "en" doesn't count; an
    // empty list gives Russian.
    const bool english = first == u"en" || first.startsWith(u"en-") || first.startsWith(u"en_");
    return english ? TLanguage::English : TLanguage::Russian;
}

TTranslations::TTranslations(TLanguage language) : FOtherCatalogue(InstallCatalogue(&FCatalogue)) {
    const bool english = language == TLanguage::English;
    if (english && FProgram.load(QStringLiteral(":/i18n/velmora_en.qm")))
        QCoreApplication::installTranslator(&FProgram);
    if (FQt.load(english ? QStringLiteral("qtbase_en") : QStringLiteral("qtbase_ru"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&FQt);
}

TTranslations::~TTranslations() {
    QCoreApplication::removeTranslator(&FQt);
    QCoreApplication::removeTranslator(&FProgram);
    // Puts back the catalogue that the constructor replaced.
    InstallCatalogue(FOtherCatalogue);
}

#include "explain/ConversionWords.h"
#include "tests/QtTestMain.h"
#include "translations/Translations.h"

#include <QFile>

namespace {

// The lines of the manual page that follow `.B code` in its list of reason codes, up to the next
// item.
QStringList Item(const QString& code) {
    QFile page(QStringLiteral(VELMORA_MANUAL_PAGE));
    if (!page.open(QIODevice::ReadOnly))
        return {};
    const QStringList lines = QString::fromUtf8(page.readAll()).split('\n');
    const qsizetype start = lines.indexOf(QStringLiteral(".B ") + code);
    QStringList item;
    for (qsizetype line = start + 1; start >= 0 && line < lines.size(); ++line) {
        if (lines[line] == u".TP" || lines[line] == u".RE")
            break;
        if (lines[line] != u".br")
            item << lines[line];
    }
    return item;
}

// A reason's sentence as the manual page writes it, the characters named.
QString AsInThePage(const QString& sentence) {
    return QString(sentence)
        .replace(QStringLiteral("%1"), QStringLiteral("‹op›"))
        .replace(QStringLiteral("%2"), QStringLiteral("‹top›"))
        .replace(QStringLiteral("%3"), QStringLiteral("‹below›"));
}

} // namespace

// The companion's manual page gives every reason code of the conversion with the sentences
// that the steps window says for it, in Russian and in English.
class ManualPageTest : public QObject {
    Q_OBJECT

private slots:
    void every_code_has_its_sentences_data() {
        QTest::addColumn<int>("reason");
        for (const TConversionReasonCode& code : ConversionReasonCodes)
            QTest::newRow(code.Code.data()) << int(code.Reason);
    }

    void every_code_has_its_sentences() {
        QFETCH(int, reason);
        const auto why = TConversionReason(reason);
        const QString russian = AsInThePage(TConversionWords::WhyTemplate(why));
        QString english;
        {
            const TTranslations translations(TLanguage::English);
            english = AsInThePage(TConversionWords::WhyTemplate(why));
        }
        QVERIFY(english != russian);
        const std::string_view code = ReasonCode(why);
        QCOMPARE(Item(QString::fromLatin1(code.data(), qsizetype(code.size()))),
                 (QStringList{russian, english}));
    }
};

VELMORA_QTEST_MAIN(ManualPageTest)

#include "manual_page_test.moc"

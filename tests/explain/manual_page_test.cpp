#include "explain/BuildWords.h"
#include "explain/ConversionWords.h"
#include "explain/InputWords.h"
#include "input/InputProblem.h"
#include "tests/QtTestMain.h"
#include "translations/Translations.h"

#include <QFile>
#include <QRegularExpression>
#include <functional>

namespace {

QString Page() {
    QFile page(QStringLiteral(VELMORA_MANUAL_PAGE));
    if (!page.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(page.readAll());
}

// The lines of the manual page that follow `.B code` in its list of reason codes, up to the next
// item.
QStringList Item(const QString& code) {
    const QStringList lines = Page().split('\n');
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

// The sentences of a row of the manual page's table of codes, in their order: the Russian ones
// in «», then the English ones in "".
QStringList TableSentences(const QString& row) {
    const QString page = Page();
    const qsizetype start = page.indexOf('\n' + row + QStringLiteral("@T{\n"));
    const qsizetype ru = page.indexOf(QStringLiteral("\nru: "), start);
    const qsizetype end = page.indexOf(QStringLiteral("\nT}\n"), start);
    if (start < 0 || ru < 0 || ru > end)
        return {};
    static const QRegularExpression quoted(QStringLiteral("«([^»]*)»|\"([^\"]*)\""));
    QStringList sentences;
    for (const QRegularExpressionMatch& match : quoted.globalMatch(page.mid(ru, end - ru)))
        sentences << match.captured(match.lastCapturedIndex());
    return sentences;
}

// The windows' templates as the manual page writes them: %1 is names[0], %2 names[1], and so on.
QStringList Named(QStringList templates, const QStringList& names) {
    for (QString& sentence : templates)
        for (qsizetype name = 0; name < names.size(); ++name)
            sentence.replace('%' + QString::number(name + 1), names[name]);
    return templates;
}

// A row of the table of codes: the templates in Russian, then in English.
void AddTableRow(const QString& row, const std::function<QStringList()>& templates,
                 const QStringList& names) {
    QStringList sentences = Named(templates(), names);
    {
        const TTranslations translations(TLanguage::English);
        sentences += Named(templates(), names);
    }
    QTest::newRow(qPrintable(row)) << row << sentences;
}

} // namespace

// The companion's manual page gives every reason code of the conversion, every code of a text's
// diagnosis and every step of the build with the sentences that the windows say for it, in
// Russian and in English.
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
        const QString russian =
            AsInThePage(QString::fromStdString(TConversionWords::WhyTemplate(why)));
        QString english;
        {
            const TTranslations translations(TLanguage::English);
            english = AsInThePage(QString::fromStdString(TConversionWords::WhyTemplate(why)));
        }
        QVERIFY(english != russian);
        const std::string_view code = ReasonCode(why);
        QCOMPARE(Item(QString::fromLatin1(code.data(), qsizetype(code.size()))),
                 (QStringList{russian, english}));
    }

    void every_table_row_has_the_windows_sentences_data() {
        QTest::addColumn<QString>("row");
        QTest::addColumn<QStringList>("sentences");
        const QStringList characters{QStringLiteral("‹c›"), QStringLiteral("‹prev›")};
        for (std::size_t code = 1; code < InputProblemCount; ++code) {
            const auto problem = static_cast<TInputProblem>(code);
            const std::string_view name = ProblemName(problem);
            AddTableRow(
                QString::fromLatin1(name.data(), qsizetype(name.size())),
                [problem] {
                    return QStringList{QString::fromStdString(TInputWords::Template(problem))};
                },
                characters);
        }
        const QStringList token{QStringLiteral("‹c›"), QStringLiteral("‹right›"),
                                QStringLiteral("‹left›")};
        const auto step = [](TBuildReason reason) {
            return [reason] {
                return QStringList{QString::fromStdString(TBuildWords::Template(reason))};
            };
        };
        AddTableRow("leaf", step(TBuildReason::Leaf), token);
        AddTableRow("node", step(TBuildReason::Node), token);
        AddTableRow(
            "short",
            [] {
                return QStringList{
                    QString::fromStdString(TBuildWords::Template(TBuildReason::Short, 1)),
                    QString::fromStdString(TBuildWords::Template(TBuildReason::Short, 2))};
            },
            token);
        AddTableRow("ignored", step(TBuildReason::Ignored), token);
        AddTableRow("kept", step(TBuildReason::Kept), {QStringLiteral("‹tree›")});
        AddTableRow("stopped", step(TBuildReason::Stopped), {});
        AddTableRow("no_tree", step(TBuildReason::NoTree), {});
        AddTableRow(
            "dropped",
            [] { return QStringList{QString::fromStdString(TBuildWords::DroppedTemplate())}; },
            {QStringLiteral("‹n›")});
    }

    void every_table_row_has_the_windows_sentences() {
        QFETCH(QString, row);
        QFETCH(QStringList, sentences);
        QCOMPARE(TableSentences(row), sentences);
    }
};

VELMORA_QTEST_MAIN(ManualPageTest)

#include "manual_page_test.moc"

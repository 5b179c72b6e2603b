/*
 * Checks that the translation file is complete and that choosing a language changes what the
 * program says. The first test runs lupdate over the sources into a scratch copy, then
 * ReadMessages parses the result and Keys and Placeholders compare it with the original. Other
 * tests create a TTranslations object and read sentences while it lives: its lifetime decides the
 * language, and the texts fall back to their Russian source afterwards. The choice of language
 * from the desktop's list is tested apart, as a plain function of that list.
 */
#include "explain/BuildWords.h"
#include "explain/ConversionWords.h"
#include "explain/InputWords.h"
#include "explain/LevelWords.h"
#include "explain/RewriteWords.h"
#include "tests/QtTestMain.h"
#include "translations/Translations.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <functional>
#include <memory>

namespace {

// One message element of the file. The type is empty for a finished translation, and otherwise
// holds a mark such as unfinished. The list of translations stays empty when the element has no
// text.
struct Message {
    QString context;
    QString source;
    QString type;
    QStringList translations;
};

// The messages of a Qt Linguist file; a plural message has a translation per form.
QList<Message> ReadMessages(const QString& path) {
    QFile file(path);
    // A file that cannot be opened gives an empty list, the same as a file without messages, so
    // callers have to check for emptiness.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<Message> messages;
    QString context;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        // False here means an end tag was reached, not the end of the file, so the loop simply
        // goes on. This walks through nested elements without tracking their depth.
        if (!xml.readNextStartElement())
            continue;
        // The name comes once at the head of a context and holds for the messages that follow,
        // until the next context gives its own.
        if (xml.name() == u"name") {
            context = xml.readElementText();
        } else if (xml.name() == u"message") {
            // The message is added as soon as its element opens, and the branches below fill in
            // the last one of the list. They therefore depend on source and translation standing
            // inside a message.
            messages.append({context, {}, {}, {}});
        } else if (xml.name() == u"source") {
            messages.back().source = xml.readElementText();
        } else if (xml.name() == u"translation") {
            // The attribute must be read before readNext, which moves off the start tag and drops
            // its attributes.
            messages.back().type = xml.attributes().value(QStringLiteral("type")).toString();
            if (xml.readNext() == QXmlStreamReader::Characters)
                messages.back().translations << xml.text().toString();
        } else if (xml.name() == u"numerusform") {
            messages.back().translations << xml.readElementText();
        }
    }
    return messages;
}

// Each message as "context: source", sorted.
QStringList Keys(const QList<Message>& messages) {
    QStringList keys;
    for (const Message& message : messages)
        keys << message.context + QStringLiteral(": ") + message.source;
    // Sorting makes two files comparable whatever the order of their messages. Repeated keys are
    // kept, so a difference in number shows as well.
    keys.sort();
    return keys;
}

// Finds %1, %L1 and %n. The result is sorted because a translation may change their order: "%2 of
// %1" matches "%1 of %2", but a placeholder that is dropped or used twice does not.
QStringList Placeholders(const QString& text) {
    static const QRegularExpression placeholder(QStringLiteral("%(L?[0-9]+|n)"));
    QStringList found;
    for (const auto& match : placeholder.globalMatch(text))
        found << match.captured();
    found.sort();
    return found;
}

} // namespace

// Needed for the column of functions in the test table; it must stand at global scope, before the
// first use of the type there.
Q_DECLARE_METATYPE(std::function<std::string()>)

class TranslationsTest : public QObject {
    Q_OBJECT

private slots:
    // The sources are read afresh into a copy of the translation, as the update target does: a
    // text that was added or changed without its English comes out unfinished.
    void every_text_has_its_english_with_the_same_placeholders() {
        QTemporaryDir scratch;
        QVERIFY(scratch.isValid());
        const QString fresh = scratch.filePath(QStringLiteral("fresh_en.ts"));
        QVERIFY(QFile::copy(QStringLiteral(VELMORA_TS_FILE), fresh));
        // The copy takes over the permissions of its source, which may be read-only, and lupdate
        // has to write to it.
        QFile::setPermissions(fresh, QFile::ReadOwner | QFile::WriteOwner);
        QStringList arguments;
        for (const QString& folder : QStringLiteral(VELMORA_TRANSLATED_FOLDERS).split(u',')) {
            const QDir directory(QStringLiteral(VELMORA_SOURCE_DIR "/") + folder);
            arguments << directory.path();
            // lupdate finds the web page's scripts only when they are named.
            for (const QString& script :
                 directory.entryList({QStringLiteral("*.mjs")}, QDir::Files))
                arguments << directory.filePath(script);
        }
        // Dropping obsolete texts makes a sentence that has left the sources disappear from the
        // copy, so the comparison of keys below notices it. The -ts option comes after the source
        // folders because the path behind it is the file to write.
        arguments << QStringLiteral("-extensions") << QStringLiteral("cpp,h,ui")
                  << QStringLiteral("-source-language") << QStringLiteral("ru_RU")
                  << QStringLiteral("-target-language") << QStringLiteral("en_US")
                  << QStringLiteral("-no-obsolete") << QStringLiteral("-locations")
                  << QStringLiteral("none") << QStringLiteral("-tr-function-alias")
                  << QStringLiteral(VELMORA_TR_FUNCTION_ALIASES) << QStringLiteral("-silent")
                  << QStringLiteral("-ts") << fresh;
        QProcess lupdate;
        lupdate.start(QStringLiteral(VELMORA_LUPDATE), arguments);
        // False if lupdate cannot be started or takes longer than 60 seconds; the exit code means
        // something only after this.
        QVERIFY(lupdate.waitForFinished(60000));
        QCOMPARE(lupdate.exitCode(), 0);

        const QList<Message> messages = ReadMessages(fresh);
        QVERIFY(!messages.isEmpty());
        // A text that the reading misses, such as a sentence of Qt-free code marked under a name
        // that lupdate is not told of, would leave its English unused.
        QCOMPARE(Keys(messages), Keys(ReadMessages(QStringLiteral(VELMORA_TS_FILE))));
        for (const Message& message : messages) {
            const QString where = message.context + QStringLiteral(": ") + message.source;
            // A text new to the file comes back from lupdate marked as unfinished, and the mark is
            // named in the failure.
            QVERIFY2(message.type.isEmpty(),
                     qPrintable(where + QStringLiteral(" is ") + message.type));
            // Without this a message lacking a translation would pass, as the loop below would
            // have nothing to go through.
            QVERIFY2(!message.translations.isEmpty(), qPrintable(where));
            for (const QString& translation : message.translations) {
                QVERIFY2(!translation.isEmpty(), qPrintable(where));
                QVERIFY2(Placeholders(translation) == Placeholders(message.source),
                         qPrintable(where + QStringLiteral(" → ") + translation));
            }
        }
    }

    // Qt-free code finds its sentences in the installed catalogue, which the windows' language
    // fills.
    void the_explanations_speak_the_windows_language_data() {
        // The rows hold functions because they are built before a language is installed; each
        // sentence is formed only when the test calls its function.
        QTest::addColumn<std::function<std::string()>>("words");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("russian");
        QTest::newRow("conversion, what")
            << std::function([] { return TConversionWords::Did(TConversionSteps("a*b+c"), 3); })
            << "move * to the output; + onto the stack"
            << "снять * в запись; + в стек";
        QTest::newRow("conversion, why")
            << std::function([] { return TConversionWords::Why(TConversionSteps("a-b*c+d"), 5); })
            << "* binds more tightly than +, and - below it as tightly: grouping from the left, "
               "*- to the output"
            << "* связывает сильнее, чем +, а - под ним — так же: группировка слева, снять *- в "
               "запись";
        QTest::newRow("build") << std::function([] {
            return TBuildWords::Template(TBuildReason::Short, 2);
        }) << "%1: no operand at all — the build stops"
                               << "%1: нет ни одного операнда — построение остановлено";
        QTest::newRow("input") << std::function([] {
            return TInputWords::Cause(TInputProblem::OpenWithoutOperator, '(', 'a');
        }) << "( after a: an operator is needed"
                               << "( после a: нужен оператор";
        QTest::newRow("level") << std::function([] { return TLevelWords::Meaning(1); })
                               << "Level 1: 3 to 5 operations, no brackets."
                               << "Уровень 1: от 3 до 5 операций, без скобок.";
        QTest::newRow("rewrite") << std::function([] {
            return TRewriteWords::Why({0, TRuleTest::SameLeaves, 'a'});
        }) << "both operands are the leaf a"
                                 << "оба операнда — лист a";
    }

    // Calls the same function three times: with English installed, after its removal, and with
    // Russian installed. The last two must agree, since Russian is the language of the source
    // texts.
    void the_explanations_speak_the_windows_language() {
        QFETCH(std::function<std::string()>, words);
        QFETCH(QString, english);
        QFETCH(QString, russian);
        {
            // The object needs a name: a temporary would be destroyed at the end of its statement,
            // and English with it, before the sentence is formed.
            const TTranslations translations(TLanguage::English);
            QCOMPARE(QString::fromStdString(words()), english);
        }
        QCOMPARE(QString::fromStdString(words()), russian);
        const TTranslations translations(TLanguage::Russian);
        QCOMPARE(QString::fromStdString(words()), russian);
    }

    // English quotes with “ and ”, never with the Russian « and ».
    void english_quotes_as_english_does() {
        const QList<Message> messages = ReadMessages(QStringLiteral(VELMORA_TS_FILE));
        // Guards against an unreadable file, whose empty list would make the loops pass.
        QVERIFY(!messages.isEmpty());
        for (const Message& message : messages)
            for (const QString& translation : message.translations)
                QVERIFY2(!translation.contains(u'«') && !translation.contains(u'»'),
                         qPrintable(translation));
    }

    // Only the first entry decides: "en", "en-Latn-US", "ru" gives English, while "ru", "ru-RU",
    // "en" does not. A language that is neither, the C locale and an empty list do not give
    // English either. The "eo" row shows that beginning with an e is not enough.
    void language_follows_the_first_language_of_the_desktop_data() {
        QTest::addColumn<QStringList>("uiLanguages");
        QTest::addColumn<bool>("english");
        QTest::newRow("en-US") << QStringList{"en-US", "en-Latn-US", "en"} << true;
        QTest::newRow("en-GB") << QStringList{"en-GB", "en-Latn-GB"} << true;
        QTest::newRow("LANGUAGE=en:ru") << QStringList{"en", "en-Latn-US", "ru"} << true;
        QTest::newRow("ru-RU") << QStringList{"ru-RU", "ru-Cyrl-RU", "ru"} << false;
        QTest::newRow("LANGUAGE=ru:en") << QStringList{"ru", "ru-RU", "en"} << false;
        QTest::newRow("C") << QStringList{"C"} << false;
        QTest::newRow("de-DE") << QStringList{"de-DE", "de"} << false;
        QTest::newRow("nothing") << QStringList{} << false;
        QTest::newRow("eo, not English") << QStringList{"eo"} << false;
    }

    void language_follows_the_first_language_of_the_desktop() {
        QFETCH(QStringList, uiLanguages);
        QFETCH(bool, english);
        // Compares two truth values, so a row marked false says only that the result is not
        // English.
        QCOMPARE(DesktopLanguage(uiLanguages) == TLanguage::English, english);
    }

    void english_is_built_in_and_goes_with_its_installation() {
        // Looks the text up anew at each call, so the same source text shows which language is in
        // force at that moment.
        const auto translate = [] {
            return QCoreApplication::translate("TMainForm", "Преобразовать в дерево");
        };
        {
            // English lasts to the end of this block; the check after it must see the source text
            // again, or the destructor has left the translation in place.
            const TTranslations english(TLanguage::English);
            QCOMPARE(translate(), QStringLiteral("Convert to tree"));
        }
        QCOMPARE(translate(), QStringLiteral("Преобразовать в дерево"));
        const TTranslations russian(TLanguage::Russian);
        QCOMPARE(translate(), QStringLiteral("Преобразовать в дерево"));
    }
};

VELMORA_QTEST_MAIN(TranslationsTest)
#include "translations_test.moc"

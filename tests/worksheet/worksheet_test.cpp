/*
 * Writes worksheets as PDFs with TWorksheet::Write into temporary folders, reads them back through
 * poppler's pdftotext and compares the text with exercises and answers worked out separately.
 * Expected makes the same exercises from the same seed and level, so a test must give it the
 * values it gave Write. Pages supplies the laid-out text for nearly all checks, while
 * SingleCharacters counts one-character words to find the labels of drawn trees. The last test
 * needs no PDF text: it checks that a refused call gives a reason and leaves the folder's list of
 * entries as it was.
 */
#include "core/PlainInfix.h"
#include "core/UTree.h"
#include "explain/LevelWords.h"
#include "input/InfixToPostfix.h"
#include "practice/ExerciseGenerator.h"
#include "tests/QtTestMain.h"
#include "worksheet/Worksheet.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdint>
#include <limits>

namespace {

// The texts that one exercise must lead to on the sheet: Inverse is its postfix form, Simplified
// the simplified tree with all its brackets, Plain the same tree in the fewest.
struct TExpected {
    QString Exercise;
    QString Inverse;
    QString Simplified;
    QString Plain;
    // True when simplifying leaves the fully bracketed text as it was; the answer must then carry
    // the NotSimplified note, and otherwise must not.
    bool Unchanged = false;
    // The words of one character that the answer shows, each with how often it occurs: every
    // node of the tree drawn, and the texts' words of one character.
    QMap<QChar, int> Singles;
};

// What the main window shows for each exercise, worked out here from the generator's texts.
QList<TExpected> Expected(int count, int level, std::uint64_t seed) {
    // The generator takes the seed before the level, the other way round from TWorksheet::Write.
    // Its exercises come in sequence, so the i-th call of Next belongs to the i-th number on the
    // sheet.
    TExerciseGenerator generator(seed, level);
    QList<TExpected> expected;
    for (int i = 0; i < count; ++i) {
        TExpected one;
        const std::string exercise = generator.Next();
        const std::string inverse = InfixToPostfix(exercise);
        one.Exercise = QString::fromStdString(exercise);
        // Trimmed because the text is split at blanks below and later sought in simplified page
        // text, where a blank at its end might have nothing to match.
        one.Inverse = QString::fromStdString(inverse).trimmed();
        TTree tree;
        tree.BuildFromPostfix(inverse);
        // Taken before Simplify, which changes the tree in place; afterwards there would be
        // nothing left to compare for Unchanged.
        const std::string before = tree.ToInfix();
        tree.Simplify();
        one.Simplified = QString::fromStdString(tree.ToInfix());
        one.Plain = QString::fromStdString(PlainInfix(tree));
        one.Unchanged = tree.ToInfix() == before;
        // Each node is one character of the postfix text, so this counts the labels of the drawn
        // tree. For "a b +" it gives a, b and + once each; the words of the printed text below
        // raise each to 2.
        for (const char c : inverse)
            if (c != ' ')
                ++one.Singles[QChar(c)];
        // The infix texts are added whole, not split, so they count only when the entire result is
        // one character, such as a single variable.
        QStringList words = one.Inverse.split(u' ');
        words.append(one.Simplified);
        words.append(one.Plain);
        for (const QString& word : words)
            if (word.size() == 1)
                ++one.Singles[word.front()];
        expected.append(one);
    }
    return expected;
}

// The PDF read back by poppler's pdftotext with the given options, written to standard output.
QString PdfText(const QString& pdf, const QStringList& options) {
    QProcess process;
    process.start(QStandardPaths::findExecutable(QStringLiteral("pdftotext")),
                  options + QStringList{pdf, QStringLiteral("-")});
    // A timeout, a crash or a failing exit code all end as an empty text, which Pages turns into
    // an empty list.
    if (!process.waitForFinished(60'000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The text of each page, as laid out on it.
QStringList Pages(const QString& pdf) {
    // A form feed ends each page, so "one\ftwo\f" splits into three pieces and the blank last one
    // is dropped. An empty text splits into one empty piece, which is dropped too and leaves no
    // pages.
    QStringList pages = PdfText(pdf, {QStringLiteral("-layout")}).split(u'\f');
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

// The words of one character on the pages from `first` (counted from 1) on, each with how often
// it occurs: the labels of drawn nodes among them.
QMap<QChar, int> SingleCharacters(const QString& pdf, int first) {
    const QString boxes =
        PdfText(pdf, {QStringLiteral("-bbox"), QStringLiteral("-f"), QString::number(first)});
    // With -bbox every word comes as an element of its own with its coordinates; only the text
    // between the tags is captured.
    static const QRegularExpression word(QStringLiteral("<word [^>]*>([^<]*)</word>"));
    QMap<QChar, int> found;
    for (const auto& match : word.globalMatch(boxes)) {
        QString text = match.captured(1);
        // An ampersand comes escaped as five characters and would fail the one-character test
        // unless it is turned back first.
        text.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
        if (text.size() == 1)
            ++found[text.front()];
    }
    return found;
}

// Drops all white space, so that a text can be found wherever its lines were wrapped. Both the
// text searched and the text sought must go through it.
QString Unbroken(QString text) {
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    return text.remove(blanks);
}

QString Footer(int level, std::uint64_t seed, int page) {
    return QStringLiteral("Уровень %1, зерно %2 — стр. %3").arg(level).arg(seed).arg(page);
}

// With an empty text this gives just the number, a dot and a blank, which the tests use to find
// where the next exercise begins.
QString Numbered(int number, const QString& text) {
    return QStringLiteral("%1. %2").arg(number).arg(text);
}

const QString NotSimplified = QStringLiteral("(не упрощается)");

// The answer of the exercise numbered `number` among the answers' pages.
QString AnswerOf(const QString& answers, int number, const QString& exercise) {
    // The answer runs from its own title up to the next number, or to the end for the last one. A
    // title that isn't found gives an empty text, which then fails AnswersInFewestBrackets.
    const qsizetype at = answers.indexOf(Numbered(number, exercise));
    if (at < 0)
        return {};
    const qsizetype next = answers.indexOf(Numbered(number + 1, QString()), at);
    return answers.mid(at, next < 0 ? -1 : next - at);
}

// Whether the answer gives the simplified text in the fewest brackets, says so when nothing
// simplifies, and gives the fully bracketed text too.
bool AnswersInFewestBrackets(const QString& answer, const TExpected& one) {
    // The label and the expression are joined before the blanks go, since a line may break between
    // them as well as inside the expression.
    const QString unbroken = Unbroken(answer);
    return unbroken.contains(Unbroken(QStringLiteral("Упрощённое выражение:") + one.Plain)) &&
           unbroken.contains(Unbroken(QStringLiteral("Со всеми скобками:") + one.Simplified)) &&
           answer.contains(NotSimplified) == one.Unchanged;
}

} // namespace

// Qt Test runs each private slot as a test and feeds it the rows of the slot of the same name
// ending in _data. Each test writes into its own QTemporaryDir, which is removed when the test
// returns.
class WorksheetTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this before every test and every data row, so a skip here skips that run
    // instead of failing it.
    void init() {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
    }

    void holds_the_exercises_then_on_new_pages_their_answers_and_the_seed_on_every_page_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("level");
        QTest::addColumn<std::uint64_t>("seed");
        QTest::newRow("one exercise") << 1 << 1 << std::uint64_t(0);
        QTest::newRow("several pages of level 2") << 12 << 2 << std::uint64_t(7);
        QTest::newRow("level 4") << 5 << 4 << std::uint64_t(2026);
        // The largest seed is 18446744073709551615; the footer must show it whole, which a signed
        // or narrower number on the way would spoil.
        QTest::newRow("the longest exercises, the largest seed")
            << 6 << 5 << std::numeric_limits<std::uint64_t>::max();
    }
    void holds_the_exercises_then_on_new_pages_their_answers_and_the_seed_on_every_page() {
        QFETCH(int, count);
        QFETCH(int, level);
        QFETCH(std::uint64_t, seed);
        QTemporaryDir folder;
        const QString pdf = folder.filePath(QStringLiteral("sheet.pdf"));
        QString error;
        QVERIFY2(TWorksheet::Write(pdf, count, level, seed, &error), qPrintable(error));

        const QStringList pages = Pages(pdf);
        QVERIFY(!pages.isEmpty());
        // Footers count pages from 1 and go on through the answers without starting again.
        for (int page = 0; page < pages.size(); ++page)
            QVERIFY2(pages[page].contains(Footer(level, seed, page + 1)), qPrintable(pages[page]));
        QVERIFY(pages.front().contains(QStringLiteral("Лист упражнений")));
        QVERIFY(pages.front().contains(
            QStringLiteral("Уровень %1, упражнений: %2").arg(level).arg(count)));
        // The level's description may wrap, so line breaks and runs of blanks are reduced to
        // single blanks before the search.
        QVERIFY(pages.front().simplified().contains(
            QString::fromStdString(TLevelWords::Meaning(level))));
        QVERIFY(pages.front().contains(QStringLiteral("Имя и фамилия:")));
        QVERIFY(pages.front().contains(QStringLiteral("Дата:")));
        // The answers begin at the first page whose text opens with their heading. It must not be
        // page 0, since the exercises come first, and it must exist.
        qsizetype answersFrom = 0;
        while (answersFrom < pages.size() &&
               !pages[answersFrom].trimmed().startsWith(QStringLiteral("Ответы")))
            ++answersFrom;
        QVERIFY2(answersFrom > 0 && answersFrom < pages.size(), "no page starts the answers");
        const QString exercises = pages.mid(0, answersFrom).join(u'\f');
        const QString answers = pages.mid(answersFrom).join(u'\f');

        const QList<TExpected> expected = Expected(count, level, seed);
        // Each search starts where the previous title was found, so the titles must also stand in
        // the right order, in both parts.
        qsizetype inExercises = 0;
        qsizetype inAnswers = 0;
        QMap<QChar, int> singles;
        for (int i = 0; i < count; ++i) {
            const TExpected& one = expected[i];
            const QString title = Numbered(i + 1, one.Exercise);
            inExercises = exercises.indexOf(title, inExercises);
            QVERIFY2(inExercises >= 0, qPrintable(title));
            // The exercises' pages must not give the postfix answer away.
            QVERIFY2(!exercises.contains(one.Inverse), qPrintable(one.Inverse));
            inAnswers = answers.indexOf(title, inAnswers);
            QVERIFY2(inAnswers >= 0, qPrintable(title));
            // Titles count from 1 and i from 0, so the exercise after this one is i + 2: for i = 0
            // the answer runs from "1. " to "2. ".
            const qsizetype next = answers.indexOf(Numbered(i + 2, QString()), inAnswers);
            const QString answer = answers.mid(inAnswers, next < 0 ? -1 : next - inAnswers);
            // A long text wraps: the inverse text at a blank, the infix text anywhere.
            QVERIFY2(answer.simplified().contains(one.Inverse),
                     qPrintable(one.Inverse + u'\n' + answer));
            QVERIFY2(AnswersInFewestBrackets(answer, one), qPrintable(one.Plain + u'\n' + answer));
            // Summed over all exercises, because the words read back from the PDF don't tell which
            // exercise they belong to.
            for (auto single = one.Singles.cbegin(); single != one.Singles.cend(); ++single)
                singles[single.key()] += single.value();
        }
        // Every tree drawn: each node's label is a word of its own on the answers' pages, beside
        // the texts' words of one character.
        const QMap<QChar, int> found = SingleCharacters(pdf, int(answersFrom) + 1);
        // At least as many, not exactly as many: other words of one character stand on these pages
        // too, such as the footer's dash and a page number below 10.
        for (auto single = singles.cbegin(); single != singles.cend(); ++single)
            QVERIFY2(found.value(single.key()) >= single.value(),
                     qPrintable(QStringLiteral("%1: %2 of %3 found")
                                    .arg(single.key())
                                    .arg(found.value(single.key()))
                                    .arg(single.value())));
    }

    void says_when_an_exercise_does_not_simplify() {
        // Among the first exercises of level 1 some simplify and some do not.
        const QList<TExpected> expected = Expected(12, 1, 3);
        // Both kinds must occur among the twelve, or the loop below would check the note only when
        // present or only when absent.
        QVERIFY(std::any_of(expected.begin(), expected.end(),
                            [](const TExpected& one) { return one.Unchanged; }));
        QVERIFY(std::any_of(expected.begin(), expected.end(),
                            [](const TExpected& one) { return !one.Unchanged; }));
        QTemporaryDir folder;
        const QString pdf = folder.filePath(QStringLiteral("sheet.pdf"));
        QVERIFY(TWorksheet::Write(pdf, 12, 1, 3));
        const QString text = Pages(pdf).join(u'\f');
        // Cut at the heading because the exercises carry the same numbered titles, and AnswerOf
        // takes the first match.
        const QString answers = text.mid(text.indexOf(QStringLiteral("Ответы")));
        for (int i = 0; i < expected.size(); ++i) {
            const QString answer = AnswerOf(answers, i + 1, expected[i].Exercise);
            QVERIFY2(AnswersInFewestBrackets(answer, expected[i]), qPrintable(answer));
        }
    }

    void writes_the_answer_key_into_a_file_of_its_own_when_asked() {
        QTemporaryDir folder;
        const QString pdf = folder.filePath(QStringLiteral("sheet.pdf"));
        const QString keyPdf = folder.filePath(QStringLiteral("key.pdf"));
        QString error;
        QVERIFY2(TWorksheet::Write(pdf, 4, 2, 11, &error, keyPdf), qPrintable(error));
        const QString sheet = Pages(pdf).join(u'\f');
        const QStringList keyPages = Pages(keyPdf);
        QVERIFY(!keyPages.isEmpty());
        QVERIFY(keyPages.front().trimmed().startsWith(QStringLiteral("Ответы")));
        QVERIFY(!sheet.contains(QStringLiteral("Ответы")));
        const QString key = keyPages.join(u'\f');
        // The key counts its own pages, so its page count must occur as a page number in its
        // footers.
        QVERIFY(key.contains(Footer(2, 11, keyPages.size())));
        const QList<TExpected> expected = Expected(4, 2, 11);
        for (int i = 0; i < expected.size(); ++i) {
            QVERIFY(sheet.contains(Numbered(i + 1, expected[i].Exercise)));
            QVERIFY2(!sheet.contains(expected[i].Inverse), qPrintable(expected[i].Inverse));
            const QString answer = AnswerOf(key, i + 1, expected[i].Exercise);
            QVERIFY2(answer.simplified().contains(expected[i].Inverse), qPrintable(answer));
            QVERIFY2(AnswersInFewestBrackets(answer, expected[i]), qPrintable(answer));
        }
    }

    void gives_the_same_sheet_for_the_same_seed_and_level() {
        QTemporaryDir folder;
        // Gives an empty text when writing fails. The first result is therefore checked for being
        // non-empty, or two failures would pass as equal sheets.
        const auto text = [&](const QString& name, int level, std::uint64_t seed) {
            const QString pdf = folder.filePath(name);
            return TWorksheet::Write(pdf, 8, level, seed) ? Pages(pdf).join(u'\f') : QString();
        };
        const QString first = text(QStringLiteral("first.pdf"), 3, 99);
        QVERIFY(!first.isEmpty());
        QCOMPARE(text(QStringLiteral("again.pdf"), 3, 99), first);
        QVERIFY(text(QStringLiteral("other-seed.pdf"), 3, 100) != first);
        QVERIFY(text(QStringLiteral("other-level.pdf"), 4, 99) != first);
    }

    // An empty reason accepts whatever message comes, and an empty key asks for no separate answer
    // file. The counts 0 and 101 and the levels 0 and 6 lie just outside the accepted ranges.
    void refuses_what_it_cannot_write_and_says_why_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("key");
        QTest::newRow("a missing folder") << QStringLiteral("missing/sheet.pdf") << 3 << 1
                                          << QStringLiteral("No such file") << QString();
        QTest::newRow("a folder") << QStringLiteral("folder") << 3 << 1 << QString() << QString();
        QTest::newRow("below a file") << QStringLiteral("file/sheet.pdf") << 3 << 1
                                      << QStringLiteral("Not a directory") << QString();
        QTest::newRow("no exercise") << QStringLiteral("sheet.pdf") << 0 << 1
                                     << QStringLiteral("от 1 до 100 упражнений") << QString();
        QTest::newRow("too many exercises")
            << QStringLiteral("sheet.pdf") << 101 << 1 << QStringLiteral("от 1 до 100 упражнений")
            << QString();
        QTest::newRow("level 0") << QStringLiteral("sheet.pdf") << 3 << 0
                                 << QStringLiteral("Уровень может быть от 1 до 5") << QString();
        QTest::newRow("level 6") << QStringLiteral("sheet.pdf") << 3 << 6
                                 << QStringLiteral("Уровень может быть от 1 до 5") << QString();
        // Neither file is written when the key cannot be.
        QTest::newRow("the key in a missing folder")
            << QStringLiteral("sheet.pdf") << 3 << 1 << QStringLiteral("No such file")
            << QStringLiteral("missing/key.pdf");
        // The sheet's own path could be written here; only the key's fails, and still no sheet may
        // appear.
        QTest::newRow("the key in place of a folder")
            << QStringLiteral("sheet.pdf") << 3 << 1 << QString() << QStringLiteral("folder");
    }
    void refuses_what_it_cannot_write_and_says_why() {
        QFETCH(QString, path);
        QFETCH(int, count);
        QFETCH(int, level);
        QFETCH(QString, reason);
        QFETCH(QString, key);
        QTemporaryDir folder;
        // The rows' paths "folder" and "file/sheet.pdf" rely on these two entries, which must
        // exist before the listing is taken.
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("folder")));
        QFile file(folder.filePath(QStringLiteral("file")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        // Hidden entries are listed too, so a leftover temporary file with a dotted name would
        // show up in the comparison at the end.
        const QStringList before = QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden);

        QString error;
        // An empty key is passed on as it is; joined to the folder it would become a real path and
        // ask for a key.
        QVERIFY(!TWorksheet::Write(folder.filePath(path), count, level, 1, &error,
                                   key.isEmpty() ? QString() : folder.filePath(key)));
        QVERIFY(!error.isEmpty());
        QVERIFY2(error.contains(reason), qPrintable(error));
        QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden), before);
    }
};

VELMORA_QTEST_MAIN(WorksheetTest)
#include "worksheet_test.moc"

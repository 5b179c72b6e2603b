#include "core/UTree.h"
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
#include <cstdint>
#include <limits>

namespace {

struct TExpected {
    QString Exercise;
    QString Inverse;
    QString Simplified;
    // The words of one character that the answer shows, each with how often it occurs: every
    // node of the tree drawn, and the texts' words of one character.
    QMap<QChar, int> Singles;
};

// What the main window shows for each exercise, worked out here from the generator's texts.
QList<TExpected> Expected(int count, int level, std::uint64_t seed) {
    TExerciseGenerator generator(seed, level);
    QList<TExpected> expected;
    for (int i = 0; i < count; ++i) {
        TExpected one;
        const std::string exercise = generator.Next();
        const std::string inverse = InfixToPostfix(exercise);
        one.Exercise = QString::fromStdString(exercise);
        one.Inverse = QString::fromStdString(inverse).trimmed();
        TTree tree;
        tree.BuildFromPostfix(inverse);
        tree.Simplify();
        one.Simplified = QString::fromStdString(tree.ToInfix());
        for (const char c : inverse)
            if (c != ' ')
                ++one.Singles[QChar(c)];
        QStringList words = one.Inverse.split(u' ');
        words.append(one.Simplified);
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
    if (!process.waitForFinished(60'000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The text of each page, as laid out on it.
QStringList Pages(const QString& pdf) {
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
    static const QRegularExpression word(QStringLiteral("<word [^>]*>([^<]*)</word>"));
    QMap<QChar, int> found;
    for (const auto& match : word.globalMatch(boxes)) {
        QString text = match.captured(1);
        text.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
        if (text.size() == 1)
            ++found[text.front()];
    }
    return found;
}

QString Unbroken(QString text) {
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    return text.remove(blanks);
}

QString Footer(int level, std::uint64_t seed, int page) {
    return QStringLiteral("Уровень %1, зерно %2 — стр. %3").arg(level).arg(seed).arg(page);
}

QString Numbered(int number, const QString& text) {
    return QStringLiteral("%1. %2").arg(number).arg(text);
}

} // namespace

class WorksheetTest : public QObject {
    Q_OBJECT
private slots:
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
        for (int page = 0; page < pages.size(); ++page)
            QVERIFY2(pages[page].contains(Footer(level, seed, page + 1)), qPrintable(pages[page]));
        QVERIFY(pages.front().contains(QStringLiteral("Лист упражнений")));
        QVERIFY(pages.front().contains(
            QStringLiteral("Уровень %1, упражнений: %2").arg(level).arg(count)));
        qsizetype answersFrom = 0;
        while (answersFrom < pages.size() &&
               !pages[answersFrom].trimmed().startsWith(QStringLiteral("Ответы")))
            ++answersFrom;
        QVERIFY2(answersFrom > 0 && answersFrom < pages.size(), "no page starts the answers");
        const QString exercises = pages.mid(0, answersFrom).join(u'\f');
        const QString answers = pages.mid(answersFrom).join(u'\f');

        const QList<TExpected> expected = Expected(count, level, seed);
        qsizetype inExercises = 0;
        qsizetype inAnswers = 0;
        QMap<QChar, int> singles;
        for (int i = 0; i < count; ++i) {
            const TExpected& one = expected[i];
            const QString title = Numbered(i + 1, one.Exercise);
            inExercises = exercises.indexOf(title, inExercises);
            QVERIFY2(inExercises >= 0, qPrintable(title));
            QVERIFY2(!exercises.contains(one.Inverse), qPrintable(one.Inverse));
            inAnswers = answers.indexOf(title, inAnswers);
            QVERIFY2(inAnswers >= 0, qPrintable(title));
            const qsizetype next = answers.indexOf(Numbered(i + 2, QString()), inAnswers);
            const QString answer = answers.mid(inAnswers, next < 0 ? -1 : next - inAnswers);
            // A long text wraps: the inverse text at a blank, the infix text anywhere.
            QVERIFY2(answer.simplified().contains(one.Inverse),
                     qPrintable(one.Inverse + u'\n' + answer));
            QVERIFY2(Unbroken(answer).contains(one.Simplified),
                     qPrintable(one.Simplified + u'\n' + answer));
            for (auto single = one.Singles.cbegin(); single != one.Singles.cend(); ++single)
                singles[single.key()] += single.value();
        }
        // Every tree drawn: each node's label is a word of its own on the answers' pages, beside
        // the texts' words of one character.
        const QMap<QChar, int> found = SingleCharacters(pdf, int(answersFrom) + 1);
        for (auto single = singles.cbegin(); single != singles.cend(); ++single)
            QVERIFY2(found.value(single.key()) >= single.value(),
                     qPrintable(QStringLiteral("%1: %2 of %3 found")
                                    .arg(single.key())
                                    .arg(found.value(single.key()))
                                    .arg(single.value())));
    }

    void gives_the_same_sheet_for_the_same_seed_and_level() {
        QTemporaryDir folder;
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

    void refuses_what_it_cannot_write_and_says_why_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("reason");
        QTest::newRow("a missing folder")
            << QStringLiteral("missing/sheet.pdf") << 3 << 1 << QStringLiteral("No such file");
        QTest::newRow("a folder") << QStringLiteral("folder") << 3 << 1 << QString();
        QTest::newRow("below a file")
            << QStringLiteral("file/sheet.pdf") << 3 << 1 << QStringLiteral("Not a directory");
        QTest::newRow("no exercise")
            << QStringLiteral("sheet.pdf") << 0 << 1 << QStringLiteral("от 1 до 100 упражнений");
        QTest::newRow("too many exercises")
            << QStringLiteral("sheet.pdf") << 101 << 1 << QStringLiteral("от 1 до 100 упражнений");
        QTest::newRow("level 0") << QStringLiteral("sheet.pdf") << 3 << 0
                                 << QStringLiteral("Уровень может быть от 1 до 5");
        QTest::newRow("level 6") << QStringLiteral("sheet.pdf") << 3 << 6
                                 << QStringLiteral("Уровень может быть от 1 до 5");
    }
    void refuses_what_it_cannot_write_and_says_why() {
        QFETCH(QString, path);
        QFETCH(int, count);
        QFETCH(int, level);
        QFETCH(QString, reason);
        QTemporaryDir folder;
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("folder")));
        QFile file(folder.filePath(QStringLiteral("file")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        const QStringList before = QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden);

        QString error;
        QVERIFY(!TWorksheet::Write(folder.filePath(path), count, level, 1, &error));
        QVERIFY(!error.isEmpty());
        QVERIFY2(error.contains(reason), qPrintable(error));
        QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden), before);
    }
};

VELMORA_QTEST_MAIN(WorksheetTest)
#include "worksheet_test.moc"

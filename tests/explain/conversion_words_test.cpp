#include "explain/ConversionWords.h"
#include "tests/QtTestMain.h"

#include <string>

// The words of the conversion's steps, as the steps window's table shows them.
class ConversionWordsTest : public QObject {
    Q_OBJECT

private slots:
    void says_what_the_step_did_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("did");
        QTest::newRow("letter") << QByteArray("a") << 0 << "операнд — в запись";
        QTest::newRow("digit") << QByteArray("7") << 0 << "операнд — в запись";
        QTest::newRow("(") << QByteArray("(a)") << 0 << "( — в стек";
        QTest::newRow(") alone") << QByteArray("(a)") << 2 << ") — снять (";
        QTest::newRow(") with one") << QByteArray("(a-b)") << 4 << ") — снять - в запись, снять (";
        QTest::newRow(") with two")
            << QByteArray("(a-b*c)") << 6 << ") — снять *- в запись, снять (";
        QTest::newRow(") without (") << QByteArray("a)") << 1 << ") — ( не найдена";
        QTest::newRow(") without ( with one")
            << QByteArray("a+b)") << 3 << ") — снять + в запись, ( не найдена";
        QTest::newRow("push") << QByteArray("a+b") << 1 << "+ в стек";
        QTest::newRow("pop one") << QByteArray("a*b+c") << 3 << "снять * в запись; + в стек";
        QTest::newRow("pop two") << QByteArray("a-b*c+d") << 5 << "снять *- в запись; + в стек";
        QTest::newRow("pop equal") << QByteArray("a/b*c") << 3 << "снять / в запись; * в стек";
        QTest::newRow("blank") << QByteArray("a b") << 1 << "пробел — пропустить";
        QTest::newRow("tab") << QByteArray("a\tb") << 1 << "другой символ — пропустить";
        QTest::newRow("byte over 127") << QByteArray("a\xe9") << 1 << "другой символ — пропустить";
        QTest::newRow("null") << QByteArray("a\0", 2) << 1 << "другой символ — пропустить";
        QTest::newRow("drain") << QByteArray("a+b*c") << 5 << "конец — снять *+ в запись";
        QTest::newRow("end, empty") << QByteArray("a") << 1 << "конец — стек пуст";
        QTest::newRow("empty text") << QByteArray() << 0 << "конец — стек пуст";
        QTest::newRow("drain of (") << QByteArray("(a") << 2 << "конец — снять ( в запись";
        // A long drain is shown by its two ends.
        QTest::newRow("drain of 17")
            << QByteArray(16, '(') + "+" << 17 << "конец — снять +(((((((((((((((( в запись";
        QTest::newRow("drain of 18")
            << QByteArray(17, '(') + "+" << 18 << "конец — снять +(((((((…(((((((( в запись";
    }

    void says_what_the_step_did() {
        QFETCH(QByteArray, text);
        QFETCH(int, step);
        QFETCH(QString, did);
        const TConversionSteps steps(text.toStdString());
        QCOMPARE(TConversionWords::Did(steps, std::size_t(step)), did);
    }

    void says_why_naming_the_operators_compared_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("why");
        QTest::newRow("operand") << QByteArray("a") << 0 << "операнд сразу в запись";
        QTest::newRow("(") << QByteArray("(a)") << 0 << "( открывает уровень: в стек";
        QTest::newRow(")") << QByteArray("(a+b)") << 4 << "): операторы уровня в запись, ( убрать";
        QTest::newRow(") without (")
            << QByteArray("a+b)") << 3 << "нет открытой (: весь стек в запись";
        QTest::newRow("empty stack") << QByteArray("a+b") << 1 << "стек пуст: + в стек";
        QTest::newRow("( on top") << QByteArray("(a-b)") << 2 << "на вершине (: - в стек";
        QTest::newRow("weaker top")
            << QByteArray("a+b*c") << 3 << "* связывает сильнее, чем +: * в стек";
        QTest::newRow("stronger top")
            << QByteArray("a/b-c") << 3 << "/ связывает сильнее, чем -: снять / в запись, - в стек";
        QTest::newRow("equal top") << QByteArray("a-b+c") << 3
                                   << "на вершине - с тем же приоритетом, что +: группировка "
                                      "слева, снять - в запись";
        QTest::newRow("stronger and equal")
            << QByteArray("a-b*c+d") << 5
            << "* связывает сильнее, чем +, а - под ним — так же: группировка слева, снять *- в "
               "запись";
        QTest::newRow("blank") << QByteArray("a b") << 1 << "пробел ничего не меняет: пропустить";
        QTest::newRow("other") << QByteArray("a#") << 1 << "символ вне языка: пропустить";
        QTest::newRow("drain") << QByteArray("a+b") << 3 << "в конце стек выгружается в запись";
        QTest::newRow("end, empty")
            << QByteArray("a") << 1 << "в конце стек пуст: записывать нечего";
    }

    void says_why_naming_the_operators_compared() {
        QFETCH(QByteArray, text);
        QFETCH(int, step);
        QFETCH(QString, why);
        const TConversionSteps steps(text.toStdString());
        QCOMPARE(TConversionWords::Why(steps, std::size_t(step)), why);
    }
};

VELMORA_QTEST_MAIN(ConversionWordsTest)

#include "conversion_words_test.moc"

/*
 * Checks the two table models of the steps window without any view. The conversion model gets the
 * recorded work of a text and must show one row for each character and one for the end; the
 * simplification model gets the work of a text simplified a given number of times and must show
 * one row for each rewrite. Expected cells are spelled out in data rows and compared as displayed
 * text. Where cells are cut short, lengths on both sides of the limit are tried, and model testers
 * watch the models while their work is set.
 */
#include "stepswindow/ConversionModel.h"
#include "stepswindow/SimplificationModel.h"
#include "tests/QtTestMain.h"

#include <QAbstractItemModelTester>
#include <memory>

namespace {

// Reads the cells through the model's public interface, as a view would, so a column added to or
// dropped from the model changes the length of the list and fails the comparison.
QStringList Row(const QAbstractItemModel& model, int row, int role = Qt::DisplayRole) {
    QStringList cells;
    for (int column = 0; column < model.columnCount(); ++column)
        cells << model.index(row, column).data(role).toString();
    return cells;
}

// The conversion is a local that ends with this call, so the work returned must not refer back to
// it. With times at 0 the work exists but holds no rewrites.
std::shared_ptr<const TSimplificationWork> Simplified(const QByteArray& text, int times) {
    const TConversionWork conversion(text.toStdString(), nullptr);
    return TSimplificationWork::Of(conversion, times);
}

} // namespace

// The tables of the steps window over the recorded work, each watched by Qt's model tester.
class StepsModelsTest : public QObject {
    Q_OBJECT

private slots:
    void conversion_row_shows_its_step_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("row");
        // step, character, action, why, stack, written
        QTest::addColumn<QStringList>("cells");
        QTest::newRow("operand") << QByteArray("a+b*c") << 0
                                 << QStringList{
                                        "1", "a", "операнд — в запись", "операнд сразу в запись",
                                        "",  "a "};
        // Row 3 is the * of a+b*c. By then a and b are written and + is on the stack, and as the
        // stack is listed from the bottom, * appears after it.
        QTest::newRow("tighter operator stacked")
            << QByteArray("a+b*c") << 3
            << QStringList{"4",  "*",   "* в стек", "* связывает сильнее, чем +: * в стек",
                           "+*", "a b "};
        QTest::newRow("looser operator writes the tighter")
            << QByteArray("a*b+c") << 3
            << QStringList{"4",
                           "+",
                           "снять * в запись; + в стек",
                           "* связывает сильнее, чем +: снять * в запись, + в стек",
                           "+",
                           "a b * "};
        // Before this step the stack is (+ and the text a b is written. The + moves to the written
        // text, while the opening bracket is dropped without being written, which leaves the stack
        // empty.
        QTest::newRow("closing bracket")
            << QByteArray("(a+b)*c") << 4 << QStringList{"5",
                                                         ")",
                                                         ") — снять + в запись, снять (",
                                                         "): операторы уровня в запись, ( убрать",
                                                         "",
                                                         "a b + "};
        QTest::newRow("blank") << QByteArray("a +b") << 1
                               << QStringList{"2",
                                              "пробел",
                                              "пробел — пропустить",
                                              "пробел ничего не меняет: пропустить",
                                              "",
                                              "a "};
        // The text has characters 0 to 4, so row 5 is the end. The operators left on the stack
        // come off from the top, * before +, and are written without a blank between them.
        QTest::newRow("end") << QByteArray("a+b*c") << 5
                             << QStringList{"6",
                                            "конец",
                                            "конец — снять *+ в запись",
                                            "в конце стек выгружается в запись",
                                            "",
                                            "a b c *+"};
    }

    void conversion_row_shows_its_step() {
        QFETCH(QByteArray, text);
        QFETCH(int, row);
        QFETCH(QStringList, cells);
        TConversionModel model;
        // Attached before the work is set, so that it sees the change from an empty model to a
        // filled one and back; a broken model contract is reported as a failure of the running
        // test.
        QAbstractItemModelTester tester(&model,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.SetWork(std::make_shared<const TConversionWork>(text.toStdString(), nullptr));
        QCOMPARE(model.rowCount(), text.size() + 1);
        QCOMPARE(Row(model, row), cells);
        QCOMPARE(model.Position(row), qsizetype(row));
        // Taking the work away must empty the table, which also shows that a null work is
        // accepted.
        model.SetWork(nullptr);
        QCOMPARE(model.rowCount(), 0);
    }

    // A table shows, and so copies, exactly these columns.
    void columns_have_their_titles_data() {
        QTest::addColumn<bool>("conversion");
        QTest::addColumn<QStringList>("titles");
        QTest::newRow("conversion")
            << true
            << QStringList{"Шаг",     "Символ", "Что сделано", "Почему", "Стек (снизу вверх)",
                           "Записано"};
        QTest::newRow("simplification")
            << false << QStringList{"№", "Правило", "Почему", "Где", "Было", "Стало"};
    }

    void columns_have_their_titles() {
        QFETCH(bool, conversion);
        QFETCH(QStringList, titles);
        TConversionModel conversionModel;
        TSimplificationModel simplificationModel;
        // The cast gives both branches a common base type; the two model classes are unrelated to
        // each other, so without it the conditional would not compile. The reference binds to the
        // chosen model itself and copies nothing.
        const QAbstractItemModel& model =
            conversion ? static_cast<QAbstractItemModel&>(conversionModel) : simplificationModel;
        QStringList shown;
        for (int column = 0; column < model.columnCount(); ++column)
            shown << model.headerData(column, Qt::Horizontal).toString();
        QCOMPARE(shown, titles);
    }

    // The stack and the written text are elided at the start, keeping their newest part, from
    // one entry or character over their limits on.
    void elided_from_one_over_the_limit_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("shown");
        const auto brackets = [](int count) { return QByteArray(count, '('); };
        const int limit = int(TConversionModel::ShownWritten);
        const int written = TConversionModel::WrittenColumn;
        // The end of ((…(a writes the operand and then every bracket left open.
        QTest::newRow("written, one under")
            << brackets(limit - 3) + "a" << limit - 2 << written << "a " + QString(limit - 3, '(');
        // The bracket at index limit - 2 would be the operand, so row limit - 1 is the end. It
        // writes a, a blank and limit - 2 brackets, exactly limit characters, and nothing is cut.
        QTest::newRow("written, at the limit")
            << brackets(limit - 2) + "a" << limit - 1 << written << "a " + QString(limit - 2, '(');
        // One bracket more makes limit + 1 characters. Only the a is dropped: the blank and limit
        // - 1 brackets stay behind the ellipsis, so the cell is one character longer than the
        // limit.
        QTest::newRow("written, one over")
            << brackets(limit - 1) + "a" << limit << written << "… " + QString(limit - 1, '(');
        // The text has 201 characters, so row 201 is the end. Equal operators group to the left,
        // so each + is written once the next one arrives, giving a b + b and so on; the last limit
        // characters of that remain.
        QTest::newRow("written, far over")
            << "a" + QByteArray("+b").repeated(100) << 201 << written
            << "…" + ("a b" + QString(" + b").repeated(99) + " +").right(limit);
        const int depth = int(TConversionModel::ShownStack);
        const int stack = TConversionModel::StackColumn;
        // No operand is needed here: the row of the last bracket, at index depth - 2, already has
        // depth - 1 brackets on the stack.
        QTest::newRow("stack, one under")
            << brackets(depth - 1) << depth - 2 << stack << QString(depth - 1, '(');
        QTest::newRow("stack, at the limit")
            << brackets(depth) << depth - 1 << stack << QString(depth, '(');
        QTest::newRow("stack, one over")
            << brackets(depth + 1) << depth << stack << "…" + QString(depth, '(');
        QTest::newRow("stack, far over")
            << brackets(1000) + "a" << 999 << stack << "…" + QString(depth, '(');
    }

    void elided_from_one_over_the_limit() {
        QFETCH(QByteArray, text);
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(QString, shown);
        TConversionModel model;
        model.SetWork(std::make_shared<const TConversionWork>(text.toStdString(), nullptr));
        QCOMPARE(model.index(row, column).data().toString(), shown);
        // A copy takes the cell as it is shown.
        QCOMPARE(model.index(row, column).data(Qt::EditRole).toString(), shown);
        // The flag returned with the stack must agree with the ellipsis in the cell. It speaks of
        // the stack alone, so rows about the written text skip it.
        if (column == TConversionModel::StackColumn)
            QCOMPARE(model.Stack(row).second, shown.startsWith("…"));
    }

    void simplification_rows_follow_the_rewrites_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("times");
        QTest::addColumn<QList<QStringList>>("rows"); // number, rule, why, where, before, after
        QTest::addColumn<QList<qint64>>("at");
        QTest::newRow("nothing to rewrite")
            << QByteArray("a+b") << 1 << QList<QStringList>{} << QList<qint64>{};
        // Preorder of the converted tree is +*a10. The product at index 1 goes first, and only
        // then does the root at index 0 become a+0. The item shown is the index plus one.
        QTest::newRow("bottom-up, in order")
            << QByteArray("a*1+0") << 1
            << QList<QStringList>{{"1", "8: x*1 → x", "правый операнд — лист 1",
                                   "корень → левый, пункт 2", "(a)*(1)", "a"},
                                  {"2", "2: x+0 → x", "правый операнд — лист 0", "корень, пункт 1",
                                   "(a)+(0)", "a"}}
            << QList<qint64>{1, 0};
        // The indexes count nodes of the tree as converted, -c*+b0*1a, so the second rewrite stays
        // at 6 and item 7 although the first one has already shortened the tree.
        QTest::newRow("inner node")
            << QByteArray("c-(b+0)*(1*a)") << 1
            << QList<QStringList>{{"1", "2: x+0 → x", "правый операнд — лист 0",
                                   "корень → правый → левый, пункт 4", "(b)+(0)", "b"},
                                  {"2", "7: 1*x → x", "левый операнд — лист 1",
                                   "корень → правый → правый, пункт 7", "(1)*(a)", "a"}}
            << QList<qint64>{3, 6};
        // The first pass leaves the single leaf a, so the second finds nothing to rewrite. The
        // rows must still be those of the first pass, neither cleared nor doubled.
        QTest::newRow("second simplification keeps the first one's rows")
            << QByteArray("a*1+0") << 2
            << QList<QStringList>{{"1", "8: x*1 → x", "правый операнд — лист 1",
                                   "корень → левый, пункт 2", "(a)*(1)", "a"},
                                  {"2", "2: x+0 → x", "правый операнд — лист 0", "корень, пункт 1",
                                   "(a)+(0)", "a"}}
            << QList<qint64>{1, 0};
        QTest::newRow("not simplified yet")
            << QByteArray("a*1+0") << 0 << QList<QStringList>{} << QList<qint64>{};
    }

    void simplification_rows_follow_the_rewrites() {
        QFETCH(QByteArray, text);
        QFETCH(int, times);
        QFETCH(QList<QStringList>, rows);
        QFETCH(QList<qint64>, at);
        TSimplificationModel model;
        QAbstractItemModelTester tester(&model,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        // Before any work is set the count is -1, which keeps that state apart from 0, a text
        // converted but not yet simplified.
        QCOMPARE(model.Simplifications(), -1);
        model.SetWork(Simplified(text, times));
        QCOMPARE(model.Simplifications(), times);
        QCOMPARE(model.rowCount(), rows.size());
        for (int row = 0; row < rows.size(); ++row) {
            QCOMPARE(Row(model, row), rows[row]);
            QCOMPARE(model.At(row), at[row]);
        }
        // One row past the last has no node and gives -1. When there is no rewrite at all, this
        // asks for row 0 of an empty model.
        QCOMPARE(model.At(rows.size()), -1);
    }

    void each_rule_says_why_it_held_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("rule");
        QTest::addColumn<QString>("why");
        QTest::newRow("rule 1") << QByteArray("0+a") << "1"
                                << "левый операнд — лист 0";
        QTest::newRow("rule 2") << QByteArray("a+0") << "2"
                                << "правый операнд — лист 0";
        QTest::newRow("rule 3") << QByteArray("a-0") << "3"
                                << "правый операнд — лист 0";
        QTest::newRow("rule 4") << QByteArray("b-b") << "4"
                                << "оба операнда — лист b";
        QTest::newRow("rule 5") << QByteArray("0/a") << "5"
                                << "левый операнд — лист 0";
        QTest::newRow("rule 6, 0 on the left") << QByteArray("0*a") << "6"
                                               << "левый операнд — лист 0";
        QTest::newRow("rule 6, 0 on the right") << QByteArray("a*0") << "6"
                                                << "правый операнд — лист 0";
        // Both operands would satisfy the rule; the reason names the left one, so the left side
        // takes precedence.
        QTest::newRow("rule 6, 0 on both sides") << QByteArray("0*0") << "6"
                                                 << "левый операнд — лист 0";
        QTest::newRow("rule 7") << QByteArray("1*a") << "7"
                                << "левый операнд — лист 1";
        QTest::newRow("rule 8") << QByteArray("a*1") << "8"
                                << "правый операнд — лист 1";
    }

    void each_rule_says_why_it_held() {
        QFETCH(QByteArray, text);
        QFETCH(QString, rule);
        QFETCH(QString, why);
        TSimplificationModel model;
        model.SetWork(Simplified(text, 1));
        // Each text must trigger a single rewrite, otherwise row 0 might describe some other rule
        // than the one under test.
        QCOMPARE(model.rowCount(), 1);
        // The colon is part of the match so that a rule number cannot be mistaken for the first
        // digit of a longer one.
        QVERIFY(model.index(0, TSimplificationModel::RuleColumn)
                    .data()
                    .toString()
                    .startsWith(rule + ":"));
        QCOMPARE(model.index(0, TSimplificationModel::WhyColumn).data().toString(), why);
    }

    void long_subtrees_are_elided_in_the_middle() {
        // The sum of 50 operands, times one: its text is far longer than a cell shows.
        QByteArray sum = "a";
        // Gives 50 operands joined by 49 additions that nest to the left. Each addition puts
        // brackets round both its sides, six characters more, so the whole text before the rewrite
        // would run to about 300 characters.
        for (int i = 0; i < 49; ++i)
            sum += "+a";
        TSimplificationModel model;
        model.SetWork(Simplified("(" + sum + ")*1", 1));
        QCOMPARE(model.rowCount(), 1);
        const QString before = model.index(0, TSimplificationModel::BeforeColumn).data().toString();
        QVERIFY(before.contains("…"));
        // Both ends must survive the cut: the opening brackets of the nested sum and the factor
        // (1) that made the rule apply.
        QVERIFY(before.startsWith("((((") && before.endsWith("(1)"));
        QVERIFY(before.size() < 80);
    }
};

// The test class is declared in a .cpp with Q_OBJECT, so the output of moc has to be included
// below it, where the class is already complete.
VELMORA_QTEST_MAIN(StepsModelsTest)
#include "steps_models_test.moc"

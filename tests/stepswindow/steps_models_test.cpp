#include "stepswindow/ConversionModel.h"
#include "stepswindow/SimplificationModel.h"
#include "tests/QtTestMain.h"

#include <QAbstractItemModelTester>
#include <memory>

namespace {

QStringList Row(const QAbstractItemModel& model, int row, int role = Qt::DisplayRole) {
    QStringList cells;
    for (int column = 0; column < model.columnCount(); ++column)
        cells << model.index(row, column).data(role).toString();
    return cells;
}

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
        QTest::addColumn<QStringList>("cells"); // step, character, action, stack, written
        QTest::newRow("operand") << QByteArray("a+b*c") << 0
                                 << QStringList{"1", "a", "операнд — в запись", "", "a "};
        QTest::newRow("tighter operator stacked")
            << QByteArray("a+b*c") << 3 << QStringList{"4", "*", "* в стек", "+*", "a b "};
        QTest::newRow("looser operator writes the tighter")
            << QByteArray("a*b+c") << 3
            << QStringList{"4", "+", "снять * в запись; + в стек", "+", "a b * "};
        QTest::newRow("closing bracket")
            << QByteArray("(a+b)*c") << 4
            << QStringList{"5", ")", ") — снять + в запись, снять (", "", "a b + "};
        QTest::newRow("blank") << QByteArray("a +b") << 1
                               << QStringList{"2", "пробел", "пробел — пропустить", "", "a "};
        QTest::newRow("end") << QByteArray("a+b*c") << 5
                             << QStringList{"6", "конец", "конец — снять *+ в запись", "",
                                            "a b c *+"};
    }

    void conversion_row_shows_its_step() {
        QFETCH(QByteArray, text);
        QFETCH(int, row);
        QFETCH(QStringList, cells);
        TConversionModel model;
        QAbstractItemModelTester tester(&model,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.SetWork(std::make_shared<const TConversionWork>(text.toStdString(), nullptr));
        QCOMPARE(model.rowCount(), text.size() + 1);
        QCOMPARE(model.columnCount(), int(TConversionModel::ColumnCount));
        QCOMPARE(Row(model, row), cells);
        QCOMPARE(model.Position(row), qsizetype(row));
        model.SetWork(nullptr);
        QCOMPARE(model.rowCount(), 0);
    }

    void long_stacks_and_texts_are_elided_at_the_start() {
        // A thousand brackets open, then a thousand operands are written.
        const std::string text = std::string(1000, '(') + "a" + std::string(999, '+') + ")";
        TConversionModel model;
        model.SetWork(std::make_shared<const TConversionWork>(text, nullptr));
        const auto [stack, elided] = model.Stack(999);
        QVERIFY(elided);
        QCOMPARE(stack, QString(TConversionModel::ShownStack, '('));
        QCOMPARE(model.index(999, TConversionModel::StackColumn).data().toString(), "…" + stack);
        QCOMPARE(model.Stack(0), std::make_pair(QString("("), false));

        const std::string sum = "a" + [] {
            std::string terms;
            for (int i = 0; i < 100; ++i)
                terms += "+b";
            return terms;
        }();
        model.SetWork(std::make_shared<const TConversionWork>(sum, nullptr));
        const int end = model.rowCount() - 1;
        const QString shown = model.index(end, TConversionModel::WrittenColumn).data().toString();
        const QString whole =
            model.index(end, TConversionModel::WrittenColumn).data(Qt::EditRole).toString();
        // Each operand and each + written on the way with its blank, the last + alone.
        QCOMPARE(whole.size(), 2 * 101 + 2 * 99 + 1);
        QCOMPARE(shown, "…" + whole.right(TConversionModel::ShownWritten));
    }

    void simplification_rows_follow_the_rewrites_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("times");
        QTest::addColumn<QList<QStringList>>("rows"); // number, rule, where, before, after
        QTest::addColumn<QList<qint64>>("at");
        QTest::newRow("nothing to rewrite")
            << QByteArray("a+b") << 1 << QList<QStringList>{} << QList<qint64>{};
        QTest::newRow("bottom-up, in order")
            << QByteArray("a*1+0") << 1
            << QList<QStringList>{{"1", "8: x*1 → x", "корень → левый, пункт 2", "(a)*(1)", "a"},
                                  {"2", "2: x+0 → x", "корень, пункт 1", "(a)+(0)", "a"}}
            << QList<qint64>{1, 0};
        QTest::newRow("inner node")
            << QByteArray("c-(b+0)*(1*a)") << 1
            << QList<QStringList>{{"1", "2: x+0 → x", "корень → правый → левый, пункт 4", "(b)+(0)",
                                   "b"},
                                  {"2", "7: 1*x → x", "корень → правый → правый, пункт 7",
                                   "(1)*(a)", "a"}}
            << QList<qint64>{3, 6};
        QTest::newRow("second simplification")
            << QByteArray("a*1+0") << 2 << QList<QStringList>{} << QList<qint64>{};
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
        QCOMPARE(model.Simplifications(), -1);
        model.SetWork(Simplified(text, times));
        QCOMPARE(model.Simplifications(), times);
        QCOMPARE(model.rowCount(), rows.size());
        for (int row = 0; row < rows.size(); ++row) {
            QCOMPARE(Row(model, row), rows[row]);
            QCOMPARE(model.At(row), at[row]);
        }
        QCOMPARE(model.At(rows.size()), -1);
    }

    void long_subtrees_are_elided_in_the_middle() {
        // The sum of 50 operands, times one: its text is far longer than a cell shows.
        QByteArray sum = "a";
        for (int i = 0; i < 49; ++i)
            sum += "+a";
        TSimplificationModel model;
        model.SetWork(Simplified("(" + sum + ")*1", 1));
        QCOMPARE(model.rowCount(), 1);
        const QString before = model.index(0, TSimplificationModel::BeforeColumn).data().toString();
        QVERIFY(before.contains("…"));
        QVERIFY(before.startsWith("((((") && before.endsWith("(1)"));
        QVERIFY(before.size() < 80);
    }
};

VELMORA_QTEST_MAIN(StepsModelsTest)
#include "steps_models_test.moc"

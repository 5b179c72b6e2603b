/*
 * Checks the build's table, picture and keys on short texts, in three tests that each pair a table
 * of data rows with a body. The first sends infix text through InfixToPostfix into a TBuildWork
 * and reads a row of TBuildModel. The second gives postfix text straight to TBuildWork and looks
 * at the TStackDrawing of one step. The third puts a TBuildPane over a model and holds what it
 * shows against that model and a freshly made drawing, so it leans on what the first two
 * establish. No state passes between rows, as the bodies make their own works, models and panes.
 */
#include "input/InfixToPostfix.h"
#include "stepswindow/BuildModel.h"
#include "stepswindow/BuildPane.h"
#include "stepswindow/StepsTable.h"
#include "tests/QtTestMain.h"
#include "widgets/StackDrawing.h"
#include "widgets/TreePicture.h"
#include "widgets/ValueLabel.h"

#include <QAbstractItemModelTester>
#include <QPushButton>
#include <memory>

namespace {

// The build of the tree of an infix text, from its postfix text as the convert command makes it.
std::shared_ptr<const TBuildWork> Built(const QByteArray& infix) {
    // Texts that are not well formed come through here too: the rows below rely on "a+" and
    // "(a)(b)" reaching the build as postfix that leaves too few or too many trees.
    return std::make_shared<const TBuildWork>(InfixToPostfix(infix.toStdString()));
}

QStringList Row(const QAbstractItemModel& model, int row) {
    QStringList cells;
    for (int column = 0; column < model.columnCount(); ++column)
        cells << model.index(row, column).data().toString();
    return cells;
}

// The drawing's characters in preorder.
QString Drawn(const TTreeDrawing* drawing) {
    // A null drawing, which stands for an empty stack, gives an empty string instead of being
    // dereferenced.
    QString chars;
    for (std::size_t node = 0; drawing && node < drawing->Count(); ++node)
        chars += QChar::fromLatin1((*drawing)[node].Value);
    return chars;
}

// a+b+…, as many operands as given, built from postfix text.
std::string Sum(int operands) {
    // Sum(3) is "a a + a + ". With n operands there are n tokens for operands and n - 1 for
    // operators, so Sum(300) has 599 tokens and its last operator is step 598, counted from 0.
    std::string postfix = "a ";
    for (int i = 1; i < operands; ++i)
        postfix += "a + ";
    return postfix;
}

} // namespace

// The tab of the tree's build: its table says what each step did, and its picture shows the
// working stack after the step.
class BuildTabTest : public QObject {
    Q_OBJECT

private slots:
    // The row counts from 0 but the step in the first cell from 1. After the tokens comes one more
    // row for the end: a+b has the tokens a, b and + in rows 0 to 2 and its end in row 3, shown as
    // step 4.
    void rows_say_what_the_build_did_data() {
        QTest::addColumn<QByteArray>("infix");
        QTest::addColumn<int>("row");
        QTest::addColumn<QStringList>("cells"); // step, token, what was done, trees on the stack
        QTest::newRow("operand") << QByteArray("a+b") << 1
                                 << QStringList{"2", "b", "операнд: новый лист b в стек", "2"};
        QTest::newRow("operator: right operand popped first")
            << QByteArray("a-b") << 2
            << QStringList{"3", "-",
                           "-: правый операнд — лист b, левый — лист a; новый узел в стек", "1"};
        QTest::newRow("operand that is a tree")
            << QByteArray("a*(b-c)") << 4
            << QStringList{"5", "*",
                           "*: правый операнд — дерево (b)-(c), левый — лист a; новый узел в стек",
                           "1"};
        QTest::newRow("end of a whole tree")
            << QByteArray("a+b") << 3
            << QStringList{"4", "конец", "результат — дерево (a)+(b)", "1"};
        // No operator joins a and b, so both are still on the stack at the end. The last cell
        // therefore says 2, although the result is b alone and a is counted as dropped.
        QTest::newRow("(a)(b): b kept, a dropped")
            << QByteArray("(a)(b)") << 2
            << QStringList{"3", "конец", "результат — лист b; отброшено деревьев: 1", "2"};
        // The operator pops a as its right operand and finds no left one. The popped leaf counts
        // as dropped and the stack is left empty, hence 1 in the text and 0 in the last cell.
        QTest::newRow("(a-): the left operand missing")
            << QByteArray("(a-)") << 1
            << QStringList{"2", "-",
                           "-: взят правый операнд — лист a, левого нет — построение остановлено; "
                           "отброшено деревьев: 1",
                           "0"};
        QTest::newRow("(a-): empty after the stop")
            << QByteArray("(a-)") << 2
            << QStringList{"3", "конец",
                           "результат пуст: оператору не хватило операндов; отброшено деревьев: 1",
                           "0"};
        QTest::newRow("a+: the left operand missing")
            << QByteArray("a+") << 1
            << QStringList{"2", "+",
                           "+: взят правый операнд — лист a, левого нет — построение остановлено; "
                           "отброшено деревьев: 1",
                           "0"};
        QTest::newRow("(): nothing to build")
            << QByteArray("()") << 0
            << QStringList{"1", "конец", "результат пуст: в записи нет ни одного операнда", "0"};
        // Ten operands and nine operators make 19 tokens, so row 18 is the last operator. Its left
        // operand, a to i, has 17 nodes and is named by its root, while the 15 nodes of the next
        // case are still written out.
        QTest::newRow("big tree named by its root")
            << QByteArray("a+b+c+d+e+f+g+h+i+j") << 18
            << QStringList{
                   "19", "+",
                   "+: правый операнд — лист j, левый — дерево с корнем +; новый узел в стек", "1"};
        QTest::newRow("biggest tree written out")
            << QByteArray("a+b+c+d+e+f+g+h") << 15
            << QStringList{"16", "конец",
                           "результат — дерево (((((((a)+(b))+(c))+(d))+(e))+(f))+(g))+(h)", "1"};
    }

    void rows_say_what_the_build_did() {
        QFETCH(QByteArray, infix);
        QFETCH(int, row);
        QFETCH(QStringList, cells);
        TBuildModel model;
        // Attached before the work is set, so that the tester watches the model change from empty
        // to filled and back to empty, and reports broken model signals or indexes as test
        // failures.
        QAbstractItemModelTester tester(&model,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.SetWork(Built(infix));
        QCOMPARE(Row(model, row), cells);
        // Taking the work away must leave no rows behind.
        model.SetWork(nullptr);
        QCOMPARE(model.rowCount(), 0);
    }

    // The highlight is an index into the characters drawn, or -1 for none: in "c+ab" the new + is
    // at 1. The number of trees is that of the whole stack, even where fewer are drawn.
    void picture_shows_the_stack_after_the_step_data() {
        QTest::addColumn<QByteArray>("postfix");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("drawn"); // bottom of the stack first, each tree in preorder
        QTest::addColumn<int>("highlight");
        QTest::addColumn<int>("trees");
        QTest::addColumn<bool>("cut");
        QTest::newRow("two leaves side by side")
            << QByteArray("a b +") << 1 << "ab" << 1 << 2 << false;
        QTest::newRow("new node over its operands")
            << QByteArray("c a b +") << 3 << "c+ab" << 1 << 2 << false;
        QTest::newRow("the result at the end")
            << QByteArray("a b +") << 3 << "+ab" << 0 << 1 << false;
        QTest::newRow("nothing marked where nothing was made")
            << QByteArray("a ( b") << 1 << "a" << -1 << 1 << false;
        QTest::newRow("empty after a short operator")
            << QByteArray("a +") << 1 << "" << -1 << 0 << false;
        // Of ten leaves the top eight are drawn, so j, the newest, is at index 7 while the count
        // stays 10. Leaving out lower trees does not set the cut flag, which tells of nodes left
        // out of a drawn tree.
        QTest::newRow("only the top trees")
            << QByteArray("a b c d e f g h i j") << 9 << "cdefghij" << 7 << 10 << false;
        // 1 + 2 + 2 + … nodes level by level, so 127 levels below the root fit and no more.
        QTest::newRow("a big tree only near its root")
            << QByteArray::fromStdString(Sum(300)) << 598 << QString() << 0 << 1 << true;
    }

    void picture_shows_the_stack_after_the_step() {
        QFETCH(QByteArray, postfix);
        QFETCH(int, row);
        QFETCH(QString, drawn);
        QFETCH(int, highlight);
        QFETCH(int, trees);
        QFETCH(bool, cut);
        const TBuildWork work(postfix.toStdString());
        // The drawing is made from the steps and a row number alone, so a row can be checked
        // without stepping through those before it.
        const TStackDrawing stack = TStackDrawing::Of(work.Steps, std::size_t(row));
        // A row that expects no characters skips this comparison and rests on the checks below.
        if (!drawn.isEmpty())
            QCOMPARE(Drawn(stack.Drawing.get()), drawn);
        QCOMPARE(stack.Drawing == nullptr, trees == 0);
        QCOMPARE(stack.Highlight, highlight);
        QCOMPARE(stack.Trees, std::size_t(trees));
        QCOMPARE(stack.Cut, cut);
        // A cut drawing must use up the whole allowance of nodes, not stop somewhere short of it.
        if (cut)
            QCOMPARE(stack.Drawing->Count(), TStackDrawing::ShownNodes);
    }

    void keys_step_and_the_picture_follows_data() {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<int>("row");
        QTest::newRow("End") << QList<int>{Qt::Key_End} << 3;
        QTest::newRow("Right") << QList<int>{Qt::Key_Right} << 1;
        QTest::newRow("End, Left") << QList<int>{Qt::Key_End, Qt::Key_Left} << 2;
        QTest::newRow("End, Home") << QList<int>{Qt::Key_End, Qt::Key_Home} << 0;
        // A freshly set work starts at row 0, and Left there must stay put.
        QTest::newRow("no step before the first") << QList<int>{Qt::Key_Left} << 0;
    }

    void keys_step_and_the_picture_follows() {
        QFETCH(QList<int>, keys);
        QFETCH(int, row);
        TBuildModel model;
        TBuildPane pane(model);
        pane.show();
        // The work arrives after the pane is built and shown, so the pane has to pick it up from
        // the model's change.
        model.SetWork(Built("a+b"));
        for (const int key : keys)
            QTest::keyClick(&pane.Table(), Qt::Key(key));
        QCOMPARE(pane.Current(), row);
        QCOMPARE(pane.Table().currentIndex().row(), row);
        QCOMPARE(pane.Position().Value(), QStringLiteral("Шаг %1 из 4").arg(row + 1));
        QCOMPARE(pane.Action().Value(), model.index(row, TBuildModel::ActionColumn).data());
        // Drawn anew from the model's steps as the yardstick for the pane. Its Drawing can be
        // dereferenced, because after each of the four steps of a+b at least one tree is on the
        // stack.
        const TStackDrawing stack = TStackDrawing::Of(model.Work()->Steps, std::size_t(row));
        QCOMPARE(pane.Picture().Tree().Count(), stack.Drawing->Count());
        QCOMPARE(pane.Picture().Highlight(), stack.Highlight);
        // The buttons stop at the ends of the four rows: no way back from row 0 and none forward
        // from row 3.
        QCOMPARE(pane.BackButton().isEnabled(), row > 0);
        QCOMPARE(pane.ForwardButton().isEnabled(), row < 3);
    }
};

VELMORA_QTEST_MAIN(BuildTabTest)

#include "build_tab_test.moc"

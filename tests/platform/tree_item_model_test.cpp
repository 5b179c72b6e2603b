// The tree view's item list: what a view sees of a listing, and when it sees it.
#include "core/UTree.h"
#include "platform/TreeView.h"
#include "tests/QtTestMain.h"
#include "tests/platform/OutlineText.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QStringList>
#include <string>
#include <utility>
#include <vector>

// Items added one by one, each as (parent's id, text); the id 0 stands for the top level.
using Added = std::vector<std::pair<int, QByteArray>>;
// QTest keeps the cells of its data table by metatype, so addColumn and QFETCH accept this vector
// of pairs only once it is declared.
Q_DECLARE_METATYPE(Added)

class TreeItemModelTest final : public QObject {
    Q_OBJECT
private slots:
    // QTest runs this slot before the test of the same name without "_data" and then runs that
    // test once for each row. The outline column gives the items in listing order as level:text, a
    // parent before its children and the left operand before the right: "a b - c -" makes a - b
    // the left operand of the last minus, hence "1:- 2:- 3:a 3:b 2:c".
    void lists_the_tree_as_its_outline_data() {
        QTest::addColumn<QByteArray>("postfix");
        QTest::addColumn<QString>("outline");
        QTest::newRow("empty tree") << QByteArray("") << "";
        QTest::newRow("leaf") << QByteArray("a ") << "1:a";
        QTest::newRow("left operand first") << QByteArray("a b -") << "1:- 2:a 2:b";
        QTest::newRow("left-deep") << QByteArray("a b - c -") << "1:- 2:- 3:a 3:b 2:c";
        QTest::newRow("right-deep") << QByteArray("a b c - -") << "1:- 2:a 2:- 3:b 3:c";
        QTest::newRow("capitals and digits") << QByteArray("A 0 *") << "1:* 2:A 2:0";
        QTest::newRow("four levels")
            << QByteArray("2 x 1 + * y 3 /-") << "1:- 2:* 3:2 3:+ 4:x 4:1 2:/ 3:y 3:3";
    }

    // Once item by item, each change its own bracket, then again inside one bracket: the second
    // listing replaces the first.
    void lists_the_tree_as_its_outline() {
        QFETCH(QByteArray, postfix);
        QFETCH(QString, outline);
        TTree tree;
        tree.BuildFromPostfix(postfix.toStdString());
        TTreeItemModel items;
        // Attached before the first listing, the tester checks the model at every change signal it
        // sends, and reports a breach of the model rules as a failure of this test.
        QAbstractItemModelTester tester(&items,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        tree.Display(items);
        QCOMPARE(OutlineText(items), outline);
        items.BeginUpdate();
        tree.Display(items);
        items.EndUpdate();
        // A listing added to the first instead of replacing it would show here as doubled items,
        // "1:a 1:a" for the leaf.
        QCOMPARE(OutlineText(items), outline);
    }

    void adds_children_in_order_under_their_parent_data() {
        QTest::addColumn<Added>("added");
        QTest::addColumn<QString>("outline");
        QTest::newRow("top level in order") << Added{{0, "a"}, {0, "b"}, {0, "c"}} << "1:a 1:b 1:c";
        // Parents are named by ids counted from 1 in the order of adding: p is 1, q 2, x 3, y 4, z
        // 5 and w 6. So {3, "w"} goes under x, and z follows x under p although y was added
        // between them.
        QTest::newRow("children of two parents interleaved")
            << Added{{0, "p"}, {0, "q"}, {1, "x"}, {2, "y"}, {1, "z"}, {3, "w"}}
            << "1:p 2:x 3:w 2:z 1:q 2:y";
        // Each byte becomes the character of the same code, so 0xE9 reads as é; taken as UTF-8,
        // these bytes would be malformed.
        QTest::newRow("any text, a byte a character")
            << Added{{0, "\xe9t\xe9"}, {1, ""}, {1, "ab"}} << "1:été 2: 2:ab";
        // Only id 1 exists when 7 is named as the parent; the item is kept, not refused, and still
        // takes the next id, 2.
        QTest::newRow("unknown parent adds at the top level")
            << Added{{0, "a"}, {7, "b"}} << "1:a 1:b";
    }

    void adds_children_in_order_under_their_parent() {
        QFETCH(Added, added);
        QFETCH(QString, outline);
        TTreeItemModel items;
        QAbstractItemModelTester tester(&items,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        std::size_t id = 0;
        for (const auto& [parent, text] : added) {
            const TTreeNode item =
                items.AddChild(TTreeNode{std::size_t(parent)}, text.toStdString());
            // Ids must run 1, 2, 3 without gaps, since the data rows name parents by them and 0 is
            // taken by the top level.
            QCOMPARE(item.Id, ++id);
        }
        QCOMPARE(OutlineText(items), outline);
        items.Clear();
        QCOMPARE(items.rowCount(), 0);
    }

    // The length of the path is the level and its last number picks the operand: {0, 0, 1, 0} goes
    // from - to * to + to x, which is level 4 and a left operand. From row 2 on, the place is
    // given as a number, one more than the row.
    void describes_an_item_by_its_level_and_place_data() {
        QTest::addColumn<QList<int>>("rows"); // from the top level down to the item
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("description");
        QTest::newRow("root") << QList<int>{0} << "-"
                              << "уровень 1, корень";
        QTest::newRow("left operand") << QList<int>{0, 0} << "*"
                                      << "уровень 2, левый операнд";
        QTest::newRow("right operand") << QList<int>{0, 1} << "/"
                                       << "уровень 2, правый операнд";
        QTest::newRow("deeper left") << QList<int>{0, 0, 1, 0} << "x"
                                     << "уровень 4, левый операнд";
        QTest::newRow("deeper right") << QList<int>{0, 0, 1, 1} << "1"
                                      << "уровень 4, правый операнд";
        QTest::newRow("a third child") << QList<int>{0, 2} << "z"
                                       << "уровень 2, операнд 3";
    }

    // The listing replaces an earlier, deeper one, so that no level is left over from it.
    void describes_an_item_by_its_level_and_place() {
        QFETCH(QList<int>, rows);
        QFETCH(QString, text);
        QFETCH(QString, description);
        TTree tree;
        TTreeItemModel items;
        QAbstractItemModelTester tester(&items,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        // Four minuses nested to the right put d and e at level 5, one deeper than anything in the
        // next listing.
        tree.BuildFromPostfix("a b c d e ----");
        tree.Display(items);
        tree.BuildFromPostfix("2 x 1 + * y 3 /-");
        tree.Display(items);
        // The test counts on ids starting again with the new listing, so that 1 is its root. The
        // root already has two operands, which makes z its third child, at {0, 2}.
        items.AddChild(TTreeNode{1}, "z");
        // An invalid index stands for the parent of the top level; each step then uses the item
        // just found as the parent of the next.
        QModelIndex item;
        for (const int row : rows)
            item = items.index(row, 0, item);
        QCOMPARE(item.data().toString(), text);
        QCOMPARE(item.data(Qt::AccessibleDescriptionRole).toString(), description);
    }

    // Levels are kept, not counted up the parents, which for every item of a deep outline would
    // take time in proportion to the number of items squared.
    void describes_the_items_of_an_outline_a_million_levels_deep() {
        constexpr int Levels = 1'000'000;
        std::string postfix = "a ";
        // Each "b - " takes all that came before as its left operand, so the chain grows down the
        // left side and a ends up deepest.
        for (int i = 0; i < Levels; ++i)
            postfix += "b - ";
        TTree tree;
        tree.BuildFromPostfix(postfix);
        TTreeItemModel items;
        tree.Display(items);
        const auto describe = [](const QModelIndex& index) {
            return index.data(Qt::AccessibleDescriptionRole).toString();
        };
        QModelIndex item = items.index(0, 0);
        // At the start of a pass, item is the operator at this level, so its right operand is
        // described as one level deeper: level 2 in the first pass. The walk then goes down to the
        // left operand, and after the last pass item is a, at level 1000001.
        for (int level = 1; level <= Levels; ++level) {
            const QString right = describe(items.index(1, 0, item));
            if (right != QStringLiteral("уровень %1, правый операнд").arg(level + 1))
                QFAIL(qPrintable(right));
            item = items.index(0, 0, item);
        }
        QCOMPARE(describe(item), "уровень 1000001, левый операнд");
    }

    void shows_the_listing_when_the_outermost_bracket_closes_data() {
        QTest::addColumn<int>("brackets");
        QTest::newRow("one") << 1;
        QTest::newRow("two") << 2;
        QTest::newRow("five") << 5;
    }

    void shows_the_listing_when_the_outermost_bracket_closes() {
        QFETCH(int, brackets);
        TTree tree;
        tree.BuildFromPostfix("a b +");
        TTreeItemModel items;
        // Gives the listing something to replace. It is added before the spies exist, so its own
        // insertion is not counted below.
        items.AddChild({}, "old");
        QAbstractItemModelTester tester(&items,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy resets(&items, &QAbstractItemModel::modelReset);
        QSignalSpy inserts(&items, &QAbstractItemModel::rowsInserted);
        QSignalSpy removals(&items, &QAbstractItemModel::rowsRemoved);
        QSignalSpy layouts(&items, &QAbstractItemModel::layoutChanged);
        for (int i = 0; i < brackets; ++i)
            items.BeginUpdate();
        tree.Display(items);
        // The checks come before each EndUpdate, so they also run with some brackets already
        // closed: with two, the second pass finds the inner one closed and still no reset, and the
        // model still looks empty.
        for (int i = 0; i < brackets; ++i) {
            QCOMPARE(resets.count(), 0);
            QCOMPARE(items.rowCount(), 0);
            items.EndUpdate();
        }
        QCOMPARE(resets.count(), 1);
        QCOMPARE(OutlineText(items), QString("1:+ 2:a 2:b"));

        // One EndUpdate more than there were brackets must change nothing: no second reset, and
        // the listing stays.
        items.EndUpdate();
        QCOMPARE(resets.count(), 1);
        // The whole listing must reach views as the single reset, with no signals for separate
        // rows or layout.
        QCOMPARE(inserts.count() + removals.count() + layouts.count(), 0);
        QCOMPARE(OutlineText(items), QString("1:+ 2:a 2:b"));
    }
};

VELMORA_QTEST_MAIN(TreeItemModelTest)
#include "tree_item_model_test.moc"

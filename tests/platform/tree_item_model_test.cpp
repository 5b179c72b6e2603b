// The tree view's item list: what a view sees of a listing, and when it sees it.
#include "core/UTree.h"
#include "platform/TreeView.h"
#include "tests/QtTestMain.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QStringList>
#include <utility>
#include <vector>

// Items added one by one, each as (parent's id, text); the id 0 stands for the top level.
using Added = std::vector<std::pair<int, QByteArray>>;
Q_DECLARE_METATYPE(Added)

namespace {

// The outline as a view walks it, written level:text as in "1:+ 2:a 2:b". Checks on the way that
// every item names its row and its parent as the view reached it.
QString Walk(const QAbstractItemModel& model) {
    QStringList items;
    std::vector<std::pair<QModelIndex, int>> pending{{QModelIndex(), 0}};
    while (!pending.empty()) {
        const auto [parent, level] = pending.back();
        pending.pop_back();
        if (parent.isValid()) {
            items << QString::number(level) + ':' + parent.data().toString();
            if (model.parent(parent) != parent.parent())
                return "wrong parent of " + items.back();
        }
        for (int row = model.rowCount(parent) - 1; row >= 0; --row) {
            const QModelIndex child = model.index(row, 0, parent);
            if (child.row() != row || child.parent() != parent)
                return "wrong index below " + parent.data().toString();
            pending.emplace_back(child, level + 1);
        }
    }
    return items.join(' ');
}

} // namespace

class TreeItemModelTest final : public QObject {
    Q_OBJECT
private slots:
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
        QAbstractItemModelTester tester(&items,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        tree.Display(items);
        QCOMPARE(Walk(items), outline);
        items.BeginUpdate();
        tree.Display(items);
        items.EndUpdate();
        QCOMPARE(Walk(items), outline);
    }

    void adds_children_in_order_under_their_parent_data() {
        QTest::addColumn<Added>("added");
        QTest::addColumn<QString>("outline");
        QTest::newRow("top level in order") << Added{{0, "a"}, {0, "b"}, {0, "c"}} << "1:a 1:b 1:c";
        QTest::newRow("children of two parents interleaved")
            << Added{{0, "p"}, {0, "q"}, {1, "x"}, {2, "y"}, {1, "z"}, {3, "w"}}
            << "1:p 2:x 3:w 2:z 1:q 2:y";
        QTest::newRow("any text, a byte a character")
            << Added{{0, "\xe9t\xe9"}, {1, ""}, {1, "ab"}} << "1:été 2: 2:ab";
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
            QCOMPARE(item.Id, ++id);
        }
        QCOMPARE(Walk(items), outline);
        items.Clear();
        QCOMPARE(items.rowCount(), 0);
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
        for (int i = 0; i < brackets; ++i) {
            QCOMPARE(resets.count(), 0);
            QCOMPARE(items.rowCount(), 0);
            items.EndUpdate();
        }
        QCOMPARE(resets.count(), 1);
        QCOMPARE(Walk(items), QString("1:+ 2:a 2:b"));

        items.EndUpdate();
        QCOMPARE(resets.count(), 1);
        QCOMPARE(inserts.count() + removals.count() + layouts.count(), 0);
        QCOMPARE(Walk(items), QString("1:+ 2:a 2:b"));
    }
};

VELMORA_QTEST_MAIN(TreeItemModelTest)
#include "tree_item_model_test.moc"

// The outline view: expanded whole at every depth, painted and worked by keys and mouse as Qt's
// tree view does, and read by a screen reader.
#include "core/UTree.h"
#include "platform/TreeView.h"
#include "platform/UpdateBracket.h"
#include "tests/QtTestMain.h"
#include "tests/platform/OutlineText.h"
#include "tests/platform/Outlines.h"

#include <QAccessible>
#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QStyleFactory>
#include <QTreeView>
#include <array>
#include <string>
#include <vector>

namespace {

// Qt's tree view set up as the outline was before it laid out only what it shows: over the same
// items, its column as wide as its items.
class TQtOutline final : public QTreeView {
public:
    explicit TQtOutline(QAbstractItemModel& items) {
        setModel(&items);
        setHeaderHidden(true);
        setUniformRowHeights(true);
        setIndentation(19);
        header()->setStretchLastSection(false);
        header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    }
};

// The outline and Qt's tree view side by side, of one size, over the same listing.
struct TPair {
    TTree Tree;
    TTreeView Outline;
    TQtOutline Qt{Outline.Items()};

    // Listed as the window's commands list it, or else collapsed.
    explicit TPair(const std::string& postfix, QSize size = {352, 537}, bool expanded = true) {
        Tree.BuildFromPostfix(postfix);
        Outline.setIndentation(19);
        for (QAbstractItemView* view : Views()) {
            view->resize(size);
            view->show();
        }
        if (expanded) {
            List(Tree, Outline);
            Qt.expandAll();
        } else {
            Tree.Display(Outline.Items());
        }
        QCoreApplication::processEvents();
    }

    std::array<QAbstractItemView*, 2> Views() { return {&Outline, &Qt}; }
    // The item at the path of rows from the top, in the view's model.
    QModelIndex At(std::initializer_list<int> rows) const {
        QModelIndex item;
        for (const int row : rows)
            item = Outline.model()->index(row, 0, item);
        return item;
    }
};

QImage Picture(QAbstractItemView& view) {
    return view.grab().toImage();
}

// Gives the view's window and the view the keyboard focus.
bool Focus(QAbstractItemView& view) {
    view.activateWindow();
    view.setFocus();
    return QTest::qWaitForWindowActive(&view) && view.hasFocus();
}

} // namespace

class TreeViewTest final : public QObject {
    Q_OBJECT
private slots:
    void expands_an_ordinary_tree_whole_data() {
        QTest::addColumn<QByteArray>("postfix");
        QTest::addColumn<bool>("bracketed");
        QTest::addColumn<QString>("outline"); // a collapsed item would be marked '>'
        const QString fourLevels = "1:- 2:* 3:2 3:+ 4:x 4:1 2:/ 3:y 3:3";
        QTest::newRow("inside the bracket") << QByteArray("2 x 1 + * y 3 /-") << true << fourLevels;
        QTest::newRow("after the bracket") << QByteArray("2 x 1 + * y 3 /-") << false << fourLevels;
        QTest::newRow("leaf") << QByteArray("a ") << true << "1:a";
    }

    void expands_an_ordinary_tree_whole() {
        QFETCH(QByteArray, postfix);
        QFETCH(bool, bracketed);
        QFETCH(QString, outline);
        TTree tree;
        tree.BuildFromPostfix(postfix.toStdString());
        TTreeView view;
        if (bracketed) {
            List(tree, view);
        } else {
            tree.Display(view.Items());
            view.FullExpand();
        }
        QCOMPARE(OutlineText(view), outline);
    }

    // Every row of a deep chain is there, expanded, the last one at its level, whether the
    // command or the asterisk key expanded them.
    void expands_every_level_of_a_deep_chain_data() {
        QTest::addColumn<int>("levels");
        QTest::addColumn<bool>("rightDeep");
        QTest::addColumn<bool>("byKey");
        QTest::newRow("left-deep, 5,000 levels") << 5'000 << false << false;
        QTest::newRow("right-deep, 5,000 levels") << 5'000 << true << false;
        QTest::newRow("asterisk key on the top item") << 5'000 << false << true;
    }

    void expands_every_level_of_a_deep_chain() {
        QFETCH(int, levels);
        QFETCH(bool, rightDeep);
        QFETCH(bool, byKey);
        TTree tree;
        tree.BuildFromPostfix(rightDeep ? RightDeep(levels) : LeftDeep(levels));
        TTreeView view;
        view.resize(352, 537);
        view.show();
        if (byKey) {
            tree.Display(view.Items());
            view.setCurrentIndex(view.model()->index(0, 0));
            QTest::keyClick(&view, Qt::Key_Asterisk);
        } else {
            List(tree, view);
        }
        const TOutlineRows& rows = view.Rows();
        QCOMPARE(rows.Count(), 2 * levels + 1);
        for (int row = 0; row < rows.Count(); ++row)
            if (rows.HasChildren(row) && !rows.Expanded(row))
                QFAIL(qPrintable(QString("row %1 is collapsed").arg(row)));
        // The deepest operand is the last row of a right-deep chain; of a left-deep one, it
        // comes right after the deepest operator.
        const int deepest = rightDeep ? rows.Count() - 1 : levels;
        QCOMPARE(rows.Level(deepest), levels);
        QCOMPARE(rows.Index(deepest).data().toString(), QString("a"));
        QCOMPARE(rows.Level(rows.Count() - 1), rightDeep ? levels : 1);
        QCOMPARE(OutlineText(view).count('>'), 0);
        QVERIFY(ShowsItems(view));
        // The end of the outline is in reach of the keys, and painted there.
        view.setCurrentIndex(rows.Index(0));
        QTest::keyClick(&view, Qt::Key_End);
        QCOMPARE(view.currentIndex(), rows.Index(rows.Count() - 1));
        QVERIFY(ShowsItems(view));
    }

    // Expanded whole, the rows stand in listing order under their parents, however the items
    // were added, and collapsing the top row hides its whole branch.
    void expands_whole_items_added_in_any_order_data() {
        QTest::addColumn<QList<int>>("parents"); // of the items a, b, c... in turn; 0 at the top
        QTest::addColumn<QString>("rows");
        QTest::addColumn<int>("collapsed"); // rows left once the top row is collapsed
        QTest::newRow("in listing order")
            << QList<int>{0, 1, 2, 1, 0, 5} << "1:a 2:b 3:c 2:d 1:e 2:f" << 3;
        QTest::newRow("a top item before its sibling's children")
            << QList<int>{0, 0, 1, 3, 1} << "1:a 2:c 3:d 2:e 1:b" << 2;
        QTest::newRow("a child after its sibling's")
            << QList<int>{0, 1, 1, 2} << "1:a 2:b 3:d 2:c" << 1;
    }

    void expands_whole_items_added_in_any_order() {
        QFETCH(QList<int>, parents);
        QFETCH(QString, rows);
        QFETCH(int, collapsed);
        TTreeView view;
        {
            const TUpdateBracket bracket(view.Items());
            for (qsizetype item = 0; item < parents.size(); ++item)
                view.Items().AddChild(TTreeNode{std::size_t(parents[item])},
                                      std::string(1, char('a' + item)));
            view.FullExpand();
        }
        const auto shown = [&view] {
            QStringList items;
            for (int row = 0; row < view.Rows().Count(); ++row)
                items << QStringLiteral("%1:%2")
                             .arg(view.Rows().Level(row) + 1)
                             .arg(view.Rows().Index(row).data().toString());
            return items.join(' ');
        };
        QCOMPARE(shown(), rows);
        view.collapse(view.Rows().Index(0));
        QCOMPARE(view.Rows().Count(), collapsed);
        // Laid out again below the top row, the branch comes back as it was.
        view.expandRecursively(view.Rows().Index(0));
        QCOMPARE(shown(), rows);
    }

    void paints_as_qts_tree_view_data() {
        QTest::addColumn<QByteArray>("postfix");
        QTest::addColumn<QString>("state");
        const QByteArray ordinary = "2 x 1 + * y 3 /-";
        QTest::newRow("expanded") << ordinary << "";
        QTest::newRow("leaf") << QByteArray("a ") << "";
        QTest::newRow("current and selected, focused") << ordinary << "select";
        QTest::newRow("an item collapsed") << ordinary << "collapse";
        const QByteArray deep = QByteArray::fromStdString(LeftDeep(60));
        QTest::newRow("scrolled down") << deep << "down";
        QTest::newRow("scrolled sideways") << deep << "sideways";
        QTest::newRow("disabled") << ordinary << "disable";
        QTest::newRow("dark palette") << ordinary << "dark";
        QTest::newRow("a style that draws branch lines") << ordinary << "lines";
        QTest::newRow("branch lines, scrolled down") << deep << "lines down";
    }

    void paints_as_qts_tree_view() {
        QFETCH(QByteArray, postfix);
        QFETCH(QString, state);
        TPair pair(postfix.toStdString(), {200, 150});
        std::vector<QImage> pictures;
        static QStyle* const lines = QStyleFactory::create("Windows");
        for (QAbstractItemView* view : pair.Views()) {
            if (state.startsWith("lines"))
                view->setStyle(lines);
            if (state == "select") {
                QVERIFY(Focus(*view));
                view->setCurrentIndex(pair.At({0, 0, 1}));
            } else if (state == "collapse") {
                pair.Outline.collapse(pair.At({0, 0, 1}));
                pair.Qt.collapse(pair.At({0, 0, 1}));
            } else if (state.endsWith("down")) {
                view->verticalScrollBar()->setValue(20);
            } else if (state == "sideways") {
                view->verticalScrollBar()->setValue(40);
                view->horizontalScrollBar()->setValue(view->horizontalScrollBar()->maximum());
            } else if (state == "disable") {
                view->setEnabled(false);
            } else if (state == "dark") {
                QPalette dark = view->palette();
                dark.setColor(QPalette::Base, QColor(0x20, 0x20, 0x20));
                dark.setColor(QPalette::Text, QColor(0xee, 0xee, 0xee));
                dark.setColor(QPalette::Dark, QColor(0x80, 0x80, 0x80));
                view->setPalette(dark);
            }
            QCoreApplication::processEvents();
            pictures.push_back(Picture(*view));
        }
        if (state != "sideways")
            QCOMPARE(pair.Outline.ContentWidth(), pair.Qt.columnWidth(0));
        QCOMPARE(pictures[0], pictures[1]);
    }

    // Keys and clicks, each from a fresh outline of (2*(x+1))-(y/3) with its second item
    // current; the view ends with the same current item, expansion and picture as Qt's.
    void works_by_keys_and_mouse_as_qts_tree_view_data() {
        QTest::addColumn<QString>("keys");  // as the key names of QKeySequence, and "click", a
                                            // click on the indicator of the current item
        QTest::addColumn<bool>("expanded"); // or else listed collapsed, the top item current
        QTest::newRow("down and up") << "Down,Down,Down,Up" << true;
        QTest::newRow("left collapses, left again goes to the parent") << "Left,Left" << true;
        QTest::newRow("right expands again, then goes into the item") << "Left,Right,Right" << true;
        QTest::newRow("minus and plus") << "-,Down,+" << true;
        QTest::newRow("asterisk after a collapse") << "Left,*" << true;
        QTest::newRow("home and end") << "End,Home,End" << true;
        QTest::newRow("page down and up") << "PgDown,PgUp" << true;
        QTest::newRow("a collapsed branch keeps its state") << "Down,Left,Up,Left,Right" << true;
        QTest::newRow("a click on the indicator") << "click" << true;
        QTest::newRow("typing an item's text") << "y" << true;
        QTest::newRow("space selects") << "Down,Space" << true;
        QTest::newRow("collapsed: right expands, down, right again") << "Right,Down,Right" << false;
        QTest::newRow("collapsed: expanded, collapsed, expanded again")
            << "Right,Down,Right,Up,Left,Right" << false;
        QTest::newRow("collapsed: a branch expanded below a collapsed one")
            << "Right,Down,+,Up,-,End,Up" << false;
        QTest::newRow("collapsed: asterisk") << "*,End" << false;
    }

    void works_by_keys_and_mouse_as_qts_tree_view() {
        QFETCH(QString, keys);
        QFETCH(bool, expanded);
        TPair pair("2 x 1 + * y 3 /-", {200, 100}, expanded);
        std::vector<QImage> pictures;
        for (QAbstractItemView* view : pair.Views()) {
            QVERIFY(Focus(*view));
            view->setCurrentIndex(expanded ? pair.At({0, 0}) : pair.At({0}));
            for (const QString& key : keys.split(',')) {
                if (key == "click") {
                    const QRect item = view->visualRect(view->currentIndex());
                    QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                                      QPoint(item.left() - 19 / 2, item.center().y()));
                } else {
                    const QKeyCombination combination = QKeySequence(key)[0];
                    QTest::keyClick(view, combination.key(), combination.keyboardModifiers());
                }
            }
            QCoreApplication::processEvents();
            pictures.push_back(Picture(*view));
        }
        QCOMPARE(pair.Outline.currentIndex(), pair.Qt.currentIndex());
        for (const QModelIndex& item :
             {pair.At({0}), pair.At({0, 0}), pair.At({0, 0, 1}), pair.At({0, 1})})
            QCOMPARE(pair.Outline.isExpanded(item), pair.Qt.isExpanded(item));
        QCOMPARE(pair.Outline.selectionModel()->selectedIndexes(),
                 pair.Qt.selectionModel()->selectedIndexes());
        QCOMPARE(pictures[0], pictures[1]);
    }

    // A tree whose children are the rows shown, each read as its text and its place; a change
    // of the rows renumbers them, and an item's toggle selects it.
    void is_read_by_a_screen_reader_as_a_tree_of_its_rows() {
        TTree tree;
        tree.BuildFromPostfix("2 x 1 + * y 3 /-");
        TTreeView view;
        view.show();
        List(tree, view);
        QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(&view);
        QCOMPARE(reader->role(), QAccessible::Tree);
        const auto spoken = [reader] {
            QStringList rows;
            for (int row = 0; row < reader->childCount(); ++row) {
                QAccessibleInterface* item = reader->child(row);
                if (item->role() != QAccessible::TreeItem || reader->indexOfChild(item) != row)
                    return QString("row %1 is not its item").arg(row);
                rows << item->text(QAccessible::Name) + " (" +
                            item->text(QAccessible::Description) + ")";
            }
            return rows.join("; ");
        };
        QCOMPARE(spoken(), "- (уровень 1, корень); * (уровень 2, левый операнд); "
                           "2 (уровень 3, левый операнд); + (уровень 3, правый операнд); "
                           "x (уровень 4, левый операнд); 1 (уровень 4, правый операнд); "
                           "/ (уровень 2, правый операнд); y (уровень 3, левый операнд); "
                           "3 (уровень 3, правый операнд)");
        QCOMPARE(reader->tableInterface()->rowCount(), 9);
        // Nothing stands past either end.
        for (const int row : {-1, 9}) {
            QVERIFY(!reader->child(row));
            QVERIFY(!reader->tableInterface()->cellAt(row, 0));
            QVERIFY(!reader->tableInterface()->isRowSelected(row));
            QVERIFY(!reader->tableInterface()->selectRow(row));
        }
        QVERIFY(reader->child(1)->state().expanded);
        QVERIFY(!reader->child(2)->state().expandable);
        view.collapse(view.Rows().Index(1));
        QVERIFY(reader->child(1)->state().collapsed);
        QCOMPARE(spoken(), "- (уровень 1, корень); * (уровень 2, левый операнд); "
                           "/ (уровень 2, правый операнд); y (уровень 3, левый операнд); "
                           "3 (уровень 3, правый операнд)");
        QAccessibleInterface* slash = reader->child(2);
        slash->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        QCOMPARE(view.selectionModel()->selectedIndexes(), QModelIndexList{view.Rows().Index(2)});
        QVERIFY(slash->state().selected);
        QCOMPARE(reader->tableInterface()->selectedRows(), QList<int>{2});
        slash->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        QVERIFY(view.selectionModel()->selectedIndexes().isEmpty());
        QVERIFY(!slash->state().selected);
    }

    // Where a screen reader is told each row stands, and whether it is in sight, as Qt's tree
    // view tells it: rows above, in, right of and below what the view shows of a deep outline
    // scrolled down and sideways, the places taken from the view's window.
    void tells_a_screen_reader_where_its_rows_are_as_qts_tree_view() {
        TPair pair(LeftDeep(60), {200, 150});
        QStringList told[2];
        for (int side = 0; side < 2; ++side) {
            QAbstractItemView* view = pair.Views()[std::size_t(side)];
            view->verticalScrollBar()->setValue(20);
            view->horizontalScrollBar()->setValue(340);
            QCoreApplication::processEvents();
            QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(view);
            const QPoint origin = view->mapToGlobal(QPoint(0, 0));
            for (const int row : {0, 20, 24, 30, 60}) {
                QAccessibleInterface* item = reader->tableInterface()->cellAt(row, 0);
                if (!item) {
                    told[side] << QString("row %1 missing").arg(row);
                    continue;
                }
                const QRect place = item->rect();
                told[side] << QString("%1:%2 %3,%4 %5x%6%7")
                                  .arg(row)
                                  .arg(item->text(QAccessible::Name))
                                  .arg(place.x() - origin.x())
                                  .arg(place.y() - origin.y())
                                  .arg(place.width())
                                  .arg(place.height())
                                  .arg(item->state().invisible ? " out of sight" : "");
            }
        }
        QCOMPARE(told[0], told[1]);
    }

    // The row that a screen reader is told has focus is the current one, and only while the
    // outline has the keyboard focus.
    void tells_a_screen_reader_the_focused_row_only_while_it_has_focus() {
        TTree tree;
        tree.BuildFromPostfix("2 x 1 + * y 3 /-");
        QWidget window;
        auto* view = new TTreeView(&window);
        auto* other = new QLineEdit(&window);
        other->move(0, 400);
        window.resize(352, 537);
        window.show();
        List(tree, *view);
        QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(view);
        const auto focused = [reader, view]() -> QString {
            QAccessibleInterface* row = reader->focusChild();
            if (!row)
                return reader->child(view->Rows().RowOf(view->currentIndex()))->state().focused
                           ? "none, but the current row says it is focused"
                           : "none";
            return QString("%1 %2%3")
                .arg(reader->indexOfChild(row))
                .arg(row->text(QAccessible::Name), row->state().focused ? "" : " not focused");
        };
        view->setCurrentIndex(view->Rows().Index(2));
        window.activateWindow();
        other->setFocus();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QTRY_VERIFY(other->hasFocus());
        QCOMPARE(focused(), "none");
        view->setCurrentIndex(view->Rows().Index(3));

        QVERIFY(Focus(*view));
        QCOMPARE(focused(), "3 +");
        QTest::keyClick(view, Qt::Key_Down);
        QCOMPARE(focused(), "4 x");
        QTest::keyClick(view, Qt::Key_End);
        QCOMPARE(focused(), "8 3");

        other->setFocus();
        QTRY_VERIFY(other->hasFocus());
        QCOMPARE(focused(), "none");
    }

    // Typing moves to the next row that starts with what was typed. Keys in quick succession
    // spell a word looked for from the current row on, the same letter again moves on to the
    // next row; after a pause a key begins a new word, looked for after the current row. Without
    // a current row the first key looks from the top. Over the rows
    // apple, avocado, banana, basil, blueberry, apricot, cherry, bean.
    void types_ahead_to_the_rows_that_start_with_the_keys_data() {
        QTest::addColumn<int>("from");        // the current row before, -1 for none
        QTest::addColumn<QString>("keys");    // '|' is a pause
        QTest::addColumn<QList<int>>("rows"); // the current row after each key
        QTest::newRow("a letter") << 0 << "a" << QList<int>{1};
        QTest::newRow("the same letter moves on, and round") << 0 << "aaa" << QList<int>{1, 5, 0};
        QTest::newRow("the same letter, every row") << 0 << "bbbbb" << QList<int>{2, 3, 4, 7, 2};
        QTest::newRow("a word that the current row begins") << 0 << "ba" << QList<int>{2, 2};
        QTest::newRow("a word further on") << 0 << "bl" << QList<int>{2, 4};
        QTest::newRow("a longer word") << 0 << "bas" << QList<int>{2, 2, 3};
        QTest::newRow("either case") << 0 << "B" << QList<int>{2};
        QTest::newRow("no row begins so") << 0 << "bx" << QList<int>{2, 2};
        QTest::newRow("after a pause, a new word") << 0 << "b|l" << QList<int>{2, 2};
        QTest::newRow("after a pause, the same letter") << 0 << "b|b" << QList<int>{2, 3};
        QTest::newRow("after a pause, from the current row") << 0 << "c|b" << QList<int>{6, 7};
        QTest::newRow("no current row: from the top") << -1 << "a" << QList<int>{0};
        QTest::newRow("no current row: the same letter") << -1 << "bb" << QList<int>{2, 3};
    }

    void types_ahead_to_the_rows_that_start_with_the_keys() {
        QFETCH(int, from);
        QFETCH(QString, keys);
        QFETCH(QList<int>, rows);
        QStandardItemModel items;
        for (const QStringList& branch :
             {QStringList{"apple", "avocado", "banana", "basil"},
              QStringList{"blueberry", "apricot", "cherry"}, QStringList{"bean"}}) {
            auto* top = new QStandardItem(branch.front());
            for (const QString& text : branch.mid(1))
                top->appendRow(new QStandardItem(text));
            items.appendRow(top);
        }
        TTreeView view;
        view.setModel(&items);
        view.show();
        view.expand(items.index(0, 0));
        view.expand(items.index(1, 0));
        QCOMPARE(OutlineText(view), "1:apple 2:avocado 2:banana 2:basil 1:blueberry 2:apricot "
                                    "2:cherry 1:bean");
        if (from >= 0)
            view.setCurrentIndex(view.Rows().Index(from));
        QVERIFY(view.currentIndex().isValid() == (from >= 0));
        // Keys typed here follow each other well within the time, even on a busy machine.
        QApplication::setKeyboardInputInterval(1000);
        QList<int> reached;
        for (const QChar key : keys) {
            if (key == '|') {
                QTest::qWait(QApplication::keyboardInputInterval() + 100);
                continue;
            }
            QTest::keyClick(&view, key.toLatin1());
            reached << view.Rows().RowOf(view.currentIndex());
        }
        QCOMPARE(reached, rows);
    }

    // Another model's rows that come, go and move are shown once the view lays them out again,
    // collapsed; those that went are let go of at once.
    void follows_rows_inserted_and_removed_in_another_model() {
        QStandardItemModel items;
        items.appendRow(new QStandardItem("a"));
        TTreeView view;
        view.setModel(&items);
        view.show();
        QCOMPARE(view.Rows().Count(), 1);
        items.item(0)->appendRow(new QStandardItem("b"));
        items.appendRow(new QStandardItem("c"));
        QTRY_COMPARE(view.Rows().Count(), 2);
        view.expand(items.index(0, 0));
        QCOMPARE(OutlineText(view), "1:a 2:b 1:c");
        items.removeRow(0);
        QCOMPARE(view.Rows().Count(), 0);
        QTRY_COMPARE(OutlineText(view), "1:c");
        QVERIFY(ShowsItems(view));
        items.appendRow(new QStandardItem("d"));
        items.item(1)->appendRow(new QStandardItem("e"));
        QTRY_COMPARE(OutlineText(view), "1:c 1:d> 2:e");
        items.sort(0, Qt::DescendingOrder);
        QTRY_VERIFY(view.Rows().HasChildren(0));
        QCOMPARE(OutlineText(view), "1:d> 2:e 1:c");
    }

    void scrolls_to_items_deeper_than_the_view_is_wide() {
        TTree tree;
        tree.BuildFromPostfix(LeftDeep(40));
        TTreeView view;
        view.resize(352, 537);
        view.show();
        List(tree, view);
        QVERIFY(ShowsItems(view));
        QCoreApplication::processEvents();
        QCOMPARE_GT(view.ContentWidth(), 41 * view.indentation());
        QCOMPARE_GT(view.horizontalScrollBar()->maximum(), 0);
    }
};

VELMORA_QTEST_MAIN(TreeViewTest)
#include "tree_view_test.moc"

// The tree view: its full expansion, its width, and outlines a million levels deep.
#include "core/UTree.h"
#include "platform/TreeView.h"
#include "platform/UpdateBracket.h"
#include "tests/QtTestMain.h"
#include "tests/platform/OutlineText.h"

#include <QScrollBar>
#include <string>

namespace {

constexpr int Limit = TTreeView::FullExpandDepth;

// A chain of operators, each the left operand of the one above it, levels deep.
std::string LeftDeep(int levels) {
    std::string postfix = "a ";
    for (int i = 0; i < levels; ++i)
        postfix += "a - ";
    return postfix;
}

// A chain of operators, each the right operand of the one above it, levels deep.
std::string RightDeep(int levels) {
    std::string postfix;
    for (int i = 0; i <= levels; ++i)
        postfix += "a ";
    return postfix + std::string(std::size_t(levels), '-');
}

// Lists the tree as the window's commands do.
void List(const TTree& tree, TTreeView& view) {
    const TUpdateBracket bracket(view.Items());
    tree.Display(view.Items());
    view.FullExpand();
}

// Whether the view paints anything but its background, as it does once it shows an item.
bool ShowsItems(TTreeView& view) {
    const QImage painted = view.grab().toImage().copy(view.viewport()->geometry());
    const QRgb background = view.viewport()->palette().color(QPalette::Base).rgb();
    for (int y = 0; y < painted.height(); ++y)
        for (int x = 0; x < painted.width(); ++x)
            if (painted.pixel(x, y) != background)
                return true;
    return false;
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

    void expands_down_to_the_depth_limit_data() {
        QTest::addColumn<int>("levels");
        QTest::addColumn<bool>("rightDeep");
        QTest::addColumn<bool>("byKey");
        QTest::newRow("left-deep, as deep as the limit") << Limit << false << false;
        QTest::newRow("left-deep, one level deeper") << Limit + 1 << false << false;
        QTest::newRow("right-deep, much deeper") << Limit + 100 << true << false;
        QTest::newRow("asterisk key on the top item") << Limit + 1 << false << true;
    }

    // Walks down the chain of operators and finds every one down to the limit expanded and every
    // deeper one collapsed, whether the command or the asterisk key expanded them.
    void expands_down_to_the_depth_limit() {
        QFETCH(int, levels);
        QFETCH(bool, rightDeep);
        QFETCH(bool, byKey);
        TTree tree;
        tree.BuildFromPostfix(rightDeep ? RightDeep(levels) : LeftDeep(levels));
        TTreeView view;
        if (byKey) {
            tree.Display(view.Items());
            view.setCurrentIndex(view.model()->index(0, 0));
            QTest::keyClick(&view, Qt::Key_Asterisk);
        } else {
            List(tree, view);
        }
        QModelIndex item = view.model()->index(0, 0);
        for (int level = 1; level <= levels; ++level) {
            QCOMPARE(item.data().toString(), QString("-"));
            if (view.isExpanded(item) != (level <= Limit))
                QFAIL(qPrintable(QString("wrong state at level %1").arg(level)));
            item = view.model()->index(rightDeep ? 1 : 0, 0, item);
        }
        QCOMPARE(item.data().toString(), QString("a"));
        QVERIFY(ShowsItems(view));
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
        QCOMPARE_GT(view.columnWidth(0), 40 * view.indentation());
        QCOMPARE_GT(view.horizontalScrollBar()->maximum(), 0);
    }

    void clears_an_outline_a_million_levels_deep_data() {
        QTest::addColumn<bool>("rightDeep");
        QTest::newRow("left-deep") << false;
        QTest::newRow("right-deep") << true;
    }

    void clears_an_outline_a_million_levels_deep() {
        QFETCH(bool, rightDeep);
        constexpr int Levels = 1'000'000;
        TTree tree;
        tree.BuildFromPostfix(rightDeep ? RightDeep(Levels) : LeftDeep(Levels));
        TTreeView view;
        view.resize(352, 537);
        view.show();
        List(tree, view);
        QVERIFY(ShowsItems(view));
        view.setCurrentIndex(view.model()->index(0, 0));
        QTest::keyClick(&view, Qt::Key_Asterisk);
        QVERIFY(ShowsItems(view));
        view.Items().Clear();
        QCOMPARE(view.model()->rowCount(), 0);
        QVERIFY(!ShowsItems(view));
    }
};

VELMORA_QTEST_MAIN(TreeViewTest)
#include "tree_view_test.moc"

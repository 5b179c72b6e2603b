// Outlines a million levels deep in the outline view: listed, expanded whole, every row there,
// the deepest item scrolled to and painted, collapsed and expanded again, cleared.
#include "tests/QtTestMain.h"
#include "tests/platform/Outlines.h"

#include <QScrollBar>

class DeepOutlineTest final : public QObject {
    Q_OBJECT
private slots:
    void lists_and_clears_a_million_levels_data() {
        QTest::addColumn<bool>("rightDeep");
        QTest::newRow("left-deep") << false;
        QTest::newRow("right-deep") << true;
    }

    // The outline is listed and expanded whole with every row there, the deepest item is painted
    // once scrolled to sideways, and then the outline is cleared.
    void lists_and_clears_a_million_levels() {
        QFETCH(bool, rightDeep);
        constexpr int Levels = 1'000'000;
        TTree tree;
        tree.BuildFromPostfix(rightDeep ? RightDeep(Levels) : LeftDeep(Levels));
        TTreeView view;
        view.resize(352, 537);
        view.show();
        List(tree, view);
        const TOutlineRows& rows = view.Rows();
        QCOMPARE(rows.Count(), 2 * Levels + 1);
        const int deepest = rightDeep ? rows.Count() - 1 : Levels;
        QCOMPARE(rows.Level(deepest), Levels);
        QCOMPARE_GE(view.ContentWidth(), (Levels + 1) * view.indentation());
        view.setCurrentIndex(rows.Index(deepest));
        QCOMPARE(view.verticalScrollBar()->value() + view.viewport()->height() / 2 > deepest, true);
        QVERIFY(view.visualRect(rows.Index(deepest)).intersects(view.viewport()->rect()));
        QVERIFY(ShowsItems(view));
        view.setCurrentIndex(rows.Index(0));
        QTest::keyClick(&view, Qt::Key_Left);
        QCOMPARE(rows.Count(), 1);
        QTest::keyClick(&view, Qt::Key_Asterisk);
        QCOMPARE(rows.Count(), 2 * Levels + 1);
        QVERIFY(ShowsItems(view));
        view.Items().Clear();
        QCOMPARE(view.model()->rowCount(), 0);
        QCOMPARE(rows.Count(), 0);
        QVERIFY(!ShowsItems(view));
    }
};

VELMORA_QTEST_MAIN(DeepOutlineTest)
#include "deep_outline_test.moc"

/*
 * Drives the simplification tab with a real model and checks the two trees it draws, before and
 * after the selected rewrite. Each test converts a text, hands the converted tree to the pane and
 * then the simplification work to the model, selects a table row and reads back both pictures,
 * their captions and the highlighted node. Trees are compared as preorder text followed by the
 * highlighted index, where -1 means no highlight. Zoom, scrolling, clearing of the highlight and
 * the wording of the place column are checked on the same fixture.
 */
#include "stepswindow/ConversionWork.h"
#include "stepswindow/SimplificationModel.h"
#include "stepswindow/SimplificationPane.h"
#include "stepswindow/SimplificationWork.h"
#include "stepswindow/StepsTable.h"
#include "widgets/TreePicture.h"
#include "tests/QtTestMain.h"

#include <QLabel>
#include <memory>

namespace {

// The tree drawn, as prefix text: every node's character in preorder.
QString Prefix(const TTreePicture& picture) {
    QString text;
    for (std::size_t node = 0; node < picture.Tree().Count(); ++node)
        text += QChar::fromLatin1(picture.Tree()[node].Value);
    return text;
}

// The tree drawn and its highlighted node, "prefix@node".
QString Shown(const TTreePicture& picture) {
    return Prefix(picture) + '@' + QString::number(picture.Highlight());
}

// Takes the first label found under the picture's parent, so each picture needs a parent of its
// own that holds its caption; another label placed ahead of it there would be read instead.
QString Caption(const TTreePicture& picture) {
    return picture.parentWidget()->findChild<QLabel*>()->text();
}

} // namespace

// The simplification tab on the work of a text converted and simplified once, as the steps
// window shows it.
class SimplificationPaneTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TSimplificationModel> FModel;
    // Built on a reference to the model, so it must go first: cleanup resets it before FModel, and
    // the declaration order gives the same order on destruction.
    std::unique_ptr<TSimplificationPane> FPane;

    void Show(const QByteArray& text) {
        const auto conversion =
            std::make_shared<const TConversionWork>(text.toStdString(), nullptr);
        FPane->SetConvertedTree(conversion->Tree);
        FModel->SetWork(TSimplificationWork::Of(*conversion, 1));
    }

private slots:
    void init() {
        FModel = std::make_unique<TSimplificationModel>();
        FPane = std::make_unique<TSimplificationPane>(*FModel);
        FPane->resize(800, 600);
        FPane->show();
    }

    void cleanup() {
        FPane.reset();
        FModel.reset();
    }

    void shows_the_tree_just_before_and_just_after_the_selected_rewrite_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::newRow("none selected") << QByteArray("(a*1)-(a+0)") << -1 << "-*a1+a0@-1"
                                       << "0@-1";
        // The converted tree is -*a1+a0 in preorder, so a*1 sits at node 1. Its rewrite leaves a
        // in the same place, which is why both pictures highlight node 1.
        QTest::newRow("first") << QByteArray("(a*1)-(a+0)") << 0 << "-*a1+a0@1"
                               << "-a+a0@1";
        // The tree as the first rewrite left it, its nodes numbered anew.
        QTest::newRow("second") << QByteArray("(a*1)-(a+0)") << 1 << "-a+a0@2"
                                << "-aa@2";
        QTest::newRow("last") << QByteArray("(a*1)-(a+0)") << 2 << "-aa@0"
                              << "0@0";
        // In the converted tree -c*+b0*1a the node of 1*a has index 6. The first rewrite turns b+0
        // into b and removes two nodes before it, so here it is node 4.
        QTest::newRow("inner, after another") << QByteArray("c-(b+0)*(1*a)") << 1 << "-c*b*1a@4"
                                              << "-c*ba@4";
    }

    void shows_the_tree_just_before_and_just_after_the_selected_rewrite() {
        QFETCH(QByteArray, text);
        QFETCH(int, row);
        QFETCH(QString, before);
        QFETCH(QString, after);
        Show(text);
        if (row >= 0)
            FPane->Table().selectRow(row);
        QCOMPARE(Shown(FPane->Picture()), before);
        QCOMPARE(Shown(FPane->After()), after);
        QCOMPARE(Caption(FPane->Picture()),
                 row < 0 ? "Как преобразовано" : QString("До перезаписи %1").arg(row + 1));
        QCOMPARE(Caption(FPane->After()),
                 row < 0 ? "После упрощения" : QString("После перезаписи %1").arg(row + 1));
    }

    // Stepping through the rewrites of a tree too big for the view keeps the zoom, and each
    // rewritten node is brought into view.
    void stepping_through_the_rewrites_keeps_the_zoom() {
        // Each round adds three rewrites: b-b to 0, x*1 to x and x+0 to x. Forty rounds give 120
        // rows and a tree some 80 levels deep.
        QByteArray text = "a";
        for (int i = 0; i < 40; ++i)
            text = "(" + text + ")*1+(b-b)";
        Show(text);
        TTreePicture& before = FPane->Picture();
        before.SetZoom(1.5);
        // A step of 7 is not a multiple of 3, so the picked rows pass through the three kinds of
        // rewrite in turn while the whole depth is covered.
        for (int row = 0; row < FModel->rowCount(); row += 7) {
            FPane->Table().selectRow(row);
            QCOMPARE(before.Zoom(), 1.5);
            const QPointF node = before.ToViewport(
                TTreePicture::Centre(before.Tree()[std::size_t(before.Highlight())]));
            QVERIFY2(QRectF(before.viewport()->rect()).contains(node),
                     qPrintable(QString::number(row)));
        }
    }

    void a_new_conversion_or_simplification_clears_the_highlight_data() {
        QTest::addColumn<bool>("conversion");
        QTest::newRow("conversion") << true;
        QTest::newRow("simplification") << false;
    }

    void a_new_conversion_or_simplification_clears_the_highlight() {
        QFETCH(bool, conversion);
        Show("(a*1)-(a+0)");
        FPane->Table().selectRow(1);
        // Proves that there was a highlight to clear; without it the checks for -1 below could
        // pass on a selection that never took effect.
        QCOMPARE(FPane->Picture().Highlight(), 2);
        const auto next = std::make_shared<const TConversionWork>("a*1+b", nullptr);
        if (conversion)
            FPane->SetConvertedTree(next->Tree);
        else
            FModel->SetWork(TSimplificationWork::Of(*next, 1));
        QCOMPARE(FPane->Picture().Highlight(), -1);
        QCOMPARE(FPane->After().Highlight(), -1);
    }

    // In the table: the item of the outline as converted, and the way from the root, long ways
    // cut short in the middle.
    void where_names_the_node_by_its_way_and_item_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("where");
        QTest::newRow("the root") << QByteArray("a+0") << "корень, пункт 1";
        QTest::newRow("inside") << QByteArray("c-(b+0)*d") << "корень → правый → левый, пункт 4";
        // Twenty subtractions nest to the left, so a*1 lies under 20 left turns: level 21, and
        // item 21 in preorder. The way keeps the root and three turns at the start and three at
        // the end.
        QTest::newRow("deep") << "a*1" + QByteArray("-b").repeated(20)
                              << "корень → левый → левый → левый → … → левый → левый → левый "
                                 "(уровень 21), пункт 21";
    }

    void where_names_the_node_by_its_way_and_item() {
        QFETCH(QByteArray, text);
        QFETCH(QString, where);
        Show(text);
        QCOMPARE(FModel->index(0, TSimplificationModel::WhereColumn).data().toString(), where);
    }
};

VELMORA_QTEST_MAIN(SimplificationPaneTest)
#include "simplification_pane_test.moc"

/*
 * Checks how expression trees are placed for drawing and how a drawing is searched by level. Most
 * cases turn a text into postfix form, build a tree from it and read the resulting TTreeDrawing,
 * whose nodes stand in preorder with the root at index 0 and hold a value, a place and the index
 * of their parent. The layout is checked by rules for the places and the range searches against a
 * plain scan of the nodes, so neither needs stored coordinates. The remaining cases cover paths,
 * outlines, the size limit and texts that give no tree.
 */
#include "core/Outline.h"
#include "core/UTree.h"
#include "input/InfixToPostfix.h"
#include "widgets/TreeDrawing.h"
#include "widgets/TreePicture.h"
#include "tests/QtTestMain.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <vector>

namespace {

// The tree is local and gone on return; the cases read only the drawing, which the shared pointer
// keeps.
std::shared_ptr<const TTreeDrawing> Drawn(const QByteArray& text) {
    TTree tree;
    tree.BuildFromPostfix(InfixToPostfix(text.toStdString()));
    return TTreeDrawing::Of(tree);
}

// Repeated("a", "-b", 3) gives a-b-b-b: the count is of repeats, so such a text has one operand
// more than that.
QByteArray Repeated(const QByteArray& head, const QByteArray& part, int times,
                    const QByteArray& tail = {}) {
    return head + part.repeated(times) + tail;
}

// A balanced product of 2^levels operands.
QByteArray Balanced(int levels) {
    QByteArray text = "a";
    // Each pass doubles the operands: a, then (a)*(a), then ((a)*(a))*((a)*(a)). Balanced(8) has
    // 256 operands and so 511 nodes.
    for (int level = 0; level < levels; ++level)
        text = "(" + text + ")*(" + text + ")";
    return text;
}

// Each node's children, in order.
std::vector<std::vector<std::size_t>> Children(const TTreeDrawing& tree) {
    std::vector<std::vector<std::size_t>> children(tree.Count());
    // Rising indexes are preorder, so a left operand is added before its right one. The root's
    // negative Parent must be skipped before the cast, which would turn it into a huge index.
    for (std::size_t node = 0; node < tree.Count(); ++node)
        if (tree[node].Parent >= 0)
            children[std::size_t(tree[node].Parent)].push_back(node);
    return children;
}

} // namespace

// The tree as the picture lays it out, on trees of every kind that a text gives.
class TreeDrawingTest : public QObject {
    Q_OBJECT

private slots:
    void layout_is_tidy_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("preorder");
        QTest::newRow("leaf") << QByteArray("a") << QByteArray("a");
        QTest::newRow("precedence") << QByteArray("a+b*c") << QByteArray("+a*bc");
        // An empty preorder leaves the order of the values unchecked; the rules for the places
        // still apply.
        QTest::newRow("left-deep") << Repeated("a", "-b", 300) << QByteArray();
        QTest::newRow("right-deep")
            << Repeated(QByteArray("a-(").repeated(300), "b", 1, QByteArray(")").repeated(300))
            << QByteArray();
        QTest::newRow("zigzag") << QByteArray("a-(b*((c-(d*e))+f))") << QByteArray("-a*b+-c*def");
        QTest::newRow("balanced") << Balanced(8) << QByteArray();
        QTest::newRow("comb of pairs") << Repeated("(a+b)", "*(c-d)", 100) << QByteArray();
        // Limit / 2 - 1 repeats give Limit / 2 operands, so with an even Limit the tree has Limit
        // - 1 nodes, the most that fit, as these node counts are odd.
        QTest::newRow("deep at the limit")
            << Repeated("a", "/b", int(TTreeDrawing::Limit / 2) - 1) << QByteArray();
    }

    void layout_is_tidy() {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, preorder);
        const std::shared_ptr<const TTreeDrawing> drawn = Drawn(text);
        const TTreeDrawing& tree = *drawn;
        QVERIFY(!tree.TooBigToDraw());
        // Each letter or digit is an operand, and n operands need n - 1 binary operators: a+b*c
        // has 3 operands and 5 nodes.
        const auto operands =
            std::count_if(text.begin(), text.end(), [](char c) { return std::isalnum(c) != 0; });
        QCOMPARE(tree.Count(), std::size_t(2 * operands - 1));
        if (!preorder.isEmpty()) {
            QByteArray values;
            for (std::size_t node = 0; node < tree.Count(); ++node)
                values += tree[node].Value;
            QCOMPARE(values, preorder);
        }
        const auto children = Children(tree);
        std::map<int, std::vector<double>> levels;
        for (std::size_t node = 0; node < tree.Count(); ++node) {
            const QPointF place = tree[node].Place;
            QVERIFY(place.x() >= 0 && place.x() <= tree.Width());
            // Width is the span of the places, so x may reach it, while Height counts levels, so y
            // stays below it.
            QVERIFY(place.y() >= 0 && place.y() < tree.Height());
            levels[int(place.y())].push_back(TTreePicture::Centre(tree[node]).x());
            if (tree[node].Parent < 0) {
                // Only the root may lack a parent, and it comes first.
                QCOMPARE(node, std::size_t(0));
                continue;
            }
            // One level below the parent.
            QCOMPARE(place.y(), tree[std::size_t(tree[node].Parent)].Place.y() + 1);
            if (children[node].empty())
                continue;
            // An operator stands centred over its two operands, left one to the left.
            QCOMPARE(children[node].size(), std::size_t(2));
            const QPointF left = TTreePicture::Centre(tree[children[node][0]]);
            const QPointF right = TTreePicture::Centre(tree[children[node][1]]);
            QVERIFY(left.x() < right.x());
            QCOMPARE(TTreePicture::Centre(tree[node]).x(), (left.x() + right.x()) / 2);
        }
        // No two circles of a level meet, and the picture holds them all.
        const double width = 2 * (TTreePicture::Margin + TTreePicture::Radius) +
                             tree.Width() * TTreePicture::NodeSpacing;
        for (auto& [level, xs] : levels) {
            // Once sorted, only neighbours need comparing: if those are far enough apart, so are
            // the other pairs.
            std::sort(xs.begin(), xs.end());
            QVERIFY(xs.front() >= TTreePicture::Radius &&
                    xs.back() + TTreePicture::Radius <= width);
            for (std::size_t i = 1; i < xs.size(); ++i)
                QVERIFY2(xs[i] - xs[i - 1] >= 2 * TTreePicture::Radius + 4,
                         qPrintable(QString("level %1").arg(level)));
        }
    }

    // The trees are smaller than for the layout, as each level is tried with 35 ranges and each
    // range scans the nodes: the left-deep tree has 81 nodes on 41 levels, which makes over
    // 100,000 visits to a node.
    void finds_the_nodes_and_lines_across_a_range_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("balanced") << Balanced(6);
        QTest::newRow("left-deep") << Repeated("a", "-b", 40);
        QTest::newRow("right-deep")
            << Repeated(QByteArray("a-(").repeated(40), "b", 1, QByteArray(")").repeated(40));
        QTest::newRow("comb of pairs") << Repeated("(a+b)", "*(c-d)", 20);
    }

    // Against every node of the level, for ranges at and between the nodes' places.
    void finds_the_nodes_and_lines_across_a_range() {
        QFETCH(QByteArray, text);
        const std::shared_ptr<const TTreeDrawing> drawn = Drawn(text);
        const TTreeDrawing& tree = *drawn;
        const double width = tree.Width();
        for (int level = 0; level < tree.Height(); ++level)
            for (const double from : {-1.0, 0.0, 0.5, width / 3, width / 2, width - 1, width})
                for (const double span : {0.0, 0.5, 1.0, 3.0, width}) {
                    // A start of -1 with a span of 0 or 0.5 lies wholly left of the tree, where
                    // nothing may be found; a span of 0 asks about a single place.
                    const double to = from + span;
                    std::vector<std::size_t> nodes;
                    std::vector<std::size_t> lines;
                    for (std::size_t node = 0; node < tree.Count(); ++node) {
                        if (tree[node].Place.y() != level)
                            continue;
                        const double x = tree[node].Place.x();
                        if (x >= from && x <= to)
                            nodes.push_back(node);
                        if (tree[node].Parent < 0)
                            continue;
                        const double parent = tree[std::size_t(tree[node].Parent)].Place.x();
                        // A line belongs to the level of its lower end and counts when its extent
                        // overlaps the range, ends included. From a parent at 2 to a child at 4 it
                        // crosses the range 2.5 to 3, though neither node lies in it.
                        if (std::max(x, parent) >= from && std::min(x, parent) <= to)
                            lines.push_back(node);
                    }
                    const auto across = tree.NodesAcross(level, from, to);
                    const auto linesAcross = tree.LinesAcross(level, from, to);
                    // Comparing whole vectors checks the order too: both searches must give rising
                    // indexes without repeats.
                    QCOMPARE(std::vector(across.begin(), across.end()), nodes);
                    QCOMPARE(std::vector(linesAcross.begin(), linesAcross.end()), lines);
                }
    }

    void path_to_a_node_steps_down_from_the_root() {
        // - over a and *, * over + and c, + over b and 0.
        const std::shared_ptr<const TTreeDrawing> drawn = Drawn("a-(b+0)*c");
        QCOMPARE(drawn->PathTo(0), TNodePath());
        using TStep = TNodePath::TStep;
        const std::vector<TStep> steps{TStep::Second, TStep::First, TStep::Second};
        // Node 5 is the 0: the second operand of -, then the first of *, then the second of +.
        // Node 3, the +, lies on the same way, so its path is the first two steps.
        QCOMPARE(drawn->PathTo(5), TNodePath(steps));
        QCOMPARE(drawn->PathTo(3), TNodePath(std::span(steps).first(2)));
    }

    void an_outline_is_drawn_as_its_tree() {
        const QByteArray text = "a-(b+0)*c/d";
        TTree tree;
        tree.BuildFromPostfix(InfixToPostfix(text.toStdString()));
        TOutline outline;
        tree.Display(outline);
        const std::shared_ptr<const TTreeDrawing> fromOutline = TTreeDrawing::Of(outline);
        const std::shared_ptr<const TTreeDrawing> fromTree = TTreeDrawing::Of(tree);
        QCOMPARE(fromOutline->Count(), fromTree->Count());
        for (std::size_t node = 0; node < fromTree->Count(); ++node) {
            QCOMPARE((*fromOutline)[node].Value, (*fromTree)[node].Value);
            QCOMPARE((*fromOutline)[node].Place, (*fromTree)[node].Place);
            QCOMPARE((*fromOutline)[node].Parent, (*fromTree)[node].Parent);
        }
        // The second argument is a limit for this call: one less than the outline's count already
        // makes the tree too big.
        QVERIFY(TTreeDrawing::Of(outline, outline.Count() - 1)->TooBigToDraw());
    }

    void a_tree_over_the_limit_is_not_laid_out() {
        // With an even Limit these repeats give Limit / 2 + 1 operands and so Limit + 1 nodes, the
        // smallest tree over the limit.
        const QByteArray text = Repeated("a", "+b", int(TTreeDrawing::Limit / 2));
        const std::shared_ptr<const TTreeDrawing> drawn = Drawn(text);
        QVERIFY(drawn->TooBigToDraw());
        QCOMPARE(drawn->Exceeded(), TTreeDrawing::Limit);
        // No nodes are kept, yet TreeNodes still tells the real size of the tree.
        QCOMPARE(drawn->Count(), std::size_t(0));
        QCOMPARE(drawn->TreeNodes(), TTreeDrawing::Limit + 1);
        // Cutting the last two characters, +b, takes away one operand and one operator, and the
        // tree fits again.
        QVERIFY(!Drawn(text.left(text.size() - 2))->TooBigToDraw());
    }

    void no_tree_gives_an_empty_drawing() {
        for (const QByteArray text : {"", "()", "(a+)"}) {
            // A text without a tree must still give a drawing that can be read, not a null
            // pointer: the result is dereferenced at once.
            const std::shared_ptr<const TTreeDrawing> drawn = Drawn(text);
            QVERIFY(!drawn->TooBigToDraw());
            QCOMPARE(drawn->Count(), std::size_t(0));
        }
    }
};

// Q_OBJECT is used in a .cpp file here, so the output of moc is included at the end, after the
// class that it describes.
VELMORA_QTEST_MAIN(TreeDrawingTest)
#include "tree_drawing_test.moc"

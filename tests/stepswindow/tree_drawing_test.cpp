/*
 * Checks the layout of expression trees by building real trees from infix text and measuring where
 * their nodes land. The text goes through InfixToPostfix and TTree into TTreeDrawing::Of, and the
 * tests read the resulting flat node list, in which a node names its parent by index. Children
 * turns those parent links round, and Shape uses the result to compare subtrees regardless of
 * where they stand. Qt Test runs a slot ending in _data first, then calls the slot of the same
 * name once per row.
 */
#include "core/UTree.h"
#include "input/InfixToPostfix.h"
#include "stepswindow/TreeDrawing.h"
#include "stepswindow/TreePicture.h"
#include "tests/QtTestMain.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <vector>

namespace {

// The tree is a local that is gone on return, so the drawing must stay readable without it. A text
// that yields no tree still has to give a drawing, an empty one, because the tests dereference the
// result unchecked.
std::shared_ptr<const TTreeDrawing> Drawn(const QByteArray& text) {
    TTree tree;
    tree.BuildFromPostfix(InfixToPostfix(text.toStdString()));
    return TTreeDrawing::Of(tree);
}

// Puts part the given number of times between head and tail: "a", "-b" and 3 give a-b-b-b, one
// operand more than times.
QByteArray Repeated(const QByteArray& head, const QByteArray& part, int times,
                    const QByteArray& tail = {}) {
    return head + part.repeated(times) + tail;
}

// A balanced product of 2^levels operands.
QByteArray Balanced(int levels) {
    // Each pass sets two copies of the text so far under a new product, so the operands double: 2
    // levels give ((a)*(a))*((a)*(a)), and 8 give 256 operands in 511 nodes.
    QByteArray text = "a";
    for (int level = 0; level < levels; ++level)
        text = "(" + text + ")*(" + text + ")";
    return text;
}

// Each node's children, in order.
std::vector<std::vector<std::size_t>> Children(const TTreeDrawing& tree) {
    // Nodes are visited by rising index and stored in preorder, so the left operand is pushed
    // first and becomes entry 0. The root has a negative parent and goes into no list.
    std::vector<std::vector<std::size_t>> children(tree.Count());
    for (std::size_t node = 0; node < tree.Count(); ++node)
        if (tree[node].Parent >= 0)
            children[std::size_t(tree[node].Parent)].push_back(node);
    return children;
}

// The places of a subtree's nodes relative to its root, in preorder: equal for subtrees drawn the
// same.
std::vector<QPointF> Shape(const TTreeDrawing& tree,
                           const std::vector<std::vector<std::size_t>>& children,
                           std::size_t root) {
    std::vector<QPointF> shape;
    std::vector<std::size_t> pending{root};
    while (!pending.empty()) {
        const std::size_t node = pending.back();
        pending.pop_back();
        shape.push_back(tree[node].Place - tree[root].Place);
        // Pushed in reverse because the stack gives back the last one first: the left child's
        // whole subtree is then done before the right one, and two subtrees list matching nodes at
        // matching positions.
        pending.insert(pending.end(), children[node].rbegin(), children[node].rend());
    }
    return shape;
}

} // namespace

// The tree as the picture lays it out, on trees of every kind that a text gives.
class TreeDrawingTest : public QObject {
    Q_OBJECT

private slots:
    // Rows with an empty preorder skip the comparison of values but still go through the count and
    // geometry checks.
    void layout_is_tidy_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("preorder");
        QTest::newRow("leaf") << QByteArray("a") << QByteArray("a");
        QTest::newRow("precedence") << QByteArray("a+b*c") << QByteArray("+a*bc");
        // 300 subtractions over 301 operands make a chain of 601 nodes leaning left; the next row
        // nests brackets to lean a chain of the same length right.
        QTest::newRow("left-deep") << Repeated("a", "-b", 300) << QByteArray();
        QTest::newRow("right-deep")
            << Repeated(QByteArray("a-(").repeated(300), "b", 1, QByteArray(")").repeated(300))
            << QByteArray();
        QTest::newRow("zigzag") << QByteArray("a-(b*((c-(d*e))+f))") << QByteArray("-a*b+-c*def");
        QTest::newRow("balanced") << Balanced(8) << QByteArray();
        QTest::newRow("comb of pairs") << Repeated("(a+b)", "*(c-d)", 100) << QByteArray();
        // With a Limit of 2000 this would be 999 repeats, so 1000 operands and 1999 nodes: one
        // below the limit, and the count is odd for any such tree.
        QTest::newRow("deep at the limit")
            << Repeated("a", "/b", int(TTreeDrawing::Limit / 2) - 1) << QByteArray();
    }

    void layout_is_tidy() {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, preorder);
        const std::shared_ptr<const TTreeDrawing> drawn = Drawn(text);
        const TTreeDrawing& tree = *drawn;
        QVERIFY(!tree.TooBigToDraw());
        const auto operands =
            std::count_if(text.begin(), text.end(), [](char c) { return std::isalnum(c) != 0; });
        // Operands are single characters and operators take two of them, so n operands need n-1
        // operators: a+b*c has 3 operands and 5 nodes. Brackets add none.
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
            // x may equal Width, which serves below as the span between the outermost centres,
            // whereas y has to stay under Height.
            QVERIFY(place.x() >= 0 && place.x() <= tree.Width());
            QVERIFY(place.y() >= 0 && place.y() < tree.Height());
            levels[int(place.y())].push_back(TTreePicture::Centre(tree[node]).x());
            // A node without a parent must be the root at index 0. It leaves the loop here because
            // the next check uses the parent as an index.
            if (tree[node].Parent < 0) {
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
        // Once a level is sorted, its first and last centres are the extremes, and checking
        // adjacent pairs is enough to cover all pairs.
        for (auto& [level, xs] : levels) {
            std::sort(xs.begin(), xs.end());
            QVERIFY(xs.front() >= TTreePicture::Radius &&
                    xs.back() + TTreePicture::Radius <= width);
            // Starts at 1 to look back at the left neighbour, so a level with a single node has
            // only its edges checked. Centres must be a diameter plus 4 apart.
            for (std::size_t i = 1; i < xs.size(); ++i)
                QVERIFY2(xs[i] - xs[i - 1] >= 2 * TTreePicture::Radius + 4,
                         qPrintable(QString("level %1").arg(level)));
        }
    }

    // In each row the root's two operands have the same shape, and only the shape counts: the
    // letters may differ.
    void subtrees_of_the_same_shape_are_drawn_the_same_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("two sums") << QByteArray("(a+b*c)/(d+e*f)");
        QTest::newRow("unlike neighbours") << QByteArray("((a-b)-c-d)*((e-f)-g-h)");
        QTest::newRow("balanced") << Balanced(5);
    }

    void subtrees_of_the_same_shape_are_drawn_the_same() {
        QFETCH(QByteArray, text);
        const std::shared_ptr<const TTreeDrawing> drawn = Drawn(text);
        const auto children = Children(*drawn);
        // Makes sure that both operands exist before the next line indexes them.
        QCOMPARE(children[0].size(), std::size_t(2));
        QCOMPARE(Shape(*drawn, children, children[0][0]), Shape(*drawn, children, children[0][1]));
    }

    void a_tree_over_the_limit_is_not_laid_out() {
        // With a Limit of 2000 this would be 1000 repeats, so 1001 operands and 2001 nodes, just
        // over it.
        const QByteArray text = Repeated("a", "+b", int(TTreeDrawing::Limit / 2));
        const std::shared_ptr<const TTreeDrawing> drawn = Drawn(text);
        QVERIFY(drawn->TooBigToDraw());
        QCOMPARE(drawn->Exceeded(), TTreeDrawing::Limit);
        QCOMPARE(drawn->Count(), std::size_t(0));
        // Cutting the last two characters removes one "+b", and with it two nodes, which brings
        // the tree back within the limit.
        QVERIFY(!Drawn(text.left(text.size() - 2))->TooBigToDraw());
    }

    void no_tree_gives_an_empty_drawing() {
        // Nothing at all, empty brackets and an operator short of an operand must each end as a
        // drawing with no nodes, and not be mistaken for one that is too big.
        for (const QByteArray text : {"", "()", "(a+)"}) {
            const std::shared_ptr<const TTreeDrawing> drawn = Drawn(text);
            QVERIFY(!drawn->TooBigToDraw());
            QCOMPARE(drawn->Count(), std::size_t(0));
        }
    }
};

VELMORA_QTEST_MAIN(TreeDrawingTest)
#include "tree_drawing_test.moc"

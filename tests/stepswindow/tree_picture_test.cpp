/*
 * Checks the widget that paints a tree drawing and the export of its picture, mostly by looking at
 * pixels. A hand-made five-node tree goes into the widget through SetTree, the test zooms, fits or
 * highlights, and grab renders the result to an image without a window being shown. Export is
 * checked by reading the saved SVG and PNG back and comparing them with the picture's own size and
 * colours, which must not depend on the widget's size or zoom.
 */
#include "stepswindow/PictureExport.h"
#include "stepswindow/TreePicture.h"
#include "tests/QtTestMain.h"

#include <QImage>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <memory>

// Lets a test table carry the shared pointer as a column. The macro has to stand outside any
// namespace and before the first addColumn or QFETCH of the type.
Q_DECLARE_METATYPE(std::shared_ptr<const TTreeDrawing>)

namespace {

// + over a and *, and * over b and c: (a)+((b)*(c)), laid out by hand.
std::shared_ptr<const TTreeDrawing> SmallTree() {
    // A node is given as value, place and parent index, with the root's parent as -1. Operators
    // stand midway over their operands: * at 2 is between 1.5 and 2.5, and + at 1 is between 0 and
    // 2. Index 4 is c, which the highlighting test relies on.
    return std::make_shared<TTreeDrawing>(std::vector<TTreeDrawing::Node>{{'+', {1, 0}, -1},
                                                                          {'a', {0, 1}, 0},
                                                                          {'*', {2, 1}, 0},
                                                                          {'b', {1.5, 2}, 2},
                                                                          {'c', {2.5, 2}, 2}});
}

// A point inside the node's circle, clear of its character.
QPoint InsideCircle(const TTreeDrawing::Node& node) {
    // The offset is in unscaled picture units, so the point fits an image exported at full size,
    // not a zoomed widget.
    return (TTreePicture::Centre(node) + QPointF(0, 9)).toPoint();
}

} // namespace

class TreePictureTest : public QObject {
    Q_OBJECT

private slots:
    // Three different states without a picture: no drawing at all, a drawing with no nodes, and
    // one that only records the limit it went over. That limit, 2000 here, must appear in the
    // message.
    void shows_a_message_instead_of_a_missing_or_too_big_tree_data() {
        QTest::addColumn<std::shared_ptr<const TTreeDrawing>>("tree");
        QTest::addColumn<QString>("message");
        QTest::newRow("none") << std::shared_ptr<const TTreeDrawing>()
                              << "Дерева нет: преобразуйте выражение в главном окне.";
        QTest::newRow("converted to none")
            << std::make_shared<const TTreeDrawing>() << "Преобразование не дало дерева.";
        QTest::newRow("too big") << std::make_shared<const TTreeDrawing>(TTreeDrawing::TooBig(2000))
                                 << "В дереве больше 2000 узлов";
    }

    void shows_a_message_instead_of_a_missing_or_too_big_tree() {
        QFETCH(std::shared_ptr<const TTreeDrawing>, tree);
        QFETCH(QString, message);
        TTreePicture picture;
        picture.SetTree(tree);
        // Only the beginning is compared, so the message may go on after it. The second argument
        // prints the actual text on failure.
        QVERIFY2(picture.Message().startsWith(message), qPrintable(picture.Message()));
        QCOMPARE(picture.accessibleDescription(), picture.Message());
        QTemporaryDir dir;
        // With no tree to paint, both savers have to report failure, and the PNG one must leave no
        // file behind.
        QVERIFY(!PictureExport::SaveSvg(picture, dir.filePath("tree.svg")));
        QVERIFY(!PictureExport::SavePng(picture, dir.filePath("tree.png")));
        QVERIFY(!QFile::exists(dir.filePath("tree.png")));
    }

    void fitting_puts_the_whole_tree_inside_the_widget_data() {
        QTest::addColumn<QSize>("size");
        QTest::newRow("wide") << QSize(600, 200);
        QTest::newRow("tall") << QSize(150, 500);
        QTest::newRow("tiny") << QSize(120, 120);
    }

    void fitting_puts_the_whole_tree_inside_the_widget() {
        QFETCH(QSize, size);
        TTreePicture picture;
        picture.resize(size);
        picture.SetTree(SmallTree());
        // Zooming first gives Fit something to undo; a Fit that kept the current zoom would
        // otherwise go unnoticed.
        picture.ZoomBy(3);
        picture.Fit();
        const QImage shot = picture.grab().toImage();
        // Every node's circle is painted inside, and the picture is centred.
        QRectF painted;
        // Grows a rectangle around the pixels that are not white, which gives the bounds of what
        // was painted. This depends on the widget's background being white.
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                if (shot.pixelColor(x, y) != Qt::white)
                    painted |= QRectF(x, y, 1, 1);
        QVERIFY(!painted.isEmpty());
        QVERIFY(QRectF(picture.rect()).contains(painted));
        // PictureSize is unscaled, so it is multiplied by the zoom to get the size on the widget.
        // Half a pixel is allowed for rounding.
        const QSizeF whole = picture.PictureSize() * picture.Zoom();
        QVERIFY(whole.width() <= size.width() + 0.5 && whole.height() <= size.height() + 0.5);
        QVERIFY(qAbs(painted.center().x() - size.width() / 2.0) < 3);
    }

    void zooming_keeps_the_point_under_the_cursor() {
        TTreePicture picture;
        picture.resize(400, 300);
        picture.SetTree(SmallTree());
        const QImage before = picture.grab().toImage();
        const QPoint about(200, 150);
        // 1.25 times 0.8 is 1, so the second step must bring back both the scale and the offset. A
        // drift at either step would shift the picture, and the two images are compared pixel for
        // pixel.
        picture.ZoomBy(1.25, about);
        picture.ZoomBy(0.8, about);
        QCOMPARE(picture.grab().toImage(), before);
    }

    void highlighting_a_node_out_of_view_brings_it_into_view() {
        TTreePicture picture;
        picture.resize(200, 200);
        picture.SetTree(SmallTree());
        // Enlarging about the top left corner pushes c, the lowest and rightmost node, out of the
        // 200 by 200 widget.
        picture.ZoomBy(4, {0, 0});
        picture.SetHighlight(4);
        QCOMPARE(picture.Highlight(), 4);
        const QImage shot = picture.grab().toImage();
        // The marked node's fill is painted near the middle of the widget.
        bool marked = false;
        for (int y = 80; y < 120 && !marked; ++y)
            for (int x = 80; x < 120 && !marked; ++x)
                marked = shot.pixelColor(x, y) == QColor(0xFF, 0xC8, 0x3C);
        QVERIFY(marked);
        // The tree has indices 0 to 4, so 5 names no node and must clear the mark instead of
        // keeping the old one.
        picture.SetHighlight(5);
        QCOMPARE(picture.Highlight(), -1);
    }

    void exports_the_whole_picture_as_svg_and_png() {
        TTreePicture picture;
        picture.resize(100, 100);
        picture.SetTree(SmallTree());
        // The widget is small and zoomed in, so an export that took its size or scale from the
        // widget would fail the size checks below.
        picture.ZoomBy(3);
        QTemporaryDir dir;
        QVERIFY(PictureExport::SaveSvg(picture, dir.filePath("tree.svg")));
        QSvgRenderer svg(dir.filePath("tree.svg"));
        QVERIFY(svg.isValid());
        QCOMPARE(svg.viewBoxF().size(), picture.PictureSize());
        QVERIFY(PictureExport::SavePng(picture, dir.filePath("tree.png")));
        const QImage png(dir.filePath("tree.png"));
        QCOMPARE(png.size(), picture.PictureSize().toSize());
        // Each node is drawn at its place, whatever the widget's zoom.
        for (std::size_t node = 0; node < picture.Tree().Count(); ++node)
            QCOMPARE(png.pixelColor(InsideCircle(picture.Tree()[node])), QColor(0xF4, 0xF7, 0xFF));
        // The savers do not create the missing folder; they have to return false.
        QVERIFY(!PictureExport::SaveSvg(picture, dir.filePath("missing/tree.svg")));
        QVERIFY(!PictureExport::SavePng(picture, dir.filePath("missing/tree.png")));
    }
};

VELMORA_QTEST_MAIN(TreePictureTest)
#include "tree_picture_test.moc"

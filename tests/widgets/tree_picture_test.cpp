/*
 * Drives the tree picture as a user would and judges it largely by its pixels. A case usually gets
 * a TTreePicture from Showing or sets one up itself, then zooms, highlights, clicks or sends keys,
 * and compares a grab of the viewport with the places that ToViewport gives. Zoom, scroll position
 * and highlight are state that these calls share, so places are read again after each change.
 * Further cases check the messages shown without a tree, the words for screen readers, the
 * colours, and the PNG and SVG exports, which hold the whole picture whatever the view shows.
 */
#include "core/UTree.h"
#include "input/InfixToPostfix.h"
#include "platform/Contrast.h"
#include "tests/QtTestMain.h"
#include "widgets/PictureExport.h"
#include "widgets/TreeOverview.h"
#include "widgets/TreePicture.h"

#include <QAccessible>
#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyleFactory>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QWheelEvent>
#include <memory>

// Lets the data tables carry the pointer in a QVariant. The macro has to stand outside the
// namespaces and before the first column of this type.
Q_DECLARE_METATYPE(std::shared_ptr<const TTreeDrawing>)

namespace {

// + over a and *, and * over b and c: (a)+((b)*(c)), laid out by hand.
std::shared_ptr<const TTreeDrawing> SmallTree() {
    // Each node is its value, its place as x and level, and its parent's index. A parent stands
    // midway over its operands: + at 1 between 0 and 2, * at 2 between 1.5 and 2.5.
    return std::make_shared<TTreeDrawing>(std::vector<TTreeDrawing::Node>{{'+', {1, 0}, -1},
                                                                          {'a', {0, 1}, 0},
                                                                          {'*', {2, 1}, 0},
                                                                          {'b', {1.5, 2}, 2},
                                                                          {'c', {2.5, 2}, 2}});
}

// The tree may go on return, since the pictures need only the drawing made from it.
std::shared_ptr<const TTreeDrawing> Drawn(const QByteArray& text) {
    TTree tree;
    tree.BuildFromPostfix(InfixToPostfix(text.toStdString()));
    return TTreeDrawing::Of(tree);
}

// A balanced product of 2^levels operands: 2^(levels + 1) - 1 nodes.
QByteArray Balanced(int levels) {
    QByteArray text = "a";
    // Balanced(2) has 7 nodes, Balanced(8) 511 and Balanced(11) 4095; the row names below state
    // these counts.
    for (int level = 0; level < levels; ++level)
        text = "(" + text + ")*(" + text + ")";
    return text;
}

// a-b-c-…, as deep as it has operands.
QByteArray Chain(int operands) {
    // One a and operands - 1 repeats: Chain(2000) has 1999 operators, so 3999 nodes on 2000
    // levels, leaning to the left.
    return "a" + QByteArray("-b").repeated(operands - 1);
}

// a-(b-(c-…)), a nest of brackets as deep.
QByteArray Nest(int brackets) {
    // The mirror image of a chain: it leans to the right, and Nest(2000) has 2001 operands and so
    // 4001 nodes.
    return QByteArray("a-(").repeated(brackets) + "b" + QByteArray(")").repeated(brackets);
}

// Base differs from the window's colour, so the check of a corner pixel can tell which of the two
// the view paints as its ground.
QPalette DarkPalette() {
    QPalette dark(QColor(0x35, 0x35, 0x35), QColor(0x35, 0x35, 0x35));
    dark.setColor(QPalette::Base, QColor(0x23, 0x23, 0x23));
    dark.setColor(QPalette::Text, QColor(0xDC, 0xDC, 0xDC));
    dark.setColor(QPalette::WindowText, QColor(0xDC, 0xDC, 0xDC));
    dark.setColor(QPalette::Highlight, QColor(0x2A, 0x82, 0xDA));
    dark.setColor(QPalette::HighlightedText, Qt::white);
    return dark;
}

QPalette LightPalette() {
    // The style lives only to the end of this statement; the palette is returned by value and
    // outlasts it. Naming the style keeps the colours from depending on the desktop's own style.
    return std::unique_ptr<QStyle>(QStyleFactory::create(QStringLiteral("Fusion")))
        ->standardPalette();
}

// What the view shows.
QImage Shot(const TTreePicture& picture) {
    // Only the viewport is grabbed, without the scroll bars but with the overview that lies over
    // it. The format has no transparency, so pixels can be compared with opaque colours directly.
    return picture.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Whether a pixel is nearer to the colour than to the ground.
bool Nearer(QColor pixel, QColor colour, QColor ground) {
    // The distance is the sum of the differences in red, green and blue. For black on white, a
    // grey of 100 is 300 from black and 465 from white, so it counts as black; a tie counts as the
    // ground.
    const auto distance = [](QColor a, QColor b) {
        return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
               std::abs(a.blue() - b.blue());
    };
    return distance(pixel, colour) < distance(pixel, ground);
}

// The bounds of the pixels that the view draws in the colour of the highlight's ring, outside
// the overview, which frames the part shown in that colour.
QRect RingBounds(const TTreePicture& picture) {
    // Only exact matches count, so shaded edge pixels fall outside the bounds. The fill of the
    // highlighted node has the same colour and lies inside them. A hidden overview gives an empty
    // rectangle that excludes nothing, and a view without a ring gives empty bounds.
    const QImage shot = Shot(picture);
    const QRect overview = picture.Overview().isVisible() ? picture.Overview().geometry() : QRect();
    QRect bounds;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            if (shot.pixelColor(x, y) == picture.Colours().Mark && !overview.contains(x, y))
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

// The size of an image of the whole picture at a scale.
QSize ScaledSize(const TTreePicture& picture, double scale) {
    // Both sides are rounded up, so that a last part of a pixel is not cut off: 100.2 becomes 101.
    const QSizeF size = picture.PictureSize() * scale;
    return {int(std::ceil(size.width())), int(std::ceil(size.height()))};
}

// The strongest contrast against the ground within a box around a point.
double Strongest(const QImage& shot, QPointF at, int reach, QColor ground) {
    // A contrast ratio is never below 1, so 1 also stands for a box that shows nothing or lies
    // outside the image. The box is 2 * reach + 1 pixels wide; a reach of 1 looks at 3 by 3.
    double strongest = 1;
    const QPoint centre = at.toPoint();
    for (int y = centre.y() - reach; y <= centre.y() + reach; ++y)
        for (int x = centre.x() - reach; x <= centre.x() + reach; ++x)
            if (shot.valid(x, y))
                strongest = std::max(strongest, ContrastRatio(shot.pixelColor(x, y), ground));
    return strongest;
}

// The pixels of the box around a node's centre, at the image's scale, that read as ink on a white
// page, and those that read as the page: a label has both.
std::pair<int, int> LabelPixels(const QImage& image, const TTreeDrawing::Node& node, double scale) {
    // The box grows with the scale, as the label does. Pixels with a contrast between 1.5 and
    // ReadableContrast are shaded edges and count as neither. A blank spot has no ink and a solid
    // blot no paper, so callers ask for both. The box is not clipped to the image, so the node
    // must lie well inside.
    const QPointF centre = TTreePicture::Centre(node) * scale;
    const double half = TTreePicture::LabelPixels * scale / 2;
    int ink = 0;
    int paper = 0;
    for (int y = int(centre.y() - half); y <= int(centre.y() + half); ++y)
        for (int x = int(centre.x() - half); x <= int(centre.x() + half); ++x) {
            const double contrast = ContrastRatio(image.pixelColor(x, y), Qt::white);
            ink += contrast >= ReadableContrast;
            paper += contrast < 1.5;
        }
    return {ink, paper};
}

} // namespace

// Showing and NodeNear stand before the private slots, so Qt Test does not run them as cases. Each
// slot whose name ends in _data fills the table for the slot of the same name without that ending,
// which then runs once for each row.
class TreePictureTest : public QObject {
    Q_OBJECT

    // A picture of the tree, shown at its size, at the zoom (0: fitted), looking at the middle.
    static std::unique_ptr<TTreePicture> Showing(std::shared_ptr<const TTreeDrawing> tree,
                                                 QSize size, double zoom) {
        // The size is set and the widget shown before the tree and the zoom, so that fitting and
        // centring work with the real viewport. PictureSize is in the picture's own units, free of
        // the zoom, and so is the point given to CentreOn.
        auto picture = std::make_unique<TTreePicture>();
        picture->resize(size);
        picture->show();
        picture->SetTree(std::move(tree));
        if (zoom > 0) {
            picture->SetZoom(zoom);
            const QSizeF whole = picture->PictureSize();
            picture->CentreOn({whole.width() / 2, whole.height() / 2});
        }
        return picture;
    }

    // The node nearest to a point of the view.
    static std::size_t NodeNear(const TTreePicture& picture, QPointF at) {
        // Squared distances are enough to find the least. On a tie the lower index wins. The point
        // may lie outside the view, which gives nodes to pan to. An empty tree would give 0, which
        // is no node of it, so callers need a tree with nodes.
        std::size_t nearest = 0;
        double distance = std::numeric_limits<double>::max();
        for (std::size_t node = 0; node < picture.Tree().Count(); ++node) {
            const QPointF offset =
                picture.ToViewport(TTreePicture::Centre(picture.Tree()[node])) - at;
            if (QPointF::dotProduct(offset, offset) < distance) {
                distance = QPointF::dotProduct(offset, offset);
                nearest = node;
            }
        }
        return nearest;
    }

private slots:
    void shows_a_message_instead_of_a_missing_or_too_big_tree_data() {
        QTest::addColumn<std::shared_ptr<const TTreeDrawing>>("tree");
        QTest::addColumn<QString>("message");
        // Three states are told apart: a null pointer before any conversion, an empty drawing
        // after one that gave no tree, and a drawing that holds just the node count and the limit.
        // The last needs no tree of 2345 nodes to be built.
        QTest::newRow("none") << std::shared_ptr<const TTreeDrawing>()
                              << "Дерева нет: преобразуйте выражение в главном окне.";
        QTest::newRow("converted to none")
            << std::make_shared<const TTreeDrawing>() << "Преобразование не дало дерева.";
        QTest::newRow("too big")
            << std::make_shared<const TTreeDrawing>(TTreeDrawing::TooBig(2345, 2000))
            << "Узлов в дереве: 2345, а рисуются только деревья не больше чем из 2000 узлов";
    }

    void shows_a_message_instead_of_a_missing_or_too_big_tree() {
        QFETCH(std::shared_ptr<const TTreeDrawing>, tree);
        QFETCH(QString, message);
        TTreePicture picture;
        picture.SetTree(tree);
        // Only the start is compared, as a message may go on after it.
        QVERIFY2(picture.Message().startsWith(message), qPrintable(picture.Message()));
        QCOMPARE(picture.accessibleDescription(), picture.Message());
        QVERIFY(!picture.CanZoomIn() && !picture.CanZoomOut());
        QTemporaryDir dir;
        // With nothing to draw, both exports must report failure, and the PNG must not leave a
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
        // Zooming in first gives Fit something to undo; otherwise a Fit that did nothing could
        // pass.
        picture.ZoomBy(3);
        picture.Fit();
        const QImage shot = Shot(picture);
        // Every node's circle is painted inside, and the picture is centred.
        QRectF painted;
        // Gathers the bounds of whatever is not the ground.
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                if (shot.pixelColor(x, y) != picture.Colours().Ground)
                    painted |= QRectF(x, y, 1, 1);
        QVERIFY(!painted.isEmpty());
        QVERIFY(QRectF(shot.rect()).contains(painted));
        const QSizeF whole = picture.PictureSize() * picture.Zoom();
        // Half a pixel is allowed for rounding.
        QVERIFY(whole.width() <= shot.width() + 0.5 && whole.height() <= shot.height() + 0.5);
        // The outermost circles, a at 0 and c at 2.5, have the same radius, so the middle of the
        // painted bounds is the middle of the picture.
        QVERIFY(qAbs(painted.center().x() - shot.width() / 2.0) < 3);
        QCOMPARE(picture.horizontalScrollBar()->maximum(), 0);
        QCOMPARE(picture.verticalScrollBar()->maximum(), 0);
        // The fitted zoom is the lowest one: from there the picture can only be zoomed in.
        QVERIFY(!picture.CanZoomOut());
    }

    void draws_every_node_and_line_it_shows_at_every_zoom_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<double>("zoom");
        // Three shapes, wide, leaning left and leaning right, with five zooms each make 15 rows; 0
        // stands for fitted.
        const std::pair<const char*, QByteArray> trees[] = {{"4095 balanced", Balanced(11)},
                                                            {"chain of 2000", Chain(2000)},
                                                            {"nest of 2000", Nest(2000)}};
        for (const auto& [name, text] : trees)
            for (const double zoom : {0.0, 0.02, 0.1, 0.3, 1.0})
                QTest::addRow("%s at %g", name, zoom) << text << zoom;
    }

    // A node is a dot of a few pixels, or a circle with its rim; a line is at least a pixel wide:
    // each stands out from the ground where it is.
    void draws_every_node_and_line_it_shows_at_every_zoom() {
        QFETCH(QByteArray, text);
        QFETCH(double, zoom);
        const auto picture = Showing(Drawn(text), {800, 600}, zoom);
        const QImage shot = Shot(*picture);
        const TTreeDrawing& tree = picture->Tree();
        const QColor ground = picture->Colours().Ground;
        // Points within 4 pixels of the view's edge or of the overview are left out, as a circle
        // there may be partly cut off or covered.
        const QRectF inside = QRectF(shot.rect()).adjusted(4, 4, -4, -4);
        const QRectF overview = picture->Overview().isVisible()
                                    ? QRectF(picture->Overview().geometry()).adjusted(-4, -4, 4, 4)
                                    : QRectF();
        const auto shown = [&](QPointF at) {
            return inside.contains(at) && !overview.contains(at);
        };
        // Takes the circle's radius at the zoom in use or, once that is smaller, half of a dot,
        // and one pixel more for rounding.
        const int reach =
            int(std::max(TTreePicture::Radius * picture->Zoom(), TTreePicture::DotPixels / 2)) + 1;
        int nodes = 0;
        for (std::size_t node = 0; node < tree.Count(); ++node) {
            const QPointF at = picture->ToViewport(TTreePicture::Centre(tree[node]));
            if (shown(at)) {
                ++nodes;
                QVERIFY2(Strongest(shot, at, reach, ground) >= 3,
                         qPrintable(QString::number(node)));
            }
            if (tree[node].Parent < 0)
                continue;
            const QPointF parent =
                picture->ToViewport(TTreePicture::Centre(tree[std::size_t(tree[node].Parent)]));
            // The line is tested at its middle, even when its ends are out of view. A length over
            // 2 * reach + 4 puts the middle more than reach + 2 from either centre, so the box of
            // 3 by 3 pixels cannot pick up the ink of those two circles.
            const QPointF middle = (at + parent) / 2;
            // Clear of the circles at either end.
            if (shown(middle) && QLineF(at, parent).length() > 2 * reach + 4)
                QVERIFY2(Strongest(shot, middle, 1, ground) >= 2,
                         qPrintable(QString("line to %1").arg(node)));
        }
        // Without this the case would pass on a view that shows no node at all.
        QVERIFY(nodes > 0);
    }

    void the_highlighted_node_is_ringed_at_every_zoom_data() {
        QTest::addColumn<double>("zoom");
        QTest::newRow("fitted") << 0.0;
        for (const double zoom : {0.05, 0.3, 1.0, 4.0})
            QTest::addRow("%g", zoom) << zoom;
    }

    // A ring of the mark's colour, at least RingPixels wide, around the node's place.
    void the_highlighted_node_is_ringed_at_every_zoom() {
        QFETCH(double, zoom);
        const auto picture = Showing(Drawn(Balanced(11)), {800, 600}, zoom);
        const QSizeF whole = picture->PictureSize();
        // The middle of the picture need not hold a node, so the nearest one is taken.
        const std::size_t node =
            NodeNear(*picture, picture->ToViewport({whole.width() / 2, whole.height() / 2}));
        picture->SetHighlight(std::int64_t(node));
        // Read only after the highlight is set, since highlighting may pan the view.
        const QPointF at = picture->ToViewport(TTreePicture::Centre(picture->Tree()[node]));
        const QImage shot = Shot(*picture);
        const TPictureColours& colours = picture->Colours();
        const QRect ring = RingBounds(*picture);
        QVERIFY(!ring.isEmpty());
        QVERIFY2(qAbs(QRectF(ring).center().x() - at.x()) < 2 &&
                     qAbs(QRectF(ring).center().y() - at.y()) < 2,
                 qPrintable(QString("ring at %1,%2, node at %3,%4")
                                .arg(QRectF(ring).center().x())
                                .arg(QRectF(ring).center().y())
                                .arg(at.x())
                                .arg(at.y())));
        // The first run of the ring's colour from outside the ring inwards, along the line
        // through the node, where the ring's edges may be shaded.
        const int row = qRound(at.y());
        // The bounds hold only pixels of the exact colour, so the scan starts 3 pixels further out
        // to take in the shaded edge. The first loop passes over the ground, the second counts the
        // ring. Both stop at the node's centre, so the scan ends even if no ring is met.
        int x = ring.left() - 3;
        while (x < at.x() && !Nearer(shot.pixelColor(x, row), colours.Mark, colours.Ground))
            ++x;
        int width = 0;
        for (; x < at.x() && Nearer(shot.pixelColor(x, row), colours.Mark, colours.Ground); ++x)
            ++width;
        QVERIFY2(width >= TTreePicture::RingPixels, qPrintable(QString::number(width)));
    }

    void highlighting_pans_only_as_far_as_needed_data() {
        QTest::addColumn<QPointF>("where"); // the node's place in the view, in view widths
        // Fractions of the view's size: in a view of 600 by 300, 1.8 and 0.5 mean the point
        // 1080,150, well to the right, and -0.9 and -0.6 mean -540,-180.
        QTest::newRow("in view") << QPointF(0.3, 0.5);
        QTest::newRow("right of the view") << QPointF(1.8, 0.5);
        QTest::newRow("left of and above the view") << QPointF(-0.9, -0.6);
    }

    // The zoom stays, a node in view stays where it is, and one out of view comes in at the
    // edge that it was beyond, with its ring.
    void highlighting_pans_only_as_far_as_needed() {
        QFETCH(QPointF, where);
        const auto picture = Showing(Drawn(Balanced(8)), {600, 300}, 1);
        const QSizeF view = picture->viewport()->size();
        const std::size_t node =
            NodeNear(*picture, {where.x() * view.width(), where.y() * view.height()});
        // The nearest node is rarely exactly at the point asked for, so its own place is what the
        // later one is compared with.
        const QPointF before = picture->ToViewport(TTreePicture::Centre(picture->Tree()[node]));
        picture->SetHighlight(std::int64_t(node));
        QCOMPARE(picture->Zoom(), 1.0);
        const QPointF after = picture->ToViewport(TTreePicture::Centre(picture->Tree()[node]));
        const QRectF viewRect(QPointF(), view);
        // A node at least 30 pixels inside needs no panning and must not move at all; the rest of
        // the case is for the others.
        if (viewRect.adjusted(30, 30, -30, -30).contains(before)) {
            QCOMPARE(after, before);
            return;
        }
        // Pulled in as far as the circle, its ring and a little room need, and no further.
        const double reach = TTreePicture::Radius + TTreePicture::RingPixels;
        // Each axis is judged by itself. A node beyond the right edge must end up within 12 pixels
        // of the closest place that shows its circle and ring, while its y, already in view, stays
        // the same. A node beyond the left and upper edges moves on both axes.
        for (const auto& [was, now, size] : {std::tuple(before.x(), after.x(), view.width()),
                                             std::tuple(before.y(), after.y(), view.height())}) {
            if (was > size)
                QVERIFY2(now < size - reach && now > size - reach - 12,
                         qPrintable(QString::number(now)));
            else if (was < 0)
                QVERIFY2(now > reach && now < reach + 12, qPrintable(QString::number(now)));
            else
                QCOMPARE(now, was);
        }
        QVERIFY(!RingBounds(*picture).isEmpty());
    }

    void zooming_about_a_point_keeps_it_where_it_is_data() {
        QTest::addColumn<double>("factor");
        QTest::addColumn<QPointF>("about"); // in view widths
        QTest::newRow("in, off the middle") << 1.25 << QPointF(0.25, 0.3);
        QTest::newRow("out, the other way") << 0.8 << QPointF(0.7, 0.6);
        QTest::newRow("far in, near a corner") << 3.0 << QPointF(0.1, 0.8);
        QTest::newRow("in, the middle") << 1.25 << QPointF(0.5, 0.5);
    }

    // The node under the point is found by its ring in the pixels, before and after.
    void zooming_about_a_point_keeps_it_where_it_is() {
        QFETCH(double, factor);
        QFETCH(QPointF, about);
        const auto picture = Showing(Drawn(Balanced(8)), {600, 300}, 1);
        const QSizeF view = picture->viewport()->size();
        const std::size_t node =
            NodeNear(*picture, {about.x() * view.width(), about.y() * view.height()});
        picture->SetHighlight(std::int64_t(node));
        // Measured from the ring and not taken from the table, because the nearest node is seldom
        // exactly there and highlighting may have panned the view.
        const QPointF at = QRectF(RingBounds(*picture)).center();
        picture->ZoomBy(factor, at);
        // The zoom starts at 1, so multiplying it gives the factor itself.
        QCOMPARE(picture->Zoom(), factor);
        const QPointF now = QRectF(RingBounds(*picture)).center();
        // Two pixels in all are allowed, as the bounds of the ring are whole pixels.
        QVERIFY2(
            (now - at).manhattanLength() <= 2,
            qPrintable(
                QString("%1,%2 became %3,%4").arg(at.x()).arg(at.y()).arg(now.x()).arg(now.y())));
    }

    // The keys zoom about the ringed node, which stays where it is; the wheel zooms about the
    // pointer, whatever is ringed.
    void keys_zoom_about_the_ringed_node_and_the_wheel_about_the_pointer_data() {
        QTest::addColumn<QString>("zoom");
        QTest::newRow("+") << "+";
        QTest::newRow("-") << "-";
        QTest::newRow("wheel") << "wheel";
    }

    void keys_zoom_about_the_ringed_node_and_the_wheel_about_the_pointer() {
        QFETCH(QString, zoom);
        const auto picture = Showing(Drawn(Balanced(8)), {600, 300}, 1);
        const QSizeF view = picture->viewport()->size();
        // The ringed node and the pointer are kept far apart, near 120,90 and 420,180. A step of
        // 1.25, say, about the wrong one would shift the other by about 75 pixels across and 22
        // down, far beyond the 2 allowed.
        const std::size_t ringed = NodeNear(*picture, {0.2 * view.width(), 0.3 * view.height()});
        picture->SetHighlight(std::int64_t(ringed));
        const QPointF pointer(0.7 * view.width(), 0.6 * view.height());
        // The point of the picture, at zoom 1, that is to stay where it is.
        const QPointF kept = zoom == "wheel" ? (pointer - picture->ToViewport({})) / picture->Zoom()
                                             : TTreePicture::Centre(picture->Tree()[ringed]);
        // A function, not a value: it must use the zoom and scroll position of the moment it is
        // called.
        const auto at = [&] { return picture->ToViewport(kept); };
        const QPointF before = at();
        if (zoom == "wheel") {
            // An angle of 120 is one notch of a common wheel, turned away from the user. The event
            // goes to the viewport, where a scroll area receives its wheel events, whereas the
            // keys go to the picture itself.
            QWheelEvent wheel(pointer, picture->viewport()->mapToGlobal(pointer), {}, {0, 120},
                              Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(picture->viewport(), &wheel);
        } else {
            QTest::keyClick(picture.get(), zoom == "+" ? Qt::Key_Plus : Qt::Key_Minus);
        }
        // Input that was ignored would leave the point in place too, so the zoom must be seen to
        // change first.
        QVERIFY(picture->Zoom() != 1.0);
        const QPointF after = at();
        QVERIFY2((after - before).manhattanLength() <= 2, qPrintable(QString("%1,%2 became %3,%4")
                                                                         .arg(before.x())
                                                                         .arg(before.y())
                                                                         .arg(after.x())
                                                                         .arg(after.y())));
    }

    void an_overview_shows_a_tree_that_does_not_fit_data() {
        QTest::addColumn<std::shared_ptr<const TTreeDrawing>>("tree");
        QTest::addColumn<double>("zoom");
        QTest::addColumn<bool>("overview");
        // The same tree appears with and without an overview, so it is the zoom together with the
        // size of the tree that decides: even five nodes get one at zoom 4.
        QTest::newRow("fitted") << Drawn(Balanced(11)) << 0.0 << false;
        QTest::newRow("wide tree at the natural size") << Drawn(Balanced(11)) << 1.0 << true;
        QTest::newRow("deep tree at the natural size") << Drawn(Chain(2000)) << 1.0 << true;
        QTest::newRow("small tree at the natural size") << SmallTree() << 1.0 << false;
        QTest::newRow("small tree close up") << SmallTree() << 4.0 << true;
    }

    // With scroll bars, and a click on the overview shows that place.
    void an_overview_shows_a_tree_that_does_not_fit() {
        QFETCH(std::shared_ptr<const TTreeDrawing>, tree);
        QFETCH(double, zoom);
        QFETCH(bool, overview);
        const auto picture = Showing(tree, {700, 500}, zoom);
        TTreeOverview& small = picture->Overview();
        QCOMPARE(small.isVisible(), overview);
        // The overview and the scroll bars go together: either both are there or neither is.
        QCOMPARE(picture->horizontalScrollBar()->maximum() > 0 ||
                     picture->verticalScrollBar()->maximum() > 0,
                 overview);
        if (!overview)
            return;
        // The whole tree, stretched to fill the overview.
        const QPoint click(small.width() * 2 / 5, small.height() * 3 / 5);
        QTest::mouseClick(&small, Qt::LeftButton, {}, click);
        const QSizeF whole = picture->PictureSize();
        const QPointF wanted(click.x() * whole.width() / small.width(),
                             click.y() * whole.height() / small.height());
        const QRectF shown = picture->VisibleArea();
        // Where the picture's edge lets it; across a side that fits, the picture stays centred.
        const auto along = [](double wanted, double shown, double whole) {
            // With 200 of 1000 shown, a wish for 50 gives a centre of 100, as the view cannot pass
            // the edge. With 1200 shown the side fits and the centre is 500. That test comes first
            // because std::clamp needs its lower bound not to exceed the upper one.
            return shown >= whole ? whole / 2 : std::clamp(wanted, shown / 2, whole - shown / 2);
        };
        const QPointF centre(along(wanted.x(), shown.width(), whole.width()),
                             along(wanted.y(), shown.height(), whole.height()));
        // The tolerance is in the picture's units: two pixels of the view and one pixel of the
        // overview, the finest step that a click can make.
        QVERIFY2((shown.center() - centre).manhattanLength() <
                     2 / picture->Zoom() + whole.width() / small.width(),
                 qPrintable(QString("%1,%2").arg(shown.center().x()).arg(shown.center().y())));
        // Near an edge the frame is held back from centring on the click, so it need only contain
        // the click or lie near it.
        QVERIFY(small.Frame().contains(QPointF(click)) ||
                (small.Frame().center() - QPointF(click)).manhattanLength() < small.width() / 2);
    }

    void labels_and_the_highlight_read_in_a_light_and_a_dark_palette_data() {
        QTest::addColumn<QPalette>("palette");
        QTest::addColumn<bool>("highlight"); // the highlight, or the labels
        QTest::newRow("light, labels") << LightPalette() << false;
        QTest::newRow("light, highlight") << LightPalette() << true;
        QTest::newRow("dark, labels") << DarkPalette() << false;
        QTest::newRow("dark, highlight") << DarkPalette() << true;
    }

    // Against the colours that the view is seen to paint: its ground, a node's fill and the
    // highlighted node's fill.
    void labels_and_the_highlight_read_in_a_light_and_a_dark_palette() {
        QFETCH(QPalette, palette);
        QFETCH(bool, highlight);
        TTreePicture picture;
        picture.setPalette(palette);
        picture.resize(300, 300);
        picture.show();
        picture.SetTree(SmallTree());
        picture.SetZoom(1);
        // Only node 2, the *, is highlighted; node 1, the a, stays plain, so a single grab holds
        // both kinds of fill.
        picture.SetHighlight(2);
        const TPictureColours& colours = picture.Colours();
        const QImage shot = Shot(picture);
        QCOMPARE(shot.pixelColor(2, 2), palette.color(QPalette::Base));
        // Below the label, inside the circle.
        const auto fill = [&](std::size_t node) {
            return shot.pixelColor(
                (picture.ToViewport(TTreePicture::Centre(picture.Tree()[node])) + QPointF(0, 9))
                    .toPoint());
        };
        if (highlight) {
            // The painted pixel is first matched with the colour that the picture reports, so that
            // the contrasts below are about what is really on the screen.
            QCOMPARE(fill(2), colours.Mark);
            QVERIFY2(ContrastRatio(colours.Mark, colours.Ground) >= ReadableContrast,
                     qPrintable(colours.Mark.name()));
            QVERIFY2(ContrastRatio(colours.MarkLabel, colours.Mark) >= ReadableContrast,
                     qPrintable(colours.MarkLabel.name()));
        } else {
            QCOMPARE(fill(1), colours.NodeFill);
            QVERIFY2(ContrastRatio(colours.Label, colours.NodeFill) >= ReadableContrast,
                     qPrintable(colours.Label.name()));
        }
    }

    void names_the_highlighted_node_in_words_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<qint64>("node");
        QTest::addColumn<QString>("description");
        // A node of -1 means that nothing is highlighted, and the description has only the count.
        QTest::newRow("none") << QByteArray("a-b") << qint64(-1) << "Узлов: 3.";
        QTest::newRow("the root") << QByteArray("a-b") << qint64(0)
                                  << "Узлов: 3. Отмечен узел -, корень.";
        // In preorder node 3 is the +: the right operand of - is *, and the left operand of * is
        // +.
        QTest::newRow("inside") << QByteArray("a-(b+0)*c") << qint64(3)
                                << "Узлов: 7. Отмечен узел +, корень → правый → левый.";
        // Ten operands and nine operators make 19 nodes. Nodes 0 to 8 are the operators and node 9
        // is the leftmost a, nine steps to the left and on level 10, counting the root as 1. The
        // first and last three steps are spelled out and the three between them become an
        // ellipsis.
        QTest::newRow("deep") << Chain(10) << qint64(9)
                              << "Узлов: 19. Отмечен узел a, корень → левый → левый → левый → … → "
                                 "левый → левый → левый (уровень 10).";
    }

    void names_the_highlighted_node_in_words() {
        QFETCH(QByteArray, text);
        QFETCH(qint64, node);
        QFETCH(QString, description);
        TTreePicture picture;
        picture.SetTree(Drawn(text));
        picture.SetHighlight(node);
        // Asked through the accessible interface, the way a screen reader gets it.
        QCOMPARE(QAccessible::queryAccessibleInterface(&picture)->text(QAccessible::Description),
                 description);
    }

    void png_has_labels_that_can_be_read_or_is_refused_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("refused");
        QTest::newRow("7") << Balanced(2) << false;
        QTest::newRow("511") << Balanced(8) << false;
        QTest::newRow("4095 balanced") << Balanced(11) << false;
        // A tree this deep would need a scale too small for its labels to stay within the pixel
        // budget.
        QTest::newRow("2000 deep") << Chain(2000) << true;
    }

    // Dark on white whatever the palette, each node's character drawn where it can be read.
    void png_has_labels_that_can_be_read_or_is_refused() {
        QFETCH(QByteArray, text);
        QFETCH(bool, refused);
        TTreePicture picture;
        // The dark palette must not reach the file, and the picture is neither sized nor shown, so
        // the image cannot depend on a view.
        picture.setPalette(DarkPalette());
        picture.SetTree(Drawn(text));
        const QImage image = PictureExport::PngImage(picture);
        const QString refusal = PictureExport::PngRefusal(picture);
        // The image is null exactly when there is a refusal to explain it.
        QCOMPARE(image.isNull(), refused);
        QCOMPARE(refusal.isEmpty(), !refused);
        if (refused) {
            // The refusal has to name the format that still works and the budget in millions of
            // pixels.
            QVERIFY2(refusal.contains("SVG") && refusal.contains(QString::number(
                                                    qRound64(PictureExport::PngBudget / 1e6))),
                     qPrintable(refusal));
            QTemporaryDir dir;
            QVERIFY(!PictureExport::SavePng(picture, dir.filePath("tree.png")));
            QVERIFY(!QFile::exists(dir.filePath("tree.png")));
            return;
        }
        const double scale = PictureExport::PngScale(picture);
        QVERIFY(scale >= TTreePicture::LegibleZoom);
        QCOMPARE(image.size(), ScaledSize(picture, scale));
        // The width becomes a double before the product, so a large image cannot overflow an int.
        QVERIFY(double(image.width()) * image.height() <= PictureExport::PngBudget);
        QCOMPARE(image.pixelColor(0, 0), QColor(Qt::white));
        const TTreeDrawing& tree = picture.Tree();
        // Below the root's label, inside its circle.
        QCOMPARE(
            image.pixelColor(((TTreePicture::Centre(tree[0]) + QPointF(0, 9)) * scale).toPoint()),
            TPictureColours::Print().NodeFill);
        // Looks at a few hundred nodes at most by skipping evenly: 4095 nodes give a stride of 13
        // and 315 checks, 511 give 1, and for 7 the quotient 0 is raised to 1, without which the
        // loop would not end.
        const std::size_t stride = std::max<std::size_t>(1, tree.Count() / 300);
        for (std::size_t node = 0; node < tree.Count(); node += stride) {
            const auto [ink, paper] = LabelPixels(image, tree[node], scale);
            QVERIFY2(
                ink >= 6 && paper >= 6,
                qPrintable(QString("node %1: %2 ink, %3 paper").arg(node).arg(ink).arg(paper)));
        }
    }

    // Scaled down to the budget, a tall and narrow tree keeps its shape and its labels.
    void a_tall_narrow_png_is_scaled_on_both_sides() {
        TTreePicture picture;
        picture.SetTree(Drawn(Chain(260)));
        const QSizeF whole = picture.PictureSize();
        // These two checks guard the case itself: the picture must be tall and over the budget at
        // its natural size, or no scaling would be tested.
        QVERIFY(whole.height() > 2 * whole.width());
        QVERIFY(whole.width() * whole.height() > PictureExport::PngBudget);
        const QImage image = PictureExport::PngImage(picture);
        QVERIFY(!image.isNull());
        QVERIFY(double(image.width()) * image.height() <= PictureExport::PngBudget);
        const double scale = PictureExport::PngScale(picture);
        QVERIFY(scale < 1);
        // The same scale must apply to both sides; shrinking only the height would distort the
        // circles and labels.
        QCOMPARE(image.size(), ScaledSize(picture, scale));
        const TTreeDrawing& tree = picture.Tree();
        // Of 519 nodes these are 0, 259 and 518: the root, the a at the very bottom, after the 259
        // operators, and the root's right operand just below the top.
        for (const std::size_t node : {std::size_t(0), tree.Count() / 2, tree.Count() - 1}) {
            const auto [ink, paper] = LabelPixels(image, tree[node], scale);
            QVERIFY2(ink >= 6 && paper >= 6, qPrintable(QString::number(node)));
        }
    }

    void svg_is_the_whole_picture_on_white() {
        TTreePicture picture;
        picture.setPalette(DarkPalette());
        // A small view zoomed in shows only a part of the tree, while the file must hold the whole
        // of it.
        picture.resize(100, 100);
        picture.SetTree(SmallTree());
        picture.ZoomBy(3);
        QTemporaryDir dir;
        QVERIFY(PictureExport::SaveSvg(picture, dir.filePath("tree.svg")));
        QSvgRenderer svg(dir.filePath("tree.svg"));
        QVERIFY(svg.isValid());
        // The view box has the picture's own size, unaffected by the zoom set above.
        QCOMPARE(svg.viewBoxF().size(), picture.PictureSize());
        QImage drawn(picture.PictureSize().toSize(), QImage::Format_ARGB32);
        // Starting from a transparent image, the white found below can only come from the SVG
        // itself.
        drawn.fill(Qt::transparent);
        QPainter painter(&drawn);
        svg.render(&painter);
        // Painting is finished before the pixels are read.
        painter.end();
        QCOMPARE(drawn.pixelColor(1, 1), QColor(Qt::white));
        for (std::size_t node = 0; node < picture.Tree().Count(); ++node) {
            const auto [ink, paper] = LabelPixels(drawn, picture.Tree()[node], 1);
            QVERIFY2(ink >= 6 && paper >= 6, qPrintable(QString::number(node)));
        }
        // The folder does not exist and is not to be created: a file that cannot be written must
        // be reported as a failure by either export.
        QVERIFY(!PictureExport::SaveSvg(picture, dir.filePath("missing/tree.svg")));
        QVERIFY(!PictureExport::SavePng(picture, dir.filePath("missing/tree.png")));
    }
};

VELMORA_QTEST_MAIN(TreePictureTest)
#include "tree_picture_test.moc"

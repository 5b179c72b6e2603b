/*
 * Paints a laid-out tree in a widget and lets the mouse and keys move and zoom it, or shows a
 * message where there is nothing to paint. Painting and navigation share one mapping: a picture
 * point times FZoom plus FOffset gives its widget point. Fitting sets both values for the whole
 * picture; a zoom, a drag or an arrow key changes them and clears FFitted, so that a later resize
 * leaves the user's view alone. A new tree drops the highlight and fits again.
 */
#include "stepswindow/TreePicture.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

namespace {

constexpr double MaxZoom = 4;
// Stays above zero because ZoomBy and paintEvent divide by FZoom.
constexpr double MinZoom = 1e-6;
constexpr double ZoomStep = 1.25;

const QColor Ink(0x20, 0x20, 0x20);
const QColor NodeFill(0xF4, 0xF7, 0xFF);
const QColor HighlightFill(0xFF, 0xC8, 0x3C);
const QColor HighlightInk(0xC0, 0x30, 0x00);

} // namespace

TTreePicture::TTreePicture(QWidget* parent) : QWidget(parent) {
    setAccessibleName(QStringLiteral("Рисунок дерева"));
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(120, 120);
    setAutoFillBackground(true);
    QPalette ground = palette();
    ground.setColor(QPalette::Window, Qt::white);
    setPalette(ground);
    SetTree(nullptr);
}

void TTreePicture::SetTree(std::shared_ptr<const TTreeDrawing> tree, const QString& missing) {
    // Read the pointer here, before it is moved from below.
    FMissing = tree ? QString()
               : missing.isEmpty()
                   ? QStringLiteral("Дерева нет: преобразуйте выражение в главном окне.")
                   : missing;
    // FTree is never null after this, so the other methods use it unchecked; an empty drawing
    // stands for no tree.
    FTree = tree ? std::move(tree) : std::make_shared<TTreeDrawing>();
    FHighlight = -1;
    Fit();
    Describe();
}

void TTreePicture::SetHighlight(std::int64_t node) {
    // A negative index or one past the end clears the highlight.
    FHighlight = node >= 0 && std::size_t(node) < FTree->Count() ? node : -1;
    if (FHighlight >= 0) {
        const QPointF centre = Centre((*FTree)[std::size_t(FHighlight)]) * FZoom + FOffset;
        const QRectF margin = QRectF(rect()).adjusted(Radius, Radius, -Radius, -Radius);
        // The view moves only when the node is outside the inset area. In a 400 by 300 widget a
        // node at (500, 100) shifts the offset by (-300, 50) and lands in the middle, at the same
        // zoom.
        if (!margin.contains(centre)) {
            FOffset += QRectF(rect()).center() - centre;
            FFitted = false;
        }
    }
    update();
}

QPointF TTreePicture::Centre(const TTreeDrawing::Node& node) {
    return {Margin + Radius + node.Place.x() * NodeSpacing,
            Margin + Radius + node.Place.y() * LevelSpacing};
}

QSizeF TTreePicture::PictureSize() const {
    if (FTree->Count() == 0)
        return {};
    // Levels count from 0, so three levels span two spacings.
    return {2 * (Margin + Radius) + FTree->Width() * NodeSpacing,
            2 * (Margin + Radius) + (FTree->Height() - 1) * LevelSpacing};
}

// Works in picture coordinates: the caller sets the painter's transform and gives the area in the
// same units. Edges go first so that the circles cover their ends.
void TTreePicture::Render(QPainter& painter, const QRectF& area) const {
    const TTreeDrawing& tree = *FTree;
    // Widened by a radius to keep circles whose centre is just outside the area.
    const QRectF reach = area.adjusted(-Radius, -Radius, Radius, Radius);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Ink, 1.2));
    for (std::size_t i = 0; i < tree.Count(); ++i) {
        if (tree[i].Parent < 0)
            continue;
        const QPointF from = Centre(tree[std::size_t(tree[i].Parent)]);
        const QPointF to = Centre(tree[i]);
        // The box of a vertical edge has no width and would intersect nothing, hence the extra
        // unit on each side.
        if (QRectF(from, to).normalized().adjusted(-1, -1, 1, 1).intersects(reach))
            painter.drawLine(from, to);
    }
    // Characters smaller than this many pixels could not be read, and cost the most to draw.
    constexpr double SmallestText = 5;
    // The painter's scale times the font size gives pixels on the device: a 20-unit font at scale
    // 0.25 makes 5, still drawn.
    const bool lettered = painter.worldTransform().m11() * Radius * 1.2 >= SmallestText;
    QFont font = painter.font();
    font.setPixelSize(int(Radius * 1.2));
    font.setBold(true);
    painter.setFont(font);
    for (std::size_t i = 0; i < tree.Count(); ++i) {
        const QPointF centre = Centre(tree[i]);
        if (!reach.contains(centre))
            continue;
        const bool marked = std::int64_t(i) == FHighlight;
        painter.setPen(QPen(marked ? HighlightInk : Ink, marked ? 3 : 1.5));
        painter.setBrush(marked ? HighlightFill : NodeFill);
        const QRectF circle(centre.x() - Radius, centre.y() - Radius, 2 * Radius, 2 * Radius);
        painter.drawEllipse(circle);
        if (!lettered)
            continue;
        painter.setPen(Ink);
        painter.drawText(circle, Qt::AlignCenter, QString(QChar::fromLatin1(tree[i].Value)));
    }
    painter.restore();
}

QString TTreePicture::Message() const {
    // Tested before the count, since a drawing that is too big holds no nodes either.
    if (FTree->TooBigToDraw())
        return QStringLiteral("В дереве больше %1 узлов: такое дерево не рисуется, "
                              "на рисунке его было бы не разобрать.")
            .arg(qulonglong(FTree->Exceeded()));
    if (!FMissing.isEmpty())
        return FMissing;
    if (FTree->Count() == 0)
        return QStringLiteral("Преобразование не дало дерева.");
    return {};
}

void TTreePicture::Describe() {
    const QString message = Message();
    setAccessibleDescription(
        message.isEmpty() ? QStringLiteral("Узлов: %1").arg(qulonglong(FTree->Count())) : message);
}

void TTreePicture::Fit() {
    FFitted = true;
    const QSizeF picture = PictureSize();
    if (picture.isEmpty()) {
        FZoom = 1;
        FOffset = {};
    } else {
        // The smaller ratio lets the whole picture in. A 1000 by 500 picture in a 600 by 400
        // widget gets zoom 0.6, is drawn 600 by 300 and starts at (0, 50).
        FZoom = std::clamp(std::min(width() / picture.width(), height() / picture.height()),
                           MinZoom, 1.5);
        FOffset = QPointF((width() - picture.width() * FZoom) / 2,
                          (height() - picture.height() * FZoom) / 2);
    }
    update();
}

void TTreePicture::ZoomBy(double factor, QPointF about) {
    // Clamped before the offset is worked out, so at a limit the ratio is 1 and nothing shifts.
    // From zoom 1 to 1.25 about (100, 100), a zero offset becomes (-25, -25).
    const double zoom = std::clamp(FZoom * factor, MinZoom, MaxZoom);
    // The point under the cursor stays where it is.
    FOffset = about - (about - FOffset) * (zoom / FZoom);
    FZoom = zoom;
    FFitted = false;
    update();
}

void TTreePicture::ZoomBy(double factor) {
    ZoomBy(factor, QRectF(rect()).center());
}

void TTreePicture::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QString message = Message();
    if (!message.isEmpty()) {
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(rect().adjusted(12, 12, -12, -12), Qt::AlignCenter | Qt::TextWordWrap,
                         message);
        return;
    }
    // Translating before scaling keeps the offset in widget pixels, whatever the zoom.
    painter.translate(FOffset);
    painter.scale(FZoom, FZoom);
    // Undoes the offset, then the zoom, to get the exposed area in picture coordinates.
    const QRectF exposed = QRectF(event->rect()).translated(-FOffset);
    Render(painter, QRectF(exposed.topLeft() / FZoom, exposed.size() / FZoom));
}

void TTreePicture::resizeEvent(QResizeEvent* /*event*/) {
    if (FFitted)
        Fit();
}

void TTreePicture::wheelEvent(QWheelEvent* event) {
    const int steps = event->angleDelta().y() / 120;
    // Each notch multiplies the zoom: two forward give 1.5625, one back gives 0.8.
    if (steps != 0)
        ZoomBy(std::pow(ZoomStep, steps), event->position());
    event->accept();
}

void TTreePicture::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    FDragging = true;
    FDragFrom = event->position();
    setCursor(Qt::ClosedHandCursor);
}

void TTreePicture::mouseMoveEvent(QMouseEvent* event) {
    if (!FDragging)
        return QWidget::mouseMoveEvent(event);
    FOffset += event->position() - FDragFrom;
    // The next move is measured from here, so the shifts add up to the whole drag.
    FDragFrom = event->position();
    FFitted = false;
    update();
}

void TTreePicture::mouseReleaseEvent(QMouseEvent* event) {
    FDragging = false;
    unsetCursor();
    QWidget::mouseReleaseEvent(event);
}

void TTreePicture::keyPressEvent(QKeyEvent* event) {
    constexpr double Pan = 40;
    switch (event->key()) {
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        ZoomBy(ZoomStep);
        break;
    case Qt::Key_Minus:
        ZoomBy(1 / ZoomStep);
        break;
    case Qt::Key_0:
        Fit();
        break;
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down: {
        const int key = event->key();
        // The arrows move the view, so the picture goes the opposite way: Left adds 40 pixels to
        // x.
        FOffset += QPointF(key == Qt::Key_Left    ? Pan
                           : key == Qt::Key_Right ? -Pan
                                                  : 0,
                           key == Qt::Key_Up     ? Pan
                           : key == Qt::Key_Down ? -Pan
                                                 : 0);
        FFitted = false;
        update();
        break;
    }
    default:
        QWidget::keyPressEvent(event);
    }
}

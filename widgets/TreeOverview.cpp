/*
 * Paints the whole tree, stretched to a small widget, with the visible part framed on top, and
 * turns presses and drags into scrolling of the picture. The picture decides where the widget
 * stands and when it is shown, and calls Invalidate when the cached image no longer holds.
 * ToOverview is the one mapping between the two, used forwards for painting and backwards for the
 * mouse.
 */
#include "widgets/TreeOverview.h"

#include "widgets/TreePicture.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

namespace {

// A side shorter than this could not show a frame inside the border.
constexpr int Thinnest = 16;

} // namespace

// Runs while the picture is still being constructed, so it may use only the viewport of the
// finished base class and keep the reference. It stays hidden until the picture places it.
TTreeOverview::TTreeOverview(TTreePicture& picture)
    : QWidget(picture.viewport()), FPicture(picture) {
    setAccessibleName(tr("Обзор рисунка"));
    setAccessibleDescription(tr("Всё дерево в малом виде; рамка — видимая часть, щелчок "
                                "показывает выбранное место."));
    setCursor(Qt::PointingHandCursor);
    hide();
}

// A room of 600 by 300 gives 180 by 100. A room 40 high would give 13, less than Thinnest, and so
// an empty size.
QSize TTreeOverview::SizeFor(QSize room) {
    const QSize size(std::min(Largest.width(), room.width() / 3),
                     std::min(Largest.height(), room.height() / 3));
    return size.width() < Thinnest || size.height() < Thinnest ? QSize() : size;
}

void TTreeOverview::Invalidate() {
    // A null image differs in size from the widget, which makes the next paintEvent draw it anew.
    FImage = QImage();
    update();
}

QTransform TTreeOverview::ToOverview() const {
    const QSizeF picture = FPicture.PictureSize();
    // Without a picture there is no size to divide by, so the mapping stays the identity.
    if (picture.isEmpty())
        return {};
    return QTransform::fromScale(width() / picture.width(), height() / picture.height());
}

QRectF TTreeOverview::Frame() const {
    const QRectF frame = ToOverview().mapRect(FPicture.VisibleArea());
    // However small the part shown, its frame can be seen.
    constexpr double Least = 5;
    // Grown about its centre, so a tiny frame still marks the right place, then clipped to stay
    // inside the border.
    const QSizeF size(std::max(frame.width(), Least), std::max(frame.height(), Least));
    return QRectF(frame.center() - QPointF(size.width(), size.height()) / 2, size)
        .intersected(QRectF(rect()).adjusted(1, 1, -1, -1));
}

void TTreeOverview::paintEvent(QPaintEvent*) {
    const TPictureColours& colours = FPicture.Colours();
    if (FImage.size() != size()) {
        FImage = QImage(size(), QImage::Format_ARGB32_Premultiplied);
        FImage.fill(colours.Ground);
        QPainter painter(&FImage);
        painter.setTransform(ToOverview());
        // Paler than the picture, as the lines of a big tree fill the overview: the frame and the
        // ring stand out on it.
        TPictureColours pale = colours;
        pale.Ink = QColor::fromRgbF(
            float((colours.Ink.redF() + colours.Ground.redF()) / 2),
            float((colours.Ink.greenF() + colours.Ground.greenF()) / 2),
            float((colours.Ink.blueF() + colours.Ground.blueF()) / 2));
        // Drawn without rings, because the highlight can move without Invalidate being called; its
        // ring is painted over the image below each time.
        FPicture.Render(painter, QRectF(QPointF(), FPicture.PictureSize()), pale, false);
    }
    QPainter painter(this);
    painter.drawImage(0, 0, FImage);
    painter.setPen(QPen(colours.Ink, 1));
    painter.setBrush(Qt::NoBrush);
    // Moved in by half a pixel, so that the border one pixel wide lies on whole pixels.
    painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    painter.setPen(QPen(colours.Mark, 2));
    painter.drawRect(Frame());
    if (FPicture.Highlight() >= 0) {
        const QPointF node = ToOverview().map(
            TTreePicture::Centre(FPicture.Tree()[std::size_t(FPicture.Highlight())]));
        painter.setRenderHint(QPainter::Antialiasing);
        painter.drawEllipse(node, 4, 4);
    }
}

void TTreeOverview::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        Show(event->position());
}

void TTreeOverview::mouseMoveEvent(QMouseEvent* event) {
    // A move event names no button of its own, so the buttons held are asked instead.
    if (event->buttons() & Qt::LeftButton)
        Show(event->position());
}

// The frame follows by itself: the scroll bars moved by CentreOn lead to Changed in the picture,
// which updates this widget.
void TTreeOverview::Show(QPointF at) {
    FPicture.CentreOn(ToOverview().inverted().map(at));
}

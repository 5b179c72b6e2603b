/*
 * Shows a tree drawing in a scroll area that can be zoomed, dragged and fitted. Places pass
 * through three systems: layout units, the picture at zoom 1 (Centre), and viewport pixels
 * (ToViewport, from FZoom and Origin). A change of tree, zoom or size first sets FZoom, then the
 * ranges of the scroll bars, then their values, and ends in Changed, which moves the overview,
 * repaints and tells listeners. Painting goes the other way, from the exposed pixels back to
 * layout units, and asks the drawing only for what lies there.
 */
#include "widgets/TreePicture.h"

#include "widgets/PlaceText.h"
#include "widgets/TreeOverview.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// A small tree is not blown up beyond this when fitted.
constexpr double MaxFitZoom = 1.5;
// Room kept around the highlighted node when the view pans to it, in pixels.
constexpr double ShowRoom = 8;

QRectF Circle(QPointF centre) {
    constexpr double r = TTreePicture::Radius;
    return {centre.x() - r, centre.y() - r, 2 * r, 2 * r};
}

QString Character(char value) {
    return QString(QChar::fromLatin1(value));
}

} // namespace

TTreePicture::TTreePicture(QWidget* parent)
    : QAbstractScrollArea(parent), FColours(TPictureColours::Of(palette())),
      FOverview(new TTreeOverview(*this)) {
    setAccessibleName(tr("Рисунок дерева"));
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(120, 120);
    horizontalScrollBar()->setSingleStep(20);
    verticalScrollBar()->setSingleStep(20);
    // Gives FTree an empty drawing; from here on it is never null, and the other methods use it
    // without a check.
    SetTree(nullptr);
}

void TTreePicture::SetTree(std::shared_ptr<const TTreeDrawing> tree, const QString& missing) {
    // Must read the pointer before it is moved from below. A null pointer gets a reason here,
    // while an empty drawing leaves FMissing empty and gets its text from Message.
    FMissing = tree ? QString()
               : missing.isEmpty() ? tr("Дерева нет: преобразуйте выражение в главном окне.")
                                   : missing;
    FTree = tree ? std::move(tree) : std::make_shared<TTreeDrawing>();
    FHighlight = -1;
    FMarks.clear();
    // A zoom chosen by the user is kept, but not below the one that fits the new tree: 0.3 becomes
    // 0.5 if the tree fits at 0.5.
    FZoom = FFitted ? FitZoom() : std::clamp(FZoom, std::min(FitZoom(), MaxZoom), MaxZoom);
    // The ranges must suit the new tree before CentreOn, since a scroll bar clips its value to its
    // range.
    UpdateBars();
    // The root at the top, in the middle of the view.
    if (FTree->Count() > 0)
        CentreOn({Centre((*FTree)[0]).x(), VisibleArea().height() / 2});
    FOverview->Invalidate();
    Describe();
    Changed();
}

void TTreePicture::ShowTree(std::shared_ptr<const TTreeDrawing> tree, std::int64_t highlight) {
    FMissing.clear();
    FTree = tree ? std::move(tree) : std::make_shared<TTreeDrawing>();
    // Indices into the old tree go before UpdateBars, which can clip a scroll value and so emit
    // ViewChanged while this method is still running.
    FHighlight = -1;
    FMarks.clear();
    if (FFitted)
        FZoom = FitZoom();
    UpdateBars();
    FOverview->Invalidate();
    // Checks the index against the new tree, pans to the node, and makes the calls to Describe and
    // Changed that this method leaves out.
    SetHighlight(highlight);
}

void TTreePicture::SetHighlight(std::int64_t node) {
    // An index outside the tree counts as none, so a highlight of 0 or more can index the drawing
    // without another check.
    FHighlight = node >= 0 && std::size_t(node) < FTree->Count() ? node : -1;
    if (FHighlight >= 0)
        EnsureVisible(std::size_t(FHighlight));
    Describe();
    Changed();
}

void TTreePicture::EnsureVisible(std::size_t node) {
    const QPointF at = ToViewport(Centre((*FTree)[node]));
    // Half the side of the square to keep in view: the node or its dot, the ring and some room. At
    // zoom 1 that is 13 + 3 + 8 = 24 pixels.
    const double reach = std::max(Radius * FZoom, DotPixels) + RingPixels + ShowRoom;
    const QRectF needed(at.x() - reach, at.y() - reach, 2 * reach, 2 * reach);
    const QRectF view = viewport()->rect();
    // How far to scroll along one axis, 0 if the span is in view already. In a view 300 wide, a
    // node at 290 needs 266 to 314, so the view scrolls by 14.
    const auto shift = [](double low, double high, double from, double to) {
        return low < from ? low - from : high > to ? high - to : 0.0;
    };
    double dx = shift(needed.left(), needed.right(), view.left(), view.right());
    double dy = shift(needed.top(), needed.bottom(), view.top(), view.bottom());
    // Nor under the overview: the view moves the shorter way out from under it.
    PlaceOverview();
    const QRectF overview = FOverview->isVisible() ? QRectF(FOverview->geometry()) : QRectF();
    // Tested where the node will stand after the pan. If its square then reaches 10 pixels past
    // the overview's left edge and 40 past its top edge, 10 are added to dx and dy stays.
    if (needed.translated(-dx, -dy).intersects(overview)) {
        const double left = needed.right() - dx - overview.left();
        const double up = needed.bottom() - dy - overview.top();
        (left < up ? dx : dy) += std::min(left, up);
    }
    horizontalScrollBar()->setValue(horizontalScrollBar()->value() + int(std::lround(dx)));
    verticalScrollBar()->setValue(verticalScrollBar()->value() + int(std::lround(dy)));
}

// A node at x 2.5 on level 1 has its centre at 33 + 2.5 * 34 = 118 and 33 + 50 = 83.
QPointF TTreePicture::Centre(const TTreeDrawing::Node& node) {
    return {Margin + Radius + node.Place.x() * NodeSpacing,
            Margin + Radius + node.Place.y() * LevelSpacing};
}

// Two levels and a width of 1 make 66 + 34 = 100 by 66 + 50 = 116. Without nodes the size is
// empty, which FitZoom and the overview test before dividing by it.
QSizeF TTreePicture::PictureSize() const {
    if (FTree->Count() == 0)
        return {};
    return {2 * (Margin + Radius) + FTree->Width() * NodeSpacing,
            2 * (Margin + Radius) + (FTree->Height() - 1) * LevelSpacing};
}

void TTreePicture::Render(QPainter& painter, const QRectF& area, const TPictureColours& colours,
                          bool ring) const {
    const TTreeDrawing& tree = *FTree;
    if (tree.Count() == 0)
        return;
    // Only the horizontal scale chooses the detail. The overview scales the two axes differently,
    // and it is across a level that nodes crowd each other.
    const double scale = painter.worldTransform().m11();
    // Circles begin at a scale of 3 / 13, about 0.23, and characters at 8 / 15, about 0.53;
    // between the two, circles stay blank.
    const bool circles = Radius * scale >= SmallestCircle;
    // With room for rounding, as an export may be drawn at LegibleZoom itself.
    const bool lettered = LabelPixels * scale >= LegibleLabel * (1 - 1e-9);
    // The area in the layout's units, widened by what a node draws around its centre.
    const double reach = Radius + DotPixels / scale;
    // Centre solved for x. At scale 1 the reach is 16, so an area from 0 to 340 becomes -49 / 34,
    // about -1.4, to 323 / 34 = 9.5.
    const double from = (area.left() - reach - Margin - Radius) / NodeSpacing;
    const double to = (area.right() + reach - Margin - Radius) / NodeSpacing;
    const int top =
        std::max(0, int(std::floor((area.top() - reach - Margin - Radius) / LevelSpacing)));
    // Rounded up, because a line is found through its lower node: an area that ends between levels
    // 2 and 3 still needs the lines that come down to level 3.
    const int bottom =
        std::min(tree.Height() - 1,
                 int(std::ceil((area.bottom() + reach - Margin - Radius) / LevelSpacing)));

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, circles);
    // A cosmetic pen ignores the painter's scale, so the width is scaled by hand and never falls
    // below one pixel. It also stays even where the overview stretches the axes differently.
    QPen line(colours.Ink, std::max(1.0, 1.2 * scale));
    line.setCosmetic(true);
    painter.setPen(line);
    // Lines are drawn before the nodes, whose filled circles then cover the line ends that run to
    // the centres.
    std::vector<QLineF> lines;
    for (int level = std::max(1, top); level <= bottom; ++level)
        for (const std::size_t node : tree.LinesAcross(level, from, to))
            lines.emplace_back(Centre(tree[std::size_t(tree[node].Parent)]), Centre(tree[node]));
    painter.drawLines(lines.data(), int(lines.size()));

    std::vector<std::size_t> shown;
    for (int level = top; level <= bottom; ++level)
        for (const std::size_t node : tree.NodesAcross(level, from, to))
            shown.push_back(node);
    if (!circles) {
        // As big as the room between neighbours allows, so that dense levels stay apart.
        const double size = std::clamp(NodeSpacing * scale - 1, 1.0, DotPixels);
        QPen dot(colours.Ink, size, Qt::SolidLine, Qt::SquareCap);
        dot.setCosmetic(true);
        painter.setPen(dot);
        std::vector<QPointF> dots;
        dots.reserve(shown.size());
        for (const std::size_t node : shown)
            dots.push_back(Centre(tree[node]));
        painter.drawPoints(dots.data(), int(dots.size()));
    } else {
        QPen rim(colours.Ink, std::max(1.0, 1.5 * scale));
        rim.setCosmetic(true);
        QFont font = painter.font();
        font.setPixelSize(LabelPixels);
        font.setBold(true);
        painter.setFont(font);
        // Two passes, the highlighted node last, so that no other circle or character lies over
        // it. Without a highlight the second pass draws no node.
        for (const bool marked : {false, true}) {
            painter.setPen(rim);
            painter.setBrush(marked ? colours.Mark : colours.NodeFill);
            for (const std::size_t node : shown)
                if ((std::int64_t(node) == FHighlight) == marked)
                    painter.drawEllipse(Circle(Centre(tree[node])));
            if (!lettered)
                continue;
            painter.setPen(marked ? colours.MarkLabel : colours.Label);
            for (const std::size_t node : shown)
                if ((std::int64_t(node) == FHighlight) == marked)
                    painter.drawText(Circle(Centre(tree[node])), Qt::AlignCenter,
                                     Character(tree[node].Value));
        }
        if (FNumbered && lettered) {
            // Small, above the node on its right, where no line from the node runs.
            font.setPixelSize(LabelPixels * 2 / 3);
            font.setBold(false);
            painter.setFont(font);
            painter.setPen(colours.Label);
            for (const std::size_t node : shown)
                painter.drawText(QRectF(Centre(tree[node]) + QPointF(Radius * 0.7, -2 * Radius),
                                        QSizeF(2 * NodeSpacing, Radius * 1.3)),
                                 Qt::AlignLeft | Qt::AlignBottom, QString::number(node + 1));
        }
    }
    if (ring)
        DrawRing(painter, colours);
    painter.restore();
}

// Expects the painter to carry the picture's transformation still, as the ring centres are mapped
// through it.
void TTreePicture::DrawRing(QPainter& painter, const TPictureColours& colours) const {
    // In pixels, so that the ring is as plain at every zoom.
    const double scale = painter.worldTransform().m11();
    // The pen is centred on this radius, so half its width and 2 pixels more leave a gap around
    // the node. At zoom 1 this gives 13 + 1.5 + 2 = 16.5; at 0.1 the dot size takes over and gives
    // 6.5.
    const double radius = std::max(Radius * scale, DotPixels) + RingPixels / 2 + 2;
    // Copied before the reset below, after which the painter would return the identity.
    const QTransform transform = painter.worldTransform();
    painter.save();
    painter.resetTransform();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colours.Mark, RingPixels));
    painter.setBrush(Qt::NoBrush);
    for (const std::int64_t node : FMarks)
        painter.drawEllipse(transform.map(Centre((*FTree)[std::size_t(node)])), radius, radius);
    if (FHighlight >= 0)
        painter.drawEllipse(transform.map(Centre((*FTree)[std::size_t(FHighlight)])), radius,
                            radius);
    painter.restore();
}

// Checked against the tree shown now, and dropped by SetTree and ShowTree, so marks have to be set
// after the tree they belong to. DrawRing relies on these indices being valid.
void TTreePicture::SetMarks(std::vector<std::int64_t> nodes) {
    std::erase_if(nodes, [this](std::int64_t node) {
        return node < 0 || std::size_t(node) >= FTree->Count();
    });
    FMarks = std::move(nodes);
    viewport()->update();
}

void TTreePicture::SetNumbered(bool numbered) {
    FNumbered = numbered;
    viewport()->update();
}

QString TTreePicture::Message() const {
    // Asked first, because a drawing that is too big also holds no nodes and would otherwise be
    // reported as a conversion without a tree.
    if (FTree->TooBigToDraw())
        return tr("Узлов в дереве: %1, а рисуются только деревья не больше чем из %2 узлов: "
                  "на рисунке такое дерево было бы не разобрать.")
            .arg(qulonglong(FTree->TreeNodes()))
            .arg(qulonglong(FTree->Exceeded()));
    if (!FMissing.isEmpty())
        return FMissing;
    if (FTree->Count() == 0)
        return tr("Преобразование не дало дерева.");
    return {};
}

void TTreePicture::Describe() {
    QString description = Message();
    if (description.isEmpty()) {
        description = tr("Узлов: %1.").arg(qulonglong(FTree->Count()));
        if (FHighlight >= 0) {
            const auto node = std::size_t(FHighlight);
            description += ' ' + tr("Отмечен узел %1, %2.")
                                     .arg(Character((*FTree)[node].Value),
                                          TPlaceText::Path(FTree->PathTo(node)));
        }
    }
    // Assistive tools are told only when the words differ, not at every call for the same node.
    if (description == accessibleDescription())
        return;
    setAccessibleDescription(description);
    QAccessibleEvent event(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
}

// One zoom can come through here several times, as each scroll bar that moves calls it too, so
// receivers of ViewChanged must bear repeats. The overview is placed first and is up to date when
// they run.
void TTreePicture::Changed() {
    PlaceOverview();
    viewport()->update();
    emit ViewChanged();
}

// The smallest of three limits: a picture of 1000 by 500 in a room of 500 by 400 gives 0.5, out of
// 0.5, 0.8 and 1.5.
double TTreePicture::FitZoom() const {
    const QSizeF picture = PictureSize();
    if (picture.isEmpty())
        return 1;
    // The room as it would be without scroll bars. With the current viewport, a bar coming or
    // going would change the fit that decides whether the bar is needed.
    const QSize room = maximumViewportSize();
    return std::min({room.width() / picture.width(), room.height() / picture.height(), MaxFitZoom});
}

bool TTreePicture::CanZoomIn() const {
    return FTree->Count() > 0 && FZoom < MaxZoom;
}

bool TTreePicture::CanZoomOut() const {
    // Not past the zoom at which the whole tree fits.
    return FTree->Count() > 0 && FZoom > FitZoom() * (1 + 1e-9);
}

void TTreePicture::Fit() {
    FFitted = true;
    FZoom = FitZoom();
    UpdateBars();
    Changed();
    emit ZoomChosen();
}

void TTreePicture::SetZoom(double zoom) {
    if (FTree->Count() == 0) {
        // Kept for the trees to come.
        FZoom = std::clamp(zoom, 1e-6, MaxZoom);
        FFitted = false;
        return;
    }
    const QPointF middle = QRectF(viewport()->rect()).center();
    // The current zoom cancels out in ZoomBy, which also applies the limits and emits ZoomChosen.
    ZoomBy(zoom / FZoom, middle);
}

void TTreePicture::ZoomBy(double factor, QPointF about) {
    if (FTree->Count() == 0)
        return;
    const double least = std::min(FitZoom(), MaxZoom);
    const double zoom = std::clamp(FZoom * factor, least, MaxZoom);
    // Zooming out as far as possible counts as fitting, so later resizes and new trees are fitted
    // again.
    FFitted = zoom <= least;
    // The picture point under `about` is worked out with the old zoom and origin, before ZoomTo
    // changes them.
    ZoomTo(zoom, (about - Origin()) / FZoom, about);
    emit ZoomChosen();
}

void TTreePicture::ZoomBy(double factor) {
    if (FHighlight < 0 || FTree->Count() == 0)
        return ZoomBy(factor, QRectF(viewport()->rect()).center());
    // The node that the user follows stays where it is, and in view.
    const auto node = std::size_t(FHighlight);
    // The node may be outside the view to begin with, and then stays outside after this zoom;
    // EnsureVisible brings it in.
    ZoomBy(factor, ToViewport(Centre((*FTree)[node])));
    EnsureVisible(node);
}

void TTreePicture::ZoomTo(double zoom, QPointF point, QPointF at) {
    FZoom = zoom;
    // The ranges come before the values, or a larger scroll would be clipped to the old range. To
    // keep picture point 150 at viewport point 50 at zoom 2, the bar needs 2 * 150 - 50 = 250.
    UpdateBars();
    const QPointF scroll = point * zoom - at;
    horizontalScrollBar()->setValue(int(std::lround(scroll.x())));
    verticalScrollBar()->setValue(int(std::lround(scroll.y())));
    Changed();
}

// Where the picture's top left corner stands in the viewport, each axis by itself. Content 200
// wide in a view of 500 is centred at 150; content 900 wide scrolled by 120 starts at -120.
QPointF TTreePicture::Origin() const {
    const QSizeF content = PictureSize() * FZoom;
    const QSizeF view = viewport()->size();
    return {content.width() <= view.width() ? (view.width() - content.width()) / 2
                                            : -double(horizontalScrollBar()->value()),
            content.height() <= view.height() ? (view.height() - content.height()) / 2
                                              : -double(verticalScrollBar()->value())};
}

QPointF TTreePicture::ToViewport(QPointF point) const {
    return point * FZoom + Origin();
}

// Undoes ToViewport for the corner and the size of the view. Where the picture is smaller than the
// view, the area reaches beyond it and starts at a negative coordinate.
QRectF TTreePicture::VisibleArea() const {
    const QRectF view = viewport()->rect();
    return {(view.topLeft() - Origin()) / FZoom, view.size() / FZoom};
}

// Near an edge the bars clip the value, so the point comes only as close to the middle as the
// picture allows. An axis that fits has a range of 0 and does not move.
void TTreePicture::CentreOn(QPointF point) {
    const QPointF scroll = point * FZoom - QRectF(viewport()->rect()).center();
    horizontalScrollBar()->setValue(int(std::lround(scroll.x())));
    verticalScrollBar()->setValue(int(std::lround(scroll.y())));
}

void TTreePicture::UpdateBars() {
    const QSizeF content = PictureSize() * FZoom;
    const QSize view = viewport()->size();
    const auto set = [](QScrollBar& bar, double content, int view) {
        // Rounded up so that the last part of a pixel can be reached: 900.2 in a view of 500 gives
        // a range of 401. Content that fits gives 0, which PlaceOverview reads as fitting.
        bar.setRange(0, std::max(0, int(std::ceil(content)) - view));
        bar.setPageStep(view);
    };
    set(*horizontalScrollBar(), content.width(), view.width());
    set(*verticalScrollBar(), content.height(), view.height());
}

// Judges by the ranges of the bars, so UpdateBars has to run first after a change of tree, zoom or
// size.
void TTreePicture::PlaceOverview() {
    const bool fits = horizontalScrollBar()->maximum() == 0 && verticalScrollBar()->maximum() == 0;
    const QSize room = viewport()->size();
    const QSize size = TTreeOverview::SizeFor(room);
    const bool shown = FTree->Count() > 0 && !fits && !size.isEmpty();
    if (shown) {
        constexpr int Gap = 6;
        FOverview->setGeometry(QRect(
            QPoint(room.width() - size.width() - Gap, room.height() - size.height() - Gap), size));
    }
    // The update that follows is needed when only the scroll position changed: the widget keeps
    // its geometry, but its frame must move.
    FOverview->setVisible(shown);
    if (shown)
        FOverview->update();
}

void TTreePicture::paintEvent(QPaintEvent* event) {
    QPainter painter(viewport());
    // The ground is filled here because Render leaves it alone, and a message needs it as well.
    painter.fillRect(event->rect(), FColours.Ground);
    const QString message = Message();
    if (!message.isEmpty()) {
        painter.setPen(FColours.Label);
        painter.drawText(viewport()->rect().adjusted(12, 12, -12, -12),
                         Qt::AlignCenter | Qt::TextWordWrap, message);
        return;
    }
    const QPointF origin = Origin();
    painter.translate(origin);
    painter.scale(FZoom, FZoom);
    // The exposed pixels are taken back to the picture at zoom 1, first without the origin and
    // then divided by the zoom, so a small repaint draws few nodes.
    const QRectF exposed = QRectF(event->rect()).translated(-origin);
    Render(painter, QRectF(exposed.topLeft() / FZoom, exposed.size() / FZoom), FColours);
}

void TTreePicture::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    // Only a fitted picture changes its zoom with the window; otherwise the size of the nodes
    // stays and just the ranges change.
    if (FFitted)
        FZoom = FitZoom();
    UpdateBars();
    Changed();
}

// The distances are not needed, as Origin reads the bars and the whole viewport is repainted.
// Scroll bars, drags and CentreOn all reach the overview and the listeners through here.
void TTreePicture::scrollContentsBy(int, int) {
    Changed();
}

void TTreePicture::changeEvent(QEvent* event) {
    if (event->type() == QEvent::PaletteChange) {
        FColours = TPictureColours::Of(palette());
        // The cached small picture still holds the old colours and has to be drawn again.
        FOverview->Invalidate();
        viewport()->update();
    }
    QAbstractScrollArea::changeEvent(event);
}

void TTreePicture::wheelEvent(QWheelEvent* event) {
    // A usual wheel notch is 120, so one notch zooms by 1.25 and one back by 0.8. Finer devices
    // send less, and 60 gives the square root, about 1.12.
    const int delta = event->angleDelta().y();
    if (delta != 0)
        ZoomBy(std::pow(ZoomStep, delta / 120.0), event->position());
    // Accepted even without a vertical turn, so that no surrounding widget scrolls instead.
    event->accept();
}

void TTreePicture::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return QAbstractScrollArea::mousePressEvent(event);
    FDragging = true;
    FDragFrom = event->position();
    viewport()->setCursor(Qt::ClosedHandCursor);
}

void TTreePicture::mouseMoveEvent(QMouseEvent* event) {
    if (!FDragging)
        return QAbstractScrollArea::mouseMoveEvent(event);
    const QPoint moved = (event->position() - FDragFrom).toPoint();
    // Advances by the whole pixels scrolled, not to the pointer, so fractions add up: two moves of
    // 0.4 scroll by 0 and then by 1. The bars go against the movement, which makes the picture
    // follow the pointer.
    FDragFrom += moved;
    horizontalScrollBar()->setValue(horizontalScrollBar()->value() - moved.x());
    verticalScrollBar()->setValue(verticalScrollBar()->value() - moved.y());
}

void TTreePicture::mouseReleaseEvent(QMouseEvent* event) {
    FDragging = false;
    viewport()->unsetCursor();
    QAbstractScrollArea::mouseReleaseEvent(event);
}

void TTreePicture::mouseDoubleClickEvent(QMouseEvent* event) {
    // Straight to characters that can be read, at the place clicked; or back to the whole.
    if (FZoom < 1)
        ZoomBy(1 / FZoom, event->position());
    else
        Fit();
}

void TTreePicture::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Plus:
    // On many keyboards plus shares its key with the equals sign, so zooming in works without
    // Shift.
    case Qt::Key_Equal:
        ZoomBy(ZoomStep);
        break;
    case Qt::Key_Minus:
        ZoomBy(1 / ZoomStep);
        break;
    case Qt::Key_0:
        Fit();
        break;
    case Qt::Key_1:
        SetZoom(1);
        break;
    default:
        // Other keys, such as the arrows, keep the scrolling that the base class gives them.
        QAbstractScrollArea::keyPressEvent(event);
    }
}

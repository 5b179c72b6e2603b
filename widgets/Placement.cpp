#include "widgets/Placement.h"

#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace {

// The height and top of the window: as tall as wanted where the screen allows, level with the
// owner's top where it fits.
std::pair<int, int> Rows(const QRect& available, const QRect& owner, const QSize& wanted,
                         const QSize& least) {
    const int height = std::max(std::min(wanted.height(), available.height()),
                                std::min(least.height(), available.height()));
    const int top = std::clamp(owner.top(), available.top(), available.bottom() - height + 1);
    return {height, top};
}

} // namespace

QRect PlaceBeside(const QRect& available, const QRect& owner, const QSize& wanted,
                  const QSize& least) {
    const auto [height, top] = Rows(available, owner, wanted, least);
    const int rightRoom = available.right() - owner.right();
    const int leftRoom = owner.left() - available.left();
    // Beside the owner, all of it if a side has room, else as much as the roomier side holds.
    if (rightRoom >= wanted.width())
        return {owner.right() + 1, top, wanted.width(), height};
    if (leftRoom >= wanted.width())
        return {owner.left() - wanted.width(), top, wanted.width(), height};
    if (std::max(rightRoom, leftRoom) >= least.width())
        return rightRoom >= leftRoom ? QRect(owner.right() + 1, top, rightRoom, height)
                                     : QRect(available.left(), top, leftRoom, height);
    // Over the owner's right half, against the screen's right edge.
    const int halfRight = owner.left() + owner.width() / 2;
    const int pastHalf = available.right() + 1 - std::max(halfRight, available.left());
    // Where even that is too narrow, the least width covers what it must.
    const int width = pastHalf >= least.width() ? std::min(wanted.width(), pastHalf)
                                                : std::min(available.width(), least.width());
    return {available.right() - width + 1, top, width, height};
}

void PlaceWindowBeside(QWidget& window, const QWidget& owner, const QSize& wanted) {
    const QRect frame = owner.frameGeometry();
    const QRect inner = owner.geometry();
    const QSize margins(frame.width() - inner.width(), frame.height() - inner.height());
    const QScreen* screen = owner.screen();
    const QRect available = screen ? screen->availableGeometry() : frame;
    const QRect placed =
        PlaceBeside(available, frame, wanted + margins,
                    window.minimumSizeHint().expandedTo(window.minimumSize()) + margins);
    window.move(placed.topLeft());
    window.resize(placed.size() - margins);
}

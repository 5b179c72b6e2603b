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

QMargins FrameMargins(const QWidget& owner) {
    const QRect frame = owner.frameGeometry();
    const QRect inner = owner.geometry();
    return {inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
            frame.bottom() - inner.bottom()};
}

} // namespace

QRect PlaceBeside(const QRect& available, const QRect& owner, const QSize& wanted,
                  const QSize& least) {
    const QRect leftHalf(owner.left(), owner.top(), owner.width() / 2, owner.height());
    return PlaceBeside(available, owner, wanted, least, leftHalf);
}

QRect PlaceBeside(const QRect& available, const QRect& owner, const QSize& wanted,
                  const QSize& least, const QRect& keep) {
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
    // Over the owner beside the part kept, against the screen's edge on the roomier side.
    const int pastKept = available.right() + 1 - std::max(keep.right() + 1, available.left());
    const int beforeKept = std::min(keep.left(), available.right() + 1) - available.left();
    if (pastKept >= beforeKept && pastKept >= least.width()) {
        const int width = std::min(wanted.width(), pastKept);
        return {available.right() - width + 1, top, width, height};
    }
    if (beforeKept >= least.width())
        return {available.left(), top, std::min(wanted.width(), beforeKept), height};
    // Where even that is too narrow, the least width covers what it must.
    const int width = std::min(available.width(), least.width());
    return {available.right() - width + 1, top, width, height};
}

void PlaceWindowBeside(QWidget& window, const QWidget& owner, const QSize& wanted,
                       const QRect& keep) {
    const QRect frame = owner.frameGeometry();
    const QMargins margins = FrameMargins(owner);
    const QSize frameSize = QSize(0, 0).grownBy(margins);
    const QScreen* screen = owner.screen();
    const QRect available = screen ? screen->availableGeometry() : frame;
    const QSize least = window.minimumSizeHint().expandedTo(window.minimumSize()) + frameSize;
    const QRect placed = keep.isEmpty()
                             ? PlaceBeside(available, frame, wanted + frameSize, least)
                             : PlaceBeside(available, frame, wanted + frameSize, least, keep);
    window.move(placed.topLeft());
    window.resize(placed.size() - frameSize);
}

bool Covers(const QWidget& window, const QWidget& owner, const QRect& keep) {
    // Before it is first shown, a window has no frame of its own yet; its place is the frame's.
    const QRect frame = window.isVisible()
                            ? window.frameGeometry()
                            : QRect(window.pos(), window.size().grownBy(FrameMargins(owner)));
    return frame.intersects(keep);
}

QRect OnScreen(const QWidget& control) {
    return {control.mapToGlobal(QPoint(0, 0)), control.size()};
}

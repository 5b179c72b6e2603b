/*
 * Lays out the direct children of a widget along its bottom and right edges. Install creates one
 * filter object, owned by the root, and attaches it to the widgets that have such children; a
 * later resize of one of them runs the same Align pass that Install ran at the start.
 */
#include "platform/Aligner.h"

#include <QEvent>
#include <QWidget>
#include <algorithm>
#include <vector>

namespace {

constexpr char AlignProperty[] = "align";

std::vector<QWidget*> AlignedAt(const QWidget& parent, QStringView edge) {
    std::vector<QWidget*> controls;
    for (QWidget* child : parent.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (child->property(AlignProperty).toString() == edge)
            controls.push_back(child);
    return controls;
}

bool HasAlignedControls(const QWidget& widget) {
    const auto children = widget.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    return std::ranges::any_of(
        children, [](const QWidget* child) { return child->property(AlignProperty).isValid(); });
}

} // namespace

void TAligner::Install(QWidget& root) {
    auto* aligner = new TAligner(&root);
    QList<QWidget*> widgets = root.findChildren<QWidget*>();
    widgets.prepend(&root);
    for (QWidget* widget : widgets) {
        // The check is made here alone, so a widget needs its marked children before Install runs.
        if (!HasAlignedControls(*widget))
            continue;
        widget->installEventFilter(aligner);
        Align(*widget);
    }
}

bool TAligner::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Resize)
        Align(static_cast<const QWidget&>(*watched));
    return QObject::eventFilter(watched, event);
}

void TAligner::Align(const QWidget& parent) {
    QRect free = parent.contentsRect();

    std::vector<QWidget*> bottom = AlignedAt(parent, u"alBottom");
    // The present geometry gives the order. A pass leaves the first control outermost, so the next
    // pass finds the same order.
    std::ranges::stable_sort(bottom, std::ranges::greater{},
                             [](const QWidget* control) { return control->geometry().bottom(); });
    for (QWidget* control : bottom) {
        const int height = control->height();
        // QRect::bottom() is the last row inside, hence the + 1: with rows 0 to 99 and a height of
        // 20, the control starts at 80 and the free area then ends at 79.
        control->setGeometry(free.left(), free.bottom() + 1 - height, free.width(), height);
        free.setBottom(free.bottom() - height);
    }

    std::vector<QWidget*> right = AlignedAt(parent, u"alRight");
    std::ranges::stable_sort(right, std::ranges::greater{},
                             [](const QWidget* control) { return control->geometry().right(); });
    for (QWidget* control : right) {
        const int width = control->width();
        control->setGeometry(free.right() + 1 - width, free.top(), width, free.height());
        free.setRight(free.right() - width);
    }
}

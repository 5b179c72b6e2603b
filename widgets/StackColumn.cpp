/*
 * Paints a string as a column of cells, its last character on top, and describes the same stack in
 * words for screen readers. SetStack keeps the string, renews the description and asks for a
 * repaint. The number of cells that fit is worked out from the height at each paint, so nothing
 * has to be updated on a resize.
 */
#include "widgets/StackColumn.h"

#include "widgets/CellColours.h"

#include <QPainter>

namespace {

constexpr int CellWidth = 40;
constexpr int Gap = 2;

} // namespace

TStackColumn::TStackColumn(QWidget* parent) : QWidget(parent) {
    setAccessibleName(tr("Стек"));
    setMinimumWidth(CellWidth + 8);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    // Gives the description its text for an empty stack from the start.
    SetStack({}, false);
}

void TStackColumn::SetStack(const QString& bottomToTop, bool elided) {
    FStack = bottomToTop;
    FElided = elided;
    QString topFirst;
    for (auto c = FStack.crbegin(); c != FStack.crend(); ++c)
        topFirst += *c;
    setAccessibleDescription(
        FStack.isEmpty()
            ? tr("пуст")
            : tr("сверху вниз: %1%2").arg(topFirst, FElided ? QStringLiteral("…") : QString()));
    update();
}

QSize TStackColumn::sizeHint() const {
    return {CellWidth + 8, 6 * (CellHeight + Gap)};
}

void TStackColumn::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const int x = (width() - CellWidth) / 2;
    const QColor ink = palette().color(QPalette::WindowText);
    // An elided stack is not empty even with no characters to show; it goes on to draw the
    // ellipsis alone.
    if (FStack.isEmpty() && !FElided) {
        painter.setPen(ink);
        painter.drawText(rect(), Qt::AlignHCenter | Qt::AlignTop, tr("пуст"));
        return;
    }
    const int fit = std::max(1, height() / (CellHeight + Gap));
    const int shown = std::min<int>(int(FStack.size()), fit);
    const bool more = FElided || shown < FStack.size();
    // The ellipsis needs a row, so the last cell gives way when the column is full. At a height of
    // 130, with 26 to a row, 5 rows fit: 8 characters show as 4 cells and the ellipsis, while 5
    // that are not elided fill all the rows.
    const int cells = more && shown == fit ? fit - 1 : shown;
    QFont font = painter.font();
    font.setBold(true);
    painter.setFont(font);
    const TCellColours top = TCellColours::StackTop(palette());
    const TCellColours below = TCellColours::StackCell(palette());
    for (int i = 0; i < cells; ++i) {
        const QRect cell(x, i * (CellHeight + Gap), CellWidth, CellHeight);
        const TCellColours& colours = i == 0 ? top : below;
        painter.setPen(colours.Text);
        painter.setBrush(colours.Background);
        painter.drawRect(cell);
        // The top is the string's last character, so rows count back from its end.
        painter.drawText(cell, Qt::AlignCenter, FStack.at(FStack.size() - 1 - i));
    }
    if (more) {
        painter.setPen(ink);
        painter.drawText(QRect(x, cells * (CellHeight + Gap), CellWidth, CellHeight),
                         Qt::AlignCenter, QStringLiteral("…"));
    }
}

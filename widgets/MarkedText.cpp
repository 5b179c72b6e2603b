#include "widgets/MarkedText.h"

#include "widgets/CellColours.h"

#include <QEvent>
#include <algorithm>

TMarkedText::TMarkedText(const QString& name, QWidget* parent) : QLabel(parent) {
    setAccessibleName(name);
    setTextFormat(Qt::RichText);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
}

void TMarkedText::SetText(const QString& text, qsizetype at) {
    FText = text;
    FAt = std::clamp<qsizetype>(at, 0, text.size());
    Show();
}

void TMarkedText::SetMessage(const QString& message) {
    FText = message;
    FAt = -1;
    Show();
}

qsizetype TMarkedText::Reach() const {
    // The font is fixed-width: a character and an ellipsis on either side, and the rest split.
    const int advance = std::max(1, fontMetrics().horizontalAdvance(QLatin1Char('M')));
    return std::max<qsizetype>(1, (contentsRect().width() / advance - 3) / 2);
}

void TMarkedText::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    Show();
}

void TMarkedText::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::FontChange)
        Show();
}

void TMarkedText::Show() {
    if (FAt < 0) {
        setText(FText.toHtmlEscaped());
        setAccessibleDescription(FText);
        return;
    }
    const qsizetype reach = Reach();
    const qsizetype from = std::max<qsizetype>(0, FAt - reach);
    const qsizetype to = std::min(FText.size(), FAt + reach + 1);
    const QString before =
        (from > 0 ? QStringLiteral("…") : QString()) + FText.mid(from, FAt - from);
    const QString after = (FAt + 1 < to ? FText.mid(FAt + 1, to - FAt - 1) : QString()) +
                          (to < FText.size() ? QStringLiteral("…") : QString());
    const bool end = FAt == FText.size();
    const QString current = end ? tr("конец") : FText.mid(FAt, 1);
    const TCellColours marker = TCellColours::Marker(palette());
    // The end is a word among characters: blanks set it apart.
    const QString marked = end ? QStringLiteral("&nbsp;%1&nbsp;").arg(current.toHtmlEscaped())
                               : current.toHtmlEscaped();
    setText(QStringLiteral("<span style=\"white-space:pre\">%1<span style=\"background-color:%2; "
                           "color:%3\">%4</span>%5</span>")
                .arg(before.toHtmlEscaped(), marker.Background.name(), marker.Text.name(), marked,
                     after.toHtmlEscaped()));
    setAccessibleDescription(end ? tr("%1 %2 — отмечен конец текста").arg(before, current)
                                 : tr("%1%2%3 — отмечен символ %4 из %5: %2")
                                       .arg(before, current, after, QString::number(FAt + 1),
                                            QString::number(FText.size())));
}

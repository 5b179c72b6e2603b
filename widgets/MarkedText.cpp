#include "widgets/MarkedText.h"

#include "widgets/CellColours.h"

#include <QEvent>
#include <QFontMetricsF>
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

std::pair<qsizetype, qsizetype> TMarkedText::Shown() const {
    const QFontMetricsF metrics(font());
    const bool end = FAt == FText.size();
    // Room for an ellipsis on either side, the marked character and its padding.
    const double marked = end ? metrics.horizontalAdvance(QStringLiteral(" %1 ").arg(tr("конец")))
                              : metrics.horizontalAdvance(FText[FAt]);
    double room = contentsRect().width() - 2 * metrics.horizontalAdvance(QChar(0x2026)) - marked -
                  2 * metrics.averageCharWidth();
    qsizetype from = FAt;
    qsizetype to = end ? FAt : FAt + 1;
    // One character on each side in turn, so that the marked one stays near the middle; a side
    // that runs out leaves its room to the other. Costs the characters shown, however long the
    // text.
    for (bool grew = true; grew;) {
        grew = false;
        if (from > 0 && metrics.horizontalAdvance(FText[from - 1]) <= room) {
            room -= metrics.horizontalAdvance(FText[--from]);
            grew = true;
        }
        if (to < FText.size() && metrics.horizontalAdvance(FText[to]) <= room) {
            room -= metrics.horizontalAdvance(FText[to++]);
            grew = true;
        }
    }
    return {from, to};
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
    const auto [from, to] = Shown();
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
    // A blank is read out as a word: a screen reader says nothing for the character itself.
    const QString named = current == QStringLiteral(" ") ? tr("пробел") : current;
    setAccessibleDescription(end ? tr("%1 %2 — отмечен конец текста").arg(before, current)
                                 : tr("%1%2%3 — отмечен символ %4 из %5: %6")
                                       .arg(before, current, after, QString::number(FAt + 1),
                                            QString::number(FText.size()), named));
}

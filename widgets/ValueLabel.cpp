#include "widgets/ValueLabel.h"

#include <QEvent>

TValueLabel::TValueLabel(const QString& name, Qt::TextElideMode elide, QWidget* parent)
    : QLabel(parent), FElide(elide) {
    setAccessibleName(name);
    setTextFormat(Qt::PlainText);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // A stop of Tab, where a screen reader says the value and the keys can select it.
    setFocusPolicy(Qt::StrongFocus);
    // The width that the layout gives, never the width of the value; a wrapped value takes the
    // height that its lines need at that width.
    setWordWrap(elide == Qt::ElideNone);
    setSizePolicy(QSizePolicy::Ignored,
                  elide == Qt::ElideNone ? QSizePolicy::Minimum : QSizePolicy::Fixed);
}

void TValueLabel::SetValue(const QString& value) {
    FValue = value;
    setAccessibleDescription(value);
    Elide();
}

void TValueLabel::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    Elide();
}

void TValueLabel::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        Elide();
}

void TValueLabel::Elide() {
    if (FElide == Qt::ElideNone) {
        setText(FValue);
        return;
    }
    const QString shown = fontMetrics().elidedText(FValue, FElide, contentsRect().width());
    setText(shown);
    setToolTip(shown == FValue ? QString() : FValue);
}

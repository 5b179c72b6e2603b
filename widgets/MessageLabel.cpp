#include "widgets/MessageLabel.h"

#include <QAccessible>

namespace {

// A zero-width space: a place where a line may break, which is not shown.
constexpr QChar BreakHere(0x200B);

// The message with a place to break after every bracket and operator that another character
// follows, so that a formula wraps as ordinary words do.
QString Breakable(const QString& message) {
    QString text;
    text.reserve(message.size() * 2);
    for (qsizetype at = 0; at < message.size(); ++at) {
        text += message[at];
        if (at + 1 < message.size() && !message[at + 1].isSpace() &&
            QStringLiteral("()+-*/").contains(message[at]))
            text += BreakHere;
    }
    return text;
}

} // namespace

TMessageLabel::TMessageLabel(const QString& name, QWidget* parent) : QLabel(parent) {
    setAccessibleName(name);
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

void TMessageLabel::SetMessage(const QString& message) {
    FMessage = message;
    setText(Breakable(message));
    setAccessibleDescription(message);
    // A message that appears away from the focus is read out at once, and again when repeated.
    if (!message.isEmpty()) {
        QAccessibleEvent alert(this, QAccessible::Alert);
        QAccessible::updateAccessibility(&alert);
    }
}

#include "platform/Edit.h"

#include "platform/Contrast.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <limits>

namespace {

constexpr char ForeignByte = '?';

char ByteOf(char32_t code) noexcept {
    return code <= 0xFF ? static_cast<char>(code) : ForeignByte;
}

// What a key press types, as the program's key handler sees it.
QString TypedText(const QKeyEvent& event) {
    switch (event.key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Delete:
        return {};
    case Qt::Key_Backspace:
        return QStringLiteral("\b");
    default:
        return event.text();
    }
}

// A disabled box draws its text dimmed on the button face, yet dark enough to be read.
void KeepReadableWhenDisabled(QWidget& box) {
    QPalette palette = box.palette();
    const QColor face = palette.color(QPalette::Active, QPalette::Button);
    palette.setColor(QPalette::Disabled, QPalette::Base, face);
    palette.setColor(QPalette::Disabled, QPalette::Text,
                     DimmedText(palette.color(QPalette::Active, QPalette::Text), face));
    box.setPalette(palette);
}

} // namespace

TEdit::TEdit(QWidget* parent) : QLineEdit(parent) {
    setMaxLength(std::numeric_limits<int>::max());
    // An input method would hand composed characters over past the key handler.
    setAttribute(Qt::WA_InputMethodEnabled, false);
    installEventFilter(this);
    KeepReadableWhenDisabled(*this);
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (OnChange)
            OnChange(this);
    });
}

std::string TEdit::Text() const {
    return text().toLatin1().toStdString();
}

void TEdit::SetText(std::string_view text) {
    setText(QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())));
    // A disabled box has no caret to move: the start of a long text would never be seen.
    setCursorPosition(0);
}

bool TEdit::eventFilter(QObject* watched, QEvent* event) {
    if (watched == this && event->type() == QEvent::KeyPress)
        return KeyPress(static_cast<const QKeyEvent&>(*event));
    return QLineEdit::eventFilter(watched, event);
}

void TEdit::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = createStandardContextMenu();
    // An entry's text names its chord after a tab.
    for (QAction* action : menu->actions())
        action->setText(action->text().section(u'\t', 0, 0));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

bool TEdit::KeyPress(const QKeyEvent& event) {
    const QList<uint> codes = TypedText(event).toUcs4();
    if (codes.isEmpty() || !OnKeyPress)
        return false;
    if (codes.size() == 1) {
        const char came = ByteOf(codes.front());
        char key = came;
        OnKeyPress(this, key);
        if (key == came)
            return false; // the box types it the usual way, shortcuts and all
        TypeKey(key, codes.front());
        return true;
    }
    // Several characters at once: each one meets the handler with the text that the ones
    // before it left.
    for (const char32_t code : codes) {
        char key = ByteOf(code);
        OnKeyPress(this, key);
        TypeKey(key, code);
    }
    return true;
}

void TEdit::TypeKey(char key, char32_t code) {
    if (key == '\0')
        return;
    if (key == '\b')
        backspace();
    else if (key == ByteOf(code))
        insert(QString::fromUcs4(&code, 1));
    else
        insert(QString(QChar::fromLatin1(key)));
}

/*
 * Lets a screen reader read and edit an edit box, passing each question on to the box itself and
 * keeping no text, caret or selection here. Register installs Factory with the accessibility
 * framework, Factory builds the adapter for a box, and interface_cast hands out its text and
 * editing interfaces. Changes go through the box's own methods too; inserting and deleting are
 * both a replaceText, which sets the whole text anew.
 */
#include "platform/EditAccessible.h"

#include "platform/Edit.h"

namespace {

// A null answer leaves the object to the framework's other factories.
QAccessibleInterface* Factory(const QString& className, QObject* object) {
    if (className == QLatin1String(TEdit::staticMetaObject.className()) && object &&
        object->isWidgetType())
        return new TEditAccessible(static_cast<TEdit*>(object));
    return nullptr;
}

} // namespace

TEditAccessible::TEditAccessible(TEdit* edit) : QAccessibleWidget(edit, QAccessible::EditableText) {
    addControllingSignal(QStringLiteral("textChanged(QString)"));
}

void TEditAccessible::Register() {
    // The initializer of a static local runs once, so the factory is installed a single time
    // however many boxes call this.
    static const bool registered = [] {
        QAccessible::installFactory(&Factory);
        return true;
    }();
    (void)registered;
}

TEdit& TEditAccessible::Edit() const {
    return *static_cast<TEdit*>(widget());
}

QString TEditAccessible::text(QAccessible::Text t) const {
    // Only the value is the box's content; the name, such as the one a form takes from a label,
    // comes from the base class.
    return t == QAccessible::Value ? Edit().text() : QAccessibleWidget::text(t);
}

void TEditAccessible::setText(QAccessible::Text t, const QString& text) {
    if (t == QAccessible::Value)
        Edit().setText(text);
    else
        QAccessibleWidget::setText(t, text);
}

QAccessible::State TEditAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.editable = true;
    state.selectableText = true;
    return state;
}

void* TEditAccessible::interface_cast(QAccessible::InterfaceType type) {
    // Each base has its own address within the object, and the caller reads the void pointer as
    // the interface it asked for, hence the casts.
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    if (type == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

void TEditAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
    *startOffset = *endOffset = 0;
    // The one selection has index 0; another index, or nothing selected, gives the range 0 to 0.
    if (selectionIndex != 0 || !Edit().hasSelectedText())
        return;
    *startOffset = Edit().selectionStart();
    *endOffset = *startOffset + int(Edit().selectedText().size());
}

int TEditAccessible::selectionCount() const {
    return Edit().hasSelectedText() ? 1 : 0;
}

void TEditAccessible::addSelection(int startOffset, int endOffset) {
    setSelection(0, startOffset, endOffset);
}

void TEditAccessible::removeSelection(int selectionIndex) {
    if (selectionIndex == 0)
        Edit().deselect();
}

void TEditAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
    // Offsets 3 and 7 become start 3 and length 4.
    if (selectionIndex == 0)
        Edit().setSelection(startOffset, endOffset - startOffset);
}

int TEditAccessible::cursorPosition() const {
    return Edit().cursorPosition();
}

void TEditAccessible::setCursorPosition(int position) {
    Edit().setCursorPosition(position);
}

QString TEditAccessible::text(int startOffset, int endOffset) const {
    if (startOffset > endOffset)
        return {};
    return Edit().text().mid(startOffset, endOffset - startOffset);
}

int TEditAccessible::characterCount() const {
    return int(Edit().text().size());
}

QRect TEditAccessible::characterRect(int offset) const {
    const QRect shown = Edit().CharacterRect(offset);
    // The framework wants screen coordinates; only the corner is mapped, as the size stays the
    // same.
    return {Edit().mapToGlobal(shown.topLeft()), shown.size()};
}

int TEditAccessible::offsetAtPoint(const QPoint& point) const {
    return Edit().PositionAt(Edit().mapFromGlobal(point));
}

void TEditAccessible::scrollToSubstring(int startIndex, int) {
    // The box keeps its caret in sight, so the view follows the caret, which does move.
    Edit().setCursorPosition(startIndex);
}

QString TEditAccessible::attributes(int, int* startOffset, int* endOffset) const {
    *startOffset = 0;
    *endOffset = characterCount();
    // The text is one run without attributes, hence the range over all of it.
    return {};
}

void TEditAccessible::deleteText(int startOffset, int endOffset) {
    replaceText(startOffset, endOffset, QString());
}

void TEditAccessible::insertText(int offset, const QString& text) {
    replaceText(offset, offset, text);
}

void TEditAccessible::replaceText(int startOffset, int endOffset, const QString& text) {
    QString changed = Edit().text();
    // In "abcd", replacing 1 to 3 by "x" gives "axd"; equal offsets remove nothing. Setting the
    // result drops the undo history and puts the caret at the end.
    changed.replace(startOffset, endOffset - startOffset, text);
    Edit().setText(changed);
}

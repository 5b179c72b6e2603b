/*
 * A single-line text box that edits, scrolls and paints its text itself. FEditing holds the text,
 * caret and selection, while FLayout measures and draws them. Operations on FEditing run inside
 * Edit, which compares the state before and after and then sends the signals and accessibility
 * events; Changed, called back by FEditing, refreshes the layout on the way. A key press meets
 * OnKeyPress in the event filter first and reaches keyPressEvent only if the filter lets it
 * through. Painting and hit testing both call LineRect and then Scroll, in that order, so that
 * they agree on where the text lies.
 */
#include "platform/Edit.h"

#include "platform/Contrast.h"
#include "platform/EditAccessible.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QStyleOptionFrame>
#include <cmath>

namespace {

constexpr char ForeignByte = '?';
// Space that a line edit keeps between its frame and its text.
constexpr int HorizontalMargin = 2;
constexpr int VerticalMargin = 1;

// Codes up to 0xFF keep their Latin-1 value; a Cyrillic letter such as U+0416 becomes '?'. A '?'
// may thus stand for another character, which is why TypeKey compares bytes but inserts the
// original code.
char ByteOf(char32_t code) noexcept {
    return code <= 0xFF ? static_cast<char>(code) : ForeignByte;
}

// What a key press types, as the program's key handler sees it.
QString TypedText(const QKeyEvent& event) {
    // An empty result makes KeyPress skip the handler, even for keys whose event carries a control
    // character as its text. Backspace is reported as "\b" whatever text its event has.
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

bool IsAny(const QKeyEvent& event, std::initializer_list<QKeySequence::StandardKey> keys) {
    for (const QKeySequence::StandardKey key : keys)
        if (event.matches(key))
            return true;
    return false;
}

} // namespace

TEdit::TEdit(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
    // An input method would hand composed characters over past the key handler.
    setAttribute(Qt::WA_InputMethodEnabled, false);
    setSizePolicy(QSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed, QSizePolicy::LineEdit));
    setBackgroundRole(QPalette::Base);
    setCursor(Qt::IBeamCursor);
    setAcceptDrops(true);
    TEditAccessible::Register();
    // The box filters its own events, so KeyPress sees a key before QWidget passes it to
    // keyPressEvent.
    installEventFilter(this);
    KeepReadableWhenDisabled(*this);
    FLayout.SetFont(font());
    FLayout.Changed(FEditing.Text(), 0);
    FEditing.OnChanged = [this](const TLineEditing::TChange& change) { Changed(change); };
    // OnChange hangs on textChanged, which Edit emits after the operation is over. The handler
    // therefore sees the new text and caret, and may call SetText itself.
    connect(this, &TEdit::textChanged, this, [this] {
        if (OnChange)
            OnChange(this);
    });
}

std::string TEdit::Text() const {
    return Bytes(text());
}

std::string TEdit::Bytes(const QString& text) {
    // Latin-1 has no byte for characters such as Cyrillic letters, so the conversion is lossy and
    // SetText need not bring the same text back.
    return text.toLatin1().toStdString();
}

void TEdit::SetText(std::string_view text) {
    setText(QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())));
    // A disabled box has no caret to move: the start of a long text would never be seen.
    setCursorPosition(0);
}

void TEdit::setText(const QString& text) {
    // Equal text raises no signal, so an OnChange handler that writes the same text again does not
    // call itself without end.
    if (text == this->text())
        return;
    Edit([&] { FEditing.SetText(text); });
}

void TEdit::setCursorPosition(int position) {
    // Only the lower bound is enforced here; a position beyond the text is left to FEditing.
    Edit([&] { FEditing.MoveCursor(std::max(position, 0)); });
}

void TEdit::setSelection(int start, int length) {
    Edit([&] { FEditing.SetSelection(start, length); });
}

int TEdit::selectionStart() const {
    // -1 tells "nothing selected" apart from a selection that starts at 0.
    return hasSelectedText() ? FEditing.SelectionStart() : -1;
}

void TEdit::insert(const QString& text) {
    Edit([&] { FEditing.Type(text); });
}

void TEdit::backspace() {
    Edit([&] { FEditing.Backspace(); });
}

void TEdit::del() {
    Edit([&] { FEditing.Delete(); });
}

void TEdit::selectAll() {
    Edit([&] { FEditing.SelectAll(); });
}

void TEdit::deselect() {
    // Moving the caret to where it already stands, without marking, drops the selection and
    // nothing else.
    Edit([&] { FEditing.MoveCursor(FEditing.Cursor()); });
}

void TEdit::undo() {
    Edit([&] { FEditing.Undo(); });
}

void TEdit::redo() {
    Edit([&] { FEditing.Redo(); });
}

void TEdit::copy() const {
    if (hasSelectedText())
        QGuiApplication::clipboard()->setText(selectedText());
}

void TEdit::cut() {
    if (!hasSelectedText())
        return;
    // The copy has to come first: after the removal there is no selected text left to take.
    copy();
    Edit([&] { FEditing.RemoveSelection(); });
}

void TEdit::paste() {
    const QString pasted = QGuiApplication::clipboard()->text();
    // An empty clipboard still counts as a paste while something is selected. Pasted text does not
    // meet OnKeyPress; the owner learns of it through OnChange.
    if (pasted.isEmpty() && !hasSelectedText())
        return;
    Edit([&] { FEditing.Paste(pasted); });
}

// Runs one operation on FEditing and announces what differs afterwards: text first, then caret,
// then selection. Typing one character over a selection from 2 to 5, with the caret at 5, gives
// textChanged, a caret move from 5 to 3 and selectionChanged. The operation must work on FEditing
// directly and not through methods such as backspace(): an inner Edit would reset FChangedByEdit
// and send signals halfway through.
void TEdit::Edit(const std::function<void()>& operation) {
    const int cursor = FEditing.Cursor();
    const int start = FEditing.SelectionStart();
    const int end = FEditing.SelectionEnd();
    FChangedByEdit = false;
    operation();
    // Taken before any signal goes out, because a handler of textChanged may move the selection
    // again.
    const bool selectionMoved =
        FEditing.SelectionStart() != start || FEditing.SelectionEnd() != end;
    // A new selection can hide the caret, and a caret that has just moved should be visible at
    // once, so its state and blink phase are set anew after each operation.
    ShowCursor(hasFocus());
    update();
    if (FChangedByEdit)
        emit textChanged(text());
    if (FEditing.Cursor() != cursor) {
        emit cursorPositionChanged(cursor, FEditing.Cursor());
        if (QAccessible::isActive()) {
            QAccessibleTextCursorEvent event(this, FEditing.Cursor());
            QAccessible::updateAccessibility(&event);
        }
    }
    // If nothing was selected before and nothing is now, shifted ends are no change of selection.
    if (selectionMoved && (start != end || hasSelectedText())) {
        emit selectionChanged();
        if (QAccessible::isActive()) {
            QAccessibleTextSelectionEvent event(this, FEditing.SelectionStart(),
                                                FEditing.SelectionEnd());
            event.setCursorPosition(FEditing.Cursor());
            QAccessible::updateAccessibility(&event);
        }
    }
}

// Runs while the operation is still under way, so the layout already knows the new text when Edit
// goes on to the caret and the signals. Assistive tools are told of the text here, before Edit
// tells them of the caret. A replacement, such as "abc" by "x", goes out as one update and not as
// a removal and an insertion.
void TEdit::Changed(const TLineEditing::TChange& change) {
    FChangedByEdit = true;
    FLayout.Changed(FEditing.Text(), change.Position);
    if (!QAccessible::isActive())
        return;
    if (change.Removed.isEmpty()) {
        QAccessibleTextInsertEvent event(this, change.Position, change.Inserted);
        QAccessible::updateAccessibility(&event);
    } else if (change.Inserted.isEmpty()) {
        QAccessibleTextRemoveEvent event(this, change.Position, change.Removed);
        QAccessible::updateAccessibility(&event);
    } else {
        QAccessibleTextUpdateEvent event(this, change.Position, change.Removed, change.Inserted);
        QAccessible::updateAccessibility(&event);
    }
}

bool TEdit::event(QEvent* event) {
    // Accepting a ShortcutOverride makes Qt deliver the key to the box as an ordinary press
    // instead of firing a shortcut of the window that uses the same key.
    if (event->type() == QEvent::ShortcutOverride && TakesKey(static_cast<QKeyEvent&>(*event))) {
        event->accept();
        return true;
    }
    return QWidget::event(event);
}

bool TEdit::TakesKey(const QKeyEvent& event) const {
    using Key = QKeySequence;
    if (IsAny(event, {Key::Copy,
                      Key::Paste,
                      Key::Cut,
                      Key::Redo,
                      Key::Undo,
                      Key::DeleteCompleteLine,
                      Key::MoveToNextWord,
                      Key::MoveToPreviousWord,
                      Key::MoveToStartOfLine,
                      Key::MoveToEndOfLine,
                      Key::MoveToStartOfBlock,
                      Key::MoveToEndOfBlock,
                      Key::MoveToStartOfDocument,
                      Key::MoveToEndOfDocument,
                      Key::SelectNextWord,
                      Key::SelectPreviousWord,
                      Key::SelectStartOfLine,
                      Key::SelectEndOfLine,
                      Key::SelectStartOfBlock,
                      Key::SelectEndOfBlock,
                      Key::SelectStartOfDocument,
                      Key::SelectAll,
                      Key::SelectEndOfDocument}))
        return true;
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    // Beyond the editing commands above, a key held with Ctrl or Alt is left to the window's
    // shortcuts.
    if (modifiers != Qt::NoModifier && modifiers != Qt::ShiftModifier &&
        modifiers != Qt::KeypadModifier)
        return false;
    switch (event.key()) {
    case Qt::Key_Delete:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Backspace:
    case Qt::Key_Left:
    case Qt::Key_Right:
        return true;
    default:
        // Qt numbers the keys that stand for characters below Key_Escape and the special keys from
        // there on. A letter is claimed, while Enter or F1 is not.
        return event.key() < Qt::Key_Escape;
    }
}

bool TEdit::eventFilter(QObject* watched, QEvent* event) {
    // Returning true from here ends the event, and keyPressEvent is then not called.
    if (watched == this && event->type() == QEvent::KeyPress)
        return KeyPress(static_cast<const QKeyEvent&>(*event));
    return QWidget::eventFilter(watched, event);
}

bool TEdit::KeyPress(const QKeyEvent& event) {
    // Whole code points are counted, so a character stored as a surrogate pair is still a single
    // one.
    const QList<uint> codes = TypedText(event).toUcs4();
    if (codes.isEmpty() || !OnKeyPress)
        return false;
    if (codes.size() == 1) {
        const char came = ByteOf(codes.front());
        char key = came;
        // Set before the handler runs, as key carries no more than a byte of the character.
        FTyping = codes.front();
        OnKeyPress(this, key);
        // Ctrl+C, for example, typically arrives as character 3; if the handler leaves it alone,
        // keyPressEvent recognises the shortcut and copies.
        if (key == came)
            return false; // the box types it the usual way, shortcuts and all
        TypeKey(key, codes.front());
        return true;
    }
    // Several characters at once: each one meets the handler with the text that the ones
    // before it left.
    for (const char32_t code : codes) {
        char key = ByteOf(code);
        FTyping = code;
        OnKeyPress(this, key);
        // The return value for the whole event is true, so even characters that the handler left
        // unchanged have to be typed here.
        TypeKey(key, code);
    }
    return true;
}

// Carries out what the handler made of a key. Zero swallows it and "\b" deletes backwards. An
// unchanged byte inserts the original character, so U+0416, shown to the handler as '?', is still
// typed as U+0416. Another byte is inserted as the Latin-1 character of that value.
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

// Turns a key that the filter let through into one operation. The first match in the chain wins,
// and the whole chain runs in a single Edit, so a command of several steps, such as select, copy
// and remove, sends its signals once. copy() may be called inside because it does not go through
// Edit itself.
void TEdit::keyPressEvent(QKeyEvent* event) {
    using Key = QKeySequence;
    TLineEditing& editing = FEditing;
    // Both values are from before the operation; the word and character moves below start from
    // this caret.
    const int cursor = editing.Cursor();
    const int length = int(text().size());
    bool handled = true;
    Edit([&] {
        if (event->matches(Key::Undo)) {
            editing.Undo();
        } else if (event->matches(Key::Redo)) {
            editing.Redo();
        } else if (event->matches(Key::SelectAll)) {
            editing.SelectAll();
        } else if (event->matches(Key::Copy)) {
            copy();
        } else if (event->matches(Key::Paste)) {
            const QString pasted = QGuiApplication::clipboard()->text();
            if (!pasted.isEmpty() || editing.HasSelection())
                editing.Paste(pasted);
        } else if (event->matches(Key::Cut)) {
            copy();
            editing.RemoveSelection();
        } else if (event->matches(Key::DeleteEndOfLine)) {
            // The rest of the line is marked first, because copy() and RemoveSelection both work
            // on the selection.
            editing.MoveCursor(length, true);
            copy();
            editing.RemoveSelection();
        } else if (IsAny(*event, {Key::MoveToStartOfLine, Key::MoveToStartOfBlock,
                                  Key::MoveToStartOfDocument})) {
            editing.MoveCursor(0);
        } else if (IsAny(*event,
                         {Key::MoveToEndOfLine, Key::MoveToEndOfBlock, Key::MoveToEndOfDocument})) {
            editing.MoveCursor(length);
        } else if (IsAny(*event, {Key::SelectStartOfLine, Key::SelectStartOfBlock,
                                  Key::SelectStartOfDocument})) {
            editing.MoveCursor(0, true);
        } else if (IsAny(*event,
                         {Key::SelectEndOfLine, Key::SelectEndOfBlock, Key::SelectEndOfDocument})) {
            editing.MoveCursor(length, true);
        } else if (event->matches(Key::MoveToNextChar)) {
            editing.MoveCursor(editing.NextCharacter(cursor));
        } else if (event->matches(Key::SelectNextChar)) {
            editing.MoveCursor(editing.NextCharacter(cursor), true);
        } else if (event->matches(Key::MoveToPreviousChar)) {
            editing.MoveCursor(editing.PreviousCharacter(cursor));
        } else if (event->matches(Key::SelectPreviousChar)) {
            editing.MoveCursor(editing.PreviousCharacter(cursor), true);
        } else if (event->matches(Key::MoveToNextWord)) {
            editing.MoveCursor(editing.NextWord(cursor));
        } else if (event->matches(Key::MoveToPreviousWord)) {
            editing.MoveCursor(editing.PreviousWord(cursor));
        } else if (event->matches(Key::SelectNextWord)) {
            editing.MoveCursor(editing.NextWord(cursor), true);
        } else if (event->matches(Key::SelectPreviousWord)) {
            editing.MoveCursor(editing.PreviousWord(cursor), true);
        } else if (event->matches(Key::Delete)) {
            editing.Delete();
        } else if (event->matches(Key::DeleteEndOfWord)) {
            // An existing selection is deleted as it stands, without stretching it to the end of a
            // word.
            if (!editing.HasSelection())
                editing.MoveCursor(editing.NextWord(cursor), true);
            editing.Delete();
        } else if (event->matches(Key::DeleteStartOfWord)) {
            if (!editing.HasSelection())
                editing.MoveCursor(editing.PreviousWord(cursor), true);
            editing.Delete();
        } else if (event->matches(Key::DeleteCompleteLine)) {
            editing.SelectAll();
            copy();
            editing.RemoveSelection();
        } else if (event->key() == Qt::Key_Backspace &&
                   !(event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier))) {
            // The mask admits Shift and the keypad flag alone, so Backspace with Ctrl or Alt does
            // not delete a single character here.
            editing.Backspace();
        } else if (!event->text().isEmpty() && QChar::isPrint(event->text().toUcs4().front())) {
            // Control characters such as the "\r" of Enter fail the print test and are not typed.
            // Only the first character is tested; the text is inserted as a whole.
            editing.Type(event->text());
        } else {
            handled = false;
        }
    });
    // A key that was not used is ignored, so Qt offers it to the parent, for instance Escape to a
    // dialog.
    event->setAccepted(handled);
}

QMenu* TEdit::createStandardContextMenu() {
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("qt_edit_menu"));
    const auto add = [&](const QString& text, const char* name, bool enabled, auto slot) {
        QAction* action = menu->addAction(text);
        // The one name serves both as the object name and as the key of the theme icon.
        action->setObjectName(QLatin1String(name));
        action->setIcon(QIcon::fromTheme(QLatin1String(name)));
        action->setEnabled(enabled);
        connect(action, &QAction::triggered, this, slot);
    };
    // The enabled states are worked out while the menu is built, so a menu shows the state of that
    // moment and is built anew for each request.
    add(tr("&Отменить действие"), "edit-undo", isUndoAvailable(), &TEdit::undo);
    add(tr("&Повторить действие"), "edit-redo", isRedoAvailable(), &TEdit::redo);
    menu->addSeparator();
    add(tr("&Вырезать"), "edit-cut", hasSelectedText(), &TEdit::cut);
    add(tr("&Копировать"), "edit-copy", hasSelectedText(), &TEdit::copy);
    add(tr("В&ставить"), "edit-paste", !QGuiApplication::clipboard()->text().isEmpty(),
        &TEdit::paste);
    // Unlike cutting, this leaves the clipboard as it is.
    add(tr("Удалить"), "edit-delete", !text().isEmpty() && hasSelectedText(),
        [this] { Edit([this] { FEditing.RemoveSelection(); }); });
    menu->addSeparator();
    const bool allSelected =
        FEditing.SelectionStart() == 0 && FEditing.SelectionEnd() == text().size();
    add(tr("Выделить всё"), "select-all", !text().isEmpty() && !allSelected, &TEdit::selectAll);
    return menu;
}

void TEdit::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = createStandardContextMenu();
    // popup() returns while the menu is still open, so the menu lives on the heap and deletes
    // itself when it closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void TEdit::initStyleOption(QStyleOptionFrame* option) const {
    option->initFrom(this);
    option->rect = contentsRect();
    option->lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, option, this);
    option->midLineWidth = 0;
    option->state |= QStyle::State_Sunken;
    option->features = QStyleOptionFrame::None;
}

// Gives the rectangle of the text line, centred vertically within the frame. It also has a side
// effect that the callers depend on: it has FLayout lay out the part around the caret, so it must
// run before Scroll and before FLayout.X is asked for positions.
QRect TEdit::LineRect() {
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &panel, this);
    const QFontMetrics metrics = fontMetrics();
    // The part in sight is laid out before it is measured, as wide as the box on either side of
    // the caret, which is always in sight.
    FLayout.Focus(FEditing.Cursor(), contents.width());
    // The glyphs in sight may be taller than the font's own height, for example when they come
    // from a substitute font.
    const int height =
        std::max(metrics.boundingRect(FLayout.ShownText()).height(), metrics.height());
    // The + 1 puts an odd spare pixel above the text: 21 rows for a height of 16 give (21 - 16 +
    // 1) / 2 = 3 above and 2 below.
    const int top = contents.y() + (contents.height() - height + 1) / 2;
    return {contents.x() + HorizontalMargin, top, contents.width() - 2 * HorizontalMargin, height};
}

void TEdit::Scroll(const QRect& line) {
    // As a line edit scrolls: a text that fits is not scrolled; otherwise the caret is kept in
    // sight, and the end of the text is not left short of the right edge.
    const int caret = qRound(FLayout.X(FEditing.Cursor()));
    const int used = qRound(FLayout.Width()) + 1;
    int scroll = int(FScroll);
    if (used <= line.width())
        scroll = 0;
    else if (caret - scroll >= line.width())
        scroll = caret - line.width() + 1;
    else if (caret - scroll < 0 && scroll < used)
        scroll = caret;
    else if (used - scroll < line.width())
        scroll = used - line.width() + 1;
    else
        scroll = std::max(0, scroll);
    FScroll = scroll;
}

void TEdit::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QPalette& colours = palette();
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);
    const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &panel, this);
    // Set after the frame is drawn, so that scrolled text cannot run over it.
    painter.setClipRect(contents);
    const QRect line = LineRect();
    Scroll(line);
    // The baseline stays where the font puts it, whatever the script of the text.
    const QPointF origin =
        QPointF(line.topLeft()) - QPointF(FScroll, FLayout.Ascent() - fontMetrics().ascent());
    painter.setPen(colours.text().color());
    const bool selected = hasSelectedText();
    // A width of 0 stands for a caret that is hidden or in the dark half of its blink.
    const int width =
        FCursorShown && FBlinkOn ? style()->pixelMetric(QStyle::PM_TextCursorWidth, &panel) : 0;
    FLayout.Draw(painter, origin, contents, selected ? FEditing.SelectionStart() : 0,
                 selected ? FEditing.SelectionEnd() : 0, colours.brush(QPalette::Highlight),
                 colours.brush(QPalette::HighlightedText), FEditing.Cursor(), width);
}

QRect TEdit::cursorRect() {
    const QRect line = LineRect();
    Scroll(line);
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    const int width = style()->pixelMetric(QStyle::PM_TextCursorWidth, &panel);
    const int x = line.left() + qRound(FLayout.X(FEditing.Cursor()) - FScroll);
    // Leaves the caret's width free on either side: a caret 1 wide at 40 gives 39 to 41.
    return {x - width, line.top(), 2 * width + 1, line.height()};
}

QRect TEdit::CharacterRect(int position) {
    const QRect line = LineRect();
    Scroll(line);
    const int left = line.left() + qRound(FLayout.X(position) - FScroll);
    const int right = line.left() + qRound(FLayout.X(FEditing.NextCharacter(position)) - FScroll);
    // At least one pixel wide, even where the character has no width of its own or the next
    // position is not further right.
    return {left, line.top(), std::max(right - left, 1), line.height()};
}

int TEdit::PositionAt(QPoint point) {
    const QRect line = LineRect();
    Scroll(line);
    // The scroll is added back, since the layout counts from the start of the text and not from
    // the visible edge.
    return FLayout.PositionAt(point.x() - line.left() + FScroll);
}

void TEdit::mousePressEvent(QMouseEvent* event) {
    // A right click keeps caret and selection, so that the context menu can act on them.
    if (event->button() == Qt::RightButton)
        return;
    const QPoint point = event->position().toPoint();
    // A press soon after a double click and close to it is a triple click, which Qt does not
    // report as such.
    if (FDoubleClicked.isValid() &&
        FDoubleClicked.elapsed() < QApplication::doubleClickInterval() &&
        (point - FDoubleClickPoint).manhattanLength() < QApplication::startDragDistance()) {
        selectAll();
        return;
    }
    const int position = PositionAt(point);
    const bool mark = event->modifiers() & Qt::ShiftModifier;
    Edit([&] { FEditing.MoveCursor(position, mark); });
}

void TEdit::mouseMoveEvent(QMouseEvent* event) {
    if (!(event->buttons() & Qt::LeftButton))
        return;
    const int position = PositionAt(event->position().toPoint());
    // Marking is on, so dragging extends the selection from where the press put its fixed end.
    Edit([&] { FEditing.MoveCursor(position, true); });
}

void TEdit::mouseReleaseEvent(QMouseEvent* event) {
    QClipboard& clipboard = *QGuiApplication::clipboard();
    // Only some platforms, such as X11, have this second clipboard, which is filled by selecting
    // and pasted with the middle button.
    if (!clipboard.supportsSelection())
        return;
    if (event->button() == Qt::LeftButton) {
        if (hasSelectedText())
            clipboard.setText(selectedText(), QClipboard::Selection);
    } else if (event->button() == Qt::MiddleButton) {
        const QString pasted = clipboard.text(QClipboard::Selection);
        // The paste then goes in at the caret, which the press has already moved, and replaces no
        // selection.
        deselect();
        if (!pasted.isEmpty())
            Edit([&] { FEditing.Paste(pasted); });
    }
}

void TEdit::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    const int position = PositionAt(event->position().toPoint());
    Edit([&] { FEditing.SelectWordAt(position); });
    // Arms the check for a triple click in mousePressEvent.
    FDoubleClicked.start();
    FDoubleClickPoint = event->position().toPoint();
}

void TEdit::focusInEvent(QFocusEvent* event) {
    const Qt::FocusReason reason = event->reason();
    // Focus by keyboard selects the text, ready to be typed over; a mouse click must not, since it
    // places the caret. A selection that exists is kept.
    if ((reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
         reason == Qt::ShortcutFocusReason) &&
        !hasSelectedText())
        selectAll();
    ShowCursor(true);
    update();
    QWidget::focusInEvent(event);
}

void TEdit::focusOutEvent(QFocusEvent* event) {
    const Qt::FocusReason reason = event->reason();
    // The selection survives a change of window and the opening of a popup, so it is still there
    // for the box's own context menu.
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
        deselect();
    ShowCursor(false);
    update();
    QWidget::focusOutEvent(event);
}

void TEdit::ShowCursor(bool shown) {
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    // A selection hides the caret unless the style blinks it over the selection.
    FCursorShown = shown && isEnabled() &&
                   (!hasSelectedText() ||
                    style()->styleHint(QStyle::SH_BlinkCursorWhenTextSelected, &panel, this));
    FBlinkOn = true;
    const int flash = QApplication::cursorFlashTime();
    // The flash time covers one whole cycle, so 1000 ms means 500 on and 500 off. Below 2 the half
    // would be 0 or less; the timer then stays off and the caret is steady, as FBlinkOn is true.
    if (FCursorShown && flash >= 2)
        FBlink.start(flash / 2, this);
    else
        FBlink.stop();
}

void TEdit::timerEvent(QTimerEvent* event) {
    if (event->timerId() != FBlink.timerId()) {
        QWidget::timerEvent(event);
        return;
    }
    FBlinkOn = !FBlinkOn;
    update();
}

void TEdit::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) {
        FLayout.SetFont(font());
        // Positions measured with the old font no longer hold, so the text is laid out again from
        // its start.
        FLayout.Changed(text(), 0);
    } else if (event->type() == QEvent::EnabledChange) {
        ShowCursor(hasFocus());
    }
    update();
    QWidget::changeEvent(event);
}

void TEdit::dragEnterEvent(QDragEnterEvent* event) {
    if (event->mimeData()->hasText())
        event->acceptProposedAction();
}

void TEdit::dragMoveEvent(QDragMoveEvent* event) {
    if (!event->mimeData()->hasText())
        return;
    event->acceptProposedAction();
    const int position = PositionAt(event->position().toPoint());
    // The caret follows the pointer to show where the text would land.
    Edit([&] { FEditing.MoveCursor(position); });
}

void TEdit::dropEvent(QDropEvent* event) {
    const QString dropped = event->mimeData()->text();
    if (dropped.isEmpty())
        return;
    event->acceptProposedAction();
    const int position = PositionAt(event->position().toPoint());
    Edit([&] {
        // Moving first drops the selection, so the text is inserted at the pointer; within one
        // Edit both steps are announced together.
        FEditing.MoveCursor(position);
        FEditing.Paste(dropped);
    });
}

QSize TEdit::sizeHint() const {
    // The style may still change the font, so it has to be applied before the font is measured.
    ensurePolished();
    const QFontMetrics metrics(font());
    const int icon = style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, this);
    // For a font 15 high and icons of 16 this is max(15, max(14, 14)) + 2 = 17, before the style
    // adds its frame.
    const int height = std::max(metrics.height(), std::max(14, icon - 2)) + 2 * VerticalMargin;
    const int width = metrics.horizontalAdvance(u'x') * 17 + 2 * HorizontalMargin;
    QStyleOptionFrame option;
    initStyleOption(&option);
    return style()->sizeFromContents(QStyle::CT_LineEdit, &option, QSize(width, height), this);
}

QSize TEdit::minimumSizeHint() const {
    ensurePolished();
    const QFontMetrics metrics(font());
    const int height = metrics.height() + std::max(2 * VerticalMargin, metrics.leading());
    // Leaves room for the widest character of the font, where sizeHint asks for 17 times the width
    // of an "x".
    const int width = metrics.maxWidth();
    QStyleOptionFrame option;
    initStyleOption(&option);
    return style()->sizeFromContents(QStyle::CT_LineEdit, &option, QSize(width, height), this);
}

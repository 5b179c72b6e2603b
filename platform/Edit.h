#pragma once

#include "platform/LineEditing.h"
#include "platform/LineLayout.h"

#include <QBasicTimer>
#include <QElapsedTimer>
#include <QWidget>
#include <functional>
#include <string>
#include <string_view>

class QContextMenuEvent;
class QKeyEvent;
class QMenu;
class QStyleOptionFrame;

// An edit box whose text crosses into the program as bytes, each character as its Latin-1 byte;
// a character above U+00FF becomes '?', which belongs to no character class of the program.
//
// OnKeyPress sees every typed character before the box inserts it, with the box's text as it is
// before the insertion; the handler may replace the character, and the null character makes the
// box drop it. Backspace arrives as code 8. The keys that move the focus and the Delete key type
// nothing. OnChange follows every change of the text, typed or not: deleting, pasting, dropping
// and setting the text from the program.
//
// A disabled box still shows the text that the program gives it, in dark grey on the
// button face, readable. The context menu names no key chords: they reach OnKeyPress first, as
// the control characters that they type, and the handler may swallow them; its entries work all
// the same.
//
// The box looks and works as a line edit does, keys, mouse, clipboard, undo and screen readers
// alike, but lays out and paints only the part of its text that is in sight, so that a key typed
// at the end of a million characters takes as long as one typed into a short text.
class TEdit final : public QWidget {
    Q_OBJECT
public:
    explicit TEdit(QWidget* parent = nullptr);

    [[nodiscard]] std::string Text() const;
    // A text of the box's as the program reads it, as Text() gives the box's own.
    [[nodiscard]] static std::string Bytes(const QString& text);
    // Shows the text from its first character, the caret before it.
    void SetText(std::string_view text);

    std::function<void(QObject* sender, char& key)> OnKeyPress;
    // While OnKeyPress runs, the character that it judges as it was typed, which its byte may
    // not tell: «ж» arrives as '?'.
    [[nodiscard]] char32_t Typing() const noexcept { return FTyping; }
    std::function<void(QObject* sender)> OnChange;

    // As a line edit has them.
    [[nodiscard]] const QString& text() const noexcept { return FEditing.Text(); }
    // Replaces the text, forgets the undo history and puts the caret at the end.
    void setText(const QString& text);
    [[nodiscard]] int cursorPosition() const noexcept { return FEditing.Cursor(); }
    void setCursorPosition(int position);
    void setSelection(int start, int length);
    [[nodiscard]] bool hasSelectedText() const noexcept { return FEditing.HasSelection(); }
    [[nodiscard]] QString selectedText() const { return FEditing.SelectedText(); }
    [[nodiscard]] int selectionStart() const;
    [[nodiscard]] bool isUndoAvailable() const noexcept { return FEditing.CanUndo(); }
    [[nodiscard]] bool isRedoAvailable() const noexcept { return FEditing.CanRedo(); }
    // Types the text at the caret, as if by keys that the handler does not see.
    void insert(const QString& text);
    void backspace();
    void del();
    void selectAll();
    void deselect();
    void undo();
    void redo();
    void cut();
    void copy() const;
    void paste();
    // The menu that the box shows on a right click, for the caller to show.
    [[nodiscard]] QMenu* createStandardContextMenu();
    // Where the caret is drawn, in the box's coordinates.
    [[nodiscard]] QRect cursorRect();
    // Where the character at the position is drawn, and the position nearest to the point.
    [[nodiscard]] QRect CharacterRect(int position);
    [[nodiscard]] int PositionAt(QPoint point);

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

signals:
    void textChanged(const QString& text);
    void cursorPositionChanged(int oldPosition, int newPosition);
    void selectionChanged();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void changeEvent(QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // True when the key press has been dealt with here and the box must not see it.
    bool KeyPress(const QKeyEvent& event);
    // Types the key that the handler left for the character of the given code, if any.
    void TypeKey(char key, char32_t code);
    // Whether the box takes the key itself, before the window's shortcuts.
    [[nodiscard]] bool TakesKey(const QKeyEvent& event) const;
    // Runs an operation on the text and tells of what it changed: the picture, the caret, the
    // signals and the screen readers.
    void Edit(const std::function<void()>& operation);
    void Changed(const TLineEditing::TChange& change);
    void initStyleOption(QStyleOptionFrame* option) const;
    // Where the line of text lies, and how far it is scrolled so that the caret is in sight.
    [[nodiscard]] QRect LineRect();
    void Scroll(const QRect& line);
    void ShowCursor(bool shown);

    TLineEditing FEditing;
    char32_t FTyping = 0;
    TLineLayout FLayout;
    // How far the text is scrolled to the left within the line.
    qreal FScroll = 0;
    bool FCursorShown = false;
    bool FBlinkOn = true;
    QBasicTimer FBlink;
    // A third click soon after a double click selects the whole text.
    QElapsedTimer FDoubleClicked;
    QPoint FDoubleClickPoint;
    bool FChangedByEdit = false;
};

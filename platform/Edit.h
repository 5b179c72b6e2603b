#pragma once

#include <QLineEdit>
#include <functional>
#include <string>
#include <string_view>

class QContextMenuEvent;
class QKeyEvent;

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
class TEdit final : public QLineEdit {
    Q_OBJECT
public:
    explicit TEdit(QWidget* parent = nullptr);

    [[nodiscard]] std::string Text() const;
    // Shows the text from its first character, the caret before it.
    void SetText(std::string_view text);

    std::function<void(QObject* sender, char& key)> OnKeyPress;
    std::function<void(QObject* sender)> OnChange;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // True when the key press has been dealt with here and the box must not see it.
    bool KeyPress(const QKeyEvent& event);
    // Types the key that the handler left for the character of the given code, if any.
    void TypeKey(char key, char32_t code);
};

#pragma once

#include <QLabel>
#include <utility>

// A text shown around one of its characters, which is marked; past the end of the text a marked
// «конец» stands for the end. As much of the text as the label's width holds is shown, elided
// on either side, so the label never widens the window. What it shows is on the accessibility
// bus as its description, with the marked character named.
class TMarkedText final : public QLabel {
    Q_OBJECT
public:
    explicit TMarkedText(const QString& name, QWidget* parent = nullptr);

    // Every byte of the text is one character; the position runs from 0 to the text's length.
    void SetText(const QString& text, qsizetype at);
    // Shows a message instead of a text.
    void SetMessage(const QString& message);
    // The part of the text shown at the label's width, from its first character to past its last:
    // as many characters on either side of the marked one as their widths in the label's font
    // let fit.
    [[nodiscard]] std::pair<qsizetype, qsizetype> Shown() const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void Show();

    QString FText;
    // -1 while a message is shown.
    qsizetype FAt = -1;
};

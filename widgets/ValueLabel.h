#pragma once

#include <QLabel>

// A label for a value that changes as the user steps, such as «Шаг 9 из 12». Its accessible name
// says what the value is and its accessible description is the value itself, so a screen
// reader hears both, and hears each change. On the screen the value is elided to the label's
// width instead of widening the window; while elided, the whole value is its tool tip. A label
// made with Qt::ElideNone wraps its value instead, so that a sentence is read whole however
// narrow the window.
class TValueLabel final : public QLabel {
    Q_OBJECT
public:
    TValueLabel(const QString& name, Qt::TextElideMode elide, QWidget* parent = nullptr);

    void SetValue(const QString& value);
    [[nodiscard]] const QString& Value() const noexcept { return FValue; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void Elide();

    QString FValue;
    Qt::TextElideMode FElide;
};

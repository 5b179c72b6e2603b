#pragma once

#include <QLabel>

// A label for what a window says back, such as why a move was refused. It keeps its accessible
// name, and its message is its accessible description, announced on every change, so a screen
// reader hears what a sighted user reads. The message wraps to the label's width, formulas
// included: a fully bracketed text may break after any bracket or operator, so however long the
// message, the label never widens the window.
class TMessageLabel final : public QLabel {
    Q_OBJECT
public:
    explicit TMessageLabel(const QString& name, QWidget* parent = nullptr);

    void SetMessage(const QString& message);
    [[nodiscard]] const QString& Message() const noexcept { return FMessage; }

private:
    QString FMessage;
};

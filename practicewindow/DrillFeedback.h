#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

// What a drill says back to the learner: the mistakes counted, a label whose text and accessible
// name both read «Ошибок: N»; the reason of the last refusal, a hint or the result, in words; and
// «Подсказка» (F1), which asks for the right move.
class TDrillFeedback final : public QWidget {
    Q_OBJECT
public:
    explicit TDrillFeedback(QWidget* parent = nullptr);

    void SetMistakes(int mistakes);
    void SetMessage(const QString& message);

    [[nodiscard]] QLabel& Mistakes() const noexcept { return *FMistakes; }
    [[nodiscard]] QLabel& Message() const noexcept { return *FMessage; }
    [[nodiscard]] QPushButton& HintButton() const noexcept { return *FHint; }

private:
    QLabel* FMistakes;
    QLabel* FMessage;
    QPushButton* FHint;
};

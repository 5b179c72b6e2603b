#pragma once

#include <QWidget>

class QLabel;
class QPushButton;
class TMessageLabel;

// What a drill says back to the learner: the mistakes counted, a label whose text and accessible
// name both read «Ошибок: N»; the reason of the last refusal, a hint or the result, in words;
// «Подсказка» (F1), which asks for the right move while the exercise is not done; and, once it is
// done, «Дальше», which leads on to the next drill.
class TDrillFeedback final : public QWidget {
    Q_OBJECT
public:
    explicit TDrillFeedback(QWidget* parent = nullptr);

    void SetMistakes(int mistakes);
    void SetMessage(const QString& message);
    // Whether the exercise is done: «Подсказка» is for an unfinished one, «Дальше» for a finished
    // one.
    void SetDone(bool done);

    [[nodiscard]] QLabel& Mistakes() const noexcept { return *FMistakes; }
    [[nodiscard]] TMessageLabel& Message() const noexcept { return *FMessage; }
    [[nodiscard]] QPushButton& HintButton() const noexcept { return *FHint; }
    [[nodiscard]] QPushButton& NextButton() const noexcept { return *FNext; }

private:
    QLabel* FMistakes;
    TMessageLabel* FMessage;
    QPushButton* FHint;
    QPushButton* FNext;
};

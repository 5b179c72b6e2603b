#pragma once

#include "stepswindow/InputFollower.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <deque>
#include <string_view>

class QListWidget;
class QToolButton;
class TValueLabel;

// The input as it is typed, above the tabs of the steps window: whether the convert command is
// enabled and if not why; whether the text is well formed and if not where and why, and for a
// text that converts all the same, what its tree will be; and the keys that the key filter
// swallowed, the newest first, in a list that «Отвергнутые клавиши» opens and closes. It follows
// a short text at once; a long one, whose words take tens of milliseconds, once typing pauses,
// so that the input box keeps up with the keys.
class TInputStrip final : public QWidget {
    Q_OBJECT
public:
    explicit TInputStrip(QWidget* parent = nullptr);

    // Texts longer than this are followed once typing pauses for Pause.
    static constexpr qsizetype LongText = 100'000;
    static constexpr int Pause = 150;

    // Follows the input box from now on.
    void Follow(const TInputFollower& follower);
    // Shows the input box as it is now.
    void Refresh();
    // Shows this text and these swallowed keys, the oldest first.
    void Show(std::string_view text, const std::deque<TRefusal>& refusals);

    [[nodiscard]] TValueLabel& Convert() const noexcept { return *FConvert; }
    [[nodiscard]] TValueLabel& Form() const noexcept { return *FForm; }
    [[nodiscard]] QToolButton& RefusalsButton() const noexcept { return *FToggle; }
    [[nodiscard]] QListWidget& Refusals() const noexcept { return *FRefusals; }

private:
    // The input box changed.
    void Changed();

    TValueLabel* FConvert;
    TValueLabel* FForm;
    QToolButton* FToggle;
    QListWidget* FRefusals;
    QPointer<const TInputFollower> FFollower;
    QTimer FLater;
};

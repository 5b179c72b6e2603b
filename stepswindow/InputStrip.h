#pragma once

#include "stepswindow/InputFollower.h"
#include "stepswindow/InputReading.h"

#include <QFutureWatcher>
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
// a short text at once. A long one takes tens of milliseconds to read, which would hold up each
// key in the input box: it is read on a worker thread once the keys already queued are typed,
// one reading at a time, and a reading of a text that has changed since is not shown.
class TInputStrip final : public QWidget {
    Q_OBJECT
public:
    explicit TInputStrip(QWidget* parent = nullptr);

    // Texts longer than this are read on a worker thread.
    static constexpr qsizetype LongText = 100'000;

    // Follows the input box from now on.
    void Follow(const TInputFollower& follower);
    // Shows the input box as it is now, at once, whatever its length.
    void Refresh();
    // Shows this text and these swallowed keys, the oldest first.
    void Show(std::string_view text, const std::deque<TRefusal>& refusals);
    void Show(const TInputReading& reading, const std::deque<TRefusal>& refusals);

    [[nodiscard]] TValueLabel& Convert() const noexcept { return *FConvert; }
    [[nodiscard]] TValueLabel& Form() const noexcept { return *FForm; }
    [[nodiscard]] QToolButton& RefusalsButton() const noexcept { return *FToggle; }
    [[nodiscard]] QListWidget& Refusals() const noexcept { return *FRefusals; }

signals:
    // It shows the input box as it is now, having followed a change.
    void Followed();

private:
    // The input box changed.
    void Changed();
    // Reads the input box on a worker thread, or once the reading under way has finished.
    void Read();
    // The reading under way has finished.
    void Finished();

    TValueLabel* FConvert;
    TValueLabel* FForm;
    QToolButton* FToggle;
    QListWidget* FRefusals;
    QPointer<const TInputFollower> FFollower;
    // Gathers the changes of keys typed in a row into one reading.
    QTimer FLater;
    QFutureWatcher<TInputReading> FReading;
    // Counts the changes, so that a reading is shown only when nothing changed after it began.
    quint64 FChanges = 0;
    // The count of changes when the reading under way began.
    quint64 FReadingOf = 0;
    // A change came while a reading was under way.
    bool FReadAgain = false;
};

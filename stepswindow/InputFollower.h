#pragma once

#include "input/Guard.h"

#include <QObject>
#include <QString>
#include <deque>
#include <string>

class TEdit;

// A key that the main window's key filter swallowed, with where it was typed (counted from 0)
// and the filter's reason.
struct TRefusal {
    std::size_t At = 0;
    char Key = '\0';
    // The character as typed, which Key, a byte, may not tell.
    char32_t Typed = 0;
    TKeyDecision Decision;
};

// Follows the main window's input box without taking part in it: every change of its text, and
// the keys that its filter swallows, of which it keeps the latest.
class TInputFollower final : public QObject {
    Q_OBJECT
public:
    static constexpr std::size_t Kept = 20;

    TInputFollower(const TEdit& input, QObject* parent);

    [[nodiscard]] std::string Text() const;
    // The text as the input box holds it: a copy shares it rather than copying it, and
    // TEdit::Bytes makes it the text that Text() gives, on any thread.
    [[nodiscard]] const QString& Typed() const noexcept;
    // The text's length, without copying it.
    [[nodiscard]] qsizetype Length() const noexcept;
    // The latest keys swallowed, the oldest first.
    [[nodiscard]] const std::deque<TRefusal>& Refusals() const noexcept { return FRefusals; }

    // The key filter swallowed this key, typed as the input box's character being judged; the
    // input box's text is as it was before the key.
    void FollowRefusal(char key);

signals:
    // The text changed, or a key was swallowed.
    void Changed();

private:
    const TEdit& FInput;
    std::deque<TRefusal> FRefusals;
};

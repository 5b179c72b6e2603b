#include "stepswindow/InputFollower.h"

#include "platform/Edit.h"

TInputFollower::TInputFollower(const TEdit& input, QObject* parent)
    : QObject(parent), FInput(input) {
    connect(&input, &TEdit::textChanged, this, &TInputFollower::Changed);
}

std::string TInputFollower::Text() const {
    return FInput.Text();
}

const QString& TInputFollower::Typed() const noexcept {
    return FInput.text();
}

qsizetype TInputFollower::Length() const noexcept {
    return FInput.text().size();
}

void TInputFollower::FollowRefusal(char key) {
    // The filter judges a key as if typed at the end of the text; it was typed at the caret.
    FRefusals.push_back({std::size_t(FInput.cursorPosition()), key, FInput.Typing(),
                         DecideKey(FInput.Text(), key)});
    if (FRefusals.size() > Kept)
        FRefusals.pop_front();
    emit Changed();
}

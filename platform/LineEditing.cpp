/*
 * Keeps the text, caret and anchor of a one-line box and records its edits so that they can be
 * undone. An edit takes a step from StepFor, runs one or more calls of Change on it and closes it
 * with EndStep, in that order. Change alters the text through Apply, which also tells the
 * listener, and Undo and Redo replay the recorded changes through the same Apply. FDone divides
 * the steps done from those undone, and FSeparated makes the next edit start a new step.
 */
#include "platform/LineEditing.h"

#include <QTextBoundaryFinder>

namespace {

// Graphemes are looked for this far around a position: none is longer.
constexpr int GraphemeReach = 32;

} // namespace

QString TLineEditing::SelectedText() const {
    return FText.mid(SelectionStart(), SelectionEnd() - SelectionStart());
}

int TLineEditing::NextCharacter(int position) const {
    if (position >= FText.size())
        return int(FText.size());
    // Searching a short window keeps the cost of a caret move independent of the length of the
    // text.
    const int end = std::min(int(FText.size()), position + GraphemeReach);
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, FText.constData() + position,
                                  end - position);
    const qsizetype next = graphemes.toNextBoundary();
    // Where no boundary is found, one code unit is passed, so that the caret still advances.
    return next > 0 ? position + int(next) : position + 1;
}

int TLineEditing::PreviousCharacter(int position) const {
    if (position <= 0)
        return 0;
    const int begin = std::max(0, position - GraphemeReach);
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, FText.constData() + begin,
                                  position - begin);
    // The window ends at the position, so the last boundary before its end is the one wanted.
    graphemes.toEnd();
    const qsizetype previous = graphemes.toPreviousBoundary();
    return previous >= 0 && begin + int(previous) < position ? begin + int(previous) : position - 1;
}

bool TLineEditing::AtSeparator(int position) const {
    static const QString Separators = QStringLiteral(".,?!@#$:;-<>[](){}=/+%&^*'\"`~|\\");
    return Separators.contains(FText.at(position));
}

bool TLineEditing::AtBlank(int position) const {
    return FText.at(position).isSpace();
}

// Passes one run, either of separators or of other characters, and then the blanks after it. In
// "ab, cd" the caret goes from 0 to 2, and from 2 over the comma and the blank to 4.
int TLineEditing::NextWord(int position) const {
    const int length = int(FText.size());
    if (position < length && AtSeparator(position)) {
        while (++position < length && AtSeparator(position)) {
        }
    } else {
        while (position < length && !AtBlank(position) && !AtSeparator(position))
            ++position;
    }
    while (position < length && AtBlank(position))
        ++position;
    return position;
}

// The mirror of NextWord: blanks first, then one run. In "ab, cd" it goes from 6 to 4, and from 4
// to 2.
int TLineEditing::PreviousWord(int position) const {
    while (position > 0 && AtBlank(position - 1))
        --position;
    if (position > 0 && AtSeparator(position - 1)) {
        while (--position > 0 && AtSeparator(position - 1)) {
        }
    } else {
        while (position > 0 && !AtBlank(position - 1) && !AtSeparator(position - 1))
            --position;
    }
    return position;
}

void TLineEditing::SelectWordAt(int position) {
    // Starting one character further on lets PreviousWord find the beginning of the word even when
    // the position is at its first character.
    const int next = std::min(position + 1, int(FText.size()));
    const int begin = PreviousWord(next);
    int end = NextWord(begin);
    // NextWord has passed the blanks after the word as well: in "ab cd" at 0 it gives 3, and the
    // selection is cut back to end at 2.
    while (end > position && end > begin && FText.at(end - 1).isSpace())
        --end;
    MoveCursor(begin);
    MoveCursor(end, true);
}

void TLineEditing::SetText(const QString& text) {
    const QString old = FText;
    FText = text;
    FCursor = FAnchor = int(FText.size());
    // The recorded changes hold positions in the old text, so they cannot outlive it.
    FSteps.clear();
    FDone = 0;
    FSeparated = true;
    if (OnChanged)
        OnChanged({0, old, FText});
}

void TLineEditing::Type(const QString& text) {
    // Typed over a selection, the text begins a step that takes the selection with it.
    const bool over = HasSelection();
    if (over)
        FSeparated = true;
    TStep& step = StepFor(TKind::Typed);
    if (over)
        Change(step, SelectionStart(), SelectionEnd() - SelectionStart(), QString());
    // Removing the selection has left the caret at its start, which is where the new text goes.
    Change(step, FCursor, 0, text);
    EndStep(step);
}

void TLineEditing::Paste(const QString& text) {
    FSeparated = true;
    // The removal and the insertion share one step, so a single undo takes back both.
    TStep& step = StepFor(TKind::Other);
    if (HasSelection())
        Change(step, SelectionStart(), SelectionEnd() - SelectionStart(), QString());
    Change(step, FCursor, 0, text);
    EndStep(step);
    FSeparated = true;
}

void TLineEditing::Backspace() {
    if (HasSelection()) {
        RemoveSelection();
        return;
    }
    if (FCursor == 0)
        return;
    // A surrogate pair goes whole; the marks of a grapheme go one at a time, as a line edit
    // takes them back.
    int from = FCursor - 1;
    if (from > 0 && FText.at(from).isLowSurrogate() && FText.at(from - 1).isHighSurrogate())
        --from;
    TStep& step = StepFor(TKind::Backspaced);
    Change(step, from, FCursor - from, QString());
    EndStep(step);
}

void TLineEditing::Delete() {
    if (HasSelection()) {
        RemoveSelection();
        return;
    }
    if (FCursor == FText.size())
        return;
    TStep& step = StepFor(TKind::Deleted);
    // A whole grapheme goes here, unlike in Backspace. The caret stays in place, as Change puts it
    // after an empty insertion.
    Change(step, FCursor, NextCharacter(FCursor) - FCursor, QString());
    EndStep(step);
}

void TLineEditing::RemoveTo(int position) {
    position = std::clamp(position, 0, int(FText.size()));
    if (position == FCursor)
        return;
    FSeparated = true;
    TStep& step = StepFor(TKind::Other);
    // The target may lie on either side: with the caret at 5, position 2 removes 2 to 5, and
    // position 8 removes 5 to 8.
    Change(step, std::min(position, FCursor), std::abs(position - FCursor), QString());
    EndStep(step);
}

void TLineEditing::RemoveSelection() {
    if (!HasSelection())
        return;
    FSeparated = true;
    TStep& step = StepFor(TKind::Other);
    Change(step, SelectionStart(), SelectionEnd() - SelectionStart(), QString());
    EndStep(step);
}

void TLineEditing::MoveCursor(int position, bool mark) {
    position = std::clamp(position, 0, int(FText.size()));
    // Setting the caret where it already is does not break off a run of typing.
    if (position != FCursor)
        FSeparated = true;
    FCursor = position;
    if (!mark)
        FAnchor = position;
}

void TLineEditing::SetSelection(int start, int length) {
    if (start < 0 || start > FText.size())
        return;
    if (length == 0) {
        MoveCursor(start);
        return;
    }
    // A negative length puts the caret before the anchor: start 5 and length -2 give anchor 5 and
    // caret 3.
    const int end = std::clamp(start + length, 0, int(FText.size()));
    MoveCursor(start);
    MoveCursor(end, true);
}

void TLineEditing::SelectAll() {
    MoveCursor(0);
    MoveCursor(int(FText.size()), true);
}

void TLineEditing::Undo() {
    if (!CanUndo())
        return;
    const TStep& step = FSteps[--FDone];
    // Last change first, because each position counts in the text that the changes before it had
    // left.
    for (auto change = step.Changes.rbegin(); change != step.Changes.rend(); ++change)
        Apply(*change, true);
    FCursor = step.CursorBefore;
    FAnchor = step.AnchorBefore;
    FSeparated = true;
}

void TLineEditing::Redo() {
    if (!CanRedo())
        return;
    const TStep& step = FSteps[FDone++];
    for (const TChange& change : step.Changes)
        Apply(change, false);
    FCursor = step.CursorAfter;
    FAnchor = step.AnchorAfter;
    FSeparated = true;
}

TLineEditing::TStep& TLineEditing::StepFor(TKind kind) {
    // What was undone cannot be redone once the text changes otherwise.
    FSteps.resize(FDone);
    if (FSeparated || FSteps.empty() || FSteps.back().Kind != kind || kind == TKind::Other) {
        // The caret and anchor are noted before a change moves them, which is why StepFor comes
        // before Change; Undo returns to them.
        FSteps.push_back({kind, {}, FCursor, FAnchor, FCursor, FAnchor});
        FDone = FSteps.size();
    }
    FSeparated = false;
    // The reference points into FSteps and holds only until a step is added or dropped.
    return FSteps.back();
}

void TLineEditing::Change(TStep& step, int position, int removed, const QString& inserted) {
    // The removed text has to be copied out before Apply overwrites it.
    TChange change{position, FText.mid(position, removed), inserted};
    Apply(change, false);
    FCursor = FAnchor = position + int(inserted.size());
    step.Changes.push_back(std::move(change));
}

void TLineEditing::Apply(const TChange& change, bool backwards) {
    // Undoing swaps the two texts: where "ab" gave way to "x", "x" is taken out and "ab" put back.
    // The listener gets the swapped change, so it can treat an undo like an ordinary edit.
    const QString& out = backwards ? change.Inserted : change.Removed;
    const QString& in = backwards ? change.Removed : change.Inserted;
    FText.replace(change.Position, out.size(), in);
    if (OnChanged)
        OnChanged(backwards ? TChange{change.Position, change.Inserted, change.Removed} : change);
}

void TLineEditing::EndStep(TStep& step) {
    // Each edit that continues a step overwrites these, so that Redo ends where the whole run
    // ended.
    step.CursorAfter = FCursor;
    step.AnchorAfter = FAnchor;
}

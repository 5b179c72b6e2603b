#pragma once

#include <QString>
#include <algorithm>
#include <functional>
#include <vector>

// The text of a one-line edit box with its caret, its selection and its undo history, without a
// display. Edits are recorded a step at a time, as a line edit does: characters typed one after
// another are one step, and so are characters removed one after another by the same key; moving
// the caret, pasting, cutting and removing a selection begin a new step. Undoing a step puts back
// the text, the caret and the selection as they were before it.
//
// Every operation takes time linear in what it changes, plus a copy of the text where a
// character goes in or out before its end.
class TLineEditing {
public:
    // One change of the text: at the position, the removed text gave way to the inserted one.
    struct TChange {
        int Position;
        QString Removed;
        QString Inserted;
    };
    // Told of every change of the text, in order.
    std::function<void(const TChange&)> OnChanged;

    [[nodiscard]] const QString& Text() const noexcept { return FText; }
    [[nodiscard]] int Cursor() const noexcept { return FCursor; }
    // The other end of the selection; the caret's position when nothing is selected.
    [[nodiscard]] int Anchor() const noexcept { return FAnchor; }
    [[nodiscard]] int SelectionStart() const noexcept { return std::min(FCursor, FAnchor); }
    [[nodiscard]] int SelectionEnd() const noexcept { return std::max(FCursor, FAnchor); }
    [[nodiscard]] bool HasSelection() const noexcept { return FCursor != FAnchor; }
    [[nodiscard]] QString SelectedText() const;
    // Where the caret goes from the position by a character or a word, as a line edit moves it:
    // a character is a whole grapheme, and a word ends at a separator or a blank.
    [[nodiscard]] int NextCharacter(int position) const;
    [[nodiscard]] int PreviousCharacter(int position) const;
    [[nodiscard]] int NextWord(int position) const;
    [[nodiscard]] int PreviousWord(int position) const;
    [[nodiscard]] bool CanUndo() const noexcept { return FDone > 0; }
    [[nodiscard]] bool CanRedo() const noexcept { return FDone < FSteps.size(); }

    // Replaces the whole text, forgets the history and puts the caret at the end.
    void SetText(const QString& text);
    // Types the text at the caret, over the selection if there is one.
    void Type(const QString& text);
    // Puts the text in at the caret as one step of its own, over the selection if there is one.
    void Paste(const QString& text);
    // The key that removes the selection, or else the character before the caret.
    void Backspace();
    // The key that removes the selection, or else the character after the caret.
    void Delete();
    // Removes the text from the caret to the given position, as one step of its own.
    void RemoveTo(int position);
    void RemoveSelection();
    // Moves the caret; with mark, the selection's anchor stays where it is.
    void MoveCursor(int position, bool mark = false);
    // Selects from start over length characters, the caret at the far end; with length 0, only
    // moves the caret.
    void SetSelection(int start, int length);
    void SelectAll();
    // Selects the word at the position, as a double click does.
    void SelectWordAt(int position);
    void Undo();
    void Redo();

private:
    enum class TKind { Typed, Backspaced, Deleted, Other };
    struct TStep {
        TKind Kind;
        std::vector<TChange> Changes;
        int CursorBefore, AnchorBefore;
        int CursorAfter, AnchorAfter;
    };

    // Begins a step of the given kind, or continues the last one if it is of the same kind and
    // nothing came in between.
    TStep& StepFor(TKind kind);
    void Change(TStep& step, int position, int removed, const QString& inserted);
    void Apply(const TChange& change, bool backwards);
    void EndStep(TStep& step);
    [[nodiscard]] bool AtSeparator(int position) const;
    [[nodiscard]] bool AtBlank(int position) const;

    QString FText;
    int FCursor = 0;
    int FAnchor = 0;
    std::vector<TStep> FSteps;
    // The steps done; those after it are undone, to be redone.
    std::size_t FDone = 0;
    // Whether the next change begins a new step.
    bool FSeparated = true;
};

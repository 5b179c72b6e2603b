#pragma once

#include <QFont>
#include <QHash>
#include <QTextLayout>
#include <array>
#include <vector>

class QPainter;

// Where the characters of a one-line text stand, and their drawing, for a text of any length.
// The part of the text around the place in sight is laid out exactly, as a line edit lays out
// its whole text; the rest is placed by the advances of its characters, summed a block at a time.
// A short text is laid out whole. A character typed at the end of a million lays out that part
// and one block again, not the whole line.
//
// Positions count characters (UTF-16 units) from the start; x counts from the start of the text.
class TLineLayout {
public:
    void SetFont(const QFont& font);
    // The text changed from the position on; it is read from there until the next change.
    void Changed(const QString& text, int position);

    // Lays out exactly the part of the text around the position, as far as reach on each side.
    void Focus(int position, qreal reach);
    [[nodiscard]] qreal X(int position);
    [[nodiscard]] qreal Width();
    // The caret position nearest to x.
    [[nodiscard]] int PositionAt(qreal x);
    // The ascent of the line laid out, and its text, as a line edit measures them.
    [[nodiscard]] int Ascent();
    [[nodiscard]] QString ShownText();

    // Draws the part laid out with the start of the text at origin: its text, the selection from
    // start to end in the selection's colours, and the caret at cursor if width is not 0.
    void Draw(QPainter& painter, QPointF origin, const QRect& clip, int start, int end,
              const QBrush& highlight, const QBrush& highlighted, int cursor, int width);

private:
    static constexpr int BlockSize = 256;
    // A text up to this long is laid out whole.
    static constexpr int WholeLength = 1024;

    [[nodiscard]] qreal Advance(QChar c);
    // Sums the advances of the blocks up to the one given.
    void MeasureTo(int block);
    [[nodiscard]] qreal Estimate(int position);
    [[nodiscard]] int EstimatePosition(qreal x);
    void LayOut(int begin, int end);
    [[nodiscard]] bool InSlice(int position) const noexcept {
        return FSliceValid && position >= FSliceStart && position <= FSliceEnd;
    }

    QFont FFont;
    const QString* FText = nullptr;
    std::array<qreal, 256> FLatin1{};
    qreal FNarrowest = 1;
    QHash<char16_t, qreal> FOthers;
    // The x at the end of each block, for the blocks measured since the last change before them.
    std::vector<qreal> FBlockEnds;
    // The part laid out exactly, and where it starts.
    QTextLayout FSlice;
    int FSliceStart = 0;
    int FSliceEnd = 0;
    qreal FSliceX = 0;
    bool FSliceValid = false;
};

/*
 * Measures and draws one line of text, shaping a slice of it with QTextLayout and estimating the
 * rest from the widths of single characters. SetFont fills the width table; Changed takes the text
 * by pointer, so the string must stay alive while it is used here. Focus lays out the slice around
 * a position, or the whole of a short text, and X, PositionAt and Draw work in that slice. A new
 * font or text makes the slice invalid, so Focus comes before drawing.
 */
#include "platform/LineLayout.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {

// A line edit shows a control character as a blank, so that no box is drawn for it.
QChar Shown(QChar c) {
    // One code unit stands for one, so positions in the shown text equal those in the real one.
    const char16_t code = c.unicode();
    return (code < 0x20 && code != u'\t') || c == QChar::LineSeparator ||
                   c == QChar::ParagraphSeparator
               ? QChar(u' ')
               : c;
}

} // namespace

void TLineLayout::SetFont(const QFont& font) {
    FFont = font;
    const QFontMetricsF metrics(font);
    FNarrowest = 0;
    for (int code = 0; code < 256; ++code) {
        FLatin1[std::size_t(code)] = metrics.horizontalAdvance(Shown(QChar(code)));
        // Characters without width are passed over, as the narrowest one serves as a divisor in
        // Focus.
        if (FLatin1[std::size_t(code)] > 0 &&
            (FNarrowest == 0 || FLatin1[std::size_t(code)] < FNarrowest))
            FNarrowest = FLatin1[std::size_t(code)];
    }
    // Keeps that divisor from being zero when no character has a width.
    FNarrowest = std::max<qreal>(FNarrowest, 1);
    FOthers.clear();
    FBlockEnds.clear();
    FSliceValid = false;
}

void TLineLayout::Changed(const QString& text, int position) {
    FText = &text;
    // Sums of blocks before the change still hold: a change in block 3 keeps the ends of blocks 0
    // to 2.
    FBlockEnds.resize(std::min(FBlockEnds.size(), std::size_t(std::max(position, 0) / BlockSize)));
    FSliceValid = false;
}

qreal TLineLayout::Advance(QChar c) {
    if (c.unicode() < 256)
        return FLatin1[c.unicode()];
    const auto known = FOthers.constFind(c.unicode());
    if (known != FOthers.constEnd())
        return *known;
    // The low half of a pair has no width of its own; the high half stands for the pair.
    const qreal advance = c.isLowSurrogate() ? 0 : QFontMetricsF(FFont).horizontalAdvance(c);
    FOthers.insert(c.unicode(), advance);
    return advance;
}

void TLineLayout::MeasureTo(int block) {
    const QChar* text = FText->constData();
    const int length = int(FText->size());
    // An entry is the x at the end of its block, counted from the start of the line, so blocks are
    // measured in order, each from the end of the one before.
    while (int(FBlockEnds.size()) <= block && int(FBlockEnds.size()) * BlockSize < length) {
        const int begin = int(FBlockEnds.size()) * BlockSize;
        const int end = std::min(length, begin + BlockSize);
        qreal x = FBlockEnds.empty() ? 0 : FBlockEnds.back();
        for (int position = begin; position < end; ++position)
            x += Advance(text[position]);
        FBlockEnds.push_back(x);
    }
}

qreal TLineLayout::Estimate(int position) {
    const int block = position / BlockSize;
    if (block > 0)
        MeasureTo(block - 1);
    // A position in block 3 starts from the end of block 2 and adds only the widths within its own
    // block. Adding single widths leaves out kerning, hence an estimate.
    qreal x = block > 0 ? FBlockEnds[std::size_t(block - 1)] : 0;
    const QChar* text = FText->constData();
    for (int at = block * BlockSize; at < position; ++at)
        x += Advance(text[at]);
    return x;
}

int TLineLayout::EstimatePosition(qreal x) {
    const int length = int(FText->size());
    MeasureTo((length - 1) / BlockSize);
    // Finds the first block that ends beyond x. With x past the whole text there is none, and the
    // position is cut to the length on return.
    const auto block = std::upper_bound(FBlockEnds.begin(), FBlockEnds.end(), x);
    int position = int(block - FBlockEnds.begin()) * BlockSize;
    qreal left = block == FBlockEnds.begin() ? 0 : *(block - 1);
    const QChar* text = FText->constData();
    for (; position < length; ++position) {
        const qreal advance = Advance(text[position]);
        // The nearer side wins: for a character 10 wide that starts at 40, x = 44 gives the
        // position before it and x = 46 the one after.
        if (x < left + advance / 2)
            break;
        left += advance;
    }
    return std::min(position, length);
}

void TLineLayout::Focus(int position, qreal reach) {
    const int length = FText ? int(FText->size()) : 0;
    if (length <= WholeLength) {
        if (!FSliceValid || FSliceStart != 0 || FSliceEnd != length)
            LayOut(0, length);
        return;
    }
    // As many characters as could fill the reach if all were the narrowest, and 8 more: a reach of
    // 300 at width 3 gives 108.
    const int span = int(std::ceil(reach / FNarrowest)) + 8;
    const int begin = std::max(0, position - span);
    const int end = std::min(length, position + span);
    // With a span of 108, a slice laid out around 1000 in a long text runs from 784 to 1216 and
    // serves positions from 892 to 1108.
    if (FSliceValid && FSliceStart <= begin && FSliceEnd >= end)
        return;
    // Twice as much, so that the caret can go a while before the next one is needed.
    LayOut(std::max(0, position - 2 * span), std::min(length, position + 2 * span));
}

void TLineLayout::LayOut(int begin, int end) {
    FSliceStart = begin;
    FSliceEnd = end;
    // The slice's place in the line is an estimate unless it starts the text.
    FSliceX = begin == 0 ? 0 : Estimate(begin);
    QString shown = FText ? FText->mid(begin, end - begin) : QString();
    for (QChar& c : shown)
        c = Shown(c);
    FSlice.setFont(FFont);
    FSlice.setText(shown);
    QTextOption option = FSlice.textOption();
    option.setTextDirection(Qt::LeftToRight);
    // Without this flag, blanks at the end would not count in the natural width that Width
    // returns.
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    FSlice.setTextOption(option);
    FSlice.beginLayout();
    // With no width set, the one line takes all of the slice, so lineAt(0) stands for it
    // elsewhere.
    FSlice.createLine();
    FSlice.endLayout();
    FSliceValid = true;
}

qreal TLineLayout::X(int position) {
    if (InSlice(position))
        return FSliceX + FSlice.lineAt(0).cursorToX(position - FSliceStart);
    return Estimate(position);
}

qreal TLineLayout::Width() {
    const int length = FText ? int(FText->size()) : 0;
    if (InSlice(length))
        return FSliceX + FSlice.lineAt(0).naturalTextWidth();
    return Estimate(length);
}

int TLineLayout::PositionAt(qreal x) {
    if (FSliceValid) {
        const QTextLine line = FSlice.lineAt(0);
        // A point beyond the slice is estimated only where the text goes on; past a true end of
        // the text, the slice's own end is the answer.
        const bool before = FSliceStart > 0 && x < FSliceX;
        const bool after = FSliceEnd < FText->size() && x > FSliceX + line.naturalTextWidth();
        if (!before && !after)
            return FSliceStart + line.xToCursor(x - FSliceX);
    }
    return FText ? EstimatePosition(x) : 0;
}

int TLineLayout::Ascent() {
    // Any laid-out slice will do for the ascent, so the start of the text is taken.
    if (!FSliceValid)
        Focus(0, 0);
    return qRound(FSlice.lineAt(0).ascent());
}

QString TLineLayout::ShownText() {
    if (!FSliceValid)
        Focus(0, 0);
    return FSlice.text();
}

void TLineLayout::Draw(QPainter& painter, QPointF origin, const QRect& clip, int start, int end,
                       const QBrush& highlight, const QBrush& highlighted, int cursor, int width) {
    // The origin is where the whole line starts, so the slice is shifted by its own x, and the
    // positions below are made relative to it.
    const QPointF at = origin + QPointF(FSliceX, 0);
    QList<QTextLayout::FormatRange> selections;
    // Only the part within the slice is highlighted: with a slice from 784 to 1216, a selection
    // from 700 to 800 becomes start 0, length 16.
    const int from = std::max(start, FSliceStart);
    const int to = std::min(end, FSliceEnd);
    if (from < to) {
        QTextLayout::FormatRange selection;
        selection.start = from - FSliceStart;
        selection.length = to - from;
        selection.format.setBackground(highlight);
        selection.format.setForeground(highlighted);
        selections.append(selection);
    }
    FSlice.draw(&painter, at, selections, clip);
    // A width of 0 draws no caret, and neither does a caret outside the slice.
    if (width > 0 && InSlice(cursor))
        FSlice.drawCursor(&painter, at, cursor - FSliceStart, width);
}

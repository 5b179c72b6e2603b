#include "widgets/CellColours.h"

#include "platform/Contrast.h"

namespace {

// The hue that marks the stack's top and the current character.
const QColor Amber(0xFF, 0xC8, 0x3C);
const QColor Black(0, 0, 0);
const QColor White(255, 255, 255);

// The colour part of the way from one colour to another, 0 giving the first and 1 the second.
QColor Mix(const QColor& from, const QColor& to, double part) {
    const QColor a = from.toRgb();
    const QColor b = to.toRgb();
    const auto channel = [part](int x, int y) { return qRound(x + (y - x) * part); };
    return {channel(a.red(), b.red()), channel(a.green(), b.green()), channel(a.blue(), b.blue())};
}

// The first colour on the way from `colour` to `extreme`, in steps of 1/64, that reads with
// ReadableContrast against `other`; the extreme itself when none before it does.
QColor TowardsReadable(const QColor& colour, const QColor& extreme, const QColor& other) {
    constexpr int Steps = 64;
    for (int step = 0; step < Steps; ++step) {
        const QColor next = Mix(colour, extreme, double(step) / Steps);
        if (ContrastRatio(next, other) >= ReadableContrast)
            return next;
    }
    return extreme;
}

// Black or white, whichever stands further from the colour. One of them always reaches
// ReadableContrast against any colour.
const QColor& FarExtreme(const QColor& colour) {
    return ContrastRatio(Black, colour) >= ContrastRatio(White, colour) ? Black : White;
}

// The text as it is where it reads on the background, or moved towards black or white.
TCellColours ReadableText(const QColor& background, const QColor& text) {
    return {background, TowardsReadable(text, FarExtreme(background), background)};
}

} // namespace

TCellColours TCellColours::Row(const QPalette& palette, QPalette::ColorGroup group) {
    return ReadableText(palette.color(group, QPalette::Base), palette.color(group, QPalette::Text));
}

TCellColours TCellColours::SelectedRow(const QPalette& palette, QPalette::ColorGroup group) {
    const QColor text = palette.color(group, QPalette::HighlightedText);
    const QColor background =
        TowardsReadable(palette.color(group, QPalette::Highlight), FarExtreme(text), text);
    // A text of middle grey reads on neither extreme: then the text moves too.
    return ReadableText(background, text);
}

TCellColours TCellColours::StackCell(const QPalette& palette) {
    return ReadableText(
        Mix(palette.color(QPalette::Base), palette.color(QPalette::Highlight), 0.06),
        palette.color(QPalette::Text));
}

TCellColours TCellColours::StackTop(const QPalette& palette) {
    return ReadableText(Mix(palette.color(QPalette::Base), Amber, 0.4),
                        palette.color(QPalette::Text));
}

TCellColours TCellColours::Marker(const QPalette& palette) {
    return ReadableText(Mix(palette.color(QPalette::Window), Amber, 0.8),
                        palette.color(QPalette::WindowText));
}

#include "widgets/PictureColours.h"

#include "platform/Contrast.h"

#include <QPalette>

namespace {

QColor Mixed(const QColor& from, const QColor& to, double share) {
    const QColor a = from.toRgb();
    const QColor b = to.toRgb();
    const auto mix = [share](double x, double y) { return x + (y - x) * share; };
    return QColor::fromRgbF(float(mix(a.redF(), b.redF())), float(mix(a.greenF(), b.greenF())),
                            float(mix(a.blueF(), b.blueF())));
}

// The colour itself when it reads on the ground; otherwise the nearest mix of it towards black
// or white, whichever the ground stands further from, that does. Black or white always reads:
// the worst ground, a middle grey, still gives 4.58:1 with one of them.
QColor Readable(const QColor& colour, const QColor& ground) {
    if (ContrastRatio(colour, ground) >= ReadableContrast)
        return colour.toRgb();
    const QColor extreme = ContrastRatio(Qt::black, ground) >= ContrastRatio(Qt::white, ground)
                               ? QColor(Qt::black)
                               : QColor(Qt::white);
    constexpr int Steps = 64;
    for (int step = 1; step < Steps; ++step) {
        const QColor mixed = Mixed(colour, extreme, double(step) / Steps);
        if (ContrastRatio(mixed, ground) >= ReadableContrast)
            return mixed;
    }
    return extreme;
}

} // namespace

TPictureColours TPictureColours::Of(const QPalette& palette) {
    TPictureColours colours;
    colours.Ground = palette.color(QPalette::Base).toRgb();
    // A tint of the highlight tells the nodes from the ground in either theme.
    colours.NodeFill = Mixed(colours.Ground, palette.color(QPalette::Highlight), 0.12);
    colours.Label = Readable(palette.color(QPalette::Text), colours.NodeFill);
    colours.Ink = colours.Label;
    colours.Mark = Readable(palette.color(QPalette::Highlight), colours.Ground);
    colours.MarkLabel = Readable(palette.color(QPalette::HighlightedText), colours.Mark);
    // As a pixel holds them, so that what is painted compares equal to what was meant.
    for (QColor* colour : {&colours.Ground, &colours.Ink, &colours.NodeFill, &colours.Label,
                           &colours.Mark, &colours.MarkLabel})
        *colour = QColor(colour->rgb());
    return colours;
}

TPictureColours TPictureColours::Print() {
    QPalette paper(Qt::black, Qt::white);
    paper.setColor(QPalette::Base, Qt::white);
    paper.setColor(QPalette::Text, QColor(0x20, 0x20, 0x20));
    paper.setColor(QPalette::Highlight, QColor(0xC0, 0x30, 0x00));
    paper.setColor(QPalette::HighlightedText, Qt::white);
    return Of(paper);
}

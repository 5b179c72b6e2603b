/*
 * Measures the contrast of two colours from their linear-light luminance, and with that looks for
 * the faintest readable shade of a text colour.
 */
#include "platform/Contrast.h"

#include <algorithm>
#include <cmath>

namespace {

double Linear(double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double Luminance(const QColor& colour) {
    const QColor rgb = colour.toRgb();
    return 0.2126 * Linear(rgb.redF()) + 0.7152 * Linear(rgb.greenF()) +
           0.0722 * Linear(rgb.blueF());
}

int Mix(int from, int to, int step, int steps) {
    // Multiplying before dividing keeps the fraction: from 0 to 240, step 128 of 255 gives 30720 /
    // 255 = 120.
    return from + (to - from) * step / steps;
}

} // namespace

double ContrastRatio(const QColor& first, const QColor& second) {
    const double one = Luminance(first);
    const double other = Luminance(second);
    return (std::max(one, other) + 0.05) / (std::min(one, other) + 0.05);
}

QColor DimmedText(const QColor& text, const QColor& background) {
    // From the text's colour towards the background, as long as the contrast holds.
    constexpr int Steps = 255;
    const QColor from = text.toRgb();
    const QColor to = background.toRgb();
    QColor dimmed = from;
    for (int step = 1; step <= Steps; ++step) {
        const QColor next(Mix(from.red(), to.red(), step, Steps),
                          Mix(from.green(), to.green(), step, Steps),
                          Mix(from.blue(), to.blue(), step, Steps));
        // The first step that falls short ends the search, so dimmed holds the last one that
        // passed, or the text's own colour if step 1 fails.
        if (ContrastRatio(next, to) < ReadableContrast)
            break;
        dimmed = next;
    }
    return dimmed;
}

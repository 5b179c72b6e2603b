#pragma once

#include <QColor>

// Contrast as the web's accessibility guidelines measure it: from 1 (the same luminance) to 21
// (black on white). Text of normal size is readable for most low-vision users from 4.5 on.
constexpr double ReadableContrast = 4.5;

[[nodiscard]] double ContrastRatio(const QColor& first, const QColor& second);

// The colour between text and background nearest to the background that still reaches
// ReadableContrast against it, the way a disabled control's text is drawn dimmed; the text's own
// colour when even that falls short.
[[nodiscard]] QColor DimmedText(const QColor& text, const QColor& background);

#pragma once

#include <QColor>

class QPalette;

// The colours of a tree picture. On screen they come from the palette, so that the picture
// follows a light or a dark theme; where the palette's own colour falls short it is darkened
// or lightened until the labels on the nodes and the mark of the highlighted node stand out
// with a contrast of at least ReadableContrast (platform/Contrast.h).
struct TPictureColours {
    QColor Ground;
    // The lines between nodes and the rims of the circles.
    QColor Ink;
    QColor NodeFill;
    QColor Label;
    // The highlighted node: its ring, which is also its fill, and its label.
    QColor Mark;
    QColor MarkLabel;

    [[nodiscard]] static TPictureColours Of(const QPalette& palette);
    // For pictures saved to a file: dark on white, whatever the theme.
    [[nodiscard]] static TPictureColours Print();
};

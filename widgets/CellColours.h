#pragma once

#include <QColor>
#include <QPalette>

// A cell of the steps window, its background and the text drawn on it. Every pair is taken from
// the palette or mixed from it, then checked against it: where the text would not reach
// ReadableContrast on its background, one of them is moved towards black or white until it
// does. So a light and a dark theme read alike, and no colour is fixed whatever the theme.
struct TCellColours {
    QColor Background;
    QColor Text;

    // A row of a table, as the palette gives it.
    [[nodiscard]] static TCellColours Row(const QPalette& palette, QPalette::ColorGroup group);
    // The selected row: the palette's highlight, darkened or lightened where its text would not
    // read on it, so that it keeps its hue.
    [[nodiscard]] static TCellColours SelectedRow(const QPalette& palette,
                                                  QPalette::ColorGroup group);
    // A cell of the stack below its top: the table's ground tinted towards the highlight.
    [[nodiscard]] static TCellColours StackCell(const QPalette& palette);
    // The top of the stack, where the next step looks: tinted amber.
    [[nodiscard]] static TCellColours StackTop(const QPalette& palette);
    // The current character of the converted text, on the window's ground: a stronger amber.
    [[nodiscard]] static TCellColours Marker(const QPalette& palette);
};

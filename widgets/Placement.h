#pragma once

#include <QRect>
#include <QSize>

class QWidget;

// Where the steps window opens, as frames on the screen: beside the main window on the side
// with room for all of it, or for as much of it as fits down to its least size; where neither
// side has that much room, over the right half of the main window, so that the left half (the
// input box, both commands and both results) stays uncovered as long as the screen leaves the
// least width beside it. Always inside the screen's available area, and never larger than
// wanted nor, where the screen allows, smaller than the least size.
[[nodiscard]] QRect PlaceBeside(const QRect& available, const QRect& owner, const QSize& wanted,
                                const QSize& least);
// The same, but where neither side of the owner has room, over the owner beside `keep`, the part
// of it that must stay uncovered (the controls that the learner works with), on the side of it
// with more room, against the screen's edge.
[[nodiscard]] QRect PlaceBeside(const QRect& available, const QRect& owner, const QSize& wanted,
                                const QSize& least, const QRect& keep);

// Moves and sizes a window to where PlaceBeside puts it beside its owner, on the owner's screen,
// assuming for it the frame that the window manager put round the owner; `keep`, on the screen,
// is the part of the owner to leave uncovered, its left half when none is given.
void PlaceWindowBeside(QWidget& window, const QWidget& owner, const QSize& wanted,
                       const QRect& keep = {});

// Whether the window, with the frame that the window manager put round its owner, covers any of
// `keep`, on the screen, where it stands.
[[nodiscard]] bool Covers(const QWidget& window, const QWidget& owner, const QRect& keep);

// Where the control is on the screen.
[[nodiscard]] QRect OnScreen(const QWidget& control);

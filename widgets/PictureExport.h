#pragma once

#include <QImage>
#include <QString>

class TTreePicture;

// Saves the whole picture of a tree, whatever part of it the widget shows, dark on white
// whatever the theme. Both saves give false for a picture that shows a message instead of a
// tree, or when the file cannot be written.
namespace PictureExport {

// The most pixels that a PNG may have. Drawing and writing one takes about 45 ns of processor
// time and 5 bytes a pixel (ExportPng in bench/window/picture_bench.cpp: 43 megapixels in 1.8 s,
// 3.7 s on a busy machine), so this many keep the wait to a few seconds and the memory to a
// quarter of a gigabyte.
inline constexpr double PngBudget = 50e6;

// The scale at which the PNG is drawn: the natural size, or smaller to keep within the budget,
// but never so small that the characters cannot be read; 0 when even that would be too big.
[[nodiscard]] double PngScale(const TTreePicture& picture);
// Why no PNG can be made of the picture, in a sentence that offers SVG; empty when it can.
[[nodiscard]] QString PngRefusal(const TTreePicture& picture);
// The PNG's picture; a null image when it cannot be made.
[[nodiscard]] QImage PngImage(const TTreePicture& picture);

bool SaveSvg(const TTreePicture& picture, const QString& path);
bool SavePng(const TTreePicture& picture, const QString& path);

} // namespace PictureExport

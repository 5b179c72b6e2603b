#pragma once

class QString;
class TTreePicture;

// Saves the whole picture of a tree at zoom 1, whatever part of it the widget shows. Both give
// false for a picture that shows a message instead of a tree, or when the file cannot be written.
namespace PictureExport {

bool SaveSvg(const TTreePicture& picture, const QString& path);
// A picture wider or higher than MaxPngSide pixels is scaled down to fit it.
bool SavePng(const TTreePicture& picture, const QString& path);
inline constexpr int MaxPngSide = 8000;

} // namespace PictureExport

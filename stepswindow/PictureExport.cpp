/*
 * Draws the picture through a painter onto an SVG file or an in-memory image, at its full size
 * rather than the widget's.
 */
#include "stepswindow/PictureExport.h"

#include "stepswindow/TreePicture.h"

#include <QImage>
#include <QPainter>
#include <QSvgGenerator>
#include <algorithm>
#include <cmath>

namespace PictureExport {

bool SaveSvg(const TTreePicture& picture, const QString& path) {
    if (!picture.Message().isEmpty())
        return false;
    const QSizeF size = picture.PictureSize();
    QSvgGenerator svg;
    svg.setFileName(path);
    // The nominal size is rounded to whole units, while the view box keeps the exact one, so the
    // drawing's coordinates need no change.
    svg.setSize(size.toSize());
    svg.setViewBox(QRectF(QPointF(), size));
    svg.setTitle(QStringLiteral("Рисунок дерева"));
    QPainter painter;
    if (!painter.begin(&svg))
        return false;
    picture.Render(painter, QRectF(QPointF(), size));
    return painter.end();
}

bool SavePng(const TTreePicture& picture, const QString& path) {
    if (!picture.Message().isEmpty())
        return false;
    const QSizeF size = picture.PictureSize();
    // Shrinks but does not enlarge: 16000 by 4000 gives 8000 / 16000 = 0.5, an image of 8000 by
    // 2000. Rounding up below keeps a fractional last row or column.
    const double scale = std::min(1.0, MaxPngSide / std::max(size.width(), size.height()));
    QImage image(int(std::ceil(size.width() * scale)), int(std::ceil(size.height() * scale)),
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.scale(scale, scale);
    picture.Render(painter, QRectF(QPointF(), size));
    // The painter must let go of the image before it is saved.
    painter.end();
    return image.save(path, "PNG");
}

} // namespace PictureExport

/*
 * Draws a whole tree picture into a PNG or an SVG through one shared routine, in the print
 * colours. A PNG depends on PngScale, whose 0 means that none can be made: PngImage then gives a
 * null image, SavePng fails and PngRefusal finds the words for it. An SVG is drawn at natural size
 * with no limit on pixels.
 */
#include "widgets/PictureExport.h"

#include "widgets/TreePicture.h"

#include <QCoreApplication>
#include <QPainter>
#include <QSvgGenerator>
#include <algorithm>
#include <cmath>

namespace PictureExport {

namespace {

// The picture's pixels at a scale.
double Pixels(const TTreePicture& picture, double scale) {
    const QSizeF size = picture.PictureSize() * scale;
    // Each side is rounded up as in PngImage, so the budget is checked against the image's real
    // size.
    return std::ceil(size.width()) * std::ceil(size.height());
}

void Draw(const TTreePicture& picture, QPainter& painter, double scale) {
    const QSizeF size = picture.PictureSize();
    painter.scale(scale, scale);
    painter.fillRect(QRectF(QPointF(), size), Qt::white);
    picture.Render(painter, QRectF(QPointF(), size), TPictureColours::Print());
}

} // namespace

double PngScale(const TTreePicture& picture) {
    if (!picture.Message().isEmpty())
        return 0;
    const double whole = Pixels(picture, 1);
    if (whole <= PngBudget)
        return 1;
    // Pixels grow with the square of the scale; the rounding up of the sides is left room for.
    const double scale = std::sqrt(PngBudget / whole) * 0.999;
    // A picture of 200 million pixels gets sqrt(50 / 200) * 0.999 = 0.4995, which makes about 49.9
    // million. The product is counted again because rounding up can weigh more on a very long,
    // thin picture.
    return scale >= TTreePicture::LegibleZoom && Pixels(picture, scale) <= PngBudget ? scale : 0;
}

QString PngRefusal(const TTreePicture& picture) {
    if (!picture.Message().isEmpty())
        return picture.Message();
    if (PngScale(picture) > 0)
        return {};
    // The size quoted is that at the smallest legible scale, the least a readable PNG would need.
    return QCoreApplication::translate(
               "PictureExport",
               "Рисунок слишком велик для PNG: чтобы подписи узлов можно было прочесть, в нём "
               "было бы %1 млн пикселей, а в PNG сохраняется не больше %2 млн. Сохраните "
               "рисунок в SVG: в этом формате подписи читаются при любом размере.")
        .arg(qRound64(Pixels(picture, TTreePicture::LegibleZoom) / 1e6))
        .arg(qRound64(PngBudget / 1e6));
}

QImage PngImage(const TTreePicture& picture) {
    const double scale = PngScale(picture);
    if (scale <= 0)
        return {};
    const QSizeF size = picture.PictureSize() * scale;
    QImage image(int(std::ceil(size.width())), int(std::ceil(size.height())), QImage::Format_RGB32);
    // The image is null when its memory cannot be had; painting on it would fail.
    if (image.isNull())
        return {};
    image.fill(Qt::white);
    QPainter painter(&image);
    Draw(picture, painter, scale);
    return image;
}

bool SaveSvg(const TTreePicture& picture, const QString& path) {
    if (!picture.Message().isEmpty())
        return false;
    const QSizeF size = picture.PictureSize();
    QSvgGenerator svg;
    svg.setFileName(path);
    svg.setSize(size.toSize());
    svg.setViewBox(QRectF(QPointF(), size));
    svg.setTitle(QCoreApplication::translate("PictureExport", "Рисунок дерева"));
    QPainter painter;
    // Starting the painter by hand gives a result to test: it fails when the file cannot be
    // opened.
    if (!painter.begin(&svg))
        return false;
    Draw(picture, painter, 1);
    return painter.end();
}

bool SavePng(const TTreePicture& picture, const QString& path) {
    const QImage image = PngImage(picture);
    return !image.isNull() && image.save(path, "PNG");
}

} // namespace PictureExport

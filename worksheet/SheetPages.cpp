/*
 * Hands out vertical positions on the pages of a paint device and draws a numbered footer on each
 * page as it begins. Place moves FTop down and calls NewPage when a block would pass FHeight, the
 * limit above the footer.
 */
#include "worksheet/SheetPages.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <utility>

namespace {

constexpr double FooterPoints = 9;
// Between the body and the footer's line of text.
constexpr double FooterGapMillimetres = 4;

QFont FooterFont(const QPainter& painter) {
    QFont font = painter.font();
    font.setPointSizeF(FooterPoints);
    return font;
}

} // namespace

TSheetPages::TSheetPages(QPagedPaintDevice& device, QPainter& painter, QString footer)
    : FDevice(device), FPainter(painter), FFooter(std::move(footer)),
      FPerMillimetre(device.logicalDpiY() / 25.4), FWidth(device.width()) {
    const double footerHeight = QFontMetricsF(FooterFont(painter), &device).height();
    FHeight = device.height() - footerHeight - Millimetres(FooterGapMillimetres);
    DrawFooter();
}

double TSheetPages::Place(double height) {
    // With FHeight 1000 and FTop 900, a block of 150 goes to a new page. At FTop 0 it stays, or an
    // oversized block would leave an empty page behind.
    if (FTop > 0 && FTop + height > FHeight)
        NewPage();
    const double top = FTop;
    FTop += height;
    return top;
}

void TSheetPages::NewPage() {
    FDevice.newPage();
    // Counted before DrawFooter, which prints FPage.
    ++FPage;
    FTop = 0;
    DrawFooter();
}

void TSheetPages::DrawFooter() {
    FPainter.save();
    FPainter.setFont(FooterFont(FPainter));
    FPainter.setPen(Qt::darkGray);
    const QRectF band(0, FHeight, FWidth, FDevice.height() - FHeight);
    FPainter.drawText(band, Qt::AlignHCenter | Qt::AlignBottom, FFooter.arg(FPage));
    FPainter.restore();
}

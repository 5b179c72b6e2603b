#pragma once

#include <QString>

class QPagedPaintDevice;
class QPainter;

// The pages of a sheet as they fill from the top: blocks are placed one below the other, a block
// that does not fit below the last starts a new page, and every page gets its footer as it
// begins. Lengths are in the painter's units, which are the device's.
class TSheetPages {
public:
    // `footer` holds %1 for the page number. The painter is active on the device.
    TSheetPages(QPagedPaintDevice& device, QPainter& painter, QString footer);

    // The width and height that blocks may take.
    [[nodiscard]] double Width() const noexcept { return FWidth; }
    [[nodiscard]] double Height() const noexcept { return FHeight; }
    [[nodiscard]] double Millimetres(double mm) const noexcept { return mm * FPerMillimetre; }
    // Where a block of that height goes: below the last, or at the top of a new page when it does
    // not fit there. A block taller than a page starts a page and runs off its foot.
    [[nodiscard]] double Place(double height);
    void NewPage();
    [[nodiscard]] int Page() const noexcept { return FPage; }

private:
    void DrawFooter();

    QPagedPaintDevice& FDevice;
    QPainter& FPainter;
    QString FFooter;
    double FPerMillimetre;
    double FWidth;
    double FHeight;
    double FTop = 0;
    int FPage = 1;
};

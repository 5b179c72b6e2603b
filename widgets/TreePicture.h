#pragma once

#include "widgets/PictureColours.h"
#include "widgets/TreeDrawing.h"

#include <QAbstractScrollArea>
#include <cstdint>
#include <memory>
#include <vector>

class QPainter;
class TTreeOverview;

// The tree drawn as a picture: each node a circle with its character, a line from it to each
// operand, laid out in levels. The picture fits itself to the widget until the user zooms (the
// wheel about the pointer, + and - about the highlighted node, 1 for the natural size) or drags it;
// 0 fits it again. Where the tree does not fit, scroll bars and an overview in the corner show
// where the view is. At a zoom too small for the characters to be read, nodes are drawn as dots and
// lines as hairlines, and the highlighted node keeps a ring of the same width at every zoom. The
// colours follow the palette. A tree too big to draw shows a message instead.
class TTreePicture final : public QAbstractScrollArea {
    Q_OBJECT
public:
    // Sizes at zoom 1, in pixels.
    static constexpr double NodeSpacing = 34;
    static constexpr double LevelSpacing = 50;
    static constexpr double Radius = 13;
    static constexpr double Margin = 20;
    static constexpr int LabelPixels = 15;
    // The smallest characters, in pixels, that can be read: below the zoom that gives them a node
    // is drawn without its character.
    static constexpr double LegibleLabel = 8;
    static constexpr double LegibleZoom = LegibleLabel / LabelPixels;
    // Below this radius in pixels a node is a dot, of this many pixels at the most.
    static constexpr double SmallestCircle = 3;
    static constexpr double DotPixels = 3;
    static constexpr double RingPixels = 3;
    static constexpr double MaxZoom = 4;
    static constexpr double ZoomStep = 1.25;

    explicit TTreePicture(QWidget* parent = nullptr);

    // A new tree, with no node highlighted. An empty drawing is a conversion that gave no tree.
    // Without a drawing the picture says why: the message given, or that nothing has been
    // converted. The zoom stays as the user left it; a fitted picture fits the new tree.
    void SetTree(std::shared_ptr<const TTreeDrawing> tree, const QString& missing = {});
    // Another state of the tree shown, such as before or after a rewrite: the zoom and the view
    // stay, and the node is highlighted.
    void ShowTree(std::shared_ptr<const TTreeDrawing> tree, std::int64_t highlight);
    [[nodiscard]] const TTreeDrawing& Tree() const noexcept { return *FTree; }
    // Marks the node of that preorder index, panning only as far as needed to show it; -1 marks
    // none.
    void SetHighlight(std::int64_t node);
    [[nodiscard]] std::int64_t Highlight() const noexcept { return FHighlight; }
    // Further nodes ringed as the highlighted one is, such as the roots of the trees that a choice
    // is between; a new tree has none.
    void SetMarks(std::vector<std::int64_t> nodes);
    [[nodiscard]] const std::vector<std::int64_t>& Marks() const noexcept { return FMarks; }
    // Whether each node's number in preorder, counted from 1, stands beside it.
    void SetNumbered(bool numbered);

    // The picture at zoom 1: the centre of a node's circle, and the size of the whole.
    [[nodiscard]] static QPointF Centre(const TTreeDrawing::Node& node);
    [[nodiscard]] QSizeF PictureSize() const;
    // Draws the parts of the picture that meet the area, given at zoom 1, through the painter's
    // transformation, whose scale chooses how much detail is drawn. The ground is left as it is.
    // The highlighted node is filled with the mark's colour and, with `ring`, ringed.
    void Render(QPainter& painter, const QRectF& area, const TPictureColours& colours,
                bool ring = true) const;
    // What the widget shows instead of a picture; empty when it shows one.
    [[nodiscard]] QString Message() const;
    [[nodiscard]] const TPictureColours& Colours() const noexcept { return FColours; }

    [[nodiscard]] double Zoom() const noexcept { return FZoom; }
    [[nodiscard]] bool Fitted() const noexcept { return FFitted; }
    [[nodiscard]] bool CanZoomIn() const;
    [[nodiscard]] bool CanZoomOut() const;
    void Fit();
    // Zooms to the given zoom, about the middle of the view.
    void SetZoom(double zoom);
    // Zooms about the point given in viewport coordinates, which stays where it is as long as
    // the picture covers the view before and after.
    void ZoomBy(double factor, QPointF about);
    // Zooms about the highlighted node, kept in view, or without one about the middle of the view.
    void ZoomBy(double factor);

    // The part of the picture, at zoom 1, that the view shows.
    [[nodiscard]] QRectF VisibleArea() const;
    // Where a point of the picture at zoom 1 stands in the viewport.
    [[nodiscard]] QPointF ToViewport(QPointF point) const;
    // Scrolls so that the point of the picture at zoom 1 is in the middle of the view.
    void CentreOn(QPointF point);
    [[nodiscard]] TTreeOverview& Overview() const noexcept { return *FOverview; }

signals:
    // The zoom, the part shown or the tree changed.
    void ViewChanged();
    // The user chose a zoom, or to fit.
    void ZoomChosen();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void changeEvent(QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    [[nodiscard]] double FitZoom() const;
    [[nodiscard]] QPointF Origin() const;
    // Sets the zoom and scrolls so that the picture's point stands at the viewport's point.
    void ZoomTo(double zoom, QPointF point, QPointF at);
    void UpdateBars();
    void PlaceOverview();
    void EnsureVisible(std::size_t node);
    void DrawRing(QPainter& painter, const TPictureColours& colours) const;
    // The accessible description: the nodes, and the highlighted node in words.
    void Describe();
    // After the tree, the zoom or the view changed: the overview follows, the view repaints.
    void Changed();

    std::shared_ptr<const TTreeDrawing> FTree;
    // Why there is no drawing; empty when there is one.
    QString FMissing;
    std::int64_t FHighlight = -1;
    std::vector<std::int64_t> FMarks;
    bool FNumbered = false;
    double FZoom = 1;
    bool FFitted = true;
    bool FDragging = false;
    QPointF FDragFrom;
    TPictureColours FColours;
    TTreeOverview* FOverview;
};

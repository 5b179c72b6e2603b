#pragma once

#include "stepswindow/TreeDrawing.h"

#include <QWidget>
#include <cstdint>
#include <memory>

class QPainter;

// The tree drawn as a picture: each node a circle with its character, a line from it to each
// operand, laid out in levels. The picture fits itself to the widget until the user zooms (wheel,
// + and -) or drags it; 0 fits it again. A tree too big to draw shows a message instead.
class TTreePicture final : public QWidget {
    Q_OBJECT
public:
    // Sizes at zoom 1, in pixels.
    static constexpr double NodeSpacing = 34;
    static constexpr double LevelSpacing = 50;
    static constexpr double Radius = 13;
    static constexpr double Margin = 20;

    explicit TTreePicture(QWidget* parent = nullptr);

    // An empty drawing is a conversion that gave no tree. Without a drawing the picture says
    // why: the message given, or that nothing has been converted.
    void SetTree(std::shared_ptr<const TTreeDrawing> tree, const QString& missing = {});
    [[nodiscard]] const TTreeDrawing& Tree() const noexcept { return *FTree; }
    // Marks the node of that preorder index and brings it into view; -1 marks none.
    void SetHighlight(std::int64_t node);
    [[nodiscard]] std::int64_t Highlight() const noexcept { return FHighlight; }

    // The picture at zoom 1: the centre of a node's circle, and the size of the whole.
    [[nodiscard]] static QPointF Centre(const TTreeDrawing::Node& node);
    [[nodiscard]] QSizeF PictureSize() const;
    // Draws the parts of the picture at zoom 1 that meet the area, on a transparent ground.
    void Render(QPainter& painter, const QRectF& area) const;
    // What the widget shows instead of a picture; empty when it shows one.
    [[nodiscard]] QString Message() const;

    [[nodiscard]] double Zoom() const noexcept { return FZoom; }
    void Fit();
    // Zooms about the point given in widget coordinates.
    void ZoomBy(double factor, QPointF about);
    void ZoomBy(double factor);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Describe();

    std::shared_ptr<const TTreeDrawing> FTree;
    // Why there is no drawing; empty when there is one.
    QString FMissing;
    std::int64_t FHighlight = -1;
    double FZoom = 1;
    // Where the picture's top left corner stands in the widget.
    QPointF FOffset;
    bool FFitted = true;
    bool FDragging = false;
    QPointF FDragFrom;
};

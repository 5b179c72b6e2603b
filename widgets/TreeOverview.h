#pragma once

#include <QImage>
#include <QWidget>

class TTreePicture;

// The whole tree in small, in a corner of a picture that does not fit its view, with the part
// that the view shows framed and the highlighted node ringed. A click or a drag shows that place
// of the picture. The tree fills the overview, stretched across or along as it needs, since
// trees are often a hundred times wider than high: a map need only show where the view is. The
// small picture is drawn once for each tree, size and palette.
class TTreeOverview final : public QWidget {
    Q_OBJECT
public:
    // The largest size, in pixels.
    static constexpr QSize Largest{180, 120};

    // Placed on the picture's viewport.
    explicit TTreeOverview(TTreePicture& picture);

    // Its size in a view of that room: no larger than Largest nor than a third of the room;
    // empty when the room is too small for a frame to be seen in it.
    [[nodiscard]] static QSize SizeFor(QSize room);
    // The tree or its colours changed: the small picture is drawn again.
    void Invalidate();
    // The framed part, in the overview's coordinates.
    [[nodiscard]] QRectF Frame() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    // From the picture at zoom 1 to the overview, and back.
    [[nodiscard]] QTransform ToOverview() const;
    void Show(QPointF at);

    TTreePicture& FPicture;
    QImage FImage;
};

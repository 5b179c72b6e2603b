#pragma once

#include <QObject>

class QWidget;

// Keeps controls at the edges of their parent, as named by their dynamic property "align":
// "alBottom" keeps the control's height and gives it the whole width at the bottom, "alRight"
// keeps its width and gives it the whole height at the right edge. The bottom edge is served
// first; of several controls at one edge, the one nearest to it comes first, and each takes
// what the ones before it left. The parent's frame is kept clear. Controls without the property
// stay where they are.
class TAligner final : public QObject {
public:
    // Aligns the controls of every widget under root now and whenever that widget is resized.
    static void Install(QWidget& root);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit TAligner(QObject* parent) : QObject(parent) {}
    static void Align(const QWidget& parent);
};

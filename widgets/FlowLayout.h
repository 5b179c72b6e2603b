#pragma once

#include <QLayout>
#include <QList>

// Controls in a row that wraps: each stands right of the one before while the width holds it,
// and starts a new line when it does not, so that a row of buttons never needs more width than
// its widest button.
class TFlowLayout final : public QLayout {
public:
    explicit TFlowLayout(QWidget* parent = nullptr);
    ~TFlowLayout() override;

    void addItem(QLayoutItem* item) override;
    [[nodiscard]] int count() const override;
    [[nodiscard]] QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    [[nodiscard]] Qt::Orientations expandingDirections() const override;
    [[nodiscard]] bool hasHeightForWidth() const override;
    [[nodiscard]] int heightForWidth(int width) const override;
    [[nodiscard]] QSize minimumSize() const override;
    [[nodiscard]] QSize sizeHint() const override;
    void setGeometry(const QRect& rect) override;

private:
    // Places the items in the rectangle, or only measures them; gives the height used.
    int Arrange(const QRect& rect, bool place) const;

    QList<QLayoutItem*> FItems;
};

#pragma once

#include <QString>
#include <QWidget>

// The stack of one conversion step drawn as a column of cells, the top at the top. A stack
// deeper than the column can show ends in a cell marked "…" below the cells that fit.
class TStackColumn final : public QWidget {
    Q_OBJECT
public:
    static constexpr int CellHeight = 24;

    explicit TStackColumn(QWidget* parent = nullptr);

    // The stack from the bottom to the top; elided when its bottom part was left off.
    void SetStack(const QString& bottomToTop, bool elided);
    [[nodiscard]] QString Stack() const { return FStack; }

    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString FStack;
    bool FElided = false;
};

#include "stepswindow/StepsTable.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>
#include <algorithm>

TStepsTable::TStepsTable(const QString& name, QWidget* parent) : QTableView(parent) {
    setAccessibleName(name);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setWordWrap(false);
    setTextElideMode(Qt::ElideLeft);
    verticalHeader()->hide();
    // Rows of one height, and columns sized by the header, keep a million rows cheap to show.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    horizontalHeader()->setStretchLastSection(true);
}

QString TStepsTable::SelectedText() const {
    const QAbstractItemModel* table = model();
    if (!table)
        return {};
    QModelIndexList rows = selectionModel()->selectedRows();
    std::sort(rows.begin(), rows.end(),
              [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    const int columns = table->columnCount();
    QStringList lines;
    QStringList cells;
    for (int column = 0; column < columns; ++column)
        cells << table->headerData(column, Qt::Horizontal).toString();
    lines << cells.join('\t');
    for (const QModelIndex& row : rows) {
        cells.clear();
        for (int column = 0; column < columns; ++column)
            cells << table->index(row.row(), column).data(Qt::EditRole).toString();
        lines << cells.join('\t');
    }
    return lines.join('\n') + '\n';
}

void TStepsTable::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Copy)) {
        QApplication::clipboard()->setText(SelectedText());
        event->accept();
        return;
    }
    // Rows are picked whole, so the left and right arrows step to the row before and after.
    if (event->modifiers() == Qt::NoModifier &&
        (event->key() == Qt::Key_Left || event->key() == Qt::Key_Right)) {
        QKeyEvent vertical(event->type(), event->key() == Qt::Key_Left ? Qt::Key_Up : Qt::Key_Down,
                           Qt::NoModifier);
        QTableView::keyPressEvent(&vertical);
        event->setAccepted(vertical.isAccepted());
        return;
    }
    QTableView::keyPressEvent(event);
}

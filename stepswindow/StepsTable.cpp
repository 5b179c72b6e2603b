#include "stepswindow/StepsTable.h"

#include "widgets/CellColours.h"
#include "widgets/KeyHint.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>
#include <algorithm>
#include <vector>

namespace {

QAction* TableAction(const QString& caption, const QKeySequence& key, QWidget& table) {
    auto* action = new QAction(caption, &table);
    action->setShortcut(key);
    action->setShortcutContext(Qt::WidgetShortcut);
    action->setShortcutVisibleInContextMenu(true);
    table.addAction(action);
    return action;
}

} // namespace

TStepsTable::TStepsTable(const QString& name, QWidget* parent)
    : QTableView(parent), FCopy(TableAction(tr("&Копировать"), QKeySequence::Copy, *this)),
      FSelectAll(TableAction(tr("&Выделить всё"), QKeySequence::SelectAll, *this)) {
    setAccessibleName(name);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setTabKeyNavigation(false);
    setWordWrap(false);
    setTextElideMode(Qt::ElideLeft);
    setContextMenuPolicy(Qt::ActionsContextMenu);
    verticalHeader()->hide();
    // Rows of one height, and columns sized by the header, keep a million rows cheap to show.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    horizontalHeader()->setStretchLastSection(true);
    // A narrow window shows part of a column rather than none of it.
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    connect(FCopy, &QAction::triggered, this,
            [this] { QApplication::clipboard()->setText(SelectedText()); });
    connect(FSelectAll, &QAction::triggered, this, &QTableView::selectAll);
    setToolTip(KeyHint(tr("Шаг назад и вперёд"),
                       {QKeySequence(Qt::Key_Left), QKeySequence(Qt::Key_Right)}) +
               '\n' +
               KeyHint(tr("Первый и последний шаг"),
                       {QKeySequence(Qt::Key_Home), QKeySequence(Qt::Key_End)}) +
               '\n' + KeyHint(tr("Копировать выделенные строки"), {FCopy->shortcut()}) + '\n' +
               KeyHint(tr("Выделить всё"), {FSelectAll->shortcut()}));
}

QString TStepsTable::SelectedText() const {
    const QAbstractItemModel* table = model();
    if (!table)
        return {};
    std::vector<int> rows;
    for (const QItemSelectionRange& range : selectionModel()->selection())
        for (int row = range.top(); row <= range.bottom(); ++row)
            rows.push_back(row);
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    const int columns = table->columnCount();
    QString text;
    const auto line = [&](auto&& cell) {
        for (int column = 0; column < columns; ++column) {
            if (column > 0)
                text += '\t';
            text += cell(column);
        }
        text += '\n';
    };
    line([&](int column) { return table->headerData(column, Qt::Horizontal).toString(); });
    for (const int row : rows)
        line([&](int column) { return table->index(row, column).data().toString(); });
    return text;
}

QString TStepsTable::RowText(int row) const {
    const QAbstractItemModel* table = model();
    if (!table || row < 0 || row >= table->rowCount())
        return {};
    QStringList cells;
    for (int column = 0; column < table->columnCount(); ++column) {
        const QString cell = table->index(row, column).data().toString();
        cells << tr("%1: %2").arg(table->headerData(column, Qt::Horizontal).toString(),
                                  cell.isEmpty() ? tr("пусто") : cell);
    }
    return cells.join(QStringLiteral("; "));
}

void TStepsTable::GoTo(int row) {
    if (!model() || row < 0 || row >= model()->rowCount())
        return;
    const QModelIndex index = model()->index(row, std::max(0, currentIndex().column()));
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect |
                                                 QItemSelectionModel::Rows);
    scrollTo(index);
}

void TStepsTable::keyPressEvent(QKeyEvent* event) {
    const int rows = model() ? model()->rowCount() : 0;
    if (event->modifiers() == Qt::NoModifier &&
        (event->key() == Qt::Key_Home || event->key() == Qt::Key_End)) {
        GoTo(event->key() == Qt::Key_Home ? 0 : rows - 1);
        event->accept();
        return;
    }
    const QModelIndex before = currentIndex();
    // Rows are picked whole, so the left and right arrows step to the row before and after.
    if (event->modifiers() == Qt::NoModifier &&
        (event->key() == Qt::Key_Left || event->key() == Qt::Key_Right)) {
        QKeyEvent vertical(event->type(), event->key() == Qt::Key_Left ? Qt::Key_Up : Qt::Key_Down,
                           Qt::NoModifier);
        QTableView::keyPressEvent(&vertical);
        event->setAccepted(vertical.isAccepted());
    } else {
        QTableView::keyPressEvent(event);
    }
    // Keys with Ctrl move the current row without selecting it; a step is always its row.
    const QModelIndex after = currentIndex();
    if (after.isValid() && after.row() != before.row() &&
        !selectionModel()->isRowSelected(after.row()))
        GoTo(after.row());
}

void TStepsTable::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTableView::currentChanged(current, previous);
    // The focus arriving in the table makes a row current without selecting it.
    if (current.isValid() && !selectionModel()->hasSelection())
        selectionModel()->select(current, QItemSelectionModel::Select | QItemSelectionModel::Rows);
    // Setting it tells the accessibility bus that it changed.
    setAccessibleDescription(RowText(current.row()));
}

void TStepsTable::initViewItemOption(QStyleOptionViewItem* option) const {
    QTableView::initViewItemOption(option);
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        // The rows' ground is the viewport's own, painted from the palette.
        option->palette.setColor(group, QPalette::Text,
                                 TCellColours::Row(option->palette, group).Text);
        const TCellColours selected = TCellColours::SelectedRow(option->palette, group);
        option->palette.setColor(group, QPalette::Highlight, selected.Background);
        option->palette.setColor(group, QPalette::HighlightedText, selected.Text);
    }
}

#include "stepswindow/StepsTable.h"

#include "widgets/CellColours.h"
#include "widgets/KeyHint.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>
#include <QStyledItemDelegate>
#include <QToolTip>
#include <algorithm>
#include <numeric>
#include <vector>

namespace {

// Rows measured to size the columns: a sample spread over the table, so that a million rows
// cost what a few hundred do.
constexpr int MeasuredRows = 200;
// Characters that a column elided at its start keeps while the others take the width.
constexpr int LeastShownChars = 12;

// Paints each column with its elision and gives an elided cell's whole text as its tool tip.
class TCellDelegate final : public QStyledItemDelegate {
public:
    explicit TCellDelegate(TStepsTable& table) : QStyledItemDelegate(&table), FTable(table) {}

    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override {
        if (event->type() == QEvent::ToolTip && index.isValid()) {
            const QString tip = FTable.CellToolTip(index);
            if (!tip.isEmpty()) {
                QToolTip::showText(event->globalPos(), tip, view->viewport(), option.rect);
                return true;
            }
        }
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    }

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        option->textElideMode =
            FTable.ElidedAtStart(index.column()) ? Qt::ElideLeft : Qt::ElideRight;
    }

private:
    TStepsTable& FTable;
};

// Widths that add up to `width`: a column that needs no more than an even share of what is
// left gets what it needs, the rest share evenly what remains.
std::vector<int> Shared(const std::vector<int>& needed, int width) {
    std::vector<std::size_t> order(needed.size());
    std::iota(order.begin(), order.end(), std::size_t(0));
    std::sort(order.begin(), order.end(),
              [&](std::size_t a, std::size_t b) { return needed[a] < needed[b]; });
    std::vector<int> widths(needed.size());
    int left = std::max(0, width);
    for (std::size_t done = 0; done < order.size(); ++done) {
        const int share = left / int(order.size() - done);
        const int given = std::min(needed[order[done]], share);
        widths[order[done]] = given;
        left -= given;
    }
    return widths;
}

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
    setItemDelegate(new TCellDelegate(*this));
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

void TStepsTable::setModel(QAbstractItemModel* model) {
    if (QAbstractItemModel* before = this->model())
        disconnect(before, nullptr, this, nullptr);
    QTableView::setModel(model);
    if (!model) {
        EnableActions();
        return;
    }
    connect(model, &QAbstractItemModel::modelAboutToBeReset, this,
            [this] { FKeptRow = currentIndex().row(); });
    connect(model, &QAbstractItemModel::modelReset, this, [this] {
        EnableActions();
        MeasureColumns();
        FitColumns();
        // The row picked stays picked while the table still has it; the reset itself tells
        // nobody that the current row went.
        if (FKeptRow >= 0 && FKeptRow < this->model()->rowCount())
            GoTo(FKeptRow);
        else
            setAccessibleDescription({});
    });
    EnableActions();
    MeasureColumns();
    FitColumns();
}

void TStepsTable::EnableActions() {
    // An empty table has nothing to copy or select.
    const bool rows = model() && model()->rowCount() > 0;
    FCopy->setEnabled(rows);
    FSelectAll->setEnabled(rows);
}

void TStepsTable::SetElidedAtStart(std::initializer_list<int> columns) {
    FElidedAtStart.assign(columns);
    viewport()->update();
    FitColumns();
}

bool TStepsTable::ElidedAtStart(int column) const {
    return std::find(FElidedAtStart.begin(), FElidedAtStart.end(), column) != FElidedAtStart.end();
}

QString TStepsTable::ShownText(const QModelIndex& index) const {
    const QString text = index.data().toString();
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    option.rect =
        QRect(0, 0, columnWidth(index.column()) - (showGrid() ? 1 : 0), rowHeight(index.row()));
    option.index = index;
    option.text = text;
    option.features |= QStyleOptionViewItem::HasDisplay;
    // The style draws the text inside the text rectangle less a margin on each side.
    const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
    const int width =
        style()->subElementRect(QStyle::SE_ItemViewItemText, &option, this).width() - 2 * margin;
    return option.fontMetrics.elidedText(
        text, ElidedAtStart(index.column()) ? Qt::ElideLeft : Qt::ElideRight, width);
}

QString TStepsTable::CellToolTip(const QModelIndex& index) const {
    const QString text = index.data().toString();
    return ShownText(index) == text ? QString() : text;
}

void TStepsTable::MeasureColumns() {
    FNeeded.clear();
    const QAbstractItemModel* table = model();
    if (!table)
        return;
    const int columns = table->columnCount();
    const int rows = table->rowCount();
    const int samples = std::min(rows, MeasuredRows);
    const int margin = 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1) +
                       fontMetrics().averageCharWidth();
    const QFontMetrics titles = horizontalHeader()->fontMetrics();
    for (int column = 0; column < columns; ++column) {
        // The title with room for the header's margins and sort indicator.
        int needed =
            titles.horizontalAdvance(table->headerData(column, Qt::Horizontal).toString()) +
            2 * margin;
        for (int sample = 0; sample < samples; ++sample) {
            const int row = int(qint64(sample) * rows / samples);
            needed = std::max(needed, fontMetrics().horizontalAdvance(
                                          table->index(row, column).data().toString()) +
                                          margin);
        }
        FNeeded.push_back(needed);
    }
}

void TStepsTable::FitColumns() {
    const auto columns = int(FNeeded.size());
    if (columns == 0 || !model() || model()->columnCount() != columns)
        return;
    const int width = viewport()->width();
    const int least = fontMetrics().averageCharWidth() * LeastShownChars;
    // The columns of words take what they need first; those elided at their start keep a few
    // characters, and then share what the others leave.
    std::vector<int> words = FNeeded;
    int kept = 0;
    for (int column = 0; column < columns; ++column)
        if (ElidedAtStart(column)) {
            words[std::size_t(column)] = 0;
            kept += std::min(FNeeded[std::size_t(column)], least);
        }
    std::vector<int> widths = Shared(words, width - kept);
    int left = width - std::accumulate(widths.begin(), widths.end(), 0);
    std::vector<int> ends(FNeeded.size(), 0);
    for (int column = 0; column < columns; ++column)
        if (ElidedAtStart(column))
            ends[std::size_t(column)] = FNeeded[std::size_t(column)];
    const std::vector<int> endWidths = Shared(ends, left);
    for (int column = 0; column < columns; ++column)
        widths[std::size_t(column)] += endWidths[std::size_t(column)];
    QHeaderView& header = *horizontalHeader();
    for (int column = 0; column < columns; ++column)
        header.resizeSection(column,
                             std::max(widths[std::size_t(column)], header.minimumSectionSize()));
}

void TStepsTable::resizeEvent(QResizeEvent* event) {
    QTableView::resizeEvent(event);
    FitColumns();
}

void TStepsTable::changeEvent(QEvent* event) {
    QTableView::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        MeasureColumns();
        FitColumns();
    }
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

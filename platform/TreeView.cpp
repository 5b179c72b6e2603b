/*
 * Shows a tree as a flat list of its visible rows, FRows, and works out geometry, painting, hit
 * testing and key movement from that list. A change of expansion, indentation, font or style ends
 * in RowsChanged, which settles the common row height, measures widths, sets the scroll bar ranges
 * and asks for a repaint. Structural changes of the model set FLayoutStale instead, and
 * doItemsLayout then rebuilds the rows through Relayout. The vertical scroll bar counts rows while
 * the horizontal one counts pixels, which RowAt and RowTop take into account.
 */
#include "platform/TreeView.h"

#include "platform/TreeViewAccessible.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <utility>

namespace {

// As many rows as a tree view measures for the width of its column when it is laid out.
constexpr int MeasuredRows = 1000;

} // namespace

TTreeView::TTreeView(QWidget* parent)
    : QAbstractItemView(parent), FItems(new TTreeItemModel(this)),
      FIndentation(style()->pixelMetric(QStyle::PM_TreeViewIndentation, nullptr, this)) {
    setSelectionBehavior(SelectRows);
    setSelectionMode(SingleSelection);
    setHorizontalScrollMode(ScrollPerPixel);
    TTreeViewAccessible::Register();
    // Comes last because it already lays out and measures through Relayout, which needs the
    // members and settings above. Inside the constructor the call reaches this class's own
    // override.
    setModel(FItems);
}

// The list is a child of the view and lives as long as it does, even while setModel has put
// another model on show.
TTreeItemModel& TTreeView::Items() {
    return *FItems;
}

void TTreeView::setModel(QAbstractItemModel* model) {
    // Returning early also keeps the connections below from being made twice for the same model.
    if (model == this->model())
        return;
    // Has to come before the base call, after which model() is already the new one and the old one
    // could no longer be reached here.
    if (this->model())
        disconnect(this->model(), nullptr, this, nullptr);
    // The base class connects its own reset slot in this call. Qt runs slots in the order they
    // were connected, so ExpandPending, connected below, finds reset() already done.
    QAbstractItemView::setModel(model);
    Relayout();
    if (!model)
        return;
    // Runs after the view has taken in a new listing, which forgets every expanded item.
    connect(model, &QAbstractItemModel::modelReset, this, &TTreeView::ExpandPending);
    // A change other than a new listing lays the outline out again, collapsed; the item list
    // makes none, as every listing replaces all of it.
    for (const auto moved : {&QAbstractItemModel::rowsMoved, &QAbstractItemModel::columnsMoved})
        connect(model, moved, this, &TTreeView::LayOutAgain);
    for (const auto changed :
         {&QAbstractItemModel::columnsInserted, &QAbstractItemModel::columnsRemoved,
          &QAbstractItemModel::rowsRemoved})
        connect(model, changed, this, &TTreeView::LayOutAgain);
    connect(model, &QAbstractItemModel::layoutChanged, this, &TTreeView::LayOutAgain);
}

// May run many times for one batch of changes: each call only sets the flag and asks for a delayed
// layout, so the rows are rebuilt once, in doItemsLayout.
void TTreeView::LayOutAgain() {
    FLayoutStale = true;
    scheduleDelayedItemsLayout();
}

void TTreeView::FullExpand() {
    // Inside a bracket the view has not seen the items yet: they are expanded once it has.
    FExpandPending = true;
    // While the list is updating, the request stays in FExpandPending until modelReset calls
    // ExpandPending; otherwise it is served at once.
    if (!FItems->Updating())
        ExpandPending();
}

void TTreeView::ExpandPending() {
    // The exchange clears the request before anything else, so one FullExpand is served at most
    // once. A request that comes due while another model is shown is dropped.
    if (!std::exchange(FExpandPending, false) || model() != FItems)
        return;
    FRows.ExpandAll(FItems);
    RowsChanged();
}

void TTreeView::setIndentation(int indentation) {
    if (indentation == FIndentation)
        return;
    // The rows themselves stay as they are, but every width and scroll range depends on the
    // indentation and is worked out again.
    FIndentation = indentation;
    RowsChanged();
}

bool TTreeView::isExpanded(const QModelIndex& index) const {
    return FRows.IsExpanded(index);
}

// Works only on an item that has a row: one below a collapsed parent gives -1 from RowOf and is
// left alone.
void TTreeView::expand(const QModelIndex& index) {
    const int row = RowOf(index);
    if (row >= 0 && FRows.Expand(row))
        RowsChanged();
}

void TTreeView::collapse(const QModelIndex& index) {
    const int row = RowOf(index);
    if (row >= 0 && FRows.Collapse(row))
        RowsChanged();
}

void TTreeView::expandRecursively(const QModelIndex& index) {
    const int row = RowOf(index);
    if (row >= 0 && FRows.ExpandBranch(row))
        RowsChanged();
}

void TTreeView::reset() {
    // The base class first drops its state for the old listing, such as the selection and editors,
    // and only then are the new rows laid out.
    QAbstractItemView::reset();
    Relayout();
}

void TTreeView::doItemsLayout() {
    // The flag is cleared before the rebuild, and the rebuild precedes the base call, so that the
    // base class computes its geometry from the new rows.
    if (std::exchange(FLayoutStale, false))
        Relayout();
    QAbstractItemView::doItemsLayout();
}

void TTreeView::Relayout() {
    // A new listing that is to be expanded whole is laid out once, expanded, right after: laying
    // out its top level first would have the item list index every item's children for nothing.
    FRows.Reset(FExpandPending && model() == FItems ? nullptr : model());
    // Zero means "not known": RowsChanged then asks the delegate again, once there is a row to ask
    // about.
    FRowHeight = 0;
    RowsChanged();
}

void TTreeView::rowsInserted(const QModelIndex& parent, int start, int end) {
    FLayoutStale = true;
    QAbstractItemView::rowsInserted(parent, start, end);
}

void TTreeView::rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end) {
    // The rows hold indexes that the removal makes invalid.
    FRows.Clear();
    // The rows stay empty while the removal is under way. The model's rowsRemoved signal then
    // reaches LayOutAgain, which schedules the rebuild.
    FLayoutStale = true;
    QAbstractItemView::rowsAboutToBeRemoved(parent, start, end);
}

void TTreeView::RowsChanged() {
    // All rows share the height of the first one, which lets RowAt and RowTop convert by plain
    // division and multiplication. The minimum of 1 keeps a delegate that reports no height from
    // leaving the value at "not known".
    if (FRowHeight == 0 && FRows.Count() > 0) {
        QStyleOptionViewItem option;
        initViewItemOption(&option);
        FRowHeight = std::max(1, itemDelegate()->sizeHint(option, FRows.Index(0)).height());
    }
    // Earlier maxima may come from rows no longer shown, or from a deepest level that has changed,
    // so measuring starts afresh. The -1 says that no row of the deepest level has been measured
    // yet.
    FWidestRow = FWidestItem = 0;
    FWidestDeepest = -1;
    Measure(0, MeasuredRows);
    // Needs the measuring above, as it turns the maxima into FContentWidth and the scroll ranges.
    // Screen readers are told last, when rows and geometry agree again.
    updateGeometries();
    viewport()->update();
    TTreeViewAccessible::RowsChanged(*this);
}

// Only raises the maxima, so measuring the same rows twice changes nothing. FWidestRow includes
// the indentation; FWidestItem and FWidestDeepest are widths of the item alone.
void TTreeView::Measure(int first, int count) {
    if (!model())
        return;
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    const int last = std::min(FRows.Count(), first + count);
    for (int row = std::max(first, 0); row < last; ++row) {
        const int width = itemDelegate()->sizeHint(option, FRows.Index(row)).width();
        FWidestRow = std::max(FWidestRow, Indentation(row) + width);
        FWidestItem = std::max(FWidestItem, width);
        if (FRows.Level(row) == FRows.MaxLevel())
            FWidestDeepest = std::max(FWidestDeepest, width);
    }
}

void TTreeView::UpdateContentWidth() {
    // Rows not measured are taken to be no wider than the widest one measured; their depth is
    // known exactly, so that none is cut off at the left of its text.
    const int deepest = FRows.Count() == 0 ? 0 : (FRows.MaxLevel() + 1) * FIndentation;
    // With an indentation of 20 and a deepest level of 3, deepest is 80. If the widest item
    // measured is 100 wide at level 1, FWidestRow is 140 and the estimate gives 80 + 100 = 180.
    // Once a deepest row 40 wide is measured, it gives 80 + 40 = 120, and the result falls to 140.
    FContentWidth =
        std::max(FWidestRow, deepest + (FWidestDeepest >= 0 ? FWidestDeepest : FWidestItem));
}

int TTreeView::RowOf(const QModelIndex& index) const {
    // An item clicked or painted is one of the rows in sight, found without a walk from the top.
    const int top = verticalScrollBar()->value();
    // One row more than a page, for the row cut off at the bottom edge. The count caps it, so the
    // loop never asks for a row past the end.
    const int bottom = std::min(FRows.Count(), top + RowsPerPage() + 1);
    for (int row = top; row < bottom; ++row)
        if (FRows.Index(row) == index)
            return row;
    return FRows.RowOf(index);
}

// Level 0 already gets one indentation, the column of its own indicator. With an indentation of
// 20, an item at level 2 starts at 60 and its indicator column at 40.
int TTreeView::Indentation(int row) const {
    return (FRows.Level(row) + 1) * FIndentation;
}

int TTreeView::RowAt(int y) const {
    if (FRowHeight <= 0 || y < 0)
        return -1;
    // With the scroll bar at 10 and rows 20 high, y = 45 is row 10 + 2 = 12. The sum is made in 64
    // bits, as a large y could take it past the range of int before the comparison with the count.
    const qint64 row = qint64(verticalScrollBar()->value()) + y / FRowHeight;
    return row < FRows.Count() ? int(row) : -1;
}

// The reverse of RowAt: with the scroll bar at 10 and rows 20 high, row 12 starts at 40. Rows
// above the first one in sight get negative values.
int TTreeView::RowTop(int row) const {
    return (row - verticalScrollBar()->value()) * FRowHeight;
}

// Counts whole rows only, so callers that also want the partly visible last row add one. It is at
// least 1, even for a viewport lower than a row.
int TTreeView::RowsPerPage() const {
    return FRowHeight > 0 ? std::max(1, viewport()->height() / FRowHeight) : 1;
}

QRect TTreeView::visualRect(const QModelIndex& index) const {
    const int row = RowOf(index);
    if (row < 0 || index.column() != 0)
        return {};
    const int left = Indentation(row) - horizontalOffset();
    // The rectangle runs from the item's start to the right end of the content, not of its text,
    // so all items end at the same edge.
    return {left, RowTop(row), FContentWidth - Indentation(row), FRowHeight};
}

void TTreeView::scrollTo(const QModelIndex& index, ScrollHint hint) {
    const int row = RowOf(index);
    if (row < 0)
        return;
    QScrollBar& rows = *verticalScrollBar();
    const int page = RowsPerPage();
    const int top = rows.value();
    switch (hint) {
    // Moves as little as possible: with 10 rows to a page and row 5 at the top, row 20 sets the
    // bar to 11, which shows rows 11 to 20. The scroll bar clamps values outside its range in
    // every case here.
    case EnsureVisible:
        if (row < top)
            rows.setValue(row);
        else if (row >= top + page)
            rows.setValue(row - page + 1);
        break;
    case PositionAtTop:
        rows.setValue(row);
        break;
    case PositionAtBottom:
        rows.setValue(row - page + 1);
        break;
    case PositionAtCenter:
        rows.setValue(row - page / 2);
        break;
    }
    // The item's indicator and text are brought into sight, as far as the view is wide.
    QScrollBar& columns = *horizontalScrollBar();
    const int left = Indentation(row) - FIndentation;
    const int right = FContentWidth;
    const int width = viewport()->width();
    // When the right end is out of sight, the view moves no further than the indicator's left
    // edge. From offset 0, with left 300 and right 500, a width of 400 scrolls to 100 and shows it
    // all, while a width of 150 scrolls to 300 and cuts the right end.
    if (left < columns.value())
        columns.setValue(left);
    else if (right > columns.value() + width)
        columns.setValue(std::min(left, right - width));
}

// A point over the branch lines also gives the row's item, so mouse handlers that care about the
// indicator have to ask IndicatorAt as well.
QModelIndex TTreeView::indexAt(const QPoint& point) const {
    const int row = RowAt(point.y());
    if (row < 0 || point.x() + horizontalOffset() >= FContentWidth ||
        point.x() + horizontalOffset() < 0)
        return {};
    return FRows.Index(row);
}

int TTreeView::horizontalOffset() const {
    return horizontalScrollBar()->value();
}

int TTreeView::verticalOffset() const {
    return verticalScrollBar()->value() * FRowHeight;
}

bool TTreeView::isIndexHidden(const QModelIndex& index) const {
    return RowOf(index) < 0;
}

void TTreeView::setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) {
    const QRect area = rect.normalized();
    int first = RowAt(std::max(area.top(), 0));
    int last = RowAt(std::min(area.bottom(), viewport()->height() - 1));
    if (first < 0 && last < 0) {
        // The empty selection is still passed on, so that a command that clears takes effect when
        // neither end meets a row.
        selectionModel()->select(QItemSelection(), command);
        return;
    }
    if (first < 0)
        first = verticalScrollBar()->value();
    if (last < 0)
        last = FRows.Count() - 1;
    // Each row gets a range of its own, because neighbouring rows can have different parents and a
    // selection range holds items of a single parent.
    QItemSelection selection;
    for (int row = first; row <= last; ++row)
        selection.select(FRows.Index(row), FRows.Index(row));
    selectionModel()->select(selection, command);
}

QRegion TTreeView::visualRegionForSelection(const QItemSelection& selection) const {
    QRegion region;
    const int top = verticalScrollBar()->value();
    const int bottom = top + RowsPerPage() + 1;
    for (const QItemSelectionRange& range : selection)
        for (int row = range.top(); row <= range.bottom(); ++row) {
            // Ranges count rows under their parent, not rows on screen, so each item is looked up.
            // One below a collapsed parent gives -1, which the test against top leaves out.
            const int shown = RowOf(model()->index(row, 0, range.parent()));
            if (shown >= top && shown <= bottom)
                region += QRect(0, RowTop(shown), viewport()->width(), FRowHeight);
        }
    return region;
}

void TTreeView::updateGeometries() {
    // The rows that come into sight are measured as well.
    Measure(verticalScrollBar()->value(), RowsPerPage() + 1);
    UpdateContentWidth();
    const int page = RowsPerPage();
    QScrollBar& rows = *verticalScrollBar();
    // The last value puts a full page at the end: 100 rows with 10 to a page give a maximum of 90.
    // Narrowing the range can move the bar, which comes back here through scrollContentsBy only if
    // a wider row turns up.
    rows.setRange(0, std::max(0, FRows.Count() - page));
    rows.setPageStep(page);
    rows.setSingleStep(1);
    QScrollBar& columns = *horizontalScrollBar();
    columns.setRange(0, std::max(0, FContentWidth - viewport()->width()));
    columns.setPageStep(viewport()->width());
    columns.setSingleStep(std::max(1, FIndentation));
    QAbstractItemView::updateGeometries();
}

void TTreeView::scrollContentsBy(int, int dy) {
    const int widest = FWidestRow;
    if (dy != 0)
        Measure(verticalScrollBar()->value(), RowsPerPage() + 1);
    // The geometry is redone only when a row new to the view beats the widest so far, so most
    // scrolling costs no more than measuring a page.
    if (FWidestRow != widest)
        updateGeometries();
    viewport()->update();
}

void TTreeView::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QAbstractItemView::currentChanged(current, previous);
    if (current.isValid() && hasFocus())
        TTreeViewAccessible::Focused(*this, RowOf(current));
}

void TTreeView::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) {
    QAbstractItemView::selectionChanged(selected, deselected);
    TTreeViewAccessible::SelectionChanged(*this, selected, deselected);
}

void TTreeView::paintEvent(QPaintEvent* event) {
    QPainter painter(viewport());
    if (FRows.Count() == 0 || FRowHeight <= 0)
        return;
    QStyleOptionViewItem base;
    initViewItemOption(&base);
    const QRect area = event->rect();
    int row = std::max(RowAt(std::max(area.top(), 0)), 0);
    // Whether the branch line of each level goes on past the row, from the first level in sight.
    std::vector<bool> continued;
    // Starts one level before the left edge as a margin: an offset of 100 with an indentation of
    // 20 gives level 4, whose lines lie at 80 to 99.
    const int lowest = std::max(0, horizontalOffset() / std::max(1, FIndentation) - 1);
    // Only the first row painted needs this lookup; DrawRow keeps the list up to date for the rows
    // that follow.
    FRows.Continuations(row, lowest, continued);
    for (int y = RowTop(row); row < FRows.Count() && y <= area.bottom(); ++row, y += FRowHeight)
        DrawRow(painter, base, row, y, continued);
}

void TTreeView::DrawRow(QPainter& painter, const QStyleOptionViewItem& base, int row, int y,
                        std::vector<bool>& continued) const {
    const QModelIndex& index = FRows.Index(row);
    QStyleOptionViewItem option = base;
    option.state |= (FRows.Expanded(row) ? QStyle::State_Open : QStyle::State_None) |
                    (FRows.HasChildren(row) ? QStyle::State_Children : QStyle::State_None) |
                    (FRows.MoreSiblings(row) ? QStyle::State_Sibling : QStyle::State_None);
    option.viewItemPosition = QStyleOptionViewItem::OnlyOne;
    if (selectionModel()->isSelected(index))
        option.state |= QStyle::State_Selected;
    if (hasFocus() && currentIndex() == index)
        option.state |= QStyle::State_HasFocus;
    // The palette group has to agree with the state: a disabled item is drawn disabled even in an
    // enabled view, and other items follow whether the window is active.
    if (option.state & QStyle::State_Enabled) {
        QPalette::ColorGroup group = QPalette::Inactive;
        if (!(model()->flags(index) & Qt::ItemIsEnabled)) {
            option.state &= ~QStyle::State_Enabled;
            group = QPalette::Disabled;
        } else if (option.state & QStyle::State_Active) {
            group = QPalette::Active;
        }
        option.palette.setCurrentColorGroup(group);
    }
    const int position = -horizontalOffset();
    const int width = FContentWidth;
    const int indentation = Indentation(row);
    const QRect branches(position, y, indentation, FRowHeight);
    const bool clipped = branches.width() > width;
    if (clipped) {
        painter.save();
        painter.setClipRect(QRect(position, y, width, FRowHeight));
    }
    // The background of the branch lines, then of the item, which the delegate paints over.
    option.rect = branches;
    QStyleOptionViewItem panel = option;
    // Hovering is not shown behind the branch lines, while the selection is, as panel keeps that
    // flag.
    panel.state &= ~QStyle::State_MouseOver;
    style()->drawPrimitive(QStyle::PE_PanelItemViewRow, &panel, &painter, this);
    const QStyle::State state = option.state;
    // The selection flag is taken out for this background only and restored below, as the delegate
    // needs it to paint the item as selected.
    option.state &= ~QStyle::State_Selected;
    option.rect.setRect(position + indentation, y, width - indentation, FRowHeight);
    style()->drawPrimitive(QStyle::PE_PanelItemViewRow, &option, &painter, this);
    option.state = state;
    if (FIndentation != 0)
        DrawBranches(painter, base, row, y, continued);
    if (clipped)
        painter.restore();
    itemDelegate()->paint(&painter, option, index);
    // The rows after this one that lie below it continue its line if it has siblings after it.
    const int level = FRows.Level(row);
    // A row at level 2 with siblings after it sets entry 2, and its children at level 3 then draw
    // that line. Entries deeper than this row may be left from an earlier branch, but a row reads
    // only the levels above its own, which its ancestors have set by then.
    if (continued.size() <= std::size_t(level))
        continued.resize(std::size_t(level) + 1);
    continued[std::size_t(level)] = FRows.MoreSiblings(row);
}

void TTreeView::DrawBranches(QPainter& painter, const QStyleOptionViewItem& base, int row, int y,
                             const std::vector<bool>& continued) const {
    QStyleOptionViewItem option = base;
    QStyle::State extra = QStyle::State_None;
    if (isEnabled())
        extra |= QStyle::State_Enabled;
    if (hasFocus())
        extra |= QStyle::State_HasFocus;
    if (window()->isActiveWindow())
        extra |= QStyle::State_Active;
    if (selectionModel()->isSelected(FRows.Index(row)))
        extra |= QStyle::State_Selected;
    const int level = FRows.Level(row);
    QRect primitive(Indentation(row) - FIndentation - horizontalOffset(), y, FIndentation,
                    FRowHeight);
    // Its own indicator and line, then the lines of its ancestors that go on past it, as far
    // left as is in sight.
    option.rect = primitive;
    // State_Item marks the row's own column, where the style draws the branch to the item. The
    // ancestors' columns below go without it and get at most a line passing through.
    option.state = QStyle::State_Item | extra |
                   (FRows.MoreSiblings(row) ? QStyle::State_Sibling : QStyle::State_None) |
                   (FRows.HasChildren(row) ? QStyle::State_Children : QStyle::State_None) |
                   (FRows.Expanded(row) ? QStyle::State_Open : QStyle::State_None);
    style()->drawPrimitive(QStyle::PE_IndicatorBranch, &option, &painter, this);
    // Walks from the item towards the left and ends at the viewport's edge, so levels scrolled out
    // on the left cost nothing. It needs an indentation other than 0 to move at all, which DrawRow
    // checks before the call.
    for (int ancestor = level - 1; ancestor >= 0 && primitive.right() >= 0; --ancestor) {
        primitive.moveLeft(primitive.left() - FIndentation);
        if (primitive.left() >= viewport()->width())
            continue;
        option.rect = primitive;
        option.state = extra;
        if (std::size_t(ancestor) < continued.size() && continued[std::size_t(ancestor)])
            option.state |= QStyle::State_Sibling;
        style()->drawPrimitive(QStyle::PE_IndicatorBranch, &option, &painter, this);
    }
}

QModelIndex TTreeView::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers) {
    if (FRows.Count() == 0)
        return {};
    // Without a current item, or with one hidden below a collapsed parent, any cursor key leads to
    // the first row.
    const int row = RowOf(currentIndex());
    if (row < 0)
        return FRows.Index(0);
    const int last = FRows.Count() - 1;
    const bool intoChildren =
        style()->styleHint(QStyle::SH_ItemView_ArrowKeysNavigateIntoChildren, nullptr, this);
    QScrollBar& columns = *horizontalScrollBar();
    switch (cursorAction) {
    case MoveUp:
    case MovePrevious:
        return FRows.Index(std::max(row - 1, 0));
    case MoveDown:
    case MoveNext:
        return FRows.Index(std::min(row + 1, last));
    case MovePageUp:
        // Rounds up where page down rounds down: in a viewport 105 high with rows of 20, page up
        // moves 6 rows and page down 5.
        return FRows.Index(
            std::max(row - (viewport()->height() + FRowHeight - 1) / std::max(FRowHeight, 1), 0));
    case MovePageDown:
        return FRows.Index(std::min(row + viewport()->height() / std::max(FRowHeight, 1), last));
    case MoveHome:
        return FRows.Index(0);
    case MoveEnd:
        return FRows.Index(last);
    case MoveLeft:
        // An expanded item is collapsed only when the view is scrolled fully to the left.
        // Otherwise the key goes to the parent, if the style allows it and there is one, or
        // scrolls. After a toggle or a scroll the current item stays the same.
        if (FRows.Expanded(row) && columns.value() == columns.minimum()) {
            Toggle(row);
            break;
        }
        if (intoChildren && FRows.ParentRow(row) >= 0)
            return FRows.Index(FRows.ParentRow(row));
        columns.setValue(columns.value() - columns.singleStep());
        break;
    case MoveRight:
        if (FRows.HasChildren(row) && !FRows.Expanded(row)) {
            Toggle(row);
            break;
        }
        // The first child of an expanded item is always the next row; comparing its parent row
        // tells it from a sibling or an unrelated item.
        if (intoChildren && row < last && FRows.ParentRow(row + 1) == row)
            return FRows.Index(row + 1);
        columns.setValue(columns.value() + columns.singleStep());
        break;
    }
    return currentIndex();
}

void TTreeView::keyPressEvent(QKeyEvent* event) {
    const QModelIndex current = currentIndex();
    if (current.isValid()) {
        switch (event->key()) {
        case Qt::Key_Asterisk:
            expandRecursively(current);
            break;
        case Qt::Key_Plus:
            expand(current);
            break;
        case Qt::Key_Minus:
            collapse(current);
            break;
        default:
            break;
        }
    }
    // Keys handled above are passed on too. The base class turns arrow and page keys into
    // moveCursor calls and typed text into keyboardSearch.
    QAbstractItemView::keyPressEvent(event);
}

void TTreeView::keyboardSearch(const QString& search) {
    const int count = FRows.Count();
    if (count == 0 || search.isEmpty())
        return;
    // Keys typed in quick succession spell one word; the same letter again steps to the next
    // item that starts with it.
    const bool continues =
        FSearchTyped.isValid() && FSearchTyped.elapsed() <= QApplication::keyboardInputInterval();
    FSearchTyped.start();
    FSearch = continues ? FSearch + search : search;
    const bool sameKey = FSearch.size() > 1 && FSearch.count(FSearch.front()) == FSearch.size();
    const QString wanted = sameKey ? FSearch.left(1) : FSearch;
    // Without a current row, the search begins at the top row itself.
    const int current = RowOf(currentIndex());
    // A new search or a repeated letter starts after the current row, so that it moves on. A word
    // being continued starts at the current row: after "a" has found "abc", typing "b" looks for
    // "ab" and stays there.
    const int start = current < 0 ? 0 : sameKey || !continues ? current + 1 : current;
    for (int step = 0; step < count; ++step) {
        // Wraps round past the last row, so each row shown is tried once, and a search begun after
        // the current row comes to that row last.
        const int row = (start + step) % count;
        const QModelIndex& index = FRows.Index(row);
        if (index.data().toString().startsWith(wanted, Qt::CaseInsensitive)) {
            selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
            return;
        }
    }
}

QRect TTreeView::IndicatorRect(int row) const {
    // A negative row is accepted, so IndicatorAt can pass on what RowAt returns: the empty
    // rectangle contains no point.
    if (row < 0 || !FRows.HasChildren(row))
        return {};
    QStyleOption option;
    option.initFrom(this);
    option.rect = QRect(Indentation(row) - FIndentation - horizontalOffset(), RowTop(row),
                        FIndentation, FRowHeight);
    return style()->subElementRect(QStyle::SE_TreeViewDisclosureItem, &option, this);
}

int TTreeView::IndicatorAt(const QPoint& point) const {
    const int row = RowAt(point.y());
    return IndicatorRect(row).contains(point) ? row : -1;
}

// True means that the press or release needs nothing more, which includes a view busy with a drag
// or a point outside the viewport. False means that the point is on no indicator.
bool TTreeView::ToggleAt(const QPoint& point) {
    if ((state() != NoState && state() != EditingState) || !viewport()->rect().contains(point))
        return true;
    const int row = IndicatorAt(point);
    if (row < 0)
        return false;
    Toggle(row);
    return true;
}

void TTreeView::Toggle(int row) {
    if (FRows.Expanded(row) ? FRows.Collapse(row) : FRows.Expand(row))
        RowsChanged();
}

void TTreeView::mousePressEvent(QMouseEvent* event) {
    const QPoint point = event->position().toPoint();
    bool handled = false;
    if (style()->styleHint(QStyle::SH_ListViewExpand_SelectMouseType, nullptr, this) ==
        QEvent::MouseButtonPress)
        handled = ToggleAt(point);
    // A press on an indicator is kept from the base class even when the style expands on release,
    // so that it does not select the item. After a toggle the rows have moved, so handled is
    // tested before asking IndicatorAt again.
    if (!handled && IndicatorAt(point) < 0) {
        FPressed = indexAt(point);
        QAbstractItemView::mousePressEvent(event);
    } else {
        FPressed = QModelIndex();
    }
}

void TTreeView::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint point = event->position().toPoint();
    if (IndicatorAt(point) < 0) {
        QAbstractItemView::mouseReleaseEvent(event);
        return;
    }
    // The base class does not see this release, so a drag begun elsewhere has to be ended here;
    // ToggleAt would also refuse to act in that state.
    if (state() == DragSelectingState || state() == DraggingState)
        setState(NoState);
    if (style()->styleHint(QStyle::SH_ListViewExpand_SelectMouseType, nullptr, this) ==
        QEvent::MouseButtonRelease)
        ToggleAt(point);
}

void TTreeView::mouseDoubleClickEvent(QMouseEvent* event) {
    const QPoint point = event->position().toPoint();
    if (state() != NoState || !viewport()->rect().contains(point) || IndicatorAt(point) >= 0)
        return;
    // Persistent, because slots of the signals emitted below may change the model; the index then
    // follows its item or becomes invalid.
    const QPersistentModelIndex index = indexAt(point);
    if (RowAt(point.y()) < 0)
        return;
    // The two clicks met different items, so the second one counts as an ordinary press.
    if (FPressed != index) {
        mousePressEvent(event);
        return;
    }
    emit doubleClicked(index);
    if (!index.isValid() || edit(index, DoubleClicked, event) || state() != NoState)
        return;
    if (!style()->styleHint(QStyle::SH_ItemView_ActivateItemOnSingleClick, nullptr, this))
        emit activated(index);
    // Looked up only now, as the slots called above may have expanded, collapsed or replaced rows.
    const int row = RowOf(index);
    if (row >= 0 && FRows.HasChildren(row))
        Toggle(row);
}

void TTreeView::changeEvent(QEvent* event) {
    QAbstractItemView::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        // Both changes can alter the delegate's size hints, so the row height is asked for again
        // along with the widths.
        FRowHeight = 0;
        RowsChanged();
    }
}

/*
 * Shows the session's tallies in a read-only table and writes the same cells out as CSV. Show
 * makes one row for each tally, and Csv reads the text back from the header and the cells, not
 * from the session, so it gives what was last shown. The labels and the cells built in Show must
 * agree in order and number with the column count. Before the first Show there are no rows, and
 * Csv gives the header alone.
 */
#include "practicewindow/SessionTable.h"

#include <QHeaderView>
#include <QStringList>
#include <QTime>

namespace {

QString CsvField(QString field) {
    if (!field.contains(u',') && !field.contains(u'"') && !field.contains(u'\n'))
        return field;
    // Inner quotes are doubled before the outer ones are added, or those would be doubled too: a"b
    // becomes "a""b".
    field.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return u'"' + field + u'"';
}

} // namespace

TSessionTable::TSessionTable(QWidget* parent) : QTableWidget(parent) {
    setColumnCount(8);
    setHorizontalHeaderLabels({tr("Часть"), tr("Уровень"), tr("Выполнено"), tr("Ошибок"),
                               tr("Подсказок"), tr("Отменено ходов"), tr("Решение показано"),
                               tr("Время")});
    verticalHeader()->hide();
    horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    horizontalHeader()->setStretchLastSection(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    // Tab then moves on to the next widget instead of walking through the cells.
    setTabKeyNavigation(false);
    setAccessibleName(tr("Итоги занятий"));
}

void TSessionTable::Show(const TPracticeSession& session) {
    const auto& tallies = session.Tallies();
    setRowCount(int(tallies.size()));
    for (int row = 0; row < rowCount(); ++row) {
        const TPracticeSession::TTally& tally = tallies[std::size_t(row)];
        const QString kind = tally.Kind == TDrillKind::Conversion ? tr("преобразование")
                             : tally.Kind == TDrillKind::Build ? tr("построение дерева")
                                                               : tr("упрощение");
        const QString level =
            tally.Level == 0 ? tr("свои выражения") : QString::number(tally.Level);
        // Part seconds are dropped and minutes do not roll over into hours: 125000 ms shows as
        // 2:05, and 3725000 ms as 62:05.
        const qint64 seconds = tally.Milliseconds / 1000;
        const QString time =
            QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
        const QStringList cells{kind,
                                level,
                                QString::number(tally.Exercises),
                                QString::number(tally.Mistakes),
                                QString::number(tally.Hints),
                                QString::number(tally.Undone),
                                QString::number(tally.SolutionsShown),
                                time};
        // The table owns the new items and deletes those they replace, so Show can be called
        // again.
        for (int column = 0; column < cells.size(); ++column)
            setItem(row, column, new QTableWidgetItem(cells[column]));
    }
}

QString TSessionTable::Csv() const {
    QStringList lines;
    QStringList header;
    for (int column = 0; column < columnCount(); ++column)
        header << CsvField(horizontalHeaderItem(column)->text());
    lines << header.join(u',');
    for (int row = 0; row < rowCount(); ++row) {
        QStringList fields;
        for (int column = 0; column < columnCount(); ++column)
            fields << CsvField(item(row, column)->text());
        // Csv counts on every cell having an item, which Show ensures by filling each column of
        // each row.
        lines << fields.join(u',');
    }
    return lines.join(u'\n') + u'\n';
}

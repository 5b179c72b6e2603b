#pragma once

#include "practice/PracticeSession.h"

#include <QTableWidget>

// The session as a table, a row per drill and level: exercises done, mistakes, hints, moves
// undone, solutions shown and time; it can be written out as CSV for a teacher.
class TSessionTable final : public QTableWidget {
    Q_OBJECT
public:
    explicit TSessionTable(QWidget* parent = nullptr);

    void Show(const TPracticeSession& session);
    // The header and every row, as the table shows them, comma-separated, a field quoted when
    // it holds a comma, a quote or a line break.
    [[nodiscard]] QString Csv() const;
};

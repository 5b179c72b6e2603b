#pragma once

#include "explain/Catalogue.h"
#include "steps/RewritePlaces.h"
#include "steps/SimplificationSteps.h"

#include <cstddef>
#include <string>

// The simplification's table as the steps window shows it, in the installed catalogue's
// language: one row per rewrite, in the order in which they happened, with the rule, why it held,
// where the rewritten node stands in the tree, and its subtree before and after the rewrite as
// bracketed text. Cells are UTF-8.
class TSimplificationTable final {
    VELMORA_DECLARE_TR_FUNCTIONS(TSimplificationTable)

public:
    enum TColumn {
        NumberColumn,
        RuleColumn,
        WhyColumn,
        WhereColumn,
        BeforeColumn,
        AfterColumn,
        ColumnCount
    };

    // The column's title; the empty text for a number that is no column.
    [[nodiscard]] static std::string Title(int column);
    // The rewrite's cell; the empty text for a number that is no column. `places` are the
    // rewrites' places, or none, where the node is named by its outline item alone. A rewrite of
    // steps.Count() or more throws std::out_of_range.
    [[nodiscard]] static std::string Cell(const TSimplificationSteps& steps,
                                          const TRewritePlaces& places, std::size_t rewrite,
                                          int column);
};

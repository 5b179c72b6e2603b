#pragma once

#include "core/SimplificationRules.h"

#include <QCoreApplication>
#include <QString>

// The words for why a simplification rule held at a node: what its test found in the operands.
class TRewriteWords final {
    Q_DECLARE_TR_FUNCTIONS(TRewriteWords)

public:
    // «левый операнд — лист 0», from the test as it held and the leaf that it found.
    [[nodiscard]] static QString Why(const TRuleMatch& match);
};

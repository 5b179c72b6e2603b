#pragma once

#include "core/SimplificationRules.h"
#include "explain/Catalogue.h"

#include <string>

// The words for why a simplification rule held at a node: what its test found in the operands.
class TRewriteWords final {
    VELMORA_DECLARE_TR_FUNCTIONS(TRewriteWords)

public:
    // «левый операнд — лист 0», from the test as it held and the leaf that it found.
    [[nodiscard]] static std::string Why(const TRuleMatch& match);
};

#pragma once

#include "explain/Catalogue.h"

#include <string>

// What an exercise level asks, in words, from its limits: «Уровень 2: от 4 до 7 операций,
// скобки вложены на глубину 1.» The practice window shows it on its level box, the worksheet
// under its title.
class TLevelWords final {
    VELMORA_DECLARE_TR_FUNCTIONS(TLevelWords)

public:
    // The level counts from 1 and must exist.
    [[nodiscard]] static std::string Meaning(int level);
};

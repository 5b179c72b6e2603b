#pragma once

#include "explain/TableCatalogue.h"

// The English of velmora_en.ts as a table, for a build without Qt. Its source is not kept: a
// build writes it from velmora_en.ts with translations/catalogue.mjs.
[[nodiscard]] const TTableCatalogue& EnglishCatalogue();

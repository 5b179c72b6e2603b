/*
 * Looks a sentence up in a sorted table by binary search and gives the sentence itself back when
 * the table lacks it.
 */
#include "explain/TableCatalogue.h"

#include <algorithm>
#include <utility>

std::string TTableCatalogue::Translate(std::string_view context, std::string_view source) const {
    const auto key = [](const TCatalogueEntry& entry) {
        return std::pair(entry.Context, entry.Source);
    };
    const auto found = std::lower_bound(
        FEntries.begin(), FEntries.end(), std::pair(context, source),
        [&key](const TCatalogueEntry& entry, const auto& sought) { return key(entry) < sought; });
    // lower_bound stops at the first entry not below the sought pair, which may be another
    // sentence or the end.
    if (found == FEntries.end() || key(*found) != std::pair(context, source))
        return std::string(source);
    return std::string(found->Translation);
}

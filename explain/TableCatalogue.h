#pragma once

#include "explain/Catalogue.h"

#include <span>

// A sentence and its translation, as velmora_en.ts pairs them.
struct TCatalogueEntry {
    std::string_view Context;
    std::string_view Source;
    std::string_view Translation;
};

// A catalogue read from a table, for a build without Qt: translations/catalogue.mjs writes the
// table from velmora_en.ts.
class TTableCatalogue final : public TCatalogue {
public:
    // `entries` are sorted by context, then by source, byte by byte, and outlive the catalogue.
    explicit TTableCatalogue(std::span<const TCatalogueEntry> entries) : FEntries(entries) {}

    [[nodiscard]] std::string Translate(std::string_view context,
                                        std::string_view source) const override;
    [[nodiscard]] std::span<const TCatalogueEntry> Entries() const { return FEntries; }

private:
    std::span<const TCatalogueEntry> FEntries;
};

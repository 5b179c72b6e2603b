/*
 * Holds one process-wide pointer to the catalogue in force, swapped and read atomically; it is
 * borrowed, so nothing here deletes it.
 */
#include "explain/Catalogue.h"

#include <atomic>

namespace {

std::atomic<const TCatalogue*> Installed{nullptr};

} // namespace

const TCatalogue* InstallCatalogue(const TCatalogue* catalogue) {
    return Installed.exchange(catalogue);
}

std::string Translated(std::string_view context, std::string_view source) {
    // Loaded once, so the null test and the call use the same pointer even if another thread swaps
    // it in between.
    const TCatalogue* catalogue = Installed.load();
    return catalogue ? catalogue->Translate(context, source) : std::string(source);
}

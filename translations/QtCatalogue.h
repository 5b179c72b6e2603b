#pragma once

#include "explain/Catalogue.h"

// The catalogue of the windows: each sentence of Qt-free code as Qt's installed translators give
// it, so that it follows the windows' language as their own texts do.
class TQtCatalogue final : public TCatalogue {
public:
    [[nodiscard]] std::string Translate(std::string_view context,
                                        std::string_view source) const override;
};

/*
 * Turns the words that TPlaceWords gives, as UTF-8, into Qt strings.
 */
#include "widgets/PlaceText.h"

#include "explain/PlaceWords.h"

QString TPlaceText::Path(const TNodePath& path) {
    return QString::fromStdString(TPlaceWords::Path(path));
}

QString TPlaceText::Item(std::size_t index) {
    return QString::fromStdString(TPlaceWords::Item(index));
}

#include "widgets/PlaceText.h"

#include "steps/NodePath.h"

#include <QStringList>

QString TPlaceText::Path(const TNodePath& path) {
    QStringList words{tr("корень")};
    const auto add = [&words](std::span<const TNodePath::TStep> steps) {
        for (const TNodePath::TStep step : steps)
            words << (step == TNodePath::TStep::First ? tr("левый") : tr("правый"));
    };
    add(path.Head());
    if (!path.Elided())
        return words.join(QStringLiteral(" → "));
    words << QStringLiteral("…");
    add(path.Tail());
    // Levels are counted as the outline's screen-reader text counts them, the root's being 1.
    return tr("%1 (уровень %2)")
        .arg(words.join(QStringLiteral(" → ")))
        .arg(qulonglong(path.Length() + 1));
}

QString TPlaceText::Item(std::size_t index) {
    return tr("пункт %1").arg(qulonglong(index + 1));
}

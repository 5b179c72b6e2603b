#include "explain/LevelWords.h"

#include "practice/ExerciseLevels.h"

#include <QStringList>

QString TLevelWords::Meaning(int level) {
    const TExerciseLevel& limits = ExerciseLevels.at(std::size_t(level - 1));
    QStringList parts{tr("от %1 до %2 операций").arg(limits.MinOperators).arg(limits.MaxOperators)};
    if (limits.MaxDepth == 0)
        parts << tr("без скобок");
    else if (limits.MinDepth == limits.MaxDepth)
        parts << tr("скобки вложены на глубину %1").arg(limits.MaxDepth);
    else if (limits.MinDepth == 0)
        parts << tr("скобки вложены на глубину до %1").arg(limits.MaxDepth);
    else
        parts << tr("скобки вложены на глубину от %1 до %2")
                     .arg(limits.MinDepth)
                     .arg(limits.MaxDepth);
    if (limits.RedundantPair)
        parts << tr("одна пара скобок может быть лишней");
    if (limits.MinRewrites > 0)
        parts << tr("правила упрощения применяются не меньше %1 раз").arg(limits.MinRewrites);
    return tr("Уровень %1: %2.").arg(level).arg(parts.join(QStringLiteral(", ")));
}

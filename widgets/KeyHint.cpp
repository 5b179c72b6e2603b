/*
 * Puts the non-empty key sequences in brackets after the text, or gives the text alone when there
 * are none.
 */
#include "widgets/KeyHint.h"

#include <QStringList>

QString KeyHint(const QString& what, const QList<QKeySequence>& keys) {
    QStringList names;
    for (const QKeySequence& key : keys)
        if (!key.isEmpty())
            names << key.toString(QKeySequence::NativeText);
    return names.isEmpty() ? what
                           : QStringLiteral("%1 (%2)").arg(what, names.join(QStringLiteral(", ")));
}

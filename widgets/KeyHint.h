#pragma once

#include <QKeySequence>
#include <QList>
#include <QString>

// A tool tip that says what a control does and the keys that do it: «Следующий шаг (Alt+В,
// Вправо)». The keys are written as the desktop writes them, from the very sequences that the
// control answers to.
[[nodiscard]] QString KeyHint(const QString& what, const QList<QKeySequence>& keys);

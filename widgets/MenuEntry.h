#pragma once

#include <QKeySequence>
#include <QString>

class QAction;
class QObject;
class QWidget;

// An entry of a widget's context menu that opens a window: its shortcut works anywhere in the
// widget's window and is shown in the menu, where entries stand in the order added. The action
// belongs to `owner`.
[[nodiscard]] QAction* AddMenuEntry(QWidget& widget, const QString& text,
                                    const QKeySequence& shortcut, QObject* owner);

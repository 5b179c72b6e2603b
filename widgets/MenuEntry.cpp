/*
 * Creates the action under its owner, adds it to the widget and makes the widget's context menu
 * consist of the widget's own actions.
 */
#include "widgets/MenuEntry.h"

#include <QAction>
#include <QWidget>

QAction* AddMenuEntry(QWidget& widget, const QString& text, const QKeySequence& shortcut,
                      QObject* owner) {
    auto* action = new QAction(text, owner);
    action->setShortcut(shortcut);
    action->setShortcutContext(Qt::WindowShortcut);
    action->setShortcutVisibleInContextMenu(true);
    widget.addAction(action);
    widget.setContextMenuPolicy(Qt::ActionsContextMenu);
    return action;
}

#pragma once

#include <QAccessible>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

// What screen readers are told while it lives: every accessibility event that Qt raises, with the
// description that its object gives at that moment. Qt raises them only where the platform has a
// bridge to screen readers, and while that is active: on X with QT_LINUX_ACCESSIBILITY_ALWAYS_ON
// and the accessibility bus started, never offscreen.
class TAccessibleEvents {
public:
    TAccessibleEvents() : FPrevious(QAccessible::installUpdateHandler(Hear)) { Heard().clear(); }
    ~TAccessibleEvents() { QAccessible::installUpdateHandler(FPrevious); }
    TAccessibleEvents(const TAccessibleEvents&) = delete;
    TAccessibleEvents& operator=(const TAccessibleEvents&) = delete;

    // What the alerts raised by the object read, in order.
    [[nodiscard]] QStringList Alerts(const QObject* object) const {
        QStringList alerts;
        for (const THeard& event : Heard())
            if (event.Object == object && event.Type == QAccessible::Alert)
                alerts << event.Description;
        return alerts;
    }

private:
    struct THeard {
        const QObject* Object;
        QAccessible::Event Type;
        QString Description;
    };

    static QList<THeard>& Heard() {
        static QList<THeard> heard;
        return heard;
    }

    static void Hear(QAccessibleEvent* event) {
        QAccessibleInterface* accessible = event->accessibleInterface();
        Heard().push_back({event->object(), event->type(),
                           accessible ? accessible->text(QAccessible::Description) : QString()});
    }

    QAccessible::UpdateHandler FPrevious;
};

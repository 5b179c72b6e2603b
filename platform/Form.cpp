#include "platform/Form.h"

#include "platform/Aligner.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace {

// A screen reader announces a box by the caption of the label in front of it, unless the box
// has a name of its own.
void NameAfterLabels(const QWidget& form) {
    for (const QLabel* label : form.findChildren<QLabel*>()) {
        QWidget* control = label->buddy();
        if (control && control->accessibleName().isEmpty())
            control->setAccessibleName(label->text());
    }
}

bool IsEnter(const QKeyEvent& event) {
    const bool enter = event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
    return enter && (event.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

} // namespace

TForm::TForm(QWidget* parent) : QWidget(parent) {}

void TForm::AfterConstruction() {
    TAligner::Install(*this);
    NameAfterLabels(*this);
    // A push button takes Enter only as a dialog's default button, which also changes its size
    // and look.
    for (QPushButton* button : findChildren<QPushButton*>())
        button->installEventFilter(this);
    if (OnCreate)
        OnCreate(this);
}

void TForm::BeforeDestruction() {
    if (OnDestroy)
        OnDestroy(this);
}

bool TForm::eventFilter(QObject* watched, QEvent* event) {
    auto* button = qobject_cast<QPushButton*>(watched);
    if (!button || event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const auto& key = static_cast<const QKeyEvent&>(*event);
    if (!IsEnter(key))
        return QWidget::eventFilter(watched, event);
    // Held down, Enter presses the button once.
    if (!key.isAutoRepeat())
        button->click();
    return true;
}

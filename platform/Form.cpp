#include "platform/Form.h"

#include "platform/Aligner.h"

#include <QLabel>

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

} // namespace

TForm::TForm(QWidget* parent) : QWidget(parent) {}

void TForm::AfterConstruction() {
    TAligner::Install(*this);
    NameAfterLabels(*this);
    if (OnCreate)
        OnCreate(this);
}

void TForm::BeforeDestruction() {
    if (OnDestroy)
        OnDestroy(this);
}

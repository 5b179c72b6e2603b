/*
 * Builds the row and message box in which a drill answers the learner, then updates them on
 * request. The setters keep no count or state of their own, so the caller passes the whole mistake
 * count and the done flag each time it shows the drill.
 */
#include "practicewindow/DrillFeedback.h"

#include "widgets/KeyHint.h"
#include "widgets/MessageLabel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TDrillFeedback::TDrillFeedback(QWidget* parent)
    : QWidget(parent), FMistakes(new QLabel(this)),
      FMessage(new TMessageLabel(tr("Пояснение"), this)),
      FHint(new QPushButton(tr("Подсказка"), this)), FNext(new QPushButton(tr("Да&льше"), this)) {
    FMessage->setFocusPolicy(Qt::StrongFocus);
    // Three lines of height are kept even while the message is empty, so short messages coming and
    // going do not shift the layout.
    FMessage->setMinimumHeight(FMessage->fontMetrics().lineSpacing() * 3);
    FHint->setShortcut(QKeySequence(Qt::Key_F1));
    FHint->setAccessibleName(tr("Подсказка"));
    FHint->setToolTip(KeyHint(tr("Показать верный ход и почему"), {FHint->shortcut()}));
    FNext->setAccessibleName(tr("Дальше"));
    FNext->setToolTip(
        KeyHint(tr("К следующей части тренировки"), {QKeySequence::mnemonic(FNext->text())}));
    FNext->hide();
    auto* row = new QHBoxLayout;
    row->addWidget(FMistakes);
    row->addStretch();
    row->addWidget(FNext);
    row->addWidget(FHint);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addLayout(row);
    column->addWidget(FMessage);
    SetMistakes(0);
}

void TDrillFeedback::SetMistakes(int mistakes) {
    const QString text = tr("Ошибок: %1").arg(mistakes);
    FMistakes->setText(text);
    FMistakes->setAccessibleName(text);
}

void TDrillFeedback::SetMessage(const QString& message) {
    FMessage->SetMessage(message);
}

void TDrillFeedback::SetDone(bool done) {
    FNext->setVisible(done);
    // A drill that ends keeps the focus: «Дальше» takes it from the move just made.
    const QWidget* drill = parentWidget();
    // The button is shown first because a hidden widget cannot take the focus, and this runs
    // before the hint button is disabled because Qt moves the focus off a widget being disabled.
    // Focus outside the drill stays where it is.
    if (done && drill && drill->isAncestorOf(drill->window()->focusWidget()))
        FNext->setFocus();
    FHint->setEnabled(!done);
}

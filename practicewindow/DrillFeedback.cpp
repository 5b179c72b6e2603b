#include "practicewindow/DrillFeedback.h"

#include "widgets/KeyHint.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TDrillFeedback::TDrillFeedback(QWidget* parent)
    : QWidget(parent), FMistakes(new QLabel(this)), FMessage(new QLabel(this)),
      FHint(new QPushButton(tr("Подсказка"), this)) {
    FMessage->setWordWrap(true);
    FMessage->setAccessibleName(tr("Пояснение"));
    FMessage->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    FMessage->setFocusPolicy(Qt::StrongFocus);
    FMessage->setMinimumHeight(FMessage->fontMetrics().lineSpacing() * 3);
    FMessage->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    FHint->setShortcut(QKeySequence(Qt::Key_F1));
    FHint->setAccessibleName(tr("Подсказка"));
    FHint->setToolTip(KeyHint(tr("Показать верный ход и почему"), {FHint->shortcut()}));
    auto* row = new QHBoxLayout;
    row->addWidget(FMistakes);
    row->addStretch();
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
    FMessage->setText(message);
    FMessage->setAccessibleDescription(message);
}

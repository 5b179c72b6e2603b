#include "stepswindow/ConversionPane.h"

#include "stepswindow/ConversionModel.h"
#include "stepswindow/StackColumn.h"
#include "stepswindow/StepsTable.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// The text around the position, the character there marked; past the end, a marked blank stands
// for the end. Every byte is one character.
QString Excerpt(const QString& text, qsizetype at, qsizetype reach) {
    const qsizetype from = std::max<qsizetype>(0, at - reach);
    const qsizetype to = std::min(text.size(), at + reach + 1);
    QString html = from > 0 ? QStringLiteral("…") : QString();
    html += text.mid(from, std::max<qsizetype>(0, std::min(at, to) - from)).toHtmlEscaped();
    const QString current =
        at < text.size() ? text.mid(at, 1).toHtmlEscaped() : QStringLiteral("&nbsp;конец&nbsp;");
    html += QStringLiteral("<span style=\"background-color:#ffc83c\">%1</span>").arg(current);
    if (at + 1 < to)
        html += text.mid(at + 1, to - at - 1).toHtmlEscaped();
    if (to < text.size())
        html += QStringLiteral("…");
    return QStringLiteral("<span style=\"white-space:pre\">%1</span>").arg(html);
}

} // namespace

TConversionPane::TConversionPane(TConversionModel& model, QWidget* parent)
    : QWidget(parent), FModel(model), FText(new QLabel(this)), FStack(new TStackColumn(this)),
      FBack(new QPushButton(QStringLiteral("Назад"), this)),
      FForward(new QPushButton(QStringLiteral("Вперёд"), this)), FPosition(new QLabel(this)),
      FAction(new QLabel(this)), FWritten(new QLabel(this)),
      FTable(new TStepsTable(QStringLiteral("Преобразование"), this)) {
    auto* caption = new QLabel(QStringLiteral("Преобразуемое выражение:"), this);
    caption->setBuddy(FText);
    FText->setAccessibleName(caption->text());
    FText->setTextFormat(Qt::RichText);
    FText->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    QFont mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    mono.setPointSizeF(mono.pointSizeF() * 1.4);
    FText->setFont(mono);
    FPosition->setAccessibleName(QStringLiteral("Номер шага"));
    FPosition->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    FAction->setAccessibleName(QStringLiteral("Что сделано"));
    FWritten->setAccessibleName(QStringLiteral("Записано"));
    FWritten->setFont(mono);
    for (QLabel* label : {FAction, FWritten})
        label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    FBack->setAccessibleName(FBack->text());
    FForward->setAccessibleName(FForward->text());
    auto* stackCaption = new QLabel(QStringLiteral("Стек:"), this);
    stackCaption->setBuddy(FStack);

    FTable->setModel(&FModel);
    QHeaderView& header = *FTable->horizontalHeader();
    header.resizeSection(TConversionModel::StepColumn, 60);
    header.resizeSection(TConversionModel::CharColumn, 70);
    header.resizeSection(TConversionModel::ActionColumn, 260);
    header.resizeSection(TConversionModel::StackColumn, 150);

    connect(FBack, &QPushButton::clicked, this, &TConversionPane::Back);
    connect(FForward, &QPushButton::clicked, this, &TConversionPane::Forward);
    for (const auto& [key, step] : {std::pair{Qt::Key_Left, &TConversionPane::Back},
                                    std::pair{Qt::Key_Right, &TConversionPane::Forward}}) {
        auto* shortcut = new QShortcut(QKeySequence(key), this);
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        connect(shortcut, &QShortcut::activated, this, step);
    }
    connect(FTable->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) { ShowStep(current.row()); });
    connect(&FModel, &QAbstractItemModel::modelReset, this, [this] { GoTo(0); });

    auto* stepping = new QHBoxLayout;
    stepping->addWidget(FBack);
    stepping->addWidget(FForward);
    stepping->addWidget(FPosition, 1);
    auto* text = new QVBoxLayout;
    text->addWidget(caption);
    text->addWidget(FText);
    text->addLayout(stepping);
    text->addWidget(FAction);
    text->addWidget(FWritten);
    text->addStretch();
    auto* stack = new QVBoxLayout;
    stack->addWidget(stackCaption);
    stack->addWidget(FStack, 1);
    auto* top = new QHBoxLayout;
    top->addLayout(text, 1);
    top->addLayout(stack);
    auto* column = new QVBoxLayout(this);
    column->addLayout(top);
    column->addWidget(FTable, 1);
    GoTo(0);
}

int TConversionPane::Current() const {
    return FModel.rowCount() == 0 ? -1 : std::max(0, FTable->currentIndex().row());
}

void TConversionPane::GoTo(int row) {
    const int rows = FModel.rowCount();
    if (rows == 0) {
        ShowStep(-1);
        return;
    }
    row = std::clamp(row, 0, rows - 1);
    const QModelIndex index = FModel.index(row, 0);
    FTable->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect |
                                                         QItemSelectionModel::Rows);
    FTable->scrollTo(index);
    ShowStep(row);
}

void TConversionPane::Back() {
    GoTo(Current() - 1);
}

void TConversionPane::Forward() {
    GoTo(Current() + 1);
}

void TConversionPane::ShowStep(int row) {
    const int rows = FModel.rowCount();
    FBack->setEnabled(row > 0);
    FForward->setEnabled(row >= 0 && row + 1 < rows);
    if (row < 0) {
        FText->setText(QStringLiteral("Выражение ещё не преобразовано."));
        FStack->SetStack({}, false);
        FPosition->setText(QStringLiteral("Шагов нет"));
        FAction->clear();
        FWritten->clear();
        return;
    }
    FText->setText(Excerpt(FModel.Text(), FModel.Position(row), TextReach));
    const auto [stack, elided] = FModel.Stack(row);
    FStack->SetStack(stack, elided);
    FPosition->setText(QStringLiteral("Шаг %1 из %2").arg(row + 1).arg(rows));
    FAction->setText(QStringLiteral("Что сделано: ") +
                     FModel.index(row, TConversionModel::ActionColumn).data().toString());
    FWritten->setText(QStringLiteral("Записано: ") +
                      FModel.index(row, TConversionModel::WrittenColumn).data().toString());
}

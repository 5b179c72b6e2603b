#include "stepswindow/SimplificationPane.h"

#include "stepswindow/SimplificationModel.h"
#include "stepswindow/StepsTable.h"
#include "stepswindow/TreePicture.h"

#include <QHeaderView>
#include <QLabel>
#include <QSplitter>
#include <QVBoxLayout>

TSimplificationPane::TSimplificationPane(TSimplificationModel& model, QWidget* parent)
    : QWidget(parent), FModel(model), FSummary(new QLabel(this)),
      FTable(new TStepsTable(tr("Упрощение"), this)), FPicture(new TTreePicture) {
    FSummary->setAccessibleName(tr("Итог упрощения"));
    FSummary->setWordWrap(true);
    FSummary->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    FSummary->setFocusPolicy(Qt::StrongFocus);
    FPicture->setAccessibleName(tr("Рисунок дерева до упрощения"));
    FTable->setModel(&FModel);
    QHeaderView& header = *FTable->horizontalHeader();
    header.resizeSection(TSimplificationModel::NumberColumn, 50);
    header.resizeSection(TSimplificationModel::RuleColumn, 130);
    header.resizeSection(TSimplificationModel::BeforeColumn, 220);

    connect(FTable->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                FPicture->SetHighlight(current.isValid() ? FModel.At(current.row()) : -1);
            });
    connect(&FModel, &QAbstractItemModel::modelReset, this, [this] {
        FPicture->SetHighlight(-1);
        Summarise();
    });

    auto* split = new QSplitter(Qt::Vertical, this);
    split->addWidget(FTable);
    split->addWidget(FPicture);
    split->setStretchFactor(1, 1);
    auto* column = new QVBoxLayout(this);
    column->addWidget(FSummary);
    column->addWidget(split, 1);
    Summarise();
}

void TSimplificationPane::SetConvertedTree(std::shared_ptr<const TTreeDrawing> tree) {
    FPicture->SetTree(std::move(tree));
    const QModelIndex current = FTable->currentIndex();
    FPicture->SetHighlight(current.isValid() ? FModel.At(current.row()) : -1);
}

void TSimplificationPane::Summarise() {
    const int rewrites = FModel.rowCount();
    const int simplifications = FModel.Simplifications();
    QString summary;
    if (simplifications < 0)
        summary = tr("Выражение ещё не преобразовано.");
    else if (simplifications == 0)
        summary = tr("После последнего преобразования дерево ещё не упрощалось.");
    else if (rewrites == 0)
        summary = tr("Ни одно правило не подошло: дерево осталось как было.");
    else if (simplifications == 1)
        summary = tr("Перезаписей: %1, снизу вверх, в порядке обхода. Выберите строку, чтобы "
                     "увидеть узел на рисунке.")
                      .arg(rewrites);
    else
        // The first pass after a conversion does all the work; its rows stay.
        summary = tr("Последнее упрощение ничего не переписало. В таблице — перезаписи первого "
                     "упрощения после преобразования: %1, снизу вверх, в порядке обхода.")
                      .arg(rewrites);
    FSummary->setText(summary);
    // The name says what the label is; what it says is heard as its description.
    FSummary->setAccessibleDescription(summary);
}

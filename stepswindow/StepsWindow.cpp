#include "stepswindow/StepsWindow.h"

#include "stepswindow/ConversionModel.h"
#include "stepswindow/ConversionPane.h"
#include "stepswindow/PicturePane.h"
#include "stepswindow/SimplificationModel.h"
#include "stepswindow/SimplificationPane.h"
#include "stepswindow/StepsTable.h"

#include <QTabWidget>
#include <QVBoxLayout>

TStepsWindow::TStepsWindow(QWidget* owner)
    : QWidget(owner, Qt::Window), FConversionModel(new TConversionModel(this)),
      FSimplificationModel(new TSimplificationModel(this)), FTabs(new QTabWidget(this)),
      FConversion(new TConversionPane(*FConversionModel)),
      FSimplification(new TSimplificationPane(*FSimplificationModel)), FPicture(new TPicturePane) {
    setWindowTitle(QStringLiteral("Ход решения"));
    setAccessibleName(windowTitle());
    setAttribute(Qt::WA_DeleteOnClose);
    FTabs->setAccessibleName(QStringLiteral("Части хода решения"));
    FTabs->addTab(FConversion, QStringLiteral("Преобразование"));
    FTabs->addTab(FSimplification, QStringLiteral("Упрощение"));
    FTabs->addTab(FPicture, QStringLiteral("Рисунок дерева"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(6, 6, 6, 6);
    column->addWidget(FTabs);
    resize(820, 640);
    // The arrow keys step through the conversion as soon as the window opens.
    FConversion->Table().setFocus();
}

void TStepsWindow::ShowConversion(std::shared_ptr<const TConversionWork> work) {
    FConversionWork = std::move(work);
    FConversionModel->SetWork(FConversionWork);
    FSimplification->SetConvertedTree(FConversionWork ? FConversionWork->Tree : nullptr);
}

void TStepsWindow::ShowSimplification(std::shared_ptr<const TSimplificationWork> work) {
    FSimplificationModel->SetWork(work);
    FPicture->SetTrees(FConversionWork ? FConversionWork->Tree : nullptr,
                       work ? work->Tree : nullptr);
}

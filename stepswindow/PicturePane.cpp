#include "stepswindow/PicturePane.h"

#include "stepswindow/PictureExport.h"
#include "stepswindow/TreePicture.h"

#include <QButtonGroup>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

QPushButton* Button(const QString& caption, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setAccessibleName(caption);
    return button;
}

} // namespace

TPicturePane::TPicturePane(QWidget* parent)
    : QWidget(parent), FShowConverted(new QRadioButton(QStringLiteral("Как преобразовано"), this)),
      FShowSimplified(new QRadioButton(QStringLiteral("После упрощения"), this)),
      FPicture(new TTreePicture(this)), FStatus(new QLabel(this)) {
    auto* which = new QButtonGroup(this);
    which->addButton(FShowConverted);
    which->addButton(FShowSimplified);
    FShowConverted->setChecked(true);
    connect(FShowSimplified, &QRadioButton::toggled, this, &TPicturePane::ShowSimplified);

    QPushButton* fit = Button(QStringLiteral("Вписать в окно"), this);
    QPushButton* larger = Button(QStringLiteral("Крупнее"), this);
    QPushButton* smaller = Button(QStringLiteral("Мельче"), this);
    QPushButton* svg = Button(QStringLiteral("Сохранить SVG…"), this);
    QPushButton* png = Button(QStringLiteral("Сохранить PNG…"), this);
    connect(fit, &QPushButton::clicked, FPicture, &TTreePicture::Fit);
    connect(larger, &QPushButton::clicked, this, [this] { FPicture->ZoomBy(1.25); });
    connect(smaller, &QPushButton::clicked, this, [this] { FPicture->ZoomBy(0.8); });
    FExports = {svg, png};
    connect(svg, &QPushButton::clicked, this, [this] { Export(true); });
    connect(png, &QPushButton::clicked, this, [this] { Export(false); });

    FStatus->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    FStatus->setAccessibleName(QStringLiteral("Сообщение о рисунке"));

    auto* tools = new QHBoxLayout;
    tools->addWidget(FShowConverted);
    tools->addWidget(FShowSimplified);
    tools->addStretch();
    for (QPushButton* button : {fit, larger, smaller, svg, png})
        tools->addWidget(button);
    auto* column = new QVBoxLayout(this);
    column->addLayout(tools);
    column->addWidget(FPicture, 1);
    column->addWidget(FStatus);
}

void TPicturePane::SetTrees(std::shared_ptr<const TTreeDrawing> converted,
                            std::shared_ptr<const TTreeDrawing> simplified) {
    FConverted = std::move(converted);
    FSimplified = std::move(simplified);
    ShowSimplified(FShowSimplified->isChecked());
}

void TPicturePane::ShowSimplified(bool simplified) {
    QRadioButton* button = simplified ? FShowSimplified : FShowConverted;
    if (!button->isChecked())
        button->setChecked(true);
    if (!simplified || !FConverted || FSimplified)
        FPicture->SetTree(simplified ? FSimplified : FConverted);
    else if (FConverted->Count() == 0 && !FConverted->TooBigToDraw())
        FPicture->SetTree(FConverted);
    else
        FPicture->SetTree(nullptr, QStringLiteral("Дерево ещё не упрощалось: нажмите "
                                                  "«Упростить выражение» в главном окне."));
    FStatus->clear();
    for (QWidget* button : FExports)
        button->setEnabled(FPicture->Message().isEmpty());
}

void TPicturePane::Export(bool svg) {
    const QString filter =
        svg ? QStringLiteral("Рисунок SVG (*.svg)") : QStringLiteral("Рисунок PNG (*.png)");
    const QString path = QFileDialog::getSaveFileName(
        this, QStringLiteral("Сохранить рисунок дерева"),
        svg ? QStringLiteral("дерево.svg") : QStringLiteral("дерево.png"), filter);
    if (path.isEmpty())
        return;
    const bool saved =
        svg ? PictureExport::SaveSvg(*FPicture, path) : PictureExport::SavePng(*FPicture, path);
    FStatus->setText(saved ? QStringLiteral("Рисунок сохранён: %1").arg(path)
                           : QStringLiteral("Рисунок не сохранён: %1").arg(path));
}

/*
 * Shows one of two drawings of a tree, lets the user zoom it, and exports it. SetTrees stores the
 * drawings and ShowSimplified picks one by the radio buttons, or a message in its place; the
 * picture's ViewChanged signal then keeps the buttons in line with what can be done. An export
 * runs from Export through SaveDialog to Save, and its outcome goes to the status line through
 * Report. The zoom and the export folder are read from and written to the settings where they are
 * needed, not held in the pane.
 */
#include "stepswindow/PicturePane.h"

#include "stepswindow/StepsSettings.h"
#include "widgets/FlowLayout.h"
#include "widgets/PictureExport.h"
#include "widgets/TreePicture.h"

#include <QApplication>
#include <QButtonGroup>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QStyle>
#include <QVBoxLayout>

namespace {

QPushButton* Button(const QString& caption, const QString& tip, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setAccessibleName(caption);
    button->setToolTip(tip);
    return button;
}

// Where the file dialog opens: the folder of the last export while it exists, else the user's
// pictures folder, else the home folder.
QString StartFolder() {
    const QString last = TStepsSettings().ExportFolder();
    if (!last.isEmpty() && QDir(last).exists())
        return last;
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    return !pictures.isEmpty() && QDir(pictures).exists() ? pictures : QDir::homePath();
}

} // namespace

TPicturePane::TPicturePane(QWidget* parent)
    : QWidget(parent), FShowConverted(new QRadioButton(tr("Как преобразовано"), this)),
      FShowSimplified(new QRadioButton(tr("После упрощения"), this)),
      FPicture(new TTreePicture(this)), FStatus(new QLabel(this)),
      FFit(Button(tr("Вписать в окно"), tr("Весь рисунок в окне (на рисунке: 0)"), this)),
      FLarger(Button(tr("Крупнее"),
                     tr("Крупнее (на рисунке: +, колесо мыши; 1 — в натуральную "
                        "величину)"),
                     this)),
      FSmaller(Button(tr("Мельче"), tr("Мельче (на рисунке: −, колесо мыши)"), this)),
      FSvg(Button(tr("Сохранить SVG…"), tr("Сохранить весь рисунок в файл SVG"), this)),
      FPng(Button(tr("Сохранить PNG…"), tr("Сохранить весь рисунок в файл PNG"), this)) {
    // The group is exclusive, so picking one button unchecks the other. FShowSimplified therefore
    // toggles on a switch either way, and one connection serves both buttons.
    auto* which = new QButtonGroup(this);
    which->addButton(FShowConverted);
    which->addButton(FShowSimplified);
    FShowConverted->setChecked(true);
    connect(FShowSimplified, &QRadioButton::toggled, this, &TPicturePane::ShowSimplified);

    connect(FFit, &QPushButton::clicked, FPicture, &TTreePicture::Fit);
    connect(FLarger, &QPushButton::clicked, this,
            [this] { FPicture->ZoomBy(TTreePicture::ZoomStep); });
    // The reciprocal of the larger step, so that one press of each button cancels out while
    // neither meets a zoom limit.
    connect(FSmaller, &QPushButton::clicked, this,
            [this] { FPicture->ZoomBy(1 / TTreePicture::ZoomStep); });
    connect(FSvg, &QPushButton::clicked, this, [this] { Export(true); });
    connect(FPng, &QPushButton::clicked, this, [this] { Export(false); });

    // A stored 0 stands for a fitted picture, as the ZoomChosen handler below writes it, so only a
    // positive value is applied. That handler is connected after this, so restoring the zoom does
    // not write it back to the settings.
    const double zoom = TStepsSettings().Zoom();
    if (zoom > 0)
        FPicture->SetZoom(zoom);
    connect(FPicture, &TTreePicture::ViewChanged, this, &TPicturePane::UpdateControls);
    connect(FPicture, &TTreePicture::ZoomChosen, this,
            [this] { TStepsSettings().SetZoom(FPicture->Fitted() ? 0.0 : FPicture->Zoom()); });

    // The tab is «Рисунок дерева»; the picture in it is named for what it shows.
    FPicture->setAccessibleName(tr("Нарисованное дерево"));
    FStatus->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    FStatus->setWordWrap(true);
    FStatus->setAccessibleName(tr("Сообщение о рисунке"));

    auto* column = new QVBoxLayout(this);
    // The controls wrap onto more lines as the window narrows, each whole and inside it.
    auto* tools = new TFlowLayout;
    tools->setSpacing(
        style()->layoutSpacing(QSizePolicy::PushButton, QSizePolicy::PushButton, Qt::Horizontal));
    for (QWidget* control : std::initializer_list<QWidget*>{FShowConverted, FShowSimplified, FFit,
                                                            FLarger, FSmaller, FSvg, FPng})
        tools->addWidget(control);
    column->addLayout(tools);
    column->addWidget(FPicture, 1);
    column->addWidget(FStatus);
    // The zoom was restored before ViewChanged was connected, so the buttons are brought up to
    // date here.
    UpdateControls();
}

void TPicturePane::SetTrees(std::shared_ptr<const TTreeDrawing> converted,
                            std::shared_ptr<const TTreeDrawing> simplified) {
    FConverted = std::move(converted);
    FSimplified = std::move(simplified);
    // Goes by the checked button, so new trees do not change which kind the user is looking at.
    ShowSimplified(FShowSimplified->isChecked());
}

// Called both by code and by the radio button's signal. From code, checking the button raises that
// signal and enters this method once more with the same value; the inner call finds the button
// already checked, so the recursion ends there, and the outer call sets the same tree again.
void TPicturePane::ShowSimplified(bool simplified) {
    QRadioButton* button = simplified ? FShowSimplified : FShowConverted;
    if (!button->isChecked())
        button->setChecked(true);
    // Covers the converted view, a simplified tree that exists, and the state before any
    // conversion, where a null drawing is passed on.
    if (!simplified || !FConverted || FSimplified)
        FPicture->SetTree(simplified ? FSimplified : FConverted);
    else if (FConverted->Count() == 0 && !FConverted->TooBigToDraw())
        FPicture->SetTree(FConverted);
    else
        FPicture->SetTree(nullptr, tr("Дерево ещё не упрощалось: нажмите "
                                      "«Упростить выражение» в главном окне."));
    // Clears the outcome of an earlier export, which spoke of the picture shown before.
    Report({});
}

// A picture with a message has no tree, so all five buttons go off. Fit is also off while the
// picture is already fitted.
void TPicturePane::UpdateControls() {
    const bool drawn = FPicture->Message().isEmpty();
    FFit->setEnabled(drawn && !FPicture->Fitted());
    FLarger->setEnabled(drawn && FPicture->CanZoomIn());
    FSmaller->setEnabled(drawn && FPicture->CanZoomOut());
    FSvg->setEnabled(drawn);
    FPng->setEnabled(drawn);
}

void TPicturePane::Report(const QString& status) {
    FStatus->setText(status);
    // The label's accessible name is fixed, so the changing text is given to screen readers as its
    // description.
    FStatus->setAccessibleDescription(status);
}

std::unique_ptr<QFileDialog> TPicturePane::SaveDialog(bool svg) {
    auto dialog =
        std::make_unique<QFileDialog>(this, tr("Сохранить рисунок дерева"), StartFolder(),
                                      svg ? tr("Рисунок SVG (*.svg)") : tr("Рисунок PNG (*.png)"));
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setDefaultSuffix(svg ? QStringLiteral("svg") : QStringLiteral("png"));
    // The dialog does not take ownership of the provider, so it must not be used after the pane
    // that holds FFileTypes is gone.
    dialog->setIconProvider(&FFileTypes);
    dialog->selectFile(svg ? tr("дерево.svg") : tr("дерево.png"));
    return dialog;
}

void TPicturePane::Export(bool svg) {
    // The size of a PNG is judged before a file is asked for, so the user does not choose a name
    // in vain.
    if (!svg) {
        const QString refusal = PictureExport::PngRefusal(*FPicture);
        if (!refusal.isEmpty()) {
            Report(refusal);
            QMessageBox box(QMessageBox::Information, tr("Сохранить PNG"), refusal,
                            QMessageBox::NoButton, this);
            QPushButton* toSvg = box.addButton(tr("Сохранить SVG…"), QMessageBox::AcceptRole);
            box.addButton(QMessageBox::Cancel);
            box.setDefaultButton(toSvg);
            box.exec();
            // The nested call skips this block, as its argument is true, so it goes one level
            // deep; the return then ends the PNG export whichever button was pressed.
            if (box.clickedButton() == toSvg)
                Export(true);
            return;
        }
    }
    const std::unique_ptr<QFileDialog> dialog = SaveDialog(svg);
    // The check for an empty list guards front() below.
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return;
    Save(svg, dialog->selectedFiles().front());
}

void TPicturePane::Save(bool svg, const QString& path) {
    // SVG is written at full scale; for a PNG the scale is kept for the message at the end.
    const double scale = svg ? 1 : PictureExport::PngScale(*FPicture);
    // A big PNG takes seconds.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool saved =
        svg ? PictureExport::SaveSvg(*FPicture, path) : PictureExport::SavePng(*FPicture, path);
    // Override cursors stack, so the one set above is taken off before either way out of the
    // method.
    QApplication::restoreOverrideCursor();
    if (!saved) {
        Report(tr("Рисунок не сохранён: не удалось записать %1").arg(path));
        return;
    }
    // The folder is remembered after a successful save only, so a place that could not be written
    // does not become the next starting folder.
    TStepsSettings().SetExportFolder(QFileInfo(path).absolutePath());
    // A scale of 0.667 is reported as 67 %. The path is filled in last, so a percent sign in a
    // file name is not read as a placeholder.
    Report(scale < 1 ? tr("Рисунок сохранён в масштабе %1 %: %2").arg(qRound(scale * 100)).arg(path)
                     : tr("Рисунок сохранён: %1").arg(path));
}

#pragma once

#include "widgets/FileTypeNames.h"
#include "widgets/TreeDrawing.h"

#include <QWidget>
#include <memory>

class QFileDialog;
class QLabel;
class QPushButton;
class QRadioButton;
class TTreePicture;

// The tab with the picture of the tree: as converted or as simplified, switched by two radio
// buttons, with zoom, fit and export to SVG and PNG. The zoom and the folder of the last export
// are remembered between runs.
class TPicturePane final : public QWidget {
    Q_OBJECT
public:
    explicit TPicturePane(QWidget* parent = nullptr);

    void SetTrees(std::shared_ptr<const TTreeDrawing> converted,
                  std::shared_ptr<const TTreeDrawing> simplified);
    // Shows the simplified tree, or the converted one.
    void ShowSimplified(bool simplified);
    [[nodiscard]] TTreePicture& Picture() const noexcept { return *FPicture; }
    [[nodiscard]] QLabel& Status() const noexcept { return *FStatus; }

    // Asks where to save the picture and saves it; a PNG too big to be read is refused with the
    // reason, and SVG offered instead.
    void Export(bool svg);
    // The dialog that asks where: not the desktop's own, so that it speaks the program's
    // language; it opens in the last folder used, the pictures folder the first time, and
    // gives a name typed without extension the extension of the type.
    [[nodiscard]] std::unique_ptr<QFileDialog> SaveDialog(bool svg);

private:
    void Save(bool svg, const QString& path);
    void Report(const QString& status);
    void UpdateControls();

    std::shared_ptr<const TTreeDrawing> FConverted;
    std::shared_ptr<const TTreeDrawing> FSimplified;
    QRadioButton* FShowConverted;
    QRadioButton* FShowSimplified;
    TTreePicture* FPicture;
    QLabel* FStatus;
    QPushButton* FFit;
    QPushButton* FLarger;
    QPushButton* FSmaller;
    QPushButton* FSvg;
    QPushButton* FPng;
    TFileTypeNames FFileTypes;
};

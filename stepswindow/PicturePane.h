#pragma once

#include "stepswindow/TreeDrawing.h"

#include <QWidget>
#include <memory>

class QLabel;
class QRadioButton;
class TTreePicture;

// The tab with the picture of the tree: as converted or as simplified, switched by two radio
// buttons, with zoom, fit and export to SVG and PNG.
class TPicturePane final : public QWidget {
    Q_OBJECT
public:
    explicit TPicturePane(QWidget* parent = nullptr);

    void SetTrees(std::shared_ptr<const TTreeDrawing> converted,
                  std::shared_ptr<const TTreeDrawing> simplified);
    // Shows the simplified tree, or the converted one.
    void ShowSimplified(bool simplified);
    [[nodiscard]] TTreePicture& Picture() const noexcept { return *FPicture; }

private:
    void Export(bool svg);

    std::shared_ptr<const TTreeDrawing> FConverted;
    std::shared_ptr<const TTreeDrawing> FSimplified;
    QRadioButton* FShowConverted;
    QRadioButton* FShowSimplified;
    TTreePicture* FPicture;
    QLabel* FStatus;
    // Enabled while there is a picture to save.
    QList<QWidget*> FExports;
};

#pragma once

#include <QWidget>
#include <functional>

// A top-level window whose controls are built by its constructor. The application fires
// OnCreate once the window and all its controls exist, and OnDestroy before any control is
// destroyed. A button that has the focus is pressed by Enter as well as by Space.
class TForm : public QWidget {
    Q_OBJECT
public:
    explicit TForm(QWidget* parent = nullptr);

    std::function<void(QObject* sender)> OnCreate;
    std::function<void(QObject* sender)> OnDestroy;

    // Right after construction: aligns the controls, names each control that a label stands for
    // after that label, and fires OnCreate.
    void AfterConstruction();
    // Right before destruction, while every control still exists: fires OnDestroy.
    void BeforeDestruction();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

#pragma once

#include "stepswindow/ConversionWork.h"
#include "stepswindow/SimplificationWork.h"

#include <QSize>
#include <QWidget>
#include <memory>

class QPushButton;
class QShortcut;
class QTabWidget;
class TBuildModel;
class TBuildPane;
class TConversionModel;
class TConversionPane;
class TInputStrip;
class TPicturePane;
class TSimplificationModel;
class TSimplificationPane;

// «Ход решения»: a window beside the main one that shows the input as it is typed, above the
// work of the last conversion and of the last simplification, in four tabs: the conversion's steps,
// the build of the tree from the postfix text, the simplification's rewrites, and the picture of
// the tree. Ctrl+Tab and Ctrl+PgDown turn to the next tab, Ctrl+Shift+Tab and Ctrl+PgUp to the one
// before; Escape, Ctrl+W and «Закрыть» close it. It remembers its place, size and tab between runs,
// and is deleted when closed.
class TStepsWindow final : public QWidget {
    Q_OBJECT
public:
    // The size it opens at the first time, where the screen has room.
    static constexpr QSize WantedSize{820, 640};

    explicit TStepsWindow(QWidget* owner = nullptr);
    ~TStepsWindow() override;

    void ShowConversion(std::shared_ptr<const TConversionWork> work);
    void ShowSimplification(std::shared_ptr<const TSimplificationWork> work);
    // Before it is first shown: where it was when last closed, or else beside the window given.
    // The part `keep` of that window, on the screen, when given, stays uncovered: the place last
    // left is not taken where it would cover it.
    void PlaceBeside(const QWidget& owner, const QRect& keep = {});

    [[nodiscard]] TInputStrip& Input() const noexcept { return *FInput; }
    [[nodiscard]] QTabWidget& Tabs() const noexcept { return *FTabs; }
    [[nodiscard]] QPushButton& CloseButton() const noexcept { return *FClose; }
    [[nodiscard]] TConversionModel& ConversionModel() const noexcept { return *FConversionModel; }
    [[nodiscard]] TBuildModel& BuildModel() const noexcept { return *FBuildModel; }
    [[nodiscard]] TSimplificationModel& SimplificationModel() const noexcept {
        return *FSimplificationModel;
    }
    [[nodiscard]] TConversionPane& Conversion() const noexcept { return *FConversion; }
    [[nodiscard]] TBuildPane& Build() const noexcept { return *FBuild; }
    [[nodiscard]] TSimplificationPane& Simplification() const noexcept { return *FSimplification; }
    [[nodiscard]] TPicturePane& Picture() const noexcept { return *FPicture; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void AddTabs();
    QShortcut* Shortcut(const QList<QKeySequence>& keys);
    void ChainFocus();
    // The control of the current tab that the keys work on: a table or the picture.
    [[nodiscard]] QWidget& Main(int tab) const;
    void TurnTab(int by);

    TConversionModel* FConversionModel;
    TBuildModel* FBuildModel;
    TSimplificationModel* FSimplificationModel;
    TInputStrip* FInput;
    QTabWidget* FTabs;
    TConversionPane* FConversion;
    TBuildPane* FBuild;
    TSimplificationPane* FSimplification;
    TPicturePane* FPicture;
    QPushButton* FClose;
    std::shared_ptr<const TConversionWork> FConversionWork;
};

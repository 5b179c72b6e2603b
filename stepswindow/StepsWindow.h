#pragma once

#include "stepswindow/ConversionWork.h"
#include "stepswindow/SimplificationWork.h"

#include <QWidget>
#include <memory>

class QTabWidget;
class TConversionModel;
class TConversionPane;
class TPicturePane;
class TSimplificationModel;
class TSimplificationPane;

// «Ход решения»: a window beside the main one that shows the work of the last conversion and
// of the last simplification, in three tabs: the conversion's steps, the simplification's
// rewrites, and the picture of the tree. It is deleted when closed.
class TStepsWindow final : public QWidget {
    Q_OBJECT
public:
    explicit TStepsWindow(QWidget* owner = nullptr);

    void ShowConversion(std::shared_ptr<const TConversionWork> work);
    void ShowSimplification(std::shared_ptr<const TSimplificationWork> work);

    [[nodiscard]] QTabWidget& Tabs() const noexcept { return *FTabs; }
    [[nodiscard]] TConversionModel& ConversionModel() const noexcept { return *FConversionModel; }
    [[nodiscard]] TSimplificationModel& SimplificationModel() const noexcept {
        return *FSimplificationModel;
    }
    [[nodiscard]] TConversionPane& Conversion() const noexcept { return *FConversion; }
    [[nodiscard]] TSimplificationPane& Simplification() const noexcept { return *FSimplification; }
    [[nodiscard]] TPicturePane& Picture() const noexcept { return *FPicture; }

private:
    TConversionModel* FConversionModel;
    TSimplificationModel* FSimplificationModel;
    QTabWidget* FTabs;
    TConversionPane* FConversion;
    TSimplificationPane* FSimplification;
    TPicturePane* FPicture;
    std::shared_ptr<const TConversionWork> FConversionWork;
};

#pragma once

#include "stepswindow/CommandFollower.h"

#include <QKeySequence>
#include <QObject>
#include <QPointer>
#include <memory>

class QAction;
class TEdit;
class TPracticeWindow;
class TStepsEntry;
class TTree;
class TTreeView;

// The way from the main window to «Тренировка»: the entry «Тренировка…» in the outline's context
// menu, beside «Ход решения…», with a shortcut that works anywhere in the main window. It opens
// the one practice window, or raises it when it is open, starting with the text that the main
// window converted last when that is well formed, else with a generated exercise of level 1.
// The practice window's «Показать ход решения» opens the steps window of the entry given, at the
// conversion drill's step, clear of the drill's moves and «Записано».
class TPracticeEntry final : public QObject {
    Q_OBJECT
public:
    static inline const QKeySequence Shortcut{Qt::Key_F10};

    template <class TCommands>
    static TPracticeEntry& Install(TTreeView& outline, const TEdit& input,
                                   const TCommands& commands, const std::unique_ptr<TTree>& tree,
                                   TStepsEntry& steps) {
        auto& entry = *new TPracticeEntry(outline, input, tree, steps);
        connect(&commands, &TCommands::Converted, entry.FFollower,
                &TCommandFollower::FollowConversion);
        return entry;
    }

    [[nodiscard]] QAction& Action() const noexcept { return *FAction; }
    // The practice window while it is open, nullptr otherwise.
    [[nodiscard]] TPracticeWindow* Window() const noexcept;
    void Open();

private:
    TPracticeEntry(TTreeView& outline, const TEdit& input, const std::unique_ptr<TTree>& tree,
                   TStepsEntry& steps);
    void ShowSteps();

    QWidget& FOwner;
    const TEdit& FInput;
    TStepsEntry& FSteps;
    QAction* FAction;
    TCommandFollower* FFollower;
    QPointer<TPracticeWindow> FWindow;
};

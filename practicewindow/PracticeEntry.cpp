/*
 * Ties a single practice window to the main window. Open creates it when there is none, connects
 * its requests to the main window's input and to the steps entry, picks a first exercise and shows
 * it; while it exists, Open just brings it forward.
 */
#include "practicewindow/PracticeEntry.h"

#include "input/Diagnosis.h"
#include "platform/Edit.h"
#include "platform/TreeView.h"
#include "practicewindow/ConversionPractice.h"
#include "practicewindow/PracticeWindow.h"
#include "stepswindow/StepsEntry.h"
#include "widgets/MenuEntry.h"

#include <QAction>

TPracticeEntry::TPracticeEntry(TTreeView& outline, const TEdit& input,
                               const std::unique_ptr<TTree>& tree, TStepsEntry& steps)
    : QObject(&outline), FOwner(*outline.window()), FInput(input), FSteps(steps),
      FAction(AddMenuEntry(outline, tr("Тренировка…"), Shortcut, this)),
      FFollower(new TCommandFollower(input, tree, this)) {
    connect(FAction, &QAction::triggered, this, &TPracticeEntry::Open);
}

TPracticeWindow* TPracticeEntry::Window() const noexcept {
    return FWindow;
}

void TPracticeEntry::Open() {
    // The window deletes itself on closing, which nulls this QPointer, so the next Open builds and
    // connects a new one.
    if (!FWindow) {
        FWindow = new TPracticeWindow(&FOwner);
        connect(FWindow, &TPracticeWindow::OwnWanted, this,
                [this] { FWindow->TryOwn(FInput.Text()); });
        connect(FWindow, &TPracticeWindow::StepsWanted, this, &TPracticeEntry::ShowSteps);
        // An exercise left unfinished comes first, then the last text converted.
        if (!FWindow->ResumeLeft()) {
            // SetExercise needs well-formed text, so a conversion that fails the check gives way
            // to a generated exercise. Level 0 marks the learner's own text.
            if (FFollower->HasConverted() && Diagnose(FFollower->Infix()).WellFormed)
                FWindow->SetExercise(FFollower->Infix(), 0);
            else
                FWindow->NewExercise();
        }
        FWindow->PlaceBeside(FOwner);
        FWindow->show();
    }
    FWindow->raise();
    FWindow->activateWindow();
}

void TPracticeEntry::ShowSteps() {
    // Drill is null until an exercise is set; then there is no step to open.
    if (const TConversionDrill* drill = FWindow->Conversion().Drill())
        FSteps.OpenAtConversionStep(drill->Infix(), drill->Step(), FWindow,
                                    FWindow->Conversion().Controls());
}

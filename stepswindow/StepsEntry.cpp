/*
 * Ties the main window's commands to a single steps window that is created on demand. The
 * followers live as long as the entry, so they keep track while no window exists, and Open catches
 * up from them. The window shows either the commands' last conversion or another text asked for by
 * OpenAtConversionStep; FShowsOther tells which, and the next finished command brings the
 * commands' own text back.
 */
#include "stepswindow/StepsEntry.h"

#include "platform/TreeView.h"
#include "stepswindow/ConversionPane.h"
#include "stepswindow/ConversionWork.h"
#include "stepswindow/InputStrip.h"
#include "stepswindow/SimplificationWork.h"
#include "stepswindow/StepsWindow.h"
#include "widgets/MenuEntry.h"
#include "widgets/Placement.h"

#include <QAction>
#include <QTabWidget>
#include <algorithm>
#include <climits>

// The outline must already sit in its main window: window() is asked once, and its answer stays
// the owner.
TStepsEntry::TStepsEntry(TTreeView& outline, const TEdit& input, const std::unique_ptr<TTree>& tree)
    : QObject(&outline), FOwner(*outline.window()),
      FAction(AddMenuEntry(outline, tr("Ход решения…"), Shortcut, this)),
      FFollower(new TCommandFollower(input, tree, this)), FInput(new TInputFollower(input, this)) {
    connect(FAction, &QAction::triggered, this, &TStepsEntry::Open);
    connect(FFollower, &TCommandFollower::Converted, this, [this] {
        if (FWindow)
            ShowCommands();
    });
    connect(FFollower, &TCommandFollower::Simplified, this, [this] {
        if (!FWindow)
            return;
        // The commands' simplifications belong to their own text, which is shown again.
        if (FShowsOther)
            ShowCommands();
        else
            ShowSimplification();
    });
}

TStepsWindow* TStepsEntry::Window() const noexcept {
    return FWindow;
}

void TStepsEntry::Open() {
    if (!FWindow) {
        // Only a new window is filled here; an open one keeps what it shows, another text
        // included.
        Create();
        ShowCommands();
    }
    Reveal();
}

void TStepsEntry::OpenAtConversionStep(std::string_view infix, std::size_t step,
                                       const QWidget* from, const QRect& keep) {
    if (!FWindow)
        Create();
    if (FFollower->HasConverted() && FFollower->Infix() == infix) {
        // FConversion is null in a window just created, and also has to be replaced when another
        // text is shown.
        if (!FConversion || FShowsOther)
            ShowCommands();
    } else if (!FShowsOther || FConversion->Steps.Infix() != infix) {
        // FShowsOther is set only together with a conversion, which lets the test above read its
        // text. The same text asked for again is not converted anew.
        FConversion = std::make_shared<const TConversionWork>(infix, nullptr);
        FShowsOther = true;
        // The strip speaks of the main window's input, not of the text shown.
        FWindow->Input().hide();
        FWindow->ShowConversion(FConversion);
        FWindow->ShowSimplification(nullptr);
    }
    FWindow->Tabs().setCurrentWidget(&FWindow->Conversion());
    // Capped before the cast, as a larger step would not fit an int.
    FWindow->Conversion().GoTo(int(std::min<std::size_t>(step, INT_MAX)));
    Reveal(from, keep);
}

void TStepsEntry::Create() {
    FWindow = new TStepsWindow(&FOwner);
    // FWindow turns null by itself; the work and its flag are cleared along with it, so that the
    // next window starts empty.
    connect(FWindow, &QObject::destroyed, this, [this] {
        FConversion.reset();
        FShowsOther = false;
    });
    FWindow->Input().Follow(*FInput);
}

void TStepsEntry::Reveal(const QWidget* from, const QRect& keep) {
    if (!FWindow->isVisible()) {
        // Placed before it is shown, so that it does not appear elsewhere first.
        FWindow->PlaceBeside(from ? *from : FOwner, keep);
        FWindow->show();
    } else if (from && !keep.isEmpty() && Covers(*FWindow, *from, keep)) {
        // Left where it was, it would hide what the learner asked it beside.
        PlaceWindowBeside(*FWindow, *from, FWindow->size(), keep);
    }
    FWindow->raise();
    FWindow->activateWindow();
}

void TStepsEntry::ShowCommands() {
    // Goes first, because ShowSimplification works from the FConversion set here.
    ShowConversion();
    ShowSimplification();
}

void TStepsEntry::ShowConversion() {
    // Until a simplification follows, the commands' tree is the converted one, which spares
    // building it again.
    FConversion = FFollower->HasConverted()
                      ? std::make_shared<const TConversionWork>(
                            FFollower->Infix(),
                            FFollower->Simplifications() == 0 ? FFollower->Tree() : nullptr)
                      : nullptr;
    FShowsOther = false;
    FWindow->Input().show();
    FWindow->ShowConversion(FConversion);
}

void TStepsEntry::ShowSimplification() {
    FWindow->ShowSimplification(
        FConversion ? TSimplificationWork::Of(*FConversion, FFollower->Simplifications())
                    : nullptr);
}

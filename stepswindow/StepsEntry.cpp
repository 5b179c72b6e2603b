#include "stepswindow/StepsEntry.h"

#include "platform/TreeView.h"
#include "stepswindow/ConversionWork.h"
#include "stepswindow/InputStrip.h"
#include "stepswindow/SimplificationWork.h"
#include "stepswindow/StepsWindow.h"

#include <QAction>

TStepsEntry::TStepsEntry(TTreeView& outline, const TEdit& input, const std::unique_ptr<TTree>& tree)
    : QObject(&outline), FOwner(*outline.window()), FAction(new QAction(tr("Ход решения…"), this)),
      FFollower(new TCommandFollower(input, tree, this)), FInput(new TInputFollower(input, this)) {
    FAction->setShortcut(Shortcut);
    FAction->setShortcutContext(Qt::WindowShortcut);
    FAction->setShortcutVisibleInContextMenu(true);
    outline.addAction(FAction);
    outline.setContextMenuPolicy(Qt::ActionsContextMenu);
    connect(FAction, &QAction::triggered, this, &TStepsEntry::Open);
    connect(FFollower, &TCommandFollower::Converted, this, [this] {
        if (FWindow) {
            ShowConversion();
            ShowSimplification();
        }
    });
    connect(FFollower, &TCommandFollower::Simplified, this, [this] {
        if (FWindow)
            ShowSimplification();
    });
}

TStepsWindow* TStepsEntry::Window() const noexcept {
    return FWindow;
}

void TStepsEntry::Open() {
    if (!FWindow) {
        FWindow = new TStepsWindow(&FOwner);
        connect(FWindow, &QObject::destroyed, this, [this] { FConversion.reset(); });
        ShowConversion();
        ShowSimplification();
        FWindow->Input().Follow(*FInput);
        FWindow->PlaceBeside(FOwner);
        FWindow->show();
    }
    FWindow->raise();
    FWindow->activateWindow();
}

void TStepsEntry::ShowConversion() {
    // Until a simplification follows, the commands' tree is the converted one, which spares
    // building it again.
    FConversion = FFollower->HasConverted()
                      ? std::make_shared<const TConversionWork>(
                            FFollower->Infix(),
                            FFollower->Simplifications() == 0 ? FFollower->Tree() : nullptr)
                      : nullptr;
    FWindow->ShowConversion(FConversion);
}

void TStepsEntry::ShowSimplification() {
    FWindow->ShowSimplification(
        FConversion ? TSimplificationWork::Of(*FConversion, FFollower->Simplifications())
                    : nullptr);
}

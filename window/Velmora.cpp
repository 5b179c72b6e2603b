// Velmora: the window that converts an expression to its tree and simplifies it.
#include "platform/Application.h"
#include "practicewindow/PracticeEntry.h"
#include "stepswindow/StepsEntry.h"
#include "window/UMain.h"

int main(int argc, char** argv) {
    TApplication Application(argc, argv);
    Application.Initialize();
    Application.CreateForm(MainForm);
    // The steps window and the practice window are offered from the outline's context menu; the
    // main window keeps its controls and commands as they are.
    TStepsEntry& steps =
        TStepsEntry::Install(*MainForm->TreeViewMain, *MainForm->Einput, *MainForm, ExprTree);
    TPracticeEntry::Install(*MainForm->TreeViewMain, *MainForm->Einput, *MainForm, ExprTree, steps);
    Application.Run();
}

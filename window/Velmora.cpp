// Velmora: the window that converts an expression to its tree and simplifies it.
#include "platform/Application.h"
#include "stepswindow/StepsEntry.h"
#include "window/UMain.h"

int main(int argc, char** argv) {
    TApplication Application(argc, argv);
    Application.Initialize();
    Application.CreateForm(MainForm);
    // The steps window is offered from the outline's context menu; the main window keeps its
    // controls and commands as they are.
    TStepsEntry::Install(*MainForm->TreeViewMain, *MainForm->Einput, *MainForm, ExprTree);
    Application.Run();
}

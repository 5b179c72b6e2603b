// Velmora: the window that converts an expression to its tree and simplifies it.
#include "platform/Application.h"
#include "window/UMain.h"

int main(int argc, char** argv) {
    TApplication Application(argc, argv);
    Application.Initialize();
    Application.CreateForm(MainForm);
    Application.Run();
}

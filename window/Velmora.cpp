// Velmora: the window that converts an expression to its tree and simplifies it.
#include "Application.h"
#include "UMain.h"

int main(int argc, char** argv) {
    TApplication Application(argc, argv);
    Application.Initialize();
    Application.CreateForm(MainForm);
    Application.Run();
}

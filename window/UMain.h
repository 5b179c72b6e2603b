#pragma once

#include "core/UTree.h"
#include "input/Guard.h"
#include "platform/Form.h"

#include <memory>

class QFrame;
class QLabel;
class QPushButton;
class TEdit;
class TTreeView;

// The program's one window: the input box with its typing guard, the convert and simplify
// commands, and the outline of the expression tree. Its handlers reach the controls through
// MainForm and ignore the object that raised the event.
class TMainForm final : public TForm {
    Q_OBJECT
public:
    explicit TMainForm(QWidget* parent = nullptr);

    TTreeView* TreeViewMain = nullptr;
    QLabel* Label1 = nullptr;
    TEdit* Einput = nullptr;
    QLabel* Label2 = nullptr;
    TEdit* EInverse = nullptr;
    QPushButton* ButToTree = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    TEdit* EOutput = nullptr;
    QPushButton* ButModify = nullptr;
    QFrame* Panel1 = nullptr;
    QWidget* Splitter1 = nullptr;

    // The enable rule: the convert command follows every change of the input text.
    void EinputChange(QObject* Sender);
    // The key filter: swallows a typed character that cannot continue the text at its end.
    void EinputKeyPress(QObject* Sender, char& Key);
    void FormCreate(QObject* Sender);
    // Converts the input text, shows its postfix text, rebuilds the tree and lists it.
    void ButToTreeClick(QObject* Sender);
    void FormDestroy(QObject* Sender);
    // Simplifies the tree, lists it again and shows its bracketed infix text.
    void ButModifyClick(QObject* Sender);

signals:
    // Raised as each command finishes, for whoever follows what the commands produce.
    void Converted();
    void Simplified();
    // Raised when the key filter swallows a typed character, for whoever explains the input;
    // the input box's text is still as it was before the key.
    void KeyRefused(char key);
};

// The one window, from its creation until the program ends.
extern TMainForm* MainForm;
// The tree that both commands work on, from FormCreate to FormDestroy.
extern std::unique_ptr<TTree> ExprTree;

// Whether the brackets of the input text balance and nest properly.
bool BracketsBalanced();

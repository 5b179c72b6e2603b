/*
 * Connects the main window's controls to the typing guard and to the expression tree. A key passes
 * through the filter, the changed text then switches the convert button, and converting rebuilds
 * ExprTree from the postfix text. Simplifying works on that same tree, and both commands list it
 * afterwards. The handlers use MainForm and ExprTree unchecked, so both must be set before a
 * command runs.
 */
#include "window/UMain.h"

#include "input/InfixToPostfix.h"
#include "platform/Edit.h"
#include "platform/TreeView.h"
#include "platform/UpdateBracket.h"
#include "ui_MainForm.h"

#include <QIcon>
#include <functional>

TMainForm* MainForm = nullptr;
std::unique_ptr<TTree> ExprTree;

namespace {

// The layout is measured for characters of this height; uic knows only point sizes.
constexpr int FontPixels = 13;
constexpr QPoint OpeningPosition{368, 198};

// Lists ExprTree into the outline, which is repainted once, when the listing is complete.
void ListTree() {
    TTreeView& view = *MainForm->TreeViewMain;
    // Lives to the end of the function, so the expansion falls inside the bracket too.
    const TUpdateBracket bracket(view.Items());
    ExprTree->Display(view.Items());
    view.FullExpand();
}

} // namespace

TMainForm::TMainForm(QWidget* parent) : TForm(parent) {
    // Only carries pointers: the widgets belong to the form and outlive this local.
    Ui::TMainForm layout;
    layout.setupUi(this);
    TreeViewMain = layout.TreeViewMain;
    Label1 = layout.Label1;
    Einput = layout.Einput;
    Label2 = layout.Label2;
    EInverse = layout.EInverse;
    ButToTree = layout.ButToTree;
    Label3 = layout.Label3;
    Label4 = layout.Label4;
    EOutput = layout.EOutput;
    ButModify = layout.ButModify;
    Panel1 = layout.Panel1;
    Splitter1 = layout.Splitter1;

    QFont font = this->font();
    font.setPixelSize(FontPixels);
    setFont(font);
    move(OpeningPosition);
    setWindowIcon(QIcon(QStringLiteral(":/icons/velmora.svg")));
    Einput->setFocus();

    OnCreate = std::bind_front(&TMainForm::FormCreate, this);
    OnDestroy = std::bind_front(&TMainForm::FormDestroy, this);
    Einput->OnChange = std::bind_front(&TMainForm::EinputChange, this);
    Einput->OnKeyPress = std::bind_front(&TMainForm::EinputKeyPress, this);
    connect(ButToTree, &QPushButton::clicked, this, [this] { ButToTreeClick(ButToTree); });
    connect(ButModify, &QPushButton::clicked, this, [this] { ButModifyClick(ButModify); });
}

void TMainForm::EinputChange(QObject* /*Sender*/) {
    MainForm->ButToTree->setEnabled(ConvertEnabled(MainForm->Einput->Text()));
}

void TMainForm::EinputKeyPress(QObject* /*Sender*/, char& Key) {
    // Key is overwritten next, and KeyRefused has to report the character that was typed. A key
    // that arrives as '\0' raises no signal.
    const char typed = Key;
    Key = FilterKey(MainForm->Einput->Text(), Key);
    if (Key == '\0' && typed != '\0')
        emit MainForm->KeyRefused(typed);
}

void TMainForm::FormCreate(QObject* /*Sender*/) {
    // EinputChange runs only on a change, so the button needs its state for the still empty box
    // here.
    MainForm->ButToTree->setEnabled(false);
    ExprTree = std::make_unique<TTree>();
}

void TMainForm::ButToTreeClick(QObject* /*Sender*/) {
    const std::string infix = MainForm->Einput->Text();
    const std::string postfix = InfixToPostfix(infix);
    MainForm->EInverse->SetText(postfix);
    ExprTree->BuildFromPostfix(postfix);
    ListTree();
    // Raised last, so that listeners find the postfix text, the tree and the outline already
    // renewed.
    emit MainForm->Converted();
}

void TMainForm::FormDestroy(QObject* /*Sender*/) {
    ExprTree.reset();
}

void TMainForm::ButModifyClick(QObject* /*Sender*/) {
    // Changes the tree in place; EInverse keeps the postfix text from before.
    ExprTree->Simplify();
    ListTree();
    MainForm->EOutput->SetText(ExprTree->ToInfix());
    emit MainForm->Simplified();
}

bool BracketsBalanced() {
    // The argument selects the overload that takes a text, so this does not call itself.
    return BracketsBalanced(MainForm->Einput->Text());
}

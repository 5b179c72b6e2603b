/*
 * Shows the build drill and passes the learner's moves to it. Buttons and digit keys both end in
 * FTaker.Try; the taker holds the drill and is given callbacks for wording refusals and hints, for
 * redrawing and for the end of the exercise. Show reads the drill afresh and sets the text,
 * picture, captions and buttons from it, so the widgets keep no drill state of their own.
 * StackDrawing joins the separate trees of the stack into one outline for the picture.
 */
#include "practicewindow/BuildPractice.h"

#include "core/Outline.h"
#include "explain/PracticeWords.h"
#include "practicewindow/DrillFeedback.h"
#include "widgets/KeyHint.h"
#include "widgets/MarkedText.h"
#include "widgets/MessageLabel.h"
#include "widgets/TreePicture.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>
#include <vector>

namespace {

// Trees of the working stack drawn at most, from the top down.
constexpr std::size_t ShownTrees = 8;

// The top trees of the working stack as one picture, side by side, the top on the right; the
// preorder numbers of their roots, from the top down.
std::shared_ptr<const TTreeDrawing> StackDrawing(const TBuildDrill& drill,
                                                 std::vector<std::int64_t>& roots) {
    TOutline stack;
    roots.clear();
    const std::size_t shown = std::min(ShownTrees, drill.Depth());
    // Starts with the deepest tree shown and ends at depth 0, the top, which therefore lands on
    // the right. The decrement inside the test lets the unsigned counter stop at 0 without
    // wrapping.
    for (std::size_t depth = shown; depth-- > 0;) {
        // A root's number is the count of nodes listed before it. Trees of 3, 1 and 2 nodes from
        // left to right have roots 0, 3 and 4; inserting at the front leaves 4, 3, 0, the top
        // first.
        roots.insert(roots.begin(), std::int64_t(stack.Count()));
        TOutline tree;
        drill.Tree(depth).Display(tree);
        // Each node under the last node listed one level up.
        std::vector<TTreeNode> parents{TTreeNode{}};
        for (std::size_t item = 0; item < tree.Count(); ++item) {
            const TOutline::Item node = tree[item];
            // A node at level n keeps the first n entries, the last of which is its parent. Level
            // 1 leaves just the default node, so a root hangs there; after levels 1 2 3, another
            // node at level 2 cuts the list back to the default node and the root.
            parents.resize(std::size_t(node.Level));
            parents.push_back(stack.AddChild(parents.back(), node.Text));
        }
    }
    return TTreeDrawing::Of(stack);
}

QString Caption(TBuildMove move) {
    switch (move) {
    case TBuildMove::LeafPush:
        return TBuildPractice::tr("Лист в стек");
    case TBuildMove::NodeFromTwo:
        return TBuildPractice::tr("Узел из двух верхних");
    case TBuildMove::RightIsTop:
        return TBuildPractice::tr("Правый операнд — верхнее дерево");
    case TBuildMove::RightIsSecond:
        // Leaving the switch for this case gives the function a return on every path without a
        // default label.
        break;
    }
    return TBuildPractice::tr("Правый операнд — второе сверху");
}

std::array<QPushButton*, std::size(BuildMoves)> MoveButtons(QWidget* parent) {
    std::array<QPushButton*, std::size(BuildMoves)> buttons{};
    for (std::size_t move = 0; move < buttons.size(); ++move)
        buttons[move] = new QPushButton(Caption(BuildMoves[move]), parent);
    return buttons;
}

} // namespace

// Members are initialised in the order of their declaration, so FFeedback exists by the time
// FTaker receives a reference to it.
TBuildPractice::TBuildPractice(QWidget* parent)
    : QWidget(parent), FMoves(MoveButtons(this)),
      FText(new TMarkedText(tr("Обратная запись"), this)), FPicture(new TTreePicture(this)),
      FTops(new TMessageLabel(tr("Верхние деревья"), this)), FFeedback(new TDrillFeedback(this)),
      FTaker(
          *this, *FFeedback,
          {[](const TBuildCue& refusal, TBuildMove move) {
               // Passing both texts to one arg call fills the places together, so a percent sign
               // with a digit in the first text is not taken for a place.
               return tr("«%1» не подходит. %2")
                   .arg(Caption(move), QString::fromStdString(
                                           TPracticeWords::Sentence(TPracticeWords::Cue(refusal))));
           },
           [](const TBuildCue& cue) {
               return tr("Подсказка: «%1». %2")
                   .arg(Caption(cue.Move),
                        QString::fromStdString(TPracticeWords::Sentence(TPracticeWords::Cue(cue))));
           }},
          [this] { Show(); }, [this] { emit Finished(); }) {
    FPicture->setAccessibleName(tr("Стек деревьев, вершина справа"));
    FPicture->setMinimumHeight(150);
    auto* values = new QFormLayout;
    values->addRow(tr("Обратная запись:"), FText);
    values->addRow(tr("Стек деревьев:"), FPicture);
    values->addRow(QString(), FTops);
    auto* buttons = new QGridLayout;
    int key = 0;
    for (const TBuildMove move : BuildMoves) {
        // One counter ties button, digit and place together: key 2 is the third button, the digit
        // 3, and row 1, column 0 of the grid.
        QPushButton* button = FMoves[std::size_t(key)];
        button->setAccessibleName(Caption(move));
        auto* shortcut = new QShortcut(QKeySequence(Qt::Key_1 + key), this);
        // The digits work only while the focus is in this widget or one of its children, so they
        // stay free for the rest of the window.
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        button->setToolTip(KeyHint(Caption(move), shortcut->keys()));
        connect(button, &QPushButton::clicked, this, [this, move] { FTaker.Try(move); });
        // The key calls Try itself instead of clicking the button, so a disabled button does not
        // hold it back.
        connect(shortcut, &QShortcut::activated, this, [this, move] { FTaker.Try(move); });
        buttons->addWidget(button, key / 2, key % 2);
        ++key;
    }
    auto* column = new QVBoxLayout(this);
    column->addLayout(values, 1);
    column->addLayout(buttons);
    column->addWidget(FFeedback);
    // The tab passes the focus to its first move, where the move keys work.
    setFocusProxy(FMoves[0]);
}

TBuildPractice::~TBuildPractice() = default;

QPushButton& TBuildPractice::MoveButton(TBuildMove move) const {
    // The enumerator's value serves as the index, so BuildMoves must list the moves in the order
    // of their values.
    return *FMoves[static_cast<std::size_t>(move)];
}

void TBuildPractice::SetExercise(const std::string& infix) {
    FTaker.Start(infix, tr("Читайте обратную запись слева направо."));
}

void TBuildPractice::Show() {
    // A drill must exist by now, as Drill is dereferenced unchecked. fromLatin1 makes one QChar of
    // each byte, so a position in the postfix text is also valid in the QString.
    FText->SetText(QString::fromLatin1(Drill()->Postfix()), qsizetype(Drill()->Position()));
    std::vector<std::int64_t> roots;
    FPicture->SetTree(StackDrawing(*Drill(), roots), tr("Стек пуст."));
    const bool choosing = Drill()->Choosing();
    // The choice is between the two top trees: the top one is highlighted, the one below ringed.
    if (choosing && roots.size() >= 2) {
        // StackDrawing lists the top root first, so roots[0] is the top tree and roots[1] the one
        // below it.
        FPicture->SetHighlight(roots[0]);
        FPicture->SetMarks({roots[1]});
    }
    QStringList tops;
    if (Drill()->Depth() >= 1)
        tops << tr("Верхнее: %1")
                    .arg(QString::fromStdString(TPracticeWords::Tree(Drill()->Tree(0))));
    if (Drill()->Depth() >= 2)
        tops << tr("второе сверху: %1")
                    .arg(QString::fromStdString(TPracticeWords::Tree(Drill()->Tree(1))));
    // With ten trees on the stack the line says that 8 of 10 are drawn; up to eight it says
    // nothing.
    if (Drill()->Depth() > ShownTrees)
        tops << tr("на рисунке %1 верхних из %2").arg(ShownTrees).arg(Drill()->Depth());
    FTops->SetMessage(tops.join(QStringLiteral("; ")));
    FTaker.ShowProgress();
    for (const TBuildMove move : BuildMoves) {
        // The two choice moves open only while the drill waits for a choice. The other two stay
        // enabled even then, so the learner can still pick a wrong move; once the drill is done,
        // all are disabled.
        const bool choice = move == TBuildMove::RightIsTop || move == TBuildMove::RightIsSecond;
        MoveButton(move).setEnabled(!Drill()->Done() && (!choice || choosing));
    }
}
